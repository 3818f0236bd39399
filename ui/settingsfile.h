#pragma once

#include <QString>

#include <chrono>

// The per-user settings file on desktops whose native store is an INI file (Linux and the other
// Unix desktops). Nothing here waits more than a moment, reads or writes anything but a regular
// file, or replaces anything but the settings file itself.
namespace ui::settingsfile
{

// The longest a write waits for the file's lock, held by another writer, before it gives up.
inline constexpr std::chrono::milliseconds lockWait{150};

// `$XDG_CONFIG_HOME/<application>.conf` (or `~/.config/`), where QSettings keeps it too.
QString path(const QString &application);

// A missing file or key reads as the empty string. False when the path is not a regular file
// or a symlink to one (a FIFO, a device, a folder), cannot be read, or holds another type there.
bool read(const QString &file, const QString &section, const QString &key, QString *value);

// Sets one key, keeping the rest of the file. Through a symlink the file it points to is
// written and the link stays. True once the new content has replaced the file; false when the
// path is not a regular file (nor missing), the lock cannot be had in `lockWait`, or nothing
// could be written.
bool write(const QString &file, const QString &section, const QString &key, const QString &value);

} // namespace ui::settingsfile
