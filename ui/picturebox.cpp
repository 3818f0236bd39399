/*
 * Registers, once per process, an accessibility factory that reports each PictureBox as a graphic.
 * It paints the picture from the top-left corner at its device-independent size, decoding it
 * through pixmap() on first use.
 */
#include "ui/picturebox.h"

#include <QAccessibleWidget>
#include <QPainter>

namespace ui
{

namespace
{
// A screen reader hears a picture box as a picture, not as an empty pane.
QAccessibleInterface *pictureInterface(const QString &key, QObject *object)
{
    if (key == QLatin1String("ui::PictureBox") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Graphic);
    return nullptr;
}
} // namespace

PictureBox::PictureBox(Source source, QWidget *parent)
    : QWidget(parent), m_source(std::move(source))
{
    setAttribute(Qt::WA_NoSystemBackground);
    static const bool installed = (QAccessible::installFactory(pictureInterface), true);
    Q_UNUSED(installed);
}

QPixmap PictureBox::pixmap() const
{
    // The flag is set before the source runs, so a missing source or a null picture is never asked
    // for again, and the box then paints nothing.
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
