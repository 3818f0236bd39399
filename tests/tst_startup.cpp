#include "content/identity.h"
#include "services/fakedesktop.h"
#include "services/lockguard.h"
#include "services/qtdesktop.h"
#include "shell/framewindow.h"
#include "shell/startup.h"
#include "shell/updatereminder.h"
#include "ui/style.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstring>

#ifdef Q_OS_UNIX
#include <csignal>
#include <fcntl.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace
{

// A child copy of this test that takes the named lock, says whether it got it, and holds it
// until its standard input closes or it is killed.
int holdLock(const char *name)
{
    services::QtDesktop desktop;
    const bool locked = desktop.acquireInstanceLock(QString::fromLocal8Bit(name));
    std::printf(locked ? "locked\n" : "refused\n");
    std::fflush(stdout);
    // Held until a line comes, or the input ends: under Wine the end of a pipe's input does not
    // always reach the child, a line always does.
    if (locked) {
        char buffer[16];
        while (std::fgets(buffer, sizeof buffer, stdin) && !std::strchr(buffer, '\n')) {
        }
    }
    return 0;
}

// A child copy of this test that starts up as the program does, with the real desktop: it
// answers every message box at once (No, or OK) and prints "box: <text>" for it, prints "frame"
// once the frame is on screen, and then ends normally, letting go of its lock.
int startAsProgram(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ui::installFontSubstitutes();
    QTimer boxes;
    QObject::connect(&boxes, &QTimer::timeout, [] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(w);
            if (!box || !box->isVisible())
                continue;
            // One line for each box: the lines of its text joined by "|".
            std::printf("box: %s\n",
                        qPrintable(box->text().replace(u'\r', u'|').replace(u'\n', u'|')));
            std::fflush(stdout);
            if (QAbstractButton *no = box->button(QMessageBox::No))
                no->click();
            else
                box->accept();
        }
    });
    boxes.start(10);
    FrameWindow *frame = shell::startUp();
    if (!frame)
        return 0;
    frame->winId();
    struct Shown : QObject {
        bool done = false;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Expose && !done) {
                done = true;
                std::printf("frame\n");
                std::fflush(stdout);
                // exit(), not quit(): quitting closes the windows, and the exit screen would
                // follow.
                QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
            }
            return QObject::eventFilter(watched, event);
        }
    } shown;
    frame->windowHandle()->installEventFilter(&shown);
    app.exec();
    delete frame;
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
    if (!p.waitForStarted(patience::kHangMs) || !p.waitForReadyRead(patience::kHangMs))
        return QStringLiteral("no answer");
    return QString::fromLocal8Bit(p.readLine()).trimmed();
}

#ifdef Q_OS_UNIX
// Everything a start may touch: a folder of its own for each place the program looks.
struct Places {
    QTemporaryDir root;
    QString path(const QString &relative) const { return root.filePath(relative); }
    QString config() const { return path(QStringLiteral("config")); }
    QString runtime() const { return path(QStringLiteral("runtime")); }
    QString tmp() const { return path(QStringLiteral("tmp")); }
    QString store() const { return config() + QStringLiteral("/tst_startup.conf"); }
    QString lock() const { return runtime() + QStringLiteral("/tst_startup.lock"); }
    QString ownTmp() const
    {
        return tmp() + QStringLiteral("/tst_startup-") + QString::number(::geteuid());
    }

    QProcessEnvironment environment;

    Places()
    {
        for (const QString &dir : {path(QStringLiteral("home")), config(), runtime(), tmp()})
            QDir().mkpath(dir);
        QFile::setPermissions(runtime(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        environment = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"LANGUAGE", "LANG", "LC_TIME", "LC_MESSAGES"})
            environment.remove(QString::fromLatin1(name));
        environment.insert(QStringLiteral("HOME"), path(QStringLiteral("home")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime());
        environment.insert(QStringLiteral("TMPDIR"), tmp());
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    }
};

// A file as it stands: type, owner, mode, size, time, link target and content.
using Snapshot = QMap<QString, QByteArray>;

Snapshot snapshot(const QString &root)
{
    Snapshot result;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat st {
        };
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
            continue;
        QByteArray state = QByteArray::number(st.st_mode, 8) + ' ' + QByteArray::number(st.st_uid);
        if (S_ISREG(st.st_mode)) {
            QFile f(path);
            QByteArray content;
            if (f.open(QIODevice::ReadOnly))
                content = f.readAll();
            state += ' ' + QByteArray::number(qint64(st.st_mtim.tv_sec)) + '.' +
                     QByteArray::number(qint64(st.st_mtim.tv_nsec)) + ' ' +
                     QCryptographicHash::hash(content, QCryptographicHash::Sha1).toHex();
        } else if (S_ISLNK(st.st_mode)) {
            state += " -> " + QFile::encodeName(QFile::symLinkTarget(path));
        } else if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) {
            state += ' ' + QByteArray::number(quint64(st.st_rdev));
        }
        // A folder's own time changes with what is made and removed in it: not compared.
        result.insert(path.mid(root.size() + 1), state);
    }
    return result;
}

