#pragma once

#include <QString>

#include <memory>

class QLockFile;

// The lock that keeps a second instance of the program from running, on Unix desktops.
namespace ui::instancelock
{

struct Result {
    // Another process of this user on this host holds the lock and is alive now.
    bool heldElsewhere = false;
    // The lock taken, to be kept for the life of the process; null when none could be made
    // (no usable folder, a read-only or full file system, something in the way that cannot be
    // removed): the program then runs without the single-instance guarantee.
    std::unique_ptr<QLockFile> lock;
};

// The folder the lock lives in: $XDG_RUNTIME_DIR when it is this user's folder, else a folder
// of this user's own in the temporary folder, `<name>-<uid>`. Empty when neither can be had.
QString folder(const QString &name);

// Takes `<folder>/<name>.lock`. A lock left by a process that has ended, an empty or damaged
// one, one written on another host or owned by another user is taken over.
Result acquire(const QString &name);

} // namespace ui::instancelock
