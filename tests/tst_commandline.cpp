// The program as a command: --help and --version answer without a display, a mistake on the
// command line shows the usage, no display is one line and status 1 with nothing written, and
// the program names itself from the build. The built program runs as a child process.
#include "content/identity.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

using namespace Qt::StringLiterals;

namespace
{

const QString kProgram = QStringLiteral(CHIROVEL_PROGRAM);
const QString kVersion = QStringLiteral(CHIROVEL_PROJECT_VERSION);

struct Run {
    QProcess::ExitStatus status = QProcess::CrashExit;
    int code = -1;
    QString out;
    QString err;
    QStringList written; // files the program left in its home, runtime and temporary folders
};

// Runs the program with no display in its environment unless `env` gives one, in fresh
// home, runtime and temporary folders.
Run runProgram(const QStringList &arguments, const QStringList &env = {})
{
    Run run;
    QTemporaryDir root;
    if (!root.isValid())
        return run;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE",
                             "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"})
        e.remove(QString::fromLatin1(name));
    for (const char *folder : {"home", "run", "tmp"})
        QDir(root.path()).mkdir(QString::fromLatin1(folder));
    e.insert(QStringLiteral("HOME"), root.filePath(QStringLiteral("home")));
    e.insert(QStringLiteral("XDG_RUNTIME_DIR"), root.filePath(QStringLiteral("run")));
    e.insert(QStringLiteral("TMPDIR"), root.filePath(QStringLiteral("tmp")));
    for (const QString &pair : env)
        e.insert(pair.section(u'=', 0, 0), pair.section(u'=', 1));

    QProcess p;
    p.setProcessEnvironment(e);
    p.start(kProgram, arguments);
    if (!p.waitForFinished(patience::kHangMs)) {
        p.kill();
        p.waitForFinished();
        run.err = QStringLiteral("(did not end)");
        return run;
    }
    run.status = p.exitStatus();
    run.code = p.exitCode();
    run.out = QString::fromLocal8Bit(p.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(p.readAllStandardError());
    QDirIterator it(root.path(),
                    QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!it.fileInfo().isDir() ||
            QDir(path)
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                .isEmpty())
            run.written.append(QDir(root.path()).relativeFilePath(path));
    }
    run.written.removeAll(QStringLiteral("home"));
    run.written.removeAll(QStringLiteral("run"));
    run.written.removeAll(QStringLiteral("tmp"));
    return run;
}

// An X display number with nobody behind it.
QString deadX11Display()
{
    for (int n = 87;; ++n) {
        if (!QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)) &&
            !QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
            return QStringLiteral(":%1").arg(n);
    }
}

// The options the usage lists, each with its text: "-h, --help" -> "Displays help ...".
QMap<QString, QString> optionsOfHelp(const QString &help)
{
    QMap<QString, QString> options;
    static const QRegularExpression line(
        QStringLiteral("^  (-\\S+(?:, --\\S+)?(?: <\\S+>)?)  +(\\S.*)$"),
        QRegularExpression::MultilineOption);
    for (auto it = line.globalMatch(help); it.hasNext();) {
        const auto m = it.next();
        // "--lang <CODE>" reads "--lang CODE" in the manual page.
        options.insert(m.captured(1).remove(u'<').remove(u'>'), m.captured(2));
    }
    return options;
}

// The same from the manual page's OPTIONS section: ".TP", ".BR \-h ", " \-\-help", its text.
QMap<QString, QString> optionsOfManualPage(const QString &page)
{
    QMap<QString, QString> options;
    const QString section =
        page.section(QStringLiteral("\n.SH OPTIONS\n"), 1).section(QStringLiteral("\n.SH "), 0, 0);
    const QStringList lines = section.split(u'\n');
    for (int i = 0; i + 2 < lines.size(); ++i) {
        if (lines[i] != QStringLiteral(".TP"))
            continue;
        QString names = lines[i + 1];
        names.remove(QRegularExpression(QStringLiteral("^\\.[BI][RI]? ")))
            .replace(QStringLiteral("\\-"), QStringLiteral("-"))
            .remove(u'"');
        options.insert(names.simplified().replace(QStringLiteral(" ,"), QStringLiteral(",")),
                       lines[i + 2]);
    }
    return options;
}

} // namespace

class TestCommandLine : public QObject
{
    Q_OBJECT
private slots:
    void noDisplayIsOneLine_data();
    void noDisplayIsOneLine();
    void startsWithAStandardStreamClosed_data();
    void startsWithAStandardStreamClosed();
    void answersWithoutDisplay_data();
    void answersWithoutDisplay();
    void manualPageMatchesHelp();
    void identityFromTheBuild();
    void packageNewsNamesTheVersion();
    void desktopEntryNamedOnWayland();
    void fileSizeLimitFailsTheWriteOnly();
};

