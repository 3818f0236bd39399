#include "services/lockguard.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace services::lockguard
{

#ifdef Q_OS_UNIX

namespace
{

// QLockFile makes its file, then locks it, then writes it. An empty file made this recently may
// be a start between the first two steps: taking its lock even for a moment would leave that
// start running without one.
constexpr qint64 freshMs = 500;

Verdict judge(int fd, const QByteArray &native)
{
    struct stat st {
    };
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return Verdict::Stuck;
    if (st.st_size == 0) {
        QFile file;
        file.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle);
        const QDateTime made = file.fileTime(QFileDevice::FileModificationTime);
        if (std::abs(made.msecsTo(QDateTime::currentDateTime())) < freshMs)
            return Verdict::Busy;
    }
    // A running QLockFile holds its file locked until it ends, however it ends: the pid written
    // in it proves nothing.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        return errno == EWOULDBLOCK ? Verdict::Held : Verdict::Stuck;
    // Removed while we hold it, and only while its name still means this very file.
    struct stat now {
    };
    if (::lstat(native.constData(), &now) != 0 || now.st_dev != st.st_dev ||
        now.st_ino != st.st_ino)
        return Verdict::Gone;
    return ::unlink(native.constData()) == 0 ? Verdict::Gone : Verdict::Stuck;
}

} // namespace

QString folder(const QString &name)
{
    // Not Qt's runtime folder: Qt turns down one whose mode is not 0700 and falls back to
    // `/tmp/runtime-<user>`, which another user can make first.
    const QFileInfo runtime(qEnvironmentVariable("XDG_RUNTIME_DIR"));
    if (runtime.isAbsolute() && runtime.isDir() && runtime.ownerId() == ::geteuid())
        return runtime.filePath();
    const QString temp = QDir::tempPath();
    if (!QDir::isAbsolutePath(temp) || !QFileInfo(temp).isDir())
        return {}; // TMPDIR names no folder: not the root folder instead
    const QString own = temp + u'/' + name + u'-' + QString::number(::geteuid());
    const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    QDir().mkdir(own, ownerOnly);
    // Named and owned by this user, and no symlink: another user can neither block nor redirect
    // it, only squat its name, which leaves us without a lock rather than without a start.
    const QFileInfo made(own);
    if (made.isSymLink() || !made.isDir() || made.ownerId() != ::geteuid())
        return {};
    QFile::setPermissions(own, ownerOnly);
    return own;
}

bool safeToOpen(const QString &path)
{
    struct stat st {
    };
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return errno == ENOENT;
    return S_ISREG(st.st_mode);
}

Verdict clear(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    // Neither through a symlink nor waiting on a FIFO.
    const int fd =
        ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return errno == ENOENT ? Verdict::Gone : Verdict::Stuck;
    const Verdict verdict = judge(fd, native);
    ::close(fd);
    return verdict;
}

#else

QString folder(const QString &name)
{
    // Qt's runtime folder is the user's profile folder here: the lock goes where Windows
    // programs keep such files, %LOCALAPPDATA%\<name>, which the uninstaller clears.
    const QString local = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (!local.isEmpty() && QDir().mkpath(local + u'/' + name))
        return local + u'/' + name;
    return QDir::tempPath();
}

bool safeToOpen(const QString &path)
{
    const QFileInfo info(path);
    return !info.isSymLink() && (!info.exists() || info.isFile());
}

Verdict clear(const QString &path)
{
    const QFileInfo info(path);
    if (info.isSymLink() || (info.exists() && !info.isFile()))
        return Verdict::Stuck;
    // A running QLockFile keeps its file open without leave to delete it.
    return QFile::remove(path) || !QFileInfo::exists(path) ? Verdict::Gone : Verdict::Held;
}

#endif

} // namespace services::lockguard
