#include "services/desktop.h"

#include "services/qtdesktop.h"

#include <algorithm>

namespace ui
{

Desktop::~Desktop() = default;

namespace
{
Desktop *g_installed = nullptr;

Desktop &qtDesktop()
{
    static QtDesktop instance;
    return instance;
}
} // namespace

Desktop &desktop()
{
    return g_installed ? *g_installed : qtDesktop();
}

void setDesktop(Desktop *d)
{
    g_installed = d;
}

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
