#include "services/desktop.h"

#include <algorithm>

namespace ui
{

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

} // namespace ui
