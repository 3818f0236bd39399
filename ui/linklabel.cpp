/*
 * A plain-text QLabel that acts as a link: a left press followed by a left release inside the
 * label emits clicked, while other buttons are left to QLabel.
 */
#include "ui/linklabel.h"

#include "ui/style.h"

#include <QMouseEvent>

namespace ui
{

LinkLabel::LinkLabel(const QString &caption, QWidget *parent) : QLabel(parent)
{
    setCaption(caption);
    setCursor(Qt::PointingHandCursor);
    setTextFormat(Qt::PlainText);
    setAccessibleName(labelText(caption));
}

void LinkLabel::setCaption(const QString &caption)
{
    setText(labelText(caption));
    setAccessibleName(labelText(caption));
}

void LinkLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
        event->accept();
        return;
    }
    QLabel::mousePressEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_pressed) {
        m_pressed = false;
        event->accept();
        // A release after dragging out of the label clears the press but emits nothing.
        if (rect().contains(event->position().toPoint()))
            emit clicked();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

} // namespace ui
