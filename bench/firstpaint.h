#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <functional>

// Ends the process once `window` is on screen: its native window has been exposed, which
// paints it, so a benchmark can time a whole process from exec to the window shown.
class QuitWhenShown : public QObject
{
public:
    // `atEnd`, if given, runs once the frame has been drawn, just before the process ends.
    explicit QuitWhenShown(QWidget *window, std::function<void()> atEnd = {})
        : QObject(window), m_atEnd(std::move(atEnd))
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
            QTimer::singleShot(0, qApp, [this] {
                if (m_atEnd)
                    m_atEnd();
                std::_Exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_atEnd;
    bool m_done = false;
};
