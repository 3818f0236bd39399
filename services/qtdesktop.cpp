#include "services/qtdesktop.h"

#include "services/atomicfile.h"
#include "services/lockguard.h"
#include "services/settingsstore.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLockFile>
#include <QMessageBox>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QThread>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace services
{

QtDesktop::QtDesktop() = default;
QtDesktop::~QtDesktop() = default;

MessageAnswer QtDesktop::showMessage(QWidget *owner, const QString &caption, const QString &text,
                                     MessageIcon icon, MessageButtons buttons)
{
    // A plain text's lone "\r" breaks the line only where the style lets the text be selected
    // (Linux); Windows' style draws it as a space (tst_reminder questionShowsTwoLines).
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    QMessageBox box(icon == MessageIcon::Error ? QMessageBox::Critical : QMessageBox::Information,
                    caption, lines,
                    buttons == MessageButtons::YesNo ? QMessageBox::Yes | QMessageBox::No
                                                     : QMessageBox::Ok,
                    owner);
    box.setTextFormat(Qt::PlainText);
    const int result = box.exec();
    if (buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    return result == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

namespace
{

// While an address is handed over: what of it must stay out of the log, and the handler that
// writes the log.
QStringList g_private;
QtMessageHandler g_log = nullptr;

void logWithoutPrivate(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    QString text = message;
    for (const QString &part : std::as_const(g_private))
        text.replace(part, QStringLiteral("..."));
    g_log(type, context, text);
}

} // namespace

bool QtDesktop::openUrl(const QUrl &url)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // Qt starts the opener with our standard output and error, and an opener without a handler
    // writes the whole address there, into the session's log: a referral's names and e-mail
    // addresses with it. Its output is thrown away here (tst_exitscreen
    // addressHandedOnWithoutTheOpenersOutput).
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (!opener.isEmpty()) {
        QProcess process;
        process.setProgram(opener);
        process.setArguments({QString::fromLatin1(url.toEncoded())});
        process.setStandardInputFile(QProcess::nullDevice());
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
        return process.startDetached();
    }
#endif
    // Without a browser Qt logs the whole address, and a referral's query holds the names and
    // e-mail addresses the user typed: the log gets the address without its query
    // (tst_exitscreen typedReferralStaysOutOfTheLog).
    g_private.clear();
    for (const QUrl::ComponentFormattingOptions form :
         {QUrl::ComponentFormattingOptions(QUrl::PrettyDecoded),
          QUrl::ComponentFormattingOptions(QUrl::FullyEncoded),
          QUrl::ComponentFormattingOptions(QUrl::FullyDecoded)}) {
        if (const QString query = url.query(form); !query.isEmpty())
            g_private << query;
    }
    g_log = qInstallMessageHandler(logWithoutPrivate);
    const bool opened = QDesktopServices::openUrl(url);
    qInstallMessageHandler(g_log);
    g_private.clear();
    return opened;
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
    while (!deadline.hasExpired()) {
        // QLockFile would read whatever stands there, and a FIFO or a device never answers.
        if (!lockguard::safeToOpen(path))
            return true;
        if (lock->tryLock(0)) {
            m_lock = std::move(lock);
            return true;
        }
        // Read-only, full, or refused: no lock can be made here.
        if (lock->error() != QLockFile::LockFailedError)
            return true;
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

// Windows' own accessibility switch. Elsewhere the GTK theme the user chose, by GTK's own
// variable or settings file: GNOME's high-contrast themes are "HighContrast" and
// "HighContrastInverse".
bool highContrastChosen()
{
#ifdef Q_OS_WIN
    HIGHCONTRASTW contrast{};
    contrast.cbSize = sizeof(contrast);
    return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof(contrast), &contrast, 0) &&
           (contrast.dwFlags & HCF_HIGHCONTRASTON);
#else
    QString theme = qEnvironmentVariable("GTK_THEME").section(u':', 0, 0);
    if (theme.isEmpty()) {
        const QSettings gtk(
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                QStringLiteral("/gtk-3.0/settings.ini"),
            QSettings::IniFormat);
        theme = gtk.value(QStringLiteral("Settings/gtk-theme-name")).toString();
    }
    return theme.contains(QStringLiteral("HighContrast"), Qt::CaseInsensitive);
#endif
}

// The first extension a filter such as "Web page (*.html *.htm)" names, without its dot.
QString firstSuffix(const QString &filter)
{
    static const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
    return pattern.match(filter).captured(1);
}

} // namespace

bool QtDesktop::highContrast()
{
    if (!m_highContrast)
        m_highContrast = highContrastChosen();
    return *m_highContrast;
}

namespace
{

// Qt's file dialog writes the folders it visited (history, lastVisited) and its sidebar to
// QtProject.conf as it is destroyed, for every Qt program to read, and a folder's name can name
// the person. Just before the dialog goes, this puts back in it what that record held before it
// opened, so the record stays as it was; the session's folders are kept in memory. Pinned by
// tst_filedialogs foldersBrowsedStayInTheSession.
class FoldersKeptInSession
{
public:
    FoldersKeptInSession(QFileDialog &dialog, QStringList &session)
        : m_dialog(dialog), m_session(session)
    {
#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
        // Qt's own dialog: the desktop's (GTK's, or KDE's through its portal) keeps lists of
        // recent folders and files of its own.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
#endif
        const QSettings record(QSettings::UserScope, QStringLiteral("QtProject"));
        for (const QString &url : record.value(QStringLiteral("FileDialog/history")).toStringList())
            m_history << QUrl(url).toLocalFile();
        m_lastVisited = QUrl(record.value(QStringLiteral("FileDialog/lastVisited")).toString());
        m_sidebar = dialog.sidebarUrls();
        QStringList offered = dialog.history();
        for (const QString &folder : std::as_const(session))
            if (!offered.contains(folder))
                offered << folder;
        dialog.setHistory(offered);
    }
    ~FoldersKeptInSession()
    {
        m_session = m_dialog.history();
        // Away from the session's folders first, since the dialog counts the folder it shows
        // in its history: to the record's own last folder where it still is, else to the root.
        m_dialog.setDirectory(QDir::rootPath());
        if (m_lastVisited.isValid() && !m_lastVisited.isEmpty())
            m_dialog.setDirectoryUrl(m_lastVisited);
        m_dialog.setHistory(m_history);
        m_dialog.setSidebarUrls(m_sidebar);
    }
    FoldersKeptInSession(const FoldersKeptInSession &) = delete;
    FoldersKeptInSession &operator=(const FoldersKeptInSession &) = delete;

private:
    QFileDialog &m_dialog;
    QStringList &m_session;
    QStringList m_history;
    QUrl m_lastVisited;
    QList<QUrl> m_sidebar;
};

} // namespace

QString QtDesktop::saveFileName(QWidget *owner, const QString &caption,
                                const QString &suggestedPath, const QStringList &filters,
                                QString *filter)
{
    const QFileInfo suggested(suggestedPath);
    QFileDialog dialog(owner, caption);
    const FoldersKeptInSession folders(dialog, m_foldersVisited);
    // The folder and the name apart: Windows' own dialog shows a name given with its folder
    // whole in its name box, slashes and all.
    dialog.setDirectory(suggested.absolutePath());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    if (filter && !filter->isEmpty())
        dialog.selectNameFilter(*filter);
    dialog.setDefaultSuffix(firstSuffix(dialog.selectedNameFilter()));
    dialog.selectFile(suggested.fileName());
    // Picking another format gives a name typed without an extension the format's own. The
    // dialog itself puts the format's extension in place of the name's: Qt's own, and Windows'
    // by this default suffix. Windows' name box is not Qt's to set while it is open: Qt would
    // put the whole path in it (tst_keepreading saveDialogNameAndType).
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&](const QString &chosen) { dialog.setDefaultSuffix(firstSuffix(chosen)); });
    if (dialog.exec() != QDialog::Accepted)
        return {};
    if (filter)
        *filter = dialog.selectedNameFilter();
    return dialog.selectedFiles().value(0);
}