#endif

QString writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size())
        return QStringLiteral("cannot write ") + path;
    return {};
}

QByteArray lockContent(qint64 pid, const QString &host)
{
    return QByteArray::number(pid) + "\ntst_startup\n" + host.toUtf8() + "\n";
}

qint64 deadPid()
{
    QProcess p;
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--exit")});
    const qint64 pid = p.processId();
    p.waitForFinished(patience::kHangMs);
    return pid;
}

#ifdef Q_OS_UNIX
// The stored text of `date`, as the program stores it, in ISO 8601 (which reads under any
// language).
QByteArray storeWithDate(QDate date, const QByteArray &before = {}, const QByteArray &after = {})
{
    return before +
           "[Settings]\nGxudwlrq=" + shell::encodeValue(date.toString(Qt::ISODate)).toLatin1() +
           "\n" + after;
}

// The state letter of a process ('R', 'S', 'Z' for a zombie) from its /proc/<pid>/stat.
char processState(const QString &stat)
{
    QFile file(stat);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray line = file.readAll();
    const qsizetype end = line.lastIndexOf(") ");
    return end < 0 || end + 2 >= line.size() ? 0 : line[end + 2];
}

bool canUseMountNamespace()
{
    if (QStandardPaths::findExecutable(QStringLiteral("unshare")).isEmpty())
        return false;
    QProcess p;
    p.start(QStringLiteral("unshare"), {QStringLiteral("-m"), QStringLiteral("true")});
    return p.waitForFinished(patience::kHangMs) && p.exitStatus() == QProcess::NormalExit &&
           p.exitCode() == 0;
}

#endif

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    void secondInstanceIsRefusedWithoutWindow();
    void firstInstanceShowsFrameMaximized();
    void frameTakesTheScreenWithoutWindowManager_data();
    void frameTakesTheScreenWithoutWindowManager();
    void lockRefusesWhileHolderRuns();
    void staleLockOfKilledInstanceIsTakenOver();
    void ofTwoSimultaneousStartsOneRuns_data();
    void ofTwoSimultaneousStartsOneRuns();
    void lockFolderIsTheUsersOwn_data();
    void lockFolderIsTheUsersOwn();
    void startsWhateverTheStoreAndLockHold_data();
    void startsWhateverTheStoreAndLockHold();
};

void TestStartup::secondInstanceIsRefusedWithoutWindow()
{
    services::FakeDesktop desktop;
    desktop.lockHeldElsewhere = true;

    QCOMPARE(shell::startUp(), nullptr);

    QCOMPARE(desktop.messages.size(), 1);
    const auto &m = desktop.messages.first();
    QCOMPARE(m.text, QStringLiteral("Application is already running"));
    QCOMPARE(m.caption, QStringLiteral("Chirovel"));
    QCOMPARE(m.icon, services::MessageIcon::Information);
    QCOMPARE(m.buttons, services::MessageButtons::Ok);
    QCOMPARE(m.owner, nullptr);
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
    QVERIFY(desktop.openedUrls.isEmpty());
}

void TestStartup::firstInstanceShowsFrameMaximized()
{
    services::FakeDesktop desktop;
    QPointer<FrameWindow> frame = shell::startUp();
    QVERIFY(frame);
    QCOMPARE(desktop.locksTaken, QList<QString>{content::applicationName()});
    QVERIFY(desktop.messages.isEmpty());
    QVERIFY(frame->isVisible());
    QVERIFY(frame->isMaximized());
    QCOMPARE(frame->windowTitle(), QStringLiteral("Chirovel v1.15"));
    QVERIFY(frame->wizardSubWindow());
    QVERIFY(frame->wizardSubWindow()->isVisible());
    frame->close();
    QTRY_VERIFY(!frame);
}

