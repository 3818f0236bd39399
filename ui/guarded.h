#pragma once

#include "services/desktop.h"

#include <exception>

namespace ui
{

// A step that hands work to the desktop may fail for reasons outside the program; errors never
// leave a handler, so the step is skipped, logged as `step`, and the handler goes on.
template <typename F> void guarded(const char *step, F &&statement) noexcept
{
    try {
        statement();
    } catch (const std::exception &e) {
        qCInfo(services::lcSkipped, "%s skipped: %s", step, e.what());
    } catch (...) {
        qCInfo(services::lcSkipped, "%s skipped", step);
    }
}

} // namespace ui
