#pragma once

#include "services/desktop.h"

#include <QList>
#include <QMap>

class QWidget;

// The test double of the desktop: answers message boxes and the file and print dialogs from a
// script and records what was shown, opened and stored. Nothing blocks, nothing leaves the
// process but the files a script names.
namespace services
{

class FakeDesktop final : public Desktop
{
public:
    struct Message {
        QWidget *owner = nullptr;
        QString caption;
        QString text;
        MessageIcon icon = MessageIcon::Information;
        MessageButtons buttons = MessageButtons::Ok;
    };

    // Installs itself for its lifetime.
    FakeDesktop();
    ~FakeDesktop() override;
    FakeDesktop(const FakeDesktop &) = delete;
    FakeDesktop &operator=(const FakeDesktop &) = delete;

    // Message boxes: answers are taken from the front of `answers`; when it runs dry a
    // Yes/No box answers No and an OK box answers OK.
    QList<MessageAnswer> answers;
    QList<Message> messages;

    // Browser.
    bool browserAvailable = true;
    QList<QUrl> openedUrls;

    // Settings store, keyed by storeKey(application, section, key).
    bool storeReadable = true;
    bool storeWritable = true;
    QMap<QString, QString> store;
    int storeWrites = 0;
    static QString storeKey(const QString &application, const QString &section, const QString &key);

    // Instance lock: held by another process or not.
    bool lockHeldElsewhere = false;
    QList<QString> locksTaken;

    QDate todayDate = QDate(2026, 6, 15);
    QLocale dateLocale = QLocale::c();
    int randomizeCalls = 0;
    double nextRandom = 0.0;
    QSize screen = QSize(1024, 768);
    WindowSystem system = WindowSystem::Managed;
    WindowSystem windowSystem() override { return system; }
    // Windows' shell limit, the same wherever the tests run.
    qsizetype urlLimit = 2083;
    qsizetype longestUrl() override { return urlLimit; }

    bool highContrastChosen = false;

    QString documents; // the documents folder; a test sets it to a folder of its own

    // Save dialogs: each answer is the path the user accepts (empty: Cancel) and the filter
    // chosen (empty: the one selected on entry). When the script runs dry the dialog is
    // cancelled.
    struct SaveDialog {
        QWidget *owner = nullptr;
        QString caption;
        QString suggestedPath;
        QStringList filters;
        QString filter; // selected on entry
    };
    struct SaveAnswer {
        QString path;
        QString filter;
    };
    QList<SaveAnswer> saveAnswers;
    QList<SaveDialog> saveDialogs;

    // Open dialogs: each answer is the file chosen (empty: Cancel); the folder and filters each
    // dialog was shown with. When the script runs dry the dialog is cancelled.
    QStringList openAnswers;
    struct OpenDialog {
        QString caption;
        QString folder;
        QStringList filters;
    };
    QList<OpenDialog> openDialogs;

    // Print dialogs: each answer is the PDF file the user chose to print into (empty: Cancel),
    // printed as the real dialog's choice is (printOn). When the script runs dry the dialog is
    // cancelled.
    struct PrintDialog {
        QWidget *owner = nullptr;
        QString documentName;
        QPageSize paper;
    };
    QList<QString> printAnswers;
    QList<PrintDialog> printDialogs;

    // Previews: each answer is whether the user chose Print (true) or Close. When the script
    // runs dry the preview is closed. What each showed is drawn into a PDF, kept in `pages`.
    struct Preview {
        QWidget *owner = nullptr;
        QString documentName;
        QPageSize paper;
        QByteArray pages;
    };
    QList<bool> previewAnswers;
    QList<Preview> previews;

    MessageAnswer showMessage(QWidget *owner, const QString &caption, const QString &text,
                              MessageIcon icon, MessageButtons buttons) override;
    bool openUrl(const QUrl &url) override;
    bool readSetting(const QString &application, const QString &section, const QString &key,
                     QString *value) override;
    bool writeSetting(const QString &application, const QString &section, const QString &key,
                      const QString &value) override;
    bool acquireInstanceLock(const QString &name) override;
    QDate today() override { return todayDate; }
    QLocale locale() override { return dateLocale; }
    void randomize() override { ++randomizeCalls; }
    double random() override { return nextRandom; }
    QSize screenSize() override { return screen; }
    // Empty: the whole screen.
    QRect available;
    QRect availableGeometry() override
    {
        return available.isEmpty() ? QRect(QPoint(0, 0), screen) : available;
    }
    bool highContrast() override { return highContrastChosen; }
    QString documentsFolder() override { return documents; }
    QString saveFileName(QWidget *owner, const QString &caption, const QString &suggestedPath,
                         const QStringList &filters, QString *filter) override;
    Printout print(QWidget *owner, const QString &documentName, const QPageSize &paper,
                   const std::function<void(QPagedPaintDevice &)> &paint) override;
    bool preview(QWidget *owner, const QString &documentName, const QPageSize &paper,
                 const std::function<void(QPagedPaintDevice &)> &paint) override;
    QString openFileName(QWidget *owner, const QString &caption, const QString &folder,
                         const QStringList &filters) override;
};

} // namespace services