void TestStartup::frameTakesTheScreenWithoutWindowManager_data()
{
    QTest::addColumn<int>("system"); // a services::WindowSystem
    QTest::addColumn<bool>("placedByProgram");
    QTest::newRow("Windows, macOS") << int(services::WindowSystem::Managed) << false;
    QTest::newRow("X11 with a window manager") << int(services::WindowSystem::ManagedX11) << false;
    QTest::newRow("bare X server") << int(services::WindowSystem::BareX11) << true;
    QTest::newRow("Wayland") << int(services::WindowSystem::Wayland) << false;
}

// Where nobody maximizes the frame, it takes the screen's available area itself; elsewhere it
// leaves that to the window manager.
void TestStartup::frameTakesTheScreenWithoutWindowManager()
{
    QFETCH(int, system);
    QFETCH(bool, placedByProgram);
    services::FakeDesktop desktop;
    desktop.system = services::WindowSystem(system);
    // Not the offscreen screen's own area, which its maximizing gives.
    desktop.available = QRect(10, 20, 700, 500);
    QPointer<FrameWindow> frame = shell::startUp();
    QVERIFY(frame);
    QVERIFY(frame->isVisible());
    QCOMPARE(frame->geometry() == desktop.available, placedByProgram);
    frame->close();
    QTRY_VERIFY(!frame);
}

void TestStartup::lockRefusesWhileHolderRuns()
{
    const QString name = uniqueLockName("held");
    QProcess holder;
    QCOMPARE(startHolder(holder, name), QStringLiteral("locked"));

    services::QtDesktop second;
    QVERIFY(!second.acquireInstanceLock(name));

    holder.write("\n");
    holder.closeWriteChannel();
    QVERIFY(holder.waitForFinished(patience::kHangMs));
    // Once the holder has ended normally, the next start runs.
    services::QtDesktop third;
    QVERIFY(third.acquireInstanceLock(name));
}

void TestStartup::staleLockOfKilledInstanceIsTakenOver()
{
    const QString name = uniqueLockName("killed");
    QProcess holder;
    QCOMPARE(startHolder(holder, name), QStringLiteral("locked"));
    holder.kill(); // SIGKILL: the lock file stays behind
    QVERIFY(holder.waitForFinished(patience::kHangMs));

    services::QtDesktop next;
    QVERIFY(next.acquireInstanceLock(name));
}

void TestStartup::ofTwoSimultaneousStartsOneRuns_data()
{
    QTest::addColumn<QByteArray>("left");
    QTest::newRow("no lock") << QByteArray();
    // Both find a lock to take over; only one may get it.
    QTest::newRow("lock of a killed instance")
        << lockContent(deadPid(), QSysInfo::machineHostName());
    QTest::newRow("empty lock") << QByteArray("");
    QTest::newRow("lock from another host") << lockContent(1, QStringLiteral("elsewhere.example"));
}

void TestStartup::ofTwoSimultaneousStartsOneRuns()
{
    QFETCH(QByteArray, left);
    for (int round = 0; round < 5; ++round) {
        const QString name = uniqueLockName("race") + QString::number(round) +
                             QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-');
        if (!left.isNull())
            QCOMPARE(
                writeFile(services::lockguard::folder(name) + u'/' + name + QStringLiteral(".lock"),
                          left),
                QString());
        QProcess a;
        QProcess b;
        const QStringList args{QStringLiteral("--hold-lock"), name};
        a.start(QCoreApplication::applicationFilePath(), args);
        b.start(QCoreApplication::applicationFilePath(), args);
        QVERIFY(a.waitForReadyRead(patience::kHangMs));
        QVERIFY(b.waitForReadyRead(patience::kHangMs));
        const QStringList answers{QString::fromLocal8Bit(a.readLine()).trimmed(),
                                  QString::fromLocal8Bit(b.readLine()).trimmed()};
        QCOMPARE(answers.count(QStringLiteral("locked")), 1);
        QCOMPARE(answers.count(QStringLiteral("refused")), 1);
        a.write("\n");
        a.closeWriteChannel();
        b.write("\n");
        b.closeWriteChannel();
        // The one refused may have ended already, while the other was waited for: then
        // waitForFinished() says false at once.
        for (QProcess *p : {&a, &b})
            QVERIFY(p->state() == QProcess::NotRunning || p->waitForFinished(patience::kHangMs));
        QCOMPARE(a.exitStatus(), QProcess::NormalExit);
        QCOMPARE(b.exitStatus(), QProcess::NormalExit);
    }
}