void TestCommandLine::noDisplayIsOneLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("env");
    QTest::addColumn<QString>("display");
    const QString x = deadX11Display();
    const QString xNamed = QStringLiteral("X display \"%1\"").arg(x);
    QTest::newRow("no display at all")
        << QStringList() << QStringList()
        << QStringLiteral("neither DISPLAY nor WAYLAND_DISPLAY is set");
    QTest::newRow("an X display that does not answer")
        << QStringList() << QStringList{u"DISPLAY="_s + x} << xNamed;
    QTest::newRow("xcb asked for, its display does not answer")
        << QStringList() << QStringList{u"QT_QPA_PLATFORM=xcb"_s, u"DISPLAY="_s + x} << xNamed;
    QTest::newRow("xcb and the display on the command line")
        << QStringList{u"-platform"_s, u"xcb"_s, u"-display"_s, x} << QStringList() << xNamed;
    QTest::newRow("xcb asked for, no DISPLAY")
        << QStringList() << QStringList{u"QT_QPA_PLATFORM=xcb"_s}
        << QStringLiteral("X display (DISPLAY is not set)");
    QTest::newRow("Wayland asked for, no compositor")
        << QStringList()
        << QStringList{u"QT_QPA_PLATFORM=wayland"_s, u"WAYLAND_DISPLAY=chirovel-nobody"_s}
        << QStringLiteral("Wayland display \"chirovel-nobody\"");
    // libwayland writes a line of its own to the standard error, past Qt's log.
    QTest::newRow("Wayland asked for, no runtime folder")
        << QStringList() << QStringList{u"QT_QPA_PLATFORM=wayland"_s, u"XDG_RUNTIME_DIR="_s}
        << QStringLiteral("Wayland display \"wayland-0\"");
    QTest::newRow("a platform that is not there")
        << QStringList() << QStringList{u"QT_QPA_PLATFORM=chirovel-nothing"_s}
        << QStringLiteral("platform \"chirovel-nothing\"");
}

// Not a core dump after a page of plugin advice: one line that names the display, status 1,
// and no settings, lock or other file left behind.
void TestCommandLine::noDisplayIsOneLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, env);
    QFETCH(QString, display);
    const Run run = runProgram(arguments, env);
    QCOMPARE(run.status, QProcess::NormalExit);
    QCOMPARE(run.err, QStringLiteral("chirovel: could not open a display (%1)\n").arg(display));
    QCOMPARE(run.code, 1);
    QCOMPARE(run.out, QString());
    QCOMPARE(run.written, QStringList());
}

void TestCommandLine::startsWithAStandardStreamClosed_data()
{
    QTest::addColumn<QString>("redirection");
    QTest::newRow("standard error") << u"2>&-"_s;
    QTest::newRow("standard output") << u">&-"_s;
    QTest::newRow("standard input") << u"<&-"_s;
    QTest::newRow("all three") << u"<&- >&- 2>&-"_s;
}

// With a standard stream closed the display's connection must not take its place: the frame
// comes up on an X server of the test's own.
void TestCommandLine::startsWithAStandardStreamClosed()
{
    QFETCH(QString, redirection);
    const QString xvfb = QStandardPaths::findExecutable(u"Xvfb"_s);
    const QString xdotool = QStandardPaths::findExecutable(u"xdotool"_s);
    if (xvfb.isEmpty() || xdotool.isEmpty())
        QSKIP("needs Xvfb and xdotool");
    QProcess server;
    server.start(xvfb, {u"-displayfd"_s, u"1"_s, u"-nolisten"_s, u"tcp"_s});
    const auto stopServer = qScopeGuard([&] {
        server.kill();
        server.waitForFinished();
    });
    QVERIFY(server.waitForReadyRead(patience::kHangMs));
    const QString display = u':' + QString::fromLatin1(server.readLine().trimmed());

    QTemporaryDir root;
    QVERIFY(root.isValid());
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
        e.remove(QString::fromLatin1(name));
    for (const char *folder : {"home", "run", "config"})
        QDir(root.path()).mkdir(QString::fromLatin1(folder));
    e.insert(u"DISPLAY"_s, display);
    e.insert(u"HOME"_s, root.filePath(u"home"_s));
    e.insert(u"XDG_RUNTIME_DIR"_s, root.filePath(u"run"_s));
    e.insert(u"XDG_CONFIG_HOME"_s, root.filePath(u"config"_s));
    QProcess program;
    program.setProcessEnvironment(e);
    program.start(u"sh"_s, {u"-c"_s, u"exec \"$0\" "_s + redirection, kProgram});
    const auto stopProgram = qScopeGuard([&] {
        program.kill();
        program.waitForFinished();
    });
    const auto frameShown = [&] {
        QProcess search;
        search.setProcessEnvironment(e);
        search.start(xdotool, {u"search"_s, u"--onlyvisible"_s, u"--class"_s, u"chirovel"_s});
        return search.waitForFinished(patience::kHangMs) &&
               !search.readAllStandardOutput().trimmed().isEmpty();
    };
    QTRY_VERIFY(frameShown() || program.state() == QProcess::NotRunning);
    QCOMPARE(program.state(), QProcess::Running);
}

