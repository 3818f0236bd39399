#pragma once

#include <QString>

// QLockFile calls a lock held while the pid it names runs a program of that name (a copy killed
// and not yet reaped, a pid given to another copy, another user's process) and never calls an
// empty, damaged or foreign one stale: this says who really holds it. Pinned by tst_startup's
// startsWhateverTheStoreAndLockHold, lockFolderIsTheUsersOwn and oddLockNeverBlocks.
namespace services::lockguard
{

// The folder the instance lock lives in. On Unix, $XDG_RUNTIME_DIR when it is this user's
// folder, else a folder of this user's own in the temporary folder, `<name>-<uid>`; empty when
// neither can be had. On Windows `<name>` in the local application-data folder, or the
// temporary folder.
QString folder(const QString &name);

enum class Verdict {
    Gone,  // nothing there any more, or a lock no running process held and now removed
    Held,  // a running process holds it: another instance
    Busy,  // another start is making it or taking it over this moment: look again shortly
    Stuck, // something there that is not ours to remove, or cannot be removed
};

// Whether QLockFile may open `path`: nothing there, or a regular file. QLockFile reads what it
// finds there, so a FIFO, a device, a socket or any symlink (to /dev/zero, say) would block it.
bool safeToOpen(const QString &path);

// What stands at `path`, where QLockFile could not make its lock.
Verdict clear(const QString &path);

} // namespace services::lockguard
