#include "ui/qtdesktop.h"

#include "ui/guarded.h"
#include "ui/printdialog.h"

#ifdef Q_OS_UNIX
#include "ui/instancelock.h"
#include "ui/settingsfile.h"
#endif

#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLockFile>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>

namespace ui
{

QtDesktop::QtDesktop() = default;
QtDesktop::~QtDesktop() = default;

MessageAnswer QtDesktop::showMessage(QWidget *owner, const QString &caption, const QString &text,
                                     MessageIcon icon, MessageButtons buttons)
{
    QMessageBox box(icon == MessageIcon::Error ? QMessageBox::Critical : QMessageBox::Information,
                    caption, text,
                    buttons == MessageButtons::YesNo ? QMessageBox::Yes | QMessageBox::No
                                                     : QMessageBox::Ok,
                    owner);
    box.setTextFormat(Qt::PlainText);
    const int result = box.exec();
    if (buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    return result == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

bool QtDesktop::openUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
#define CHIROVEL_SETTINGS_FILE 1
#endif

// The native per-user store: ~/.config/<application>.conf here, which the program reads and
// writes itself so that nothing in or beside it can hold up the start; the registry on Windows
// and the property list on macOS through QSettings.
bool QtDesktop::readSetting(const QString &application, const QString &section, const QString &key,
                            QString *value)
{
#ifdef CHIROVEL_SETTINGS_FILE
    return settingsfile::read(settingsfile::path(application), section, key, value);
#else
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, application);
    if (settings.status() != QSettings::NoError)
        return false;
    settings.beginGroup(section);
    const QVariant stored = settings.value(key);
    // A hand-edited entry may read as a list ("a, b") or another type; it is not a string this
    // program wrote, so it counts as unreadable rather than as missing and overwritten.
    if (stored.isValid() && stored.typeId() != QMetaType::QString)
        return false;
    *value = stored.toString();
    return true;
#endif
}

bool QtDesktop::writeSetting(const QString &application, const QString &section, const QString &key,
                             const QString &value)
{
#ifdef CHIROVEL_SETTINGS_FILE
    return settingsfile::write(settingsfile::path(application), section, key, value);
#else
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, application);
    if (!settings.isWritable())
        return false;
    settings.beginGroup(section);
    settings.setValue(key, value);
    settings.endGroup();
    settings.sync();
    // A format error is about what the store held before; the value was written all the same.
    return settings.status() != QSettings::AccessError;
#endif
}

bool QtDesktop::acquireInstanceLock(const QString &name)
{
#if defined(Q_OS_UNIX)
    instancelock::Result taken = instancelock::acquire(name);
    if (taken.heldElsewhere)
        return false;
    m_lock = std::move(taken.lock);
    return true;
#else
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty() || !QDir().mkpath(dir))
        dir = QDir::tempPath();
    auto lock = std::make_unique<QLockFile>(QDir(dir).filePath(name + QStringLiteral(".lock")));
    // Only the death of the holder makes a lock stale, never its age: a reading may last.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        m_lock = std::move(lock);
        return true;
    }
    // Only a lock that is there and held means another instance; one that cannot be made at
    // all does not keep the program from starting.
    return lock->error() != QLockFile::LockFailedError;
#endif
}

QDate QtDesktop::today()
{
    return QDate::currentDate();
}

QLocale QtDesktop::locale()
{
    return QLocale::system();
}

void QtDesktop::randomize()
{
    m_random.seed(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch()));
}

double QtDesktop::random()
{
    return m_random.generateDouble();
}

QSize QtDesktop::screenSize()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize(1024, 768);
}

QRect QtDesktop::availableGeometry()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(QPoint(0, 0), screenSize());
}

QString QtDesktop::documentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).exists() ? documents : QDir::homePath();
}

namespace
{

// The first extension a filter such as "Web page (*.html *.htm)" names, without its dot.
QString firstSuffix(const QString &filter)
{
    static const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
    return pattern.match(filter).captured(1);
}

} // namespace

QString QtDesktop::saveFileName(QWidget *owner, const QString &caption,
                                const QString &suggestedPath, const QStringList &filters,
                                QString *filter)
{
    const QFileInfo suggested(suggestedPath);
    QFileDialog dialog(owner, caption, suggested.absolutePath());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    if (filter && !filter->isEmpty())
        dialog.selectNameFilter(*filter);
    dialog.setDefaultSuffix(firstSuffix(dialog.selectedNameFilter()));
    dialog.selectFile(suggested.fileName());
    // Picking another format renames a name that still carries one of the offered extensions,
    // and a name typed without any gets the format's own.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString &chosen) {
        const QString suffix = firstSuffix(chosen);
        dialog.setDefaultSuffix(suffix);
        const QString typed = QFileInfo(dialog.selectedFiles().value(0)).fileName();
        const QString typedSuffix = QFileInfo(typed).suffix();
        for (const QString &f : filters) {
            if (!typedSuffix.isEmpty() &&
                f.contains(QStringLiteral("*.") + typedSuffix, Qt::CaseInsensitive)) {
                dialog.selectFile(typed.left(typed.size() - typedSuffix.size()) + suffix);
                break;
            }
        }
    });
    if (dialog.exec() != QDialog::Accepted)
        return {};
    if (filter)
        *filter = dialog.selectedNameFilter();
    return dialog.selectedFiles().value(0);
}

bool QtDesktop::print(QWidget *owner, const QString &documentName, const QPageSize &paper,
                      const std::function<void(QPagedPaintDevice &)> &paint)
{
    QString error;
    const PrintDialog dialog = printDialog(&error);
    if (!dialog) {
        qCWarning(lcSkipped) << "printing: the print dialog module cannot be loaded:" << error;
        // Say so rather than let Print do nothing: the installation is missing a part.
        QMessageBox box(
            QMessageBox::Critical, QStringLiteral("Chirovel"),
            //: %1 is the system's reason, in English.
            QCoreApplication::translate("Save", "Printing is not available: %1").arg(error),
            QMessageBox::Ok, owner);
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return false;
    }
    return dialog(owner, documentName, paper, paint);
}

} // namespace ui
