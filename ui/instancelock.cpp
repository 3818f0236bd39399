#include "ui/instancelock.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QLockFile>
#include <QSysInfo>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ui::instancelock
{

namespace
{

// How long a lock that another start may be writing this very moment (fresh, and empty or not
// yet whole) is given to become readable before it counts as damaged.
constexpr qint64 settleMs = 300;
constexpr qint64 freshSeconds = 2;

bool ownFolder(const QString &path, bool followLink)
{
    struct stat st {
    };
    const QByteArray native = QFile::encodeName(path);
    const int rc = followLink ? ::stat(native.constData(), &st) : ::lstat(native.constData(), &st);
    return rc == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid();
}

// What a QLockFile writes: its pid, the name of its program, its host, then the machine's and
// the boot's ids.
struct Holder {
    qint64 pid = 0;
    QString program;
    QString host;
    QByteArray bootId;
};

bool parseHolder(const QByteArray &info, Holder *holder)
{
    const QList<QByteArray> lines = info.split('\n');
    if (lines.size() < 4) // three full lines at least
        return false;
    bool ok = false;
    holder->pid = lines[0].toLongLong(&ok);
    if (!ok || holder->pid <= 0)
        return false;
    holder->program = QString::fromUtf8(lines[1]);
    holder->host = QString::fromUtf8(lines[2]);
    holder->bootId = lines.size() > 5 ? lines[4] : QByteArray();
    return true;
}

// The process is running, is this user's, and runs the program that wrote the lock (its pid may
// have been given to another program since).
bool isAlive(const Holder &holder)
{
    const pid_t pid = pid_t(holder.pid);
    if (qint64(pid) != holder.pid || (::kill(pid, 0) != 0 && errno == ESRCH))
        return false;
    const QByteArray proc = "/proc/" + QByteArray::number(holder.pid);
    struct stat st {
    };
    if (::stat(proc.constData(), &st) == 0 && st.st_uid != ::geteuid())
        return false;
    QString exe = QFileInfo(QFile::symLinkTarget(QFile::decodeName(proc + "/exe"))).fileName();
    exe.remove(QStringLiteral(" (deleted)"));
    return exe.isEmpty() || holder.program.isEmpty() || exe == holder.program;
}

enum class Verdict { Live, Stale, Unsure };

Verdict judge(const struct stat &st, const QByteArray &info, bool heldByOther)
{
    // Only a lock this user made can say that this user's instance runs.
    if (st.st_uid != ::geteuid())
        return Verdict::Stale;
    Holder holder;
    if (!parseHolder(info, &holder)) {
        // Another start may have made it a moment ago and be writing it now.
        const qint64 age = qint64(std::time(nullptr)) - qint64(st.st_mtime);
        return !heldByOther && age > -freshSeconds && age < freshSeconds ? Verdict::Unsure
                                                                         : Verdict::Stale;
    }
    if (holder.host != QSysInfo::machineHostName())
        return Verdict::Stale;
    if (!holder.bootId.isEmpty() && holder.bootId != QSysInfo::bootUniqueId())
        return Verdict::Stale;
    return isAlive(holder) ? Verdict::Live : Verdict::Stale;
}

QByteArray readInfo(int fd)
{
    QByteArray info(4096, Qt::Uninitialized);
    const ssize_t n = ::pread(fd, info.data(), size_t(info.size()), 0);
    info.truncate(n > 0 ? qsizetype(n) : 0);
    return info;
}

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

QString folder(const QString &name)
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(runtime) && ownFolder(runtime, true))
        return runtime;
    // Named and owned by this user, and no symlink: another user can neither block nor redirect
    // it, only squat its name, which leaves us without a lock rather than without a start.
    const QString temp = QDir::tempPath();
    if (!QDir::isAbsolutePath(temp) || !QFileInfo(temp).isDir())
        return {}; // TMPDIR names no folder: not the root folder instead
    const QString own = temp + u'/' + name + u'-' + QString::number(::geteuid());
    const QByteArray native = QFile::encodeName(own);
    ::mkdir(native.constData(), 0700);
    if (!ownFolder(own, false))
        return {};
    ::chmod(native.constData(), 0700);
    return own;
}

Result acquire(const QString &name)
{
    Result result;
    const QString dir = folder(name);
    if (dir.isEmpty())
        return result;
    const QString path = dir + u'/' + name + QStringLiteral(".lock");
    const QByteArray native = QFile::encodeName(path);

    QElapsedTimer clock;
    clock.start();
    QElapsedTimer unsureClock;
    struct stat unsureFile {
    };
    for (int round = 0; round < 100; ++round) {
        struct stat st {
        };
        if (::lstat(native.constData(), &st) != 0) {
            if (errno != ENOENT)
                return result;
            auto lock = std::make_unique<QLockFile>(path);
            // Only a holder that has ended makes a lock stale, never its age: a reading may last.
            lock->setStaleLockTime(0);
            if (lock->tryLock(0)) {
                result.lock = std::move(lock);
                return result;
            }
            // Read-only, full, or refused: no lock can be made here.
            if (lock->error() != QLockFile::LockFailedError)
                return result;
            continue; // another start made it meanwhile: look at it
        }
        // A folder, FIFO or link of that name is not ours to remove.
        if (!S_ISREG(st.st_mode))
            return result;

        const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        struct stat opened {
        };
        if (fd < 0 || ::fstat(fd, &opened) != 0 || !sameFile(st, opened)) {
            if (fd >= 0)
                ::close(fd);
            if (fd < 0 && errno != ENOENT && ::unlink(native.constData()) != 0)
                return result; // cannot be read nor removed
            continue;
        }
        // A running QLockFile keeps its file locked; so does a start taking a stale one over.
        const bool heldByOther = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
        Verdict verdict = judge(st, readInfo(fd), heldByOther);
        if (verdict == Verdict::Live) {
            ::close(fd);
            result.heldElsewhere = true;
            return result;
        }
        if (verdict == Verdict::Unsure) {
            // Timed from when this very file was first seen so: one made by another start
            // after a first wait gets its moment too.
            if (!unsureClock.isValid() || !sameFile(unsureFile, st)) {
                unsureFile = st;
                unsureClock.start();
            } else if (unsureClock.elapsed() >= settleMs) {
                verdict = Verdict::Stale; // left half-written: damaged
            }
        }
        if (verdict == Verdict::Unsure || heldByOther) {
            ::close(fd);
            // Another start taking a stale lock over holds it for a moment only.
            if (heldByOther && clock.elapsed() >= 3 * settleMs)
                return result; // held by something that is not us: run without the guarantee
            QThread::msleep(20);
            continue;
        }
        // Stale, and ours to remove while we hold its lock and the name still means this file.
        struct stat now {
        };
        bool removed = true;
        if (::lstat(native.constData(), &now) == 0 && sameFile(now, opened))
            removed = ::unlink(native.constData()) == 0;
        ::close(fd);
        if (!removed)
            return result;
    }
    return result;
}

} // namespace ui::instancelock