Printout QtDesktop::print(QWidget *owner, const QString &documentName, const QPageSize &paper,
                          const std::function<void(QPagedPaintDevice &)> &paint)
{
    QPrinter printer(QPrinter::HighResolution);
#ifdef Q_OS_WIN
    // Windows' print dialog takes only a printer of the system, and without one Qt's printer
    // is a PDF file: the reading is printed into a file named in the save dialog instead.
    if (printer.outputFormat() != QPrinter::NativeFormat)
        return printToPdfFile(*this, owner, documentName, paper, paint);
#endif
    printer.setDocName(documentName);
    printer.setPageSize(paper);
    QPrintDialog dialog(&printer, owner);
    dialog.setOption(QAbstractPrintDialog::PrintToFile);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return printOn(printer, paint);
}

/* TRANSLATOR Preview
   The window that shows the pages of the reading, or of the comparison of both hands, before
   they are printed. */
bool QtDesktop::preview(QWidget *owner, const QString &documentName, const QPageSize &paper,
                        const std::function<void(QPagedPaintDevice &)> &paint)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(documentName);
    printer.setPageSize(paper);
    QDialog window(owner);
    window.setObjectName(QStringLiteral("frmPreview"));
    window.setWindowTitle(documentName);
    auto *pages = new QPrintPreviewWidget(&printer, &window);
    pages->setObjectName(QStringLiteral("pages"));
    pages->setAccessibleName(documentName);
    pages->setZoomMode(QPrintPreviewWidget::FitToWidth);
    // The pages are drawn inside the window's event loop, which no error may cross.
    QObject::connect(pages, &QPrintPreviewWidget::paintRequested, &window, [&](QPrinter *device) {
        try {
            paint(*device);
        } catch (const std::exception &e) {
            qCInfo(lcSkipped, "drawing the preview skipped: %s", e.what());
        } catch (...) {
            qCInfo(lcSkipped, "drawing the preview skipped");
        }
    });
    auto *buttons = new QDialogButtonBox(&window);
    QPushButton *print = buttons->addButton(
        //: Closes the preview and opens the print dialog.
        QCoreApplication::translate("Preview", "&Print…"), QDialogButtonBox::AcceptRole);
    print->setObjectName(QStringLiteral("cmdPrint"));
    QPushButton *close = buttons->addButton(QCoreApplication::translate("Preview", "&Close"),
                                            QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("cmdClose"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &window, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &window, &QDialog::reject);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(pages, 1);
    layout->addWidget(buttons);
    // About a page's shape, never more than the screen holds.
    const QRect room = availableGeometry();
    window.resize(std::min(700, room.width()), std::min(800, room.height()));
    return window.exec() == QDialog::Accepted;
}

