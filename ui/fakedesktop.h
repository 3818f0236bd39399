#pragma once

#include "desktop.h"

#include <QList>
#include <QMap>

class QWidget;

// The test double of the desktop: answers message boxes from a script and records what was
// shown, opened and stored. Nothing blocks, nothing leaves the process.
namespace ui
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
};

} // namespace ui