// The rules for the lock's folder and the start-up set-ups below are made of Unix folders,
// owners, device nodes and mount namespaces.
#ifdef Q_OS_UNIX

void TestStartup::lockFolderIsTheUsersOwn_data()
{
    QTest::addColumn<QString>("runtime"); // XDG_RUNTIME_DIR, "-" for unset
    QTest::addColumn<QString>("tmp");     // TMPDIR
    QTest::addColumn<QString>("squat");   // what stands at <tmp>/x-<uid> beforehand
    QTest::addColumn<QString>("folder");  // the lock's folder, "" for none
    const auto row = [](const char *name, const char *runtime, const char *tmp, const char *squat,
                        const char *folder) {
        QTest::newRow(name) << QString::fromLatin1(runtime) << QString::fromLatin1(tmp)
                            << QString::fromLatin1(squat) << QString::fromLatin1(folder);
    };
    row("runtime folder", "run", "tmp", "", "run");
    row("none: own folder in tmp", "-", "tmp", "", "tmp/x-UID");
    row("runtime under a file", "file/run", "tmp", "", "tmp/x-UID");
    row("own folder there already", "-", "tmp", "folder", "tmp/x-UID");
    row("own folder is a symlink", "-", "tmp", "symlink", "");
    row("own folder is a file", "-", "tmp", "file", "");
    row("own folder is another user's", "-", "tmp", "theirs", "");
    // Not the top of the file system instead.
    row("tmp under a file too", "file/run", "file/tmp", "", "");
}

void TestStartup::lockFolderIsTheUsersOwn()
{
    QFETCH(QString, runtime);
    QFETCH(QString, tmp);
    QFETCH(QString, squat);
    QFETCH(QString, folder);
    QTemporaryDir root;
    const QString uid = QString::number(::geteuid());
    const auto at = [&](QString relative) {
        return root.filePath(relative.replace(QStringLiteral("UID"), uid));
    };
    QDir().mkpath(at(QStringLiteral("run")));
    QDir().mkpath(at(QStringLiteral("tmp")));
    QCOMPARE(writeFile(at(QStringLiteral("file")), "a file"), QString());
    const QString own = at(QStringLiteral("tmp/x-UID"));
    if (squat == u"folder")
        QVERIFY(QDir().mkpath(own));
    else if (squat == u"symlink")
        QVERIFY(QFile::link(at(QStringLiteral("run")), own));
    else if (squat == u"file")
        QCOMPARE(writeFile(own, {}), QString());
    else if (squat == u"theirs" && (!QDir().mkpath(own) ||
                                    ::chown(QFile::encodeName(own).constData(), 65534, 65534) != 0))
        QSKIP("files cannot be given to another user here (not root)");

    const QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray oldTmp = qgetenv("TMPDIR");
    if (runtime == u"-")
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(at(runtime)));
    qputenv("TMPDIR", QFile::encodeName(at(tmp)));
    const QString found = services::lockguard::folder(QStringLiteral("x"));
    qputenv("XDG_RUNTIME_DIR", oldRuntime);
    qputenv("TMPDIR", oldTmp);

    QCOMPARE(found, folder.isEmpty() ? QString() : at(folder));
    if (!found.isEmpty()) {
        QCOMPARE(QFileInfo(found).ownerId(), ::geteuid());
        if (found == own)
            QCOMPARE(QFileInfo(own).permissions() & 0x0077, QFileDevice::Permissions());
    }
    QVERIFY(!QFileInfo::exists(QStringLiteral("/x-") + uid));
}

namespace
{
const QString kQuestionShown = QStringLiteral("There maybe an update to this software available|"
                                              "Do you want to check for an update?");
const QString kAlreadyRunning = QStringLiteral("Application is already running");
} // namespace

