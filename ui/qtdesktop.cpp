/*
 * Carries out the program's desktop calls with Qt: message boxes, links, settings through
 * settingsstore, the single-instance lock, the clock and locale, random numbers, the primary
 * screen, the documents folder, the save dialog, and printing through the module that printDialog
 * loads. Most methods hand each call straight to one Qt or helper function. The instance lock,
 * once taken, stays in m_lock, and random() draws from the generator that randomize() seeds.
 */
#include "ui/qtdesktop.h"

#include "ui/guarded.h"
#include "ui/lockguard.h"
#include "ui/printdialog.h"
#include "ui/settingsstore.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLockFile>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QThread>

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
    // With Ok only, however the box was closed counts as Ok; with Yes and No, anything but Yes
    // counts as No.
    if (buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    return result == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

bool QtDesktop::openUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

bool QtDesktop::readSetting(const QString &application, const QString &section, const QString &key,
                            QString *value)
{
    return settingsstore::read(application, section, key, value);
}

bool QtDesktop::writeSetting(const QString &application, const QString &section, const QString &key,
                             const QString &value)
{
    return settingsstore::write(application, section, key, value);
}

bool QtDesktop::acquireInstanceLock(const QString &name)
{
    const QString folder = lockguard::folder(name);
    if (folder.isEmpty())
        return true; // no lock can be made: the program runs without one
    const QString path = QDir(folder).filePath(name + QStringLiteral(".lock"));
    auto lock = std::make_unique<QLockFile>(path);
    // Only the end of the holder makes a lock stale, never its age: a reading may last.
    lock->setStaleLockTime(0);
    // Another start making or taking over the lock this moment is given that long.
    const QDeadlineTimer deadline(3000);
    // Each pass tries the lock without waiting and lets lockguard::clear judge the lock that is
    // already there.
    while (!deadline.hasExpired()) {
        if (lock->tryLock(0)) {
            // Kept in m_lock, the lock is held for as long as this object keeps it.
            m_lock = std::move(lock);
            return true;
        }
        // Read-only, full, or refused: no lock can be made here.
        if (lock->error() != QLockFile::LockFailedError)
            return true;
        // Held means another instance runs, so the start is refused; Stuck lets the program run
        // unlocked; Busy waits 20 ms before trying again; Gone retries at once.
        switch (lockguard::clear(path)) {
        case lockguard::Verdict::Held:
            return false;
        case lockguard::Verdict::Stuck:
            return true;
        case lockguard::Verdict::Busy:
            QThread::msleep(20);
            break;
        case lockguard::Verdict::Gone:
            break;
        }
    }
    // Three seconds without a verdict: the program runs without the lock.
    return true;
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
    // Seeded from the clock in milliseconds, cut to its low 32 bits.
    m_random.seed(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch()));
}

double QtDesktop::random()
{
    return m_random.generateDouble();
}

QSize QtDesktop::screenSize()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // With no primary screen, a 1024×768 one is assumed, and availableGeometry takes all of it.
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
    // A documents folder that does not exist on disk gives way to the home folder.
    return QDir(documents).exists() ? documents : QDir::homePath();
}

namespace
{

// The first extension a filter such as "Web page (*.html *.htm)" names, without its dot.
QString firstSuffix(const QString &filter)
{
    // For "Web page (*.html *.htm)" this captures "html"; "All files (*)" gives an empty string,
    // so the dialog has no default suffix.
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
        // With filters "Web page (*.html *.htm)" and "Text (*.txt)", choosing Text turns a typed
        // "chart.htm" into "chart.txt". "chart.doc" stays as it is, because no filter offers .doc.
        // "chart" also stays, and the default suffix supplies its extension.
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
    // A failed load leaves printDialog unresolved, so the next print tries the module again.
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
    // Returns false when the user cancels the dialog; otherwise the pages are painted onto the
    // printer.
    return dialog(owner, documentName, paper, paint);
}

} // namespace ui