QString QtDesktop::openFileName(QWidget *owner, const QString &caption, const QString &folder,
                                const QStringList &filters)
{
    QFileDialog dialog(owner, caption, folder);
    const FoldersKeptInSession folders(dialog, m_foldersVisited);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(filters);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

Printout printToPdfFile(Desktop &desktop, QWidget *owner, const QString &documentName,
                        const QPageSize &paper,
                        const std::function<void(QPagedPaintDevice &)> &paint)
{
    QString filter = QCoreApplication::translate("Save", "PDF (*.pdf)");
    const QString path = desktop.saveFileName(
        owner,
        //: The save dialog's caption when Print finds no printer to print on.
        QCoreApplication::translate("Save", "No printer is set up: print to a PDF file"),
        QDir(desktop.documentsFolder()).filePath(documentName + QStringLiteral(".pdf")), {filter},
        &filter);
    if (path.isEmpty())
        return {};
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(documentName);
    printer.setPageSize(paper);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QFileInfo(path).suffix().isEmpty() ? path + QStringLiteral(".pdf")
                                                                 : path);
    return printOn(printer, paint);
}

Printout printOn(QPrinter &printer, const std::function<void(QPagedPaintDevice &)> &paint)
{
    if (printer.outputFormat() != QPrinter::PdfFormat) {
        paint(printer);
        if (printer.printerState() == QPrinter::Error)
            return {Printout::Failed, printer.printerName(),
                    //: Why a printout failed when the printer says no more.
                    QCoreApplication::translate("Save", "The printer reported an error.")};
        return {Printout::Printed, printer.printerName(), {}};
    }
    // Qt's printer writes straight into the file and says nothing when the disk fills up: the
    // same pages go through a temporary file instead, as a saved PDF does (tst_keepreading
    // failedPrintSaysWhereAndKeepsTheOldFile, fullDiskKeepsTheOldFile).
    const QString path = printer.outputFileName();
    AtomicFile file(path);
    if (!file.open())
        return {Printout::Failed, path, file.errorString()};
    {
        QPdfWriter pdf(&file);
        pdf.setTitle(printer.docName());
        pdf.setCreator(printer.creator());
        pdf.setPdfVersion(printer.pdfVersion());
        pdf.setResolution(printer.resolution());
        pdf.setPageLayout(printer.pageLayout());
        pdf.setPageRanges(printer.pageRanges());
        paint(pdf);
    }
    if (!file.commit())
        return {Printout::Failed, path, file.errorString()};
    return {Printout::Printed, path, {}};
}

// The seam's default is Qt's own desktop; tests install their double over it.
namespace
{
Desktop *g_installed = nullptr;

Desktop &qtDesktop()
{
    static QtDesktop instance;
    return instance;
}
} // namespace

Desktop &desktop()
{
    return g_installed ? *g_installed : qtDesktop();
}

void setDesktop(Desktop *d)
{
    g_installed = d;
}

} // namespace services