void TestCommandLine::answersWithoutDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("out"); // a pattern
    QTest::addColumn<QString>("err"); // a pattern
    const QString usage =
        QStringLiteral("Usage: %1 \\[options\\]\n"
                       "Palm reading tied to planets, sun signs and elements\\.\n\n"
                       "Options:\n"
                       "  -h, --help +Displays help on commandline options\\.\n"
                       "  -v, --version +Displays version information\\.\n"
                       "  --lang <CODE> +Speaks language CODE: en, es, de or hi\\.\n")
            .arg(QRegularExpression::escape(kProgram));
    const QString version =
        QStringLiteral("Chirovel %1\n").arg(QRegularExpression::escape(kVersion));
    QTest::newRow("--help") << QStringList{u"--help"_s} << 0 << usage << QString();
    QTest::newRow("-h") << QStringList{u"-h"_s} << 0 << usage << QString();
    QTest::newRow("--version") << QStringList{u"--version"_s} << 0 << version << QString();
    QTest::newRow("-v") << QStringList{u"-v"_s} << 0 << version << QString();
    QTest::newRow("a Qt option beside --version")
        << QStringList{u"-platform"_s, u"xcb"_s, u"-reverse"_s, u"--version"_s} << 0 << version
        << QString();
    QTest::newRow("an unknown option")
        << QStringList{u"--palm"_s} << 2 << QString()
        << QStringLiteral("chirovel: Unknown option 'palm'\\.\n") + usage;
    QTest::newRow("an unknown option beside --help")
        << QStringList{u"--help"_s, u"-x"_s} << 2 << QString()
        << QStringLiteral("chirovel: Unknown option 'x'\\.\n") + usage;
    QTest::newRow("an argument it does not take")
        << QStringList{u"left-hand"_s} << 2 << QString()
        << QStringLiteral("chirovel: Unexpected argument 'left-hand'\\.\n") + usage;
    QTest::newRow("a Qt option without its value")
        << QStringList{u"-platform"_s} << 2 << QString()
        << QStringLiteral("chirovel: Missing value after '-platform'\\.\n") + usage;
}

void TestCommandLine::answersWithoutDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const Run run = runProgram(arguments);
    QCOMPARE(run.status, QProcess::NormalExit);
    auto whole = [](const QString &pattern) {
        return QRegularExpression(QRegularExpression::anchoredPattern(pattern));
    };
    QVERIFY2(whole(out).match(run.out).hasMatch(), qPrintable(run.out));
    QVERIFY2(whole(err).match(run.err).hasMatch(), qPrintable(run.err));
    QCOMPARE(run.code, code);
    QCOMPARE(run.written, QStringList());
}

// chirovel(1) documents the options --help lists, with the same words, and names the version.
void TestCommandLine::manualPageMatchesHelp()
{
    QFile file(QStringLiteral(CHIROVEL_MANUAL_PAGE));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QString page = QString::fromUtf8(file.readAll());
    const Run help = runProgram({QStringLiteral("--help")});
    QCOMPARE(help.code, 0);
    const QMap<QString, QString> options = optionsOfHelp(help.out);
    QVERIFY(options.contains(QStringLiteral("-h, --help")));
    QCOMPARE(optionsOfManualPage(page), options);
    QVERIFY(page.startsWith(QStringLiteral(".TH CHIROVEL 1 \"\" \"Chirovel %1\"").arg(kVersion)));
    QVERIFY(page.contains(help.out.section(u'\n', 1, 1))); // the description
}

// The name, version, maker and desktop entry come from the build, once for the whole
// application; the settings store and the lock still take the executable's name.
void TestCommandLine::identityFromTheBuild()
{
    content::setIdentity();
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Chirovel"));
    QCOMPARE(QCoreApplication::applicationVersion(), kVersion);
    QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("Starloom Softwares"));
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral(CHIROVEL_DESKTOP_ENTRY));
    QVERIFY(QFileInfo::exists(QStringLiteral(CHIROVEL_PACKAGING_DIR "/") +
                              QGuiApplication::desktopFileName() + QStringLiteral(".desktop")));
    QCOMPARE(content::windowCaption(), QStringLiteral("Chirovel v") + kVersion);
    QCOMPARE(content::applicationName(), QStringLiteral("tst_commandline"));
}

