/*
 * Gives the program its one Desktop, either one that was installed or a QtDesktop built on first
 * use, and picks the default paper size for a locale.
 */
#include "desktop.h"

#include "qtdesktop.h"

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
    // Passing nullptr to setDesktop falls back to the Qt-backed instance, which is built only the
    // first time it is needed.
    return g_installed ? *g_installed : qtDesktop();
}

void setDesktop(Desktop *d)
{
    g_installed = d;
}

QPageSize paperFor(const QLocale &locale)
{
    // Only the territories listed below get US Letter; every other territory, including an unknown
    // one, gets A4.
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
