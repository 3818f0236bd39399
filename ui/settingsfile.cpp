#include "ui/settingsfile.h"

#include "ui/inifile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ui::settingsfile
{

namespace
{

// A settings file this large is not one this program or a person wrote; reading it whole would
// make the start slow.
constexpr qint64 largestFile = 16 << 20;

enum class Kind { Missing, Regular, Other };

struct Target {
    Kind kind;
    QString path; // the regular file itself, symlinks followed
};

Target resolve(const QString &file)
{
    const QByteArray native = QFile::encodeName(file);
    struct stat st {
    };
    if (::lstat(native.constData(), &st) != 0)
        return {errno == ENOENT || errno == ENOTDIR ? Kind::Missing : Kind::Other, file};
    if (S_ISREG(st.st_mode))
        return {Kind::Regular, file};
    if (!S_ISLNK(st.st_mode) || ::stat(native.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return {Kind::Other, file};
    char *real = ::realpath(native.constData(), nullptr);
    if (!real)
        return {Kind::Other, file};
    const QString target = QFile::decodeName(real);
    std::free(real);
    return {Kind::Regular, target};
}

// Opened without blocking and checked once open, so a FIFO or device put there meanwhile is
// never read from.
bool readBytes(const QString &path, QByteArray *content, struct stat *st)
{
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return false;
    bool ok = ::fstat(fd, st) == 0 && S_ISREG(st->st_mode) && st->st_size <= largestFile;
    if (ok) {
        content->resize(qsizetype(st->st_size));
        qsizetype done = 0;
        while (ok && done < content->size()) {
            const ssize_t n = ::read(fd, content->data() + done, size_t(content->size() - done));
            if (n < 0 && errno == EINTR)
                continue;
            ok = n >= 0;
            if (n <= 0)
                break;
            done += n;
        }
        content->truncate(done);
    }
    ::close(fd);
    return ok;
}

// Writes `content` beside `target` and renames it over it, so the file is either the old one or
// the whole new one, keeping its permissions.
bool replace(const QString &target, const QByteArray &content, const struct stat *old)
{
    QTemporaryFile temp(target + QStringLiteral(".XXXXXX"));
    if (!temp.open())
        return false;
    if (temp.write(content) != content.size() || !temp.flush())
        return false;
    if (old) {
        ::fchmod(temp.handle(), old->st_mode & 07777);
        // As root the file stays its owner's.
        if (::fchown(temp.handle(), old->st_uid, old->st_gid) != 0) {
        }
    }
    if (::rename(QFile::encodeName(temp.fileName()).constData(),
                 QFile::encodeName(target).constData()) != 0)
        return false;
    temp.setAutoRemove(false);
    return true;
}

// The lock beside the file that QSettings takes too, made as QLockFile makes it so that either
// reads the other's, but without waiting for the disk to have it: it lives for a moment only.
// One that is there already is left to QLockFile, which waits `lockWait` at most and takes over
// one whose holder has ended.
class StoreLock
{
public:
    explicit StoreLock(const QString &path) : m_path(QFile::encodeName(path))
    {
        m_fd = ::open(m_path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (m_fd >= 0) {
            const QByteArray info =
                QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
                QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8() + '\n' +
                QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() + '\n' +
                QSysInfo::bootUniqueId() + '\n';
            if (::write(m_fd, info.constData(), size_t(info.size())) != info.size()) {
                release(); // a full disk: no lock, and nothing written either
                return;
            }
            ::flock(m_fd, LOCK_EX | LOCK_NB);
            m_held = true;
        } else if (errno == EEXIST) {
            m_qt = std::make_unique<QLockFile>(path);
            m_held = m_qt->tryLock(lockWait);
        }
    }
    ~StoreLock() { release(); }
    StoreLock(const StoreLock &) = delete;
    StoreLock &operator=(const StoreLock &) = delete;

    bool held() const { return m_held; }

private:
    void release()
    {
        if (m_fd >= 0) {
            ::unlink(m_path.constData());
            ::close(m_fd);
            m_fd = -1;
        }
        m_held = false;
    }

    QByteArray m_path;
    int m_fd = -1;
    bool m_held = false;
    std::unique_ptr<QLockFile> m_qt;
};

} // namespace

QString path(const QString &application)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/' +
           application + QStringLiteral(".conf");
}

bool read(const QString &file, const QString &section, const QString &key, QString *value)
{
    const Target target = resolve(file);
    if (target.kind == Kind::Missing) {
        value->clear();
        return true;
    }
    QByteArray content;
    struct stat st {
    };
    if (target.kind != Kind::Regular || !readBytes(target.path, &content, &st))
        return false;
    return inifile::value(content, section, key, value) != inifile::Found::NotString;
}

bool write(const QString &file, const QString &section, const QString &key, const QString &value)
{
    if (resolve(file).kind == Kind::Other || !QDir().mkpath(QFileInfo(file).absolutePath()))
        return false;

    // The same lock QSettings takes, so a program writing through it does not collide with us;
    // but one that cannot be had at once is waited for only a moment, and anything but a plain
    // lock file there (a folder, a FIFO) is not even tried.
    const QString lockPath = file + QStringLiteral(".lock");
    struct stat st {
    };
    if (::lstat(QFile::encodeName(lockPath).constData(), &st) == 0 && !S_ISREG(st.st_mode))
        return false;
    const StoreLock lock(lockPath);
    if (!lock.held())
        return false;

    // Read again under the lock: another writer may have changed it.
    const Target target = resolve(file);
    QByteArray content;
    // A file made read-only is left so, as QSettings would.
    if (target.kind == Kind::Other ||
        (target.kind == Kind::Regular &&
         (::access(QFile::encodeName(target.path).constData(), W_OK) != 0 ||
          !readBytes(target.path, &content, &st))))
        return false;
    return replace(target.path, inifile::withValue(content, section, key, value),
                   target.kind == Kind::Regular ? &st : nullptr);
}

} // namespace ui::settingsfile