// The newest entries of the package's changelog and of the AppStream releases are the version
// being built: a new version is not shipped without its notes.
void TestCommandLine::packageNewsNamesTheVersion()
{
    auto read = [](const QString &name) {
        QFile file(QStringLiteral(CHIROVEL_PACKAGING_DIR "/") + name);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    static const QRegularExpression changelog(u"^chirovel \\(([^)]+)\\) "_s);
    QCOMPARE(changelog.match(read(u"changelog"_s)).captured(1), kVersion);
    static const QRegularExpression release(u"<release version=\"([^\"]+)\""_s);
    QCOMPARE(
        release.match(read(QStringLiteral(CHIROVEL_DESKTOP_ENTRY ".metainfo.xml"))).captured(1),
        kVersion);
}

// The program started as a user starts it tells a Wayland compositor its desktop entry, by
// which docks and task bars find its icon and name.
void TestCommandLine::desktopEntryNamedOnWayland()
{
    const QString weston = QStandardPaths::findExecutable(QStringLiteral("weston"));
    if (weston.isEmpty())
        QSKIP("weston is not installed");
    if (QDir(QLibraryInfo::path(QLibraryInfo::PluginsPath) + u"/platforms"_s)
            .entryList({u"*qwayland*"_s})
            .isEmpty())
        QSKIP("Qt's Wayland platform plugin is not installed");
    QTemporaryDir run;
    QVERIFY(run.isValid());
    QFile::setPermissions(run.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString socket =
        QStringLiteral("chirovel-test-%1").arg(QCoreApplication::applicationPid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), run.path());
    env.insert(QStringLiteral("HOME"), run.path());
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));

    QProcess compositor;
    compositor.setProcessEnvironment(env);
    compositor.setStandardOutputFile(QProcess::nullDevice());
    compositor.setStandardErrorFile(QProcess::nullDevice());
    compositor.start(weston, {QStringLiteral("--backend=headless-backend.so"),
                              u"--socket="_s + socket, QStringLiteral("--idle-time=0")});
    QVERIFY(compositor.waitForStarted(patience::kHangMs));
    const auto stopCompositor = qScopeGuard([&compositor] {
        compositor.terminate();
        if (!compositor.waitForFinished(patience::kHangMs))
            compositor.kill();
        compositor.waitForFinished();
    });
    QTRY_VERIFY(QFileInfo::exists(run.filePath(socket)) ||
                compositor.state() == QProcess::NotRunning);
    if (compositor.state() == QProcess::NotRunning)
        QSKIP("weston cannot run here");

    QProcess program;
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    env.insert(QStringLiteral("WAYLAND_DISPLAY"), socket);
    env.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client")); // the requests it sends
    program.setProcessEnvironment(env);
    program.start(kProgram, {});
    QVERIFY(program.waitForStarted(patience::kHangMs));
    const auto stopProgram = qScopeGuard([&program] {
        program.kill();
        program.waitForFinished();
    });
    // The requests the program sends, until it names its application or ends.
    static const QRegularExpression appId(u"set_app_id\\(\"([^\"]*)\"\\)"_s);
    QByteArray requests;
    QRegularExpressionMatch m;
    QDeadlineTimer deadline(patience::kHangMs);
    while (!m.hasMatch() && program.state() != QProcess::NotRunning && !deadline.hasExpired()) {
        program.waitForReadyRead(500);
        requests += program.readAllStandardError();
        m = appId.match(QString::fromLocal8Bit(requests));
    }
    QVERIFY2(m.hasMatch(), requests.right(2000).constData());
    QCOMPARE(m.captured(1), QStringLiteral(CHIROVEL_DESKTOP_ENTRY));
}

// Under a file-size limit (ulimit -f) a write past it fails as any failed write does, and the
// program goes on: --help written into a file that may not grow past 16 bytes ends normally.
void TestCommandLine::fileSizeLimitFailsTheWriteOnly()
{
#ifndef Q_OS_UNIX
    QSKIP("a file-size limit is a Unix one");
#else
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString out = dir.filePath(u"help.txt"_s);
    QProcess p;
    p.setStandardOutputFile(out);
    p.setChildProcessModifier([] {
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 16;
        setrlimit(RLIMIT_FSIZE, &limit);
        // As a shell would start it, whatever this test inherited.
        std::signal(SIGXFSZ, SIG_DFL);
    });
    p.start(kProgram, {u"--help"_s});
    QVERIFY(p.waitForFinished(patience::kHangMs));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    // The limit was met: the usage is longer than what the file took.
    QCOMPARE(QFileInfo(out).size(), 16);
#endif
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TestCommandLine test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_commandline.moc"