// Set-ups of the store and the lock that people's machines really have. Each is started as a
// child process with folders of its own; it must show its frame within the bound, ask only what
// the stored date calls for, and change no file but the settings file (and its own lock).
void TestStartup::startsWhateverTheStoreAndLockHold_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<bool>("frame");
    QTest::addColumn<QString>("box");
    // The settings file then holds today's date, read in this language.
    QTest::addColumn<QString>("storesTodayIn");

    const auto row = [](const char *name, bool frame = true, const QString &box = {},
                        const char *today = "") {
        QTest::newRow(name) << QString::fromLatin1(name) << frame << box
                            << QString::fromLatin1(today);
    };
    // The settings file and what lies beside it.
    row("store lock is a folder");
    row("store lock of another process");
    row("store lock fresh and empty");
    row("store lock of a killed writer, date due", true, kQuestionShown, "C");
    row("store is a symlink to a device node");
    row("store is a FIFO");
    row("date written in en_US, read in C", true, {}, "C");
    row("date written in en_US, read in en_GB", true, {}, "en_GB");
    row("date written in en_US, read in de_DE", true, {}, "de_DE");
    row("byte-order mark, date due", true, kQuestionShown, "C");
    row("hand-made content, date due", true, kQuestionShown, "C");
    row("store is a symlink to a regular file, date due", true, kQuestionShown, "C");
    // The instance lock and its folder.
    row("runtime folder read-only");
    row("runtime folder read-only, stale lock in it");
    row("runtime folder full");
    row("lock empty");
    row("lock of random bytes");
    row("lock written on another host");
    row("lock is a folder");
    // QLockFile reads what stands there: none of these may block the start.
    row("lock is a FIFO");
    row("lock is a socket");
    row("lock is a device node");
    row("lock is a symlink to a FIFO");
    row("lock is a symlink to /dev/zero");
    row("lock is a symlink to a folder");
    row("lock owned by another user");
    row("no usable runtime folder at all");
    row("no runtime folder, another user's lock in the temporary folder");
    row("lock of a live copy that does not hold it");
    row("lock of a copy killed a moment ago, not yet reaped");
    row("another instance runs", false, kAlreadyRunning);
}

