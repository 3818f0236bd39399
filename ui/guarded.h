#pragma once

#include <QLoggingCategory>
#include <exception>

namespace ui
{

// What a handler skipped because the desktop failed it (the browser, the settings store, the
// file and print dialogs, the window system). Off unless asked for:
// QT_LOGGING_RULES="chirovel.skipped.info=true".
Q_DECLARE_LOGGING_CATEGORY(lcSkipped)

// A step that hands work to the desktop may fail for reasons outside the program; errors never
// leave a handler, so the step is skipped, logged as `step`, and the handler goes on.
template <typename F> void guarded(const char *step, F &&statement) noexcept
{
    try {
        statement();
    } catch (const std::exception &e) {
        qCInfo(lcSkipped, "%s skipped: %s", step, e.what());
    } catch (...) {
        qCInfo(lcSkipped, "%s skipped", step);
    }
}

} // namespace ui
