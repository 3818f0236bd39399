#include "services/settingsstore.h"

#include "services/atomicfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <optional>

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
#define CHIROVEL_INI_STORE 1
#include <unistd.h>
#endif

namespace services::settingsstore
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

// A copy of the store in a scratch folder, for QSettings to read or to write.
bool put(const QString &path, const QByteArray &content)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(content) == content.size() && f.flush();
}

// A value of ours whose opening quote never closes runs on to the end of the file: QSettings
// reads what follows it, sections added by hand included, as part of it, and would drop all of
// that with it. Its line goes first, unless that changes another key as QSettings reads them (a
// quote closed a few lines on makes one value of those lines, which is ours to replace).
QByteArray withoutRunOnValue(const QByteArray &content, const QString &ours, const QDir &scratch)
{
    const QString currentPath = scratch.filePath(QStringLiteral("current.conf"));
    const QString trialPath = scratch.filePath(QStringLiteral("trial.conf"));
    if (!put(currentPath, content))
        return content;
    const QSettings current(currentPath, QSettings::IniFormat);
    const QString old = textOf(current.value(ours));
    if (!old.contains(u'\n') && !old.contains(u'\r'))
        return content;
    const QByteArray cut =
        withoutKey(content, ours.section(u'/', 0, 0).toUtf8(), ours.section(u'/', 1).toUtf8());
    if (!put(trialPath, cut))
        return content;
    const QSettings kept(trialPath, QSettings::IniFormat);
    const QStringList keys = current.allKeys();
    if (std::any_of(keys.begin(), keys.end(), [&](const QString &k) {
            return k != ours && kept.value(k) != current.value(k);
        }))
        return content;
    return cut;
}

// Whether QSettings reads `content` line by line as a person does, so that rewriting it keeps
// what they wrote: no other value runs on over a line end (an open quote, a trailing
// backslash) and hides the lines after it, and the text is no UTF-16, which QSettings would
// read as one long key. A probe key put after every line end must come out as a key of its own,
// or inside our own value, which is replaced anyway.
bool readsAsWritten(const QByteArray &content, const QString &ours, const QDir &scratch)
{
    if (content.startsWith("\xff\xfe") || content.startsWith("\xfe\xff"))
        return false;
    const QByteArray probe("chirovel-probe-");
    QByteArray probed;
    int probes = 0;
    for (qsizetype i = 0; i < content.size(); ++i) {
        probed += content[i];
        const bool lineEnd =
            content[i] == '\n' ||
            (content[i] == '\r' && (i + 1 == content.size() || content[i + 1] != '\n'));
        if (lineEnd && i + 1 < content.size())
            probed += probe + QByteArray::number(probes++) + "=1\n";
    }
    const QString path = scratch.filePath(QStringLiteral("probed.conf"));
    if (!put(path, probed))
        return false;
    const QSettings read(path, QSettings::IniFormat);
    QSet<QString> seen;
    for (const QString &k : read.allKeys())
        seen.insert(k.section(u'/', -1));
    const QString oursValue = read.value(ours).toString();
    for (int n = 0; n < probes; ++n) {
        const QString name = QString::fromLatin1(probe) + QString::number(n);
        if (!seen.contains(name) && !oursValue.contains(name))
            return false;
    }
    return true;
}

// The file replaced whole, or left as it was when any write fails (tst_reminder
// realStoreOnAFullDisk).
bool replaceWhole(const QString &file, const QByteArray &content)
{
    AtomicFile out(file);
    return out.open() && out.write(content) == content.size() && out.commit();
}

// `file` with `key` set, as QSettings writes it: QSettings writes a copy in a scratch folder,
// and the file is replaced whole. QSettings on the file itself truncates it when the disk is
// full. False, and the file as it was, when it cannot be read as written or the write fails.
bool setInFile(const QString &file, const QString &ours, const QString &value)
{
    QByteArray content;
    if (QFileInfo::exists(file)) {
        QFile in(file);
        if (!in.open(QIODevice::ReadOnly))
            return false;
        content = in.readAll();
        if (in.error() != QFileDevice::NoError)
            return false;
    }
    const QTemporaryDir scratchFolder;
    if (!scratchFolder.isValid())
        return false;
    const QDir scratch(scratchFolder.path());
    content = withoutRunOnValue(content, ours, scratch);
    if (!readsAsWritten(content, ours, scratch))
        return false;
    const QString copy = scratch.filePath(QStringLiteral("new.conf"));
    if (!put(copy, content))
        return false;
    {
        QSettings settings(copy, QSettings::IniFormat);
        settings.setValue(ours, value);
        settings.sync();
        // A format error is about what the store held before; the value was written all the
        // same.
        if (settings.status() == QSettings::AccessError)
            return false;
    }
    QFile written(copy);
    if (!written.open(QIODevice::ReadOnly))
        return false;
    return replaceWhole(file, written.readAll());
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
    bool written = false;
    {
        // The lock QSettings itself takes; a held one is given a moment, not as long as its
        // holder lives.
        QLockFile lock(*file + QStringLiteral(".lock"));
        if (!lock.tryLock(lockWait))
            return false;
        written = setInFile(*file, section + u'/' + key, value);
    }
    // The file is put anew in the old one's place: written as root, a user's file stays the
    // user's.
    if (written && existed && ::chown(QFile::encodeName(*file).constData(), owner, group) != 0) {
    }
    return written;
#else
#ifdef Q_OS_WIN
    QSettings settings(QStringLiteral("HKEY_CURRENT_USER\\Software\\") + application,
                       QSettings::NativeFormat);
#else
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, application);
#endif
    settings.setValue(section + u'/' + key, value);
    settings.sync();
    return settings.status() != QSettings::AccessError;
#endif
}

} // namespace services::settingsstore
