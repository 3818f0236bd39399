#include "ui/desktop.h"

#include "ui/qtdesktop.h"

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

QPageSize paperFor(const QLocale &locale)
{
    switch (locale.territory()) {
    case QLocale::UnitedStates:
    case QLocale::Canada:
    case QLocale::Mexico:
    case QLocale::Chile:
    case QLocale::Colombia:
    case QLocale::CostaRica:
    case QLocale::DominicanRepublic:
    case QLocale::ElSalvador:
    case QLocale::Guatemala:
    case QLocale::Nicaragua:
    case QLocale::Panama:
    case QLocale::Philippines:
    case QLocale::PuertoRico:
    case QLocale::Venezuela:
        return QPageSize(QPageSize::Letter);
    default:
        return QPageSize(QPageSize::A4);
    }
}

} // namespace ui