void TestStartup::startsWhateverTheStoreAndLockHold()
{
    QFETCH(QString, setup);
    QFETCH(bool, frame);
    QFETCH(QString, box);
    QFETCH(QString, storesTodayIn);

    Places places;
    QVERIFY(places.root.isValid());
    const QDate today = QDate::currentDate();
    const QString host = QSysInfo::machineHostName();
    // Paths that may change besides the settings file: the lock the program takes may go, and
    // its own folder in the temporary folder may be made.
    QStringList mayChange{places.store(), places.lock(), places.ownTmp(),
                          places.ownTmp() + QStringLiteral("/tst_startup.lock")};
    QString program = QCoreApplication::applicationFilePath();
    QStringList arguments{QStringLiteral("--start")};
    QProcess holder;
    QProcess zombieParent;
    const auto inNamespace = [&](const QString &script) {
        if (!canUseMountNamespace())
            return false;
        arguments = QStringList{QStringLiteral("-m"),
                                QStringLiteral("--propagation"),
                                QStringLiteral("private"),
                                QStringLiteral("sh"),
                                QStringLiteral("-c"),
                                QStringLiteral("{ ") + script +
                                    QStringLiteral("; } || exit 77; exec \"$1\" --start"),
                                QStringLiteral("start"),
                                program,
                                places.runtime()};
        program = QStringLiteral("unshare");
        return true;
    };
    const auto chownOther = [](const QString &path) {
        return ::lchown(QFile::encodeName(path).constData(), 65534, 65534) == 0;
    };

    if (setup == u"store lock is a folder") {
        QVERIFY(QDir().mkpath(places.store() + QStringLiteral(".lock")));
    } else if (setup == u"store lock of another process") {
        // This test itself is the live holder, and the lock is another user's.
        const QString lock = places.store() + QStringLiteral(".lock");
        QCOMPARE(writeFile(lock, lockContent(QCoreApplication::applicationPid(), host)), QString());
        chownOther(lock);
    } else if (setup == u"store lock fresh and empty") {
        QCOMPARE(writeFile(places.store() + QStringLiteral(".lock"), {}), QString());
    } else if (setup == u"store lock of a killed writer, date due") {
        const QString lock = places.store() + QStringLiteral(".lock");
        QCOMPARE(writeFile(lock, lockContent(deadPid(), host)), QString());
        QCOMPARE(writeFile(places.store(), storeWithDate(today.addDays(-30))), QString());
        mayChange << lock;
    } else if (setup == u"store is a symlink to a device node") {
        const QString node = places.path(QStringLiteral("devices/null"));
        QDir().mkpath(QFileInfo(node).absolutePath());
        if (::mknod(QFile::encodeName(node).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
            QSKIP("device nodes cannot be made here (not root)");
        QVERIFY(QFile::link(node, places.store()));
    } else if (setup == u"store is a FIFO") {
        QCOMPARE(::mkfifo(QFile::encodeName(places.store()).constData(), 0600), 0);
    } else if (setup.startsWith(u"date written in en_US")) {
        // 13 November 2026 as en_US writes it: it reads as no date in the other three.
        QCOMPARE(writeFile(places.store(),
                           "[Settings]\nGxudwlrq=" +
                               shell::encodeValue(QStringLiteral("11/13/26")).toLatin1() + "\n"),
                 QString());
        places.environment.insert(QStringLiteral("LC_ALL"),
                                  storesTodayIn + QStringLiteral(".UTF-8"));
    } else if (setup == u"byte-order mark, date due") {
        QCOMPARE(writeFile(places.store(), storeWithDate(today.addDays(-30), "\xef\xbb\xbf")),
                 QString());
    } else if (setup == u"hand-made content, date due") {
        QCOMPARE(writeFile(places.store(),
                           storeWithDate(today.addDays(-30), "; mine\n[Other]\nx=1\n", "more=2\n")),
                 QString());
    } else if (setup == u"store is a symlink to a regular file, date due") {
        const QString target = places.path(QStringLiteral("dotfiles/chirovel.conf"));
        QCOMPARE(writeFile(target, storeWithDate(today.addDays(-30))), QString());
        QVERIFY(QFile::link(target, places.store()));
        mayChange << target;
    } else if (setup == u"runtime folder read-only") {
        if (!inNamespace(
                QStringLiteral("mount --bind \"$2\" \"$2\" && mount -o remount,bind,ro \"$2\"")))
            QSKIP("no private mount namespace here");
    } else if (setup == u"runtime folder read-only, stale lock in it") {
        QCOMPARE(writeFile(places.lock(), lockContent(deadPid(), host)), QString());
        if (!inNamespace(
                QStringLiteral("mount --bind \"$2\" \"$2\" && mount -o remount,bind,ro \"$2\"")))
            QSKIP("no private mount namespace here");
        mayChange.removeAll(places.lock()); // it cannot be removed
    } else if (setup == u"runtime folder full") {
        if (!inNamespace(QStringLiteral("mount -t tmpfs -o size=4k,mode=700 tmpfs \"$2\" && "
                                        "{ cat /dev/zero > \"$2/fill\"; true; } 2>/dev/null")))
            QSKIP("no private mount namespace here");
    } else if (setup == u"lock empty") {
        QCOMPARE(writeFile(places.lock(), {}), QString());
    } else if (setup == u"lock of random bytes") {
        QByteArray noise(512, Qt::Uninitialized);
        for (char &c : noise)
            c = char(QRandomGenerator::global()->bounded(256));
        QCOMPARE(writeFile(places.lock(), noise), QString());
    } else if (setup == u"lock written on another host") {
        QCOMPARE(writeFile(places.lock(), lockContent(QCoreApplication::applicationPid(),
                                                      QStringLiteral("elsewhere.example"))),
                 QString());
    } else if (setup == u"lock is a folder") {
        QVERIFY(QDir().mkpath(places.lock()));
        mayChange.removeAll(places.lock());
    } else if (setup == u"lock is a FIFO") {
        QCOMPARE(::mkfifo(QFile::encodeName(places.lock()).constData(), 0600), 0);
    } else if (setup == u"lock is a socket") {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(places.lock());
        QVERIFY(fd >= 0 && size_t(name.size()) < sizeof address.sun_path);
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        const int bound = ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address);
        ::close(fd);
        QCOMPARE(bound, 0);
    } else if (setup == u"lock is a device node") {
        if (::mknod(QFile::encodeName(places.lock()).constData(), S_IFCHR | 0666, makedev(1, 5)) !=
            0)
            QSKIP("device nodes cannot be made here (not root)");
    } else if (setup == u"lock is a symlink to a FIFO") {
        const QString fifo = places.path(QStringLiteral("fifo"));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QVERIFY(QFile::link(fifo, places.lock()));
    } else if (setup == u"lock is a symlink to /dev/zero") {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), places.lock()));
    } else if (setup == u"lock is a symlink to a folder") {
        const QString folder = places.path(QStringLiteral("folder"));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile::link(folder, places.lock()));
    } else if (setup == u"lock owned by another user") {
        // Its pid is this test's, alive and of the program's name; only its owner differs.
        QCOMPARE(writeFile(places.lock(), lockContent(QCoreApplication::applicationPid(), host)),
                 QString());
        if (!chownOther(places.lock()))
            QSKIP("files cannot be given to another user here (not root)");
    } else if (setup == u"no usable runtime folder at all") {
        // XDG_RUNTIME_DIR leads into a file, and the program's own folder in the temporary
        // folder is taken by a file of that name.
        QCOMPARE(writeFile(places.path(QStringLiteral("blocker")), "a file"), QString());
        places.environment.insert(QStringLiteral("XDG_RUNTIME_DIR"),
                                  places.path(QStringLiteral("blocker/run")));
        QCOMPARE(writeFile(places.ownTmp(), "a file"), QString());
        mayChange.removeAll(places.ownTmp());
        // Where Qt itself goes when XDG_RUNTIME_DIR is no folder.
        const struct passwd *me = ::getpwuid(::geteuid());
        const QString qtRuntime = places.tmp() + QStringLiteral("/runtime-") +
                                  QString::fromLocal8Bit(me ? me->pw_name : "x");
        QVERIFY(QDir().mkpath(qtRuntime));
        QFile::setPermissions(qtRuntime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    } else if (setup == u"no runtime folder, another user's lock in the temporary folder") {
        places.environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        // The other user has made the folders and lock that a start of ours would otherwise use.
        const struct passwd *me = ::getpwuid(::geteuid());
        const QString theirRuntime = places.tmp() + QStringLiteral("/runtime-") +
                                     QString::fromLocal8Bit(me ? me->pw_name : "x");
        QVERIFY(QDir().mkpath(theirRuntime));
        const QString theirLock = places.tmp() + QStringLiteral("/tst_startup.lock");
        QCOMPARE(writeFile(theirLock, {}), QString());
        if (!chownOther(theirRuntime) || !chownOther(theirLock))
            QSKIP("files cannot be given to another user here (not root)");
    } else if (setup == u"lock of a live copy that does not hold it") {
        // Its pid has since been given to a copy of the program that holds a lock of another
        // name.
        holder.setProcessEnvironment(places.environment);
        QCOMPARE(startHolder(holder, QStringLiteral("tst_startup-other")),
                 QStringLiteral("locked"));
        QCOMPARE(writeFile(places.lock(), lockContent(holder.processId(), host) +
                                              QSysInfo::machineUniqueId() + '\n' +
                                              QSysInfo::bootUniqueId() + '\n'),
                 QString());
        mayChange << places.runtime() + QStringLiteral("/tst_startup-other.lock");
    } else if (setup == u"lock of a copy killed a moment ago, not yet reaped") {
        // The copy's parent never waits for it: killed, it stays a zombie while the parent runs.
        zombieParent.setProcessEnvironment(places.environment);
        zombieParent.start(QStringLiteral("sh"),
                           {QStringLiteral("-c"),
                            QStringLiteral("exec 3<&0; \"$0\" --hold-lock tst_startup <&3 & "
                                           "exec sleep 600 3<&-"),
                            program});
        QVERIFY(zombieParent.waitForReadyRead(patience::kHangMs));
        QCOMPARE(zombieParent.readLine().trimmed(), QByteArray("locked"));
        QFile lock(places.lock());
        QVERIFY(lock.open(QIODevice::ReadOnly));
        const pid_t pid = pid_t(lock.readLine().trimmed().toLongLong());
        QVERIFY(pid > 0);
        QCOMPARE(::kill(pid, SIGKILL), 0);
        const QString stat = QStringLiteral("/proc/%1/stat").arg(pid);
        if (!QFileInfo::exists(stat))
            QSKIP("no /proc to see the zombie in");
        QTRY_VERIFY(processState(stat) == 'Z');
    } else if (setup == u"another instance runs") {
        holder.setProcessEnvironment(places.environment);
        QCOMPARE(startHolder(holder, QStringLiteral("tst_startup")), QStringLiteral("locked"));
    } else {
        QFAIL("unknown set-up");
    }

    // Whatever odd thing stands in the lock's place is left as it is.
    if (setup.startsWith(u"lock is a "))
        mayChange.removeAll(places.lock());
    const Snapshot before = snapshot(places.root.path());
    QProcess child;
    child.setProcessEnvironment(places.environment);
    QElapsedTimer clock;
    clock.start();
    child.start(program, arguments);
    // A start that waits on what it does not need (a FIFO in the lock's place) never ends.
    const bool ended = child.waitForFinished(patience::kHangMs);
    const qint64 took = clock.elapsed();
    if (!ended) {
        child.kill();
        child.waitForFinished(patience::kHangMs);
    }
    holder.closeWriteChannel();
    holder.waitForFinished(patience::kHangMs);
    zombieParent.kill();
    zombieParent.waitForFinished(patience::kHangMs);
    const QString output = QString::fromLocal8Bit(child.readAllStandardOutput());
    QVERIFY2(ended,
             qPrintable(QStringLiteral("no end after %1 ms; said: %2").arg(took).arg(output)));
    if (program == u"unshare" && child.exitCode() == 77)
        QSKIP("the folder cannot be mounted here");
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);

    QStringList boxes;
    for (const QString &line : output.split(u'\n', Qt::SkipEmptyParts)) {
        if (line.startsWith(u"box: "))
            boxes << line.mid(5);
    }
    QCOMPARE(boxes, box.isEmpty() ? QStringList() : QStringList{box});
    QCOMPARE(output.split(u'\n').contains(QStringLiteral("frame")), frame);

    const Snapshot after = snapshot(places.root.path());
    QStringList changed;
    for (const QString &path : QSet<QString>(before.keyBegin(), before.keyEnd()) +
                                   QSet<QString>(after.keyBegin(), after.keyEnd())) {
        if (before.value(path) != after.value(path) && !mayChange.contains(places.path(path)))
            changed << path + QStringLiteral(": ") + QString::fromLatin1(before.value(path)) +
                           QStringLiteral(" => ") + QString::fromLatin1(after.value(path));
    }
    QVERIFY2(changed.isEmpty(), qPrintable(changed.join(u'\n')));
    // The settings file keeps its kind: a symlink stays one, and what is not a regular file is
    // not replaced by one.
    const QString storeEntry = QStringLiteral("config/tst_startup.conf");
    if (before.contains(storeEntry))
        QCOMPARE(after.value(storeEntry).split(' ').value(0),
                 before.value(storeEntry).split(' ').value(0));

    if (!storesTodayIn.isEmpty()) {
        const QSettings stored(places.store(), QSettings::IniFormat);
        QCOMPARE(stored.status(), QSettings::NoError);
        const QLocale locale(storesTodayIn);
        QCOMPARE(
            shell::readReminderDate(
                shell::decodeValue(stored.value(QStringLiteral("Settings/Gxudwlrq")).toString()),
                locale, locale.dateFormat(QLocale::ShortFormat), today),
            today);
        if (setup == u"hand-made content, date due") {
            QCOMPARE(stored.value(QStringLiteral("Other/x")), QVariant(QStringLiteral("1")));
            QCOMPARE(stored.value(QStringLiteral("Settings/more")), QVariant(QStringLiteral("2")));
        }
    }
}

