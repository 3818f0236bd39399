// What only the platform's own interfaces tell: whether an X server has a window manager, and
// whether a Windows program runs under Wine, whose shell takes shorter addresses.
#include "services/qtdesktop.h"

#include <QGuiApplication>

#if CHIROVEL_HAVE_XCB
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <xcb/xcb.h>
#endif
#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

namespace services
{

namespace
{
#if CHIROVEL_HAVE_XCB
// The manager names its check window on the root window (EWMH); a bare X server has none.
bool x11WindowManagerRunning(xcb_connection_t *c)
{
    const char name[] = "_NET_SUPPORTING_WM_CHECK";
    xcb_intern_atom_reply_t *atom =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, sizeof name - 1, name), nullptr);
    bool running = false;
    if (atom && atom->atom != XCB_ATOM_NONE) {
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        xcb_get_property_reply_t *check = xcb_get_property_reply(
            c, xcb_get_property(c, 0, screen->root, atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr);
        running = check && xcb_get_property_value_length(check) > 0;
        free(check);
    }
    free(atom);
    return running;
}
#endif
} // namespace

WindowSystem QtDesktop::windowSystem()
{
    const QString platform = QGuiApplication::platformName();
    if (platform.startsWith(QLatin1String("wayland")))
        return WindowSystem::Wayland;
    if (platform != QLatin1String("xcb"))
        return WindowSystem::Managed;
#if CHIROVEL_HAVE_XCB
    if (auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        x11 && x11->connection() && !x11WindowManagerRunning(x11->connection()))
        return WindowSystem::BareX11;
#endif
    return WindowSystem::ManagedX11;
}

qsizetype QtDesktop::longestUrl()
{
#ifdef Q_OS_WIN
    // Windows' shell takes 2083 characters; Wine's (8.0, measured) hands on whole no more than
    // 984, cuts longer ones and fails beyond 995. Wine's ntdll alone exports its version.
    static const bool wine = [] {
        const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
        return ntdll && GetProcAddress(ntdll, "wine_get_version");
    }();
    return wine ? 984 : 2083;
#else
    // The address goes on the browser's command line (through xdg-open), where one argument
    // may hold 128 KiB with its closing zero byte.
    return 128 * 1024 - 1;
#endif
}

} // namespace services
