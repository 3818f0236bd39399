#pragma once

#include <QString>

// QSettings alone reads whatever its file's path names (a FIFO blocks it, a device never ends),
// waits on a held `.lock` as long as its holder lives, drops what follows a value whose quote
// never closes, and truncates its file when the disk is full: the file is looked at first and
// replaced whole. Pinned by tst_startup's startsWhateverTheStoreAndLockHold and tst_reminder's
// realStoreDamaged, realStoreLeftAlone and realStoreOnAFullDisk.
namespace services::settingsstore
{

// The per-user store of `application` through QSettings: an INI file on Linux and the other
// Unix desktops, `<config>/<application>.conf`; the registry on Windows and the preferences on
// macOS. A missing key, or a value that is no text (a list, a typed value written by hand),
// reads as the empty string. False when the store cannot be read: on the INI desktops also when
// the file or its `.lock` is there but is no regular file (a folder, a FIFO, a device, a link
// to one), or is too large to be a settings file.
bool read(const QString &application, const QString &section, const QString &key, QString *value);

// Sets one key and keeps the others. Through a symlink the file it leads to is written and the
// link stays. False when the store cannot be written, or another writer's lock on the file is
// not let go of in a moment. On the INI desktops the file is replaced whole or not at all, and
// left as it is when QSettings would not read it as a person wrote it (a value that runs on
// over the lines after it, UTF-16 text).
bool write(const QString &application, const QString &section, const QString &key,
           const QString &value);

} // namespace services::settingsstore
