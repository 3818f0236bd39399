#include "services/desktop.h"

#include <algorithm>

namespace services
{

// Info messages are off by default; warnings and above are never written to it.
Q_LOGGING_CATEGORY(lcSkipped, "chirovel.skipped", QtWarningMsg)

Desktop::~Desktop() = default;

QPoint placeOnScreen(const QPoint &wanted, const QSize &size)
{
    const QRect area = desktop().availableGeometry();
    if (area.isEmpty())
        return wanted;
    const int x = std::max(std::min(wanted.x(), area.right() + 1 - size.width()), area.left());
    const int y = std::max(std::min(wanted.y(), area.bottom() + 1 - size.height()), area.top());
    return {x, y};
}

} // namespace services
