#pragma once

// How long a test waits before it calls what it waits for a hang. Every test program includes
// this first (tests/CMakeLists.txt), so that no test fails because the machine is slow: under
// Wine on a loaded 2-core machine a process alone can take tens of seconds to start. Every wait
// ends as soon as its condition holds, so the limit costs nothing while the program works.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QTest>
#include <QTimer>

namespace patience
{

// For one thing waited for: a process to start, answer or end, a window to show, an event.
inline constexpr int kHangMs = 120 * 1000;

// Runs the event loop until everything queued before the call has been delivered, deferred
// deletes included. What a test then finds not to have happened did not just wait its turn.
inline bool runQueuedEvents()
{
    QObject marker;
    bool reached = false;
    QTimer::singleShot(0, &marker, [&reached] { reached = true; });
    const QDeadlineTimer deadline(kHangMs);
    while (!reached && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // And what those events queued in turn, as a second pass of the loop would deliver it.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return reached;
}

} // namespace patience

// Qt's QTRY_* give up after 5 s; here they wait as long as any other wait of the tests.
#undef QTRY_VERIFY
#define QTRY_VERIFY(expr) QTRY_VERIFY_WITH_TIMEOUT(expr, patience::kHangMs)
#undef QTRY_VERIFY2
#define QTRY_VERIFY2(expr, messageExpression)                                                      \
    QTRY_VERIFY2_WITH_TIMEOUT(expr, messageExpression, patience::kHangMs)
#undef QTRY_COMPARE
#define QTRY_COMPARE(expr, expected) QTRY_COMPARE_WITH_TIMEOUT(expr, expected, patience::kHangMs)
