#pragma once

#include <QCoreApplication>
#include <cstdlib>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <QWindow>

// Ends the process once `window` is on screen: its native window has been exposed, which
// paints it, so a benchmark can time a whole process from exec to the window shown.
class QuitWhenShown : public QObject
{
public:
    explicit QuitWhenShown(QWidget *window) : QObject(window)
    {
        window->winId(); // create the native window now, to watch it
        window->windowHandle()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && !m_done) {
            m_done = true;
            // After the expose has been handled, so the frame has been drawn. The clock stops
            // here: what a program does when it is closed is not part of its start.
            QTimer::singleShot(0, qApp, [] { std::_Exit(0); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_done = false;
};
