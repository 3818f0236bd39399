#include "apptitle.h"
#include "fakedesktop.h"
#include "mdi.h"
#include "qtdesktop.h"
#include "startup.h"

#include <QApplication>
#include <QPointer>
#include <QProcess>
#include <QTest>

#include <cstdio>
#include <cstring>

namespace
{

// A child copy of this test that takes the named lock, says whether it got it, and holds it
// until its standard input closes or it is killed.
int holdLock(const char *name)
{
    ui::QtDesktop desktop;
    const bool locked = desktop.acquireInstanceLock(QString::fromLocal8Bit(name));
    std::printf(locked ? "locked\n" : "refused\n");
    std::fflush(stdout);
    if (locked) {
        char buffer[16];
        while (std::fread(buffer, 1, sizeof buffer, stdin) > 0) {
        }
    }
    return 0;
}

QString uniqueLockName(const char *what)
{
    return QStringLiteral("tst_startup-%1-%2")
        .arg(QCoreApplication::applicationPid())
        .arg(QLatin1String(what));
}

QString startHolder(QProcess &p, const QString &name)
{
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--hold-lock"), name});
    if (!p.waitForStarted(10000) || !p.waitForReadyRead(10000))
        return QStringLiteral("no answer");
    return QString::fromLocal8Bit(p.readLine()).trimmed();
}

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    void secondInstanceIsRefusedWithoutWindow();
    void firstInstanceShowsFrameMaximized();
    void lockRefusesWhileHolderRuns();
    void staleLockOfKilledInstanceIsTakenOver();
    void ofTwoSimultaneousStartsOneRuns();
};

void TestStartup::secondInstanceIsRefusedWithoutWindow()
{
    ui::FakeDesktop desktop;
    desktop.lockHeldElsewhere = true;

    QCOMPARE(shell::startUp(), nullptr);

    QCOMPARE(desktop.messages.size(), 1);
    const auto &m = desktop.messages.first();
    QCOMPARE(m.text, QStringLiteral("Application is already running"));
    QCOMPARE(m.caption, QStringLiteral("Chirovel"));
    QCOMPARE(m.icon, ui::MessageIcon::Information);
    QCOMPARE(m.buttons, ui::MessageButtons::Ok);
    QCOMPARE(m.owner, nullptr);
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
    QVERIFY(desktop.openedUrls.isEmpty());
}

void TestStartup::firstInstanceShowsFrameMaximized()
{
    ui::FakeDesktop desktop;
    QPointer<Mdi> frame = shell::startUp();
    QVERIFY(frame);
    QCOMPARE(desktop.locksTaken, QList<QString>{shell::applicationName()});
    QVERIFY(desktop.messages.isEmpty());
    QVERIFY(frame->isVisible());
    QVERIFY(frame->isMaximized());
    QCOMPARE(frame->windowTitle(), QStringLiteral("Chirovel v1.15"));
    QVERIFY(frame->frmMainWindow());
    QVERIFY(frame->frmMainWindow()->isVisible());
    frame->close();
    QTRY_VERIFY(!frame);
}

void TestStartup::lockRefusesWhileHolderRuns()
{
    const QString name = uniqueLockName("held");
    QProcess holder;
    QCOMPARE(startHolder(holder, name), QStringLiteral("locked"));

    ui::QtDesktop second;
    QVERIFY(!second.acquireInstanceLock(name));

    holder.closeWriteChannel();
    QVERIFY(holder.waitForFinished(10000));
    // Once the holder has ended normally, the next start runs.
    ui::QtDesktop third;
    QVERIFY(third.acquireInstanceLock(name));
}

void TestStartup::staleLockOfKilledInstanceIsTakenOver()
{
    const QString name = uniqueLockName("killed");
    QProcess holder;
    QCOMPARE(startHolder(holder, name), QStringLiteral("locked"));
    holder.kill(); // SIGKILL: the lock file stays behind
    QVERIFY(holder.waitForFinished(10000));

    ui::QtDesktop next;
    QVERIFY(next.acquireInstanceLock(name));
}

void TestStartup::ofTwoSimultaneousStartsOneRuns()
{
    for (int round = 0; round < 5; ++round) {
        const QString name = uniqueLockName("race") + QString::number(round);
        QProcess a;
        QProcess b;
        const QStringList args{QStringLiteral("--hold-lock"), name};
        a.start(QCoreApplication::applicationFilePath(), args);
        b.start(QCoreApplication::applicationFilePath(), args);
        QVERIFY(a.waitForReadyRead(10000));
        QVERIFY(b.waitForReadyRead(10000));
        const QStringList answers{QString::fromLocal8Bit(a.readLine()).trimmed(),
                                  QString::fromLocal8Bit(b.readLine()).trimmed()};
        QCOMPARE(answers.count(QStringLiteral("locked")), 1);
        QCOMPARE(answers.count(QStringLiteral("refused")), 1);
        a.closeWriteChannel();
        b.closeWriteChannel();
        QVERIFY(a.waitForFinished(10000));
        QVERIFY(b.waitForFinished(10000));
    }
}

int main(int argc, char *argv[])
{
    if (argc == 3 && std::strcmp(argv[1], "--hold-lock") == 0) {
        QCoreApplication app(argc, argv);
        return holdLock(argv[2]);
    }
    QApplication app(argc, argv);
    TestStartup test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startup.moc"
