#include "ui/linklabel.h"

#include "ui/style.h"

#include <QKeyEvent>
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
        if (rect().contains(event->position().toPoint()))
            emit clicked();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

// Keyboard users reach a link by Tab when it takes focus; Enter or Space follows it.
void LinkLabel::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        event->accept();
        emit clicked();
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}

} // namespace ui
