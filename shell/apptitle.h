#pragma once

#include "content/identity.h"

#include <QString>

namespace shell
{

// Caption of every message box that has none of its own.
inline QString appTitle()
{
    return content::programName();
}
// Caption of the program's windows.
using content::windowCaption;

// The executable's file name without its extension: names the settings store and the
// single-instance lock.
QString applicationName();

} // namespace shell
