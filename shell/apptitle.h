#pragma once

#include <QString>

namespace shell
{

// Caption of every message box that has none of its own.
inline QString appTitle()
{
    return QStringLiteral("Chirovel");
}
// Caption of the program's windows.
inline QString windowCaption()
{
    return QStringLiteral("Chirovel v1.15");
}

// The executable's file name without its extension: names the settings store and the
// single-instance lock.
QString applicationName();

} // namespace shell
