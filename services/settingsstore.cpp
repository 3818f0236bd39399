#include "services/settingsstore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <algorithm>
#include <chrono>
#include <optional>

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
#define CHIROVEL_INI_STORE 1
#include <unistd.h>
#endif

namespace ui::settingsstore
{

namespace
{

QString textOf(const QVariant &stored)
{
    // A list ("a, b") or a typed value ("@ByteArray(...)") is none this program wrote.
    return stored.typeId() == QMetaType::QString ? stored.toString() : QString();
}

#ifdef CHIROVEL_INI_STORE

// A file this large is no settings file this program or a person wrote; reading it whole would
// make the start slow.
constexpr qint64 largestFile = 16 << 20;

// The longest a write waits for another writer's lock on the file.
constexpr std::chrono::milliseconds lockWait{150};

// Where QSettings(IniFormat, UserScope, application) keeps it.
QString iniPath(const QString &application)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/' +
           application + QStringLiteral(".conf");
}

bool inTheWay(const QFileInfo &info)
{
    return (info.exists() || info.isSymLink()) && !info.isFile();
}

// The file to hand QSettings: `path`, or the regular file a symlink there leads to, so that the
// link stays. None when the path or the lock beside the file is there but is no regular file
// (a lock must not even be a link), or the file is too large.
std::optional<QString> usableFile(const QString &path)
{
    const QFileInfo info(path);
    if (inTheWay(info) || info.size() > largestFile)
        return {};
    const QString file = info.isSymLink() ? info.canonicalFilePath() : path;
    const QFileInfo lock(file + QStringLiteral(".lock"));
    if (lock.isSymLink() || inTheWay(lock))
        return {};
    return file;
}

// `content` without the lines that set `key` in `section`, read line by line as a person wrote
// them, names as they stand (ours need no escapes).
QByteArray withoutKey(const QByteArray &content, QByteArrayView section, QByteArrayView key)
{
    const QByteArrayView bom("\xef\xbb\xbf");
    qsizetype start = content.startsWith(bom) ? bom.size() : 0;
    QByteArray result = content.first(start);
    bool inSection = false;
    while (start < content.size()) {
        qsizetype end = start;
        while (end < content.size() && content[end] != '\n' && content[end] != '\r')
            ++end;
        qsizetype next = end < content.size() && content[end] == '\r' ? end + 1 : end;
        if (next < content.size() && content[next] == '\n')
            ++next;
        const QByteArray line = content.sliced(start, end - start).trimmed();
        bool ours = false;
        if (line.startsWith('[')) {
            const qsizetype close = line.indexOf(']');
            inSection = close > 0 && line.sliced(1, close - 1).trimmed() == section;
        } else {
            ours = inSection && line.startsWith(key) &&
                   line.sliced(key.size()).trimmed().startsWith('=');
        }
        if (!ours)
            result += content.sliced(start, next - start);
        start = next;
    }
    return result;
}

// A value of ours whose opening quote never closes runs on to the end of the file: QSettings
// reads what follows it, sections added by hand included, as part of it, and would drop all of
// that with it. Its line goes first, unless that changes another key as QSettings reads them (a
// quote closed a few lines on makes one value of those lines, which is ours to replace).
void keepWhatARunOnValueHides(const QString &file, const QString &section, const QString &key)
{
    const QString ours = section + u'/' + key;
    const QSettings current(file, QSettings::IniFormat);
    const QString old = textOf(current.value(ours));
    if (!old.contains(u'\n') && !old.contains(u'\r'))
        return;
    QFile in(file);
    QTemporaryFile trial;
    if (!in.open(QIODevice::ReadOnly) || !trial.open())
        return;
    const QByteArray cut = withoutKey(in.readAll(), section.toUtf8(), key.toUtf8());
    if (trial.write(cut) != cut.size() || !trial.flush())
        return;
    const QSettings kept(trial.fileName(), QSettings::IniFormat);
    const QStringList keys = current.allKeys();
    if (std::any_of(keys.begin(), keys.end(), [&](const QString &k) {
            return k != ours && kept.value(k) != current.value(k);
        }))
        return;
    QSaveFile out(file);
    if (out.open(QIODevice::WriteOnly) && out.write(cut) == cut.size())
        out.commit();
}

#endif

} // namespace

bool read(const QString &application, const QString &section, const QString &key, QString *value)
{
#ifdef CHIROVEL_INI_STORE
    const std::optional<QString> file = usableFile(iniPath(application));
    if (!file)
        return false;
    const QSettings settings(*file, QSettings::IniFormat);
#elif defined(Q_OS_WIN)
    const QSettings settings(QStringLiteral("HKEY_CURRENT_USER\\Software\\") + application,
                             QSettings::NativeFormat);
#else
    const QSettings settings(QSettings::NativeFormat, QSettings::UserScope, application);
#endif
    if (settings.status() == QSettings::AccessError)
        return false;
    *value = textOf(settings.value(section + u'/' + key));
    return true;
}

bool write(const QString &application, const QString &section, const QString &key,
           const QString &value)
{
#ifdef CHIROVEL_INI_STORE
    const QString path = iniPath(application);
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    const std::optional<QString> file = usableFile(path);
    if (!file)
        return false;
    // Read now: QFileInfo looks at the file when first asked, and by then it is the new one.
    const QFileInfo before(*file);
    const bool existed = before.exists();
    const uint owner = before.ownerId();
    const uint group = before.groupId();
    {
        // QSettings waits on a held lock as long as its holder lives; one that is there is given
        // a moment here. Once this one is let go, QSettings takes the lock again itself.
        QLockFile lock(*file + QStringLiteral(".lock"));
        if (QFileInfo::exists(*file + QStringLiteral(".lock")) && !lock.tryLock(lockWait))
            return false;
        keepWhatARunOnValueHides(*file, section, key);
    }
    QSettings settings(*file, QSettings::IniFormat);
#elif defined(Q_OS_WIN)
    QSettings settings(QStringLiteral("HKEY_CURRENT_USER\\Software\\") + application,
                       QSettings::NativeFormat);
#else
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, application);
#endif
    settings.setValue(section + u'/' + key, value);
    settings.sync();
    // A format error is about what the store held before; the value was written all the same.
    const bool written = settings.status() != QSettings::AccessError;
#ifdef CHIROVEL_INI_STORE
    // QSettings puts a new file in the old one's place: written as root, a user's file stays
    // the user's.
    if (written && existed && ::chown(QFile::encodeName(*file).constData(), owner, group) != 0) {
    }
#endif
    return written;
}

} // namespace ui::settingsstore
