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
    return g_installed ? *g_installed : qtDesktop();
}

void setDesktop(Desktop *d)
{
    g_installed = d;
}

} // namespace ui
