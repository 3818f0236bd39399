#pragma once

#include "content/version.h"

#include <QString>

// Who the program is, as the build knows it (the top CMakeLists.txt), in one place: what its
// windows, message boxes, --version and the desktop call it.
namespace content
{

inline QString programName()
{
    return QStringLiteral("Chirovel");
}

inline QString programVersion()
{
    return QStringLiteral(CHIROVEL_VERSION);
}

// The caption of the program's windows: its name and version.
inline QString windowCaption()
{
    return QStringLiteral("Chirovel v" CHIROVEL_VERSION);
}

// The id of the installed desktop entry (its file name without ".desktop"), by which desktops
// match the program's windows to the entry.
inline QString desktopEntryId()
{
    return QStringLiteral(CHIROVEL_DESKTOP_ENTRY_ID);
}

inline QString organisationName()
{
    return QStringLiteral(CHIROVEL_ORGANISATION);
}

// The executable's file name without its extension ("chirovel"): names the settings store and
// the single-instance lock, so that a test program keeps a store and a lock of its own.
QString applicationName();

// Names the application after the above: name, version, maker and desktop entry. Works
// before the application object exists.
void setIdentity();

} // namespace content
