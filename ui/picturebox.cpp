#include "ui/picturebox.h"

#include <QPainter>

namespace ui
{

PictureBox::PictureBox(Source source, QWidget *parent)
    : QWidget(parent), m_source(std::move(source))
{
    setAttribute(Qt::WA_NoSystemBackground);
}

QPixmap PictureBox::pixmap() const
{
    if (!m_decoded) {
        m_decoded = true;
        if (m_source)
            m_pixmap = m_source();
    }
    return m_pixmap;
}

void PictureBox::paintEvent(QPaintEvent *)
{
    const QPixmap picture = pixmap();
    if (picture.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QRect(QPoint(0, 0), picture.deviceIndependentSize().toSize()), picture);
}

} // namespace ui
