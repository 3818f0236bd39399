#include "shell/launch.h"

#include "content/identity.h"
#include "content/pictures.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QList>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

namespace shell
{

void setIdentity()
{
    QCoreApplication::setApplicationName(content::programName());
    QCoreApplication::setApplicationVersion(content::programVersion());
    QCoreApplication::setOrganizationName(content::organisationName());
    QGuiApplication::setDesktopFileName(content::desktopEntryId());
}

void setApplicationIcon()
{
    QGuiApplication::setWindowIcon(content::programIcon());
}

namespace
{

QString programFileName(int argc, char **argv)
{
    const QString name =
        argc > 0 ? QFileInfo(QString::fromLocal8Bit(argv[0])).fileName() : QString();
    return name.isEmpty() ? QStringLiteral("chirovel") : name;
}

// The options Qt's application objects take for themselves. They are known here so that the
// command line can be checked before those objects exist; they stay out of the help.
void addQtOptions(QCommandLineParser &parser)
{
    const char *const withValue[] = {"platform", "platformpluginpath", "platformtheme", "plugin",
                                     "qwindowgeometry", "qwindowicon", "qwindowtitle", "session",
                                     "style", "stylesheet", "qmljsdebugger",
                                     // the X11 ones
                                     "display", "name", "visual", "geometry", "icon", "title"};
    const char *const flags[] = {"reverse", "testability", "widgetcount", "nograb", "dograb"};
    for (const char *name : withValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char *name : flags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

} // namespace

std::optional<int> answerCommandLine(int argc, char **argv, QString *language)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Palm reading tied to planets, sun signs and elements."));
    // Qt's own options are single-dash words ("-platform xcb").
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Displays help on commandline options."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption lang(QStringLiteral("lang"),
                                  QStringLiteral("Speaks language CODE: en, es, de or hi."),
                                  QStringLiteral("CODE"));
    parser.addOption(lang);
    addQtOptions(parser);

    QString error;
    if (!parser.parse(arguments))
        error = parser.errorText();
    else if (!parser.positionalArguments().isEmpty())
        error =
            QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first());
    else if (!parser.isSet(help) && !parser.isSet(version)) {
        if (language)
            *language = parser.isSet(lang) ? parser.value(lang) : QString();
        return std::nullopt;
    }

    // The usage line names the program as it was called, which takes an application object;
    // this one needs no display.
    int coreArgc = argc;
    QCoreApplication core(coreArgc, argv);
    if (!error.isEmpty()) {
        std::fprintf(stderr, "%s: %s\n%s", qPrintable(programFileName(argc, argv)),
                     qPrintable(error), qPrintable(parser.helpText()));
        return 2;
    }
    if (parser.isSet(help))
        std::fputs(qPrintable(parser.helpText()), stdout);
    else
        std::printf("%s %s\n", qPrintable(QCoreApplication::applicationName()),
                    qPrintable(QCoreApplication::applicationVersion()));
    return std::fflush(stdout) == 0 ? 0 : 1;
}

QString displayToOpen(int argc, char **argv)
{
    QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    QByteArray x11 = qgetenv("DISPLAY");
    for (int i = 1; i + 1 < argc; ++i) {
        QByteArray arg = argv[i];
        if (arg.startsWith("--"))
            arg.remove(0, 1);
        if (arg == "-platform")
            platform = argv[++i];
        else if (arg == "-display")
            x11 = argv[++i];
    }
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    const QString x11Display =
        x11.isEmpty() ? QStringLiteral("X display (DISPLAY is not set)")
                      : QStringLiteral("X display \"%1\"").arg(QString::fromLocal8Bit(x11));
    // Without WAYLAND_DISPLAY a Wayland client looks for the compositor's default socket.
    const QString waylandDisplay =
        QStringLiteral("Wayland display \"%1\"")
            .arg(wayland.isEmpty() ? QStringLiteral("wayland-0") : QString::fromLocal8Bit(wayland));

    QStringList displays;
    if (platform.isEmpty()) {
        if (x11.isEmpty() && wayland.isEmpty())
            return QStringLiteral("neither DISPLAY nor WAYLAND_DISPLAY is set");
        if (!wayland.isEmpty())
            displays.append(waylandDisplay);
        if (!x11.isEmpty())
            displays.append(x11Display);
    } else {
        // A list of platforms to try in turn, each with options after a colon.
        for (const QByteArray &entry : platform.split(';')) {
            const QByteArray name = entry.split(':').constFirst();
            if (name == "xcb")
                displays.append(x11Display);
            else if (name.startsWith("wayland"))
                displays.append(waylandDisplay);
            else if (!name.isEmpty())
                displays.append(
                    QStringLiteral("platform \"%1\"").arg(QString::fromLocal8Bit(name)));
        }
    }
    displays.removeDuplicates();
    return displays.join(QStringLiteral(", "));
}