#else

void TestStartup::lockFolderIsTheUsersOwn_data() {}
// On Windows the lock lies in the local application-data folder, where the uninstaller looks,
// never in the user's profile folder.
void TestStartup::lockFolderIsTheUsersOwn()
{
    const QString local = QDir::fromNativeSeparators(qEnvironmentVariable("LOCALAPPDATA"));
    QVERIFY(!local.isEmpty());
    const QString found = services::lockguard::folder(QStringLiteral("x"));
    QCOMPARE(QDir(found).absolutePath().toLower(),
             QDir(local + QStringLiteral("/x")).absolutePath().toLower());
    QVERIFY(QFileInfo(found).isDir());
    QVERIFY(QDir(found).rmdir(found));
}
void TestStartup::startsWhateverTheStoreAndLockHold_data() {}
void TestStartup::startsWhateverTheStoreAndLockHold()
{
    QSKIP("the set-ups are Unix files, owners and mounts");
}

#endif

int main(int argc, char *argv[])
{
    if (argc == 2 && std::strcmp(argv[1], "--exit") == 0)
        return 0; // a process that has ended, for a lock naming a dead pid
    if (argc == 2 && std::strcmp(argv[1], "--start") == 0)
        return startAsProgram(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--hold-lock") == 0) {
        QCoreApplication app(argc, argv);
        return holdLock(argv[2]);
    }
    // The locks of this test, and of the copies it starts, live in a folder of its own.
    QTemporaryDir runtime;
    if (!runtime.isValid())
        return 1;
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    QApplication app(argc, argv);
    TestStartup test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startup.moc"