namespace
{

// A message Qt logged while the display was being opened.
struct HeldMessage {
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

std::mutex heldMutex;
QList<HeldMessage> held;
QByteArray failureLine;
QtMessageHandler previousHandler = nullptr;

// The libraries under Qt (libwayland, for one) write to the standard error themselves; that
// is held back in memory too, so that a display that cannot be opened is one line.
#ifdef Q_OS_LINUX
int realStderr = -1;
#endif

// Started with a standard stream closed (`chirovel 2>&-`), the next file opened would take its
// number: the display's connection, which every warning would then be written into. The null
// device holds the place instead (tst_commandline startsWithAStandardStreamClosed).
void fillClosedStandardStreams()
{
#ifdef Q_OS_UNIX
    for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        // The lowest free number is taken: this one, the ones below it being open by now.
        if (fcntl(fd, F_GETFD) == -1 && errno == EBADF)
            open("/dev/null", O_RDWR | O_NOCTTY);
    }
#endif
}

void holdStderr()
{
#ifdef Q_OS_LINUX
    const int memory = memfd_create("chirovel-held-stderr", MFD_CLOEXEC);
    if (memory < 0)
        return;
    std::fflush(stderr);
    realStderr = dup(STDERR_FILENO);
    if (realStderr < 0 || dup2(memory, STDERR_FILENO) < 0) {
        if (realStderr >= 0)
            close(realStderr);
        realStderr = -1;
    }
    close(memory);
#endif
}

// Puts the standard error back and returns what was written to it meanwhile.
QByteArray releaseStderr()
{
    QByteArray written;
#ifdef Q_OS_LINUX
    if (realStderr < 0)
        return written;
    std::fflush(stderr);
    if (lseek(STDERR_FILENO, 0, SEEK_SET) == 0) {
        char buffer[4096];
        for (ssize_t n; (n = read(STDERR_FILENO, buffer, sizeof buffer)) > 0;)
            written.append(buffer, n);
    }
    dup2(realStderr, STDERR_FILENO);
    close(realStderr);
    realStderr = -1;
#endif
    return written;
}

void holdBack(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        // Qt gives up on the display here and would abort; the held messages only repeat it.
        releaseStderr();
        std::fputs(failureLine.constData(), stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    const std::lock_guard<std::mutex> lock(heldMutex);
    held.append({type, context.file, context.line, context.function, context.category, text});
}

} // namespace

DisplayCheck::DisplayCheck(int argc, char **argv)
{
    failureLine = QStringLiteral("%1: could not open a display (%2)\n")
                      .arg(programFileName(argc, argv), displayToOpen(argc, argv))
                      .toLocal8Bit();
    fillClosedStandardStreams();
    previousHandler = qInstallMessageHandler(holdBack);
    holdStderr();
}

DisplayCheck::~DisplayCheck()
{
    opened();
}

void DisplayCheck::opened()
{
    if (m_open)
        return;
    m_open = true;
    QList<HeldMessage> messages;
    {
        const std::lock_guard<std::mutex> lock(heldMutex);
        qInstallMessageHandler(previousHandler);
        messages.swap(held);
    }
    const QByteArray written = releaseStderr();
    std::fwrite(written.constData(), 1, size_t(written.size()), stderr);
    for (const HeldMessage &m : messages) {
        const QMessageLogContext context(m.file.isNull() ? nullptr : m.file.constData(), m.line,
                                         m.function.isNull() ? nullptr : m.function.constData(),
                                         m.category.isNull() ? nullptr : m.category.constData());
        qt_message_output(m.type, context, m.text);
    }
}

} // namespace shell
