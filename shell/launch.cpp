#include "shell/launch.h"

#include "shell/language.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QList>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#ifdef Q_OS_UNIX
#include <cerrno>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <fcntl.h>
#include <unistd.h>
#endif

namespace shell
{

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
    const QCommandLineOption lang(
        QStringLiteral("lang"), QStringLiteral("Speaks language CODE: %1.").arg(languageChoices()),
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

namespace
{

// The value of Qt's option `-name` (or `--name`) on the command line, else `fallback`.
QByteArray qtOption(int argc, char **argv, const char *name, const QByteArray &fallback)
{
    QByteArray value = fallback;
    for (int i = 1; i + 1 < argc; ++i) {
        QByteArray arg = argv[i];
        if (arg.startsWith("--"))
            arg.remove(0, 1);
        if (arg == QByteArray("-") + name)
            value = argv[++i];
    }
    return value;
}

QByteArray platformToOpen(int argc, char **argv)
{
    return qtOption(argc, argv, "platform", qgetenv("QT_QPA_PLATFORM"));
}

} // namespace

QString displayToOpen(int argc, char **argv)
{
    const QByteArray platform = platformToOpen(argc, argv);
    const QByteArray x11 = qtOption(argc, argv, "display", qgetenv("DISPLAY"));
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

[[noreturn]] void failToOpen()
{
    std::fputs(failureLine.constData(), stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

void holdBack(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    // Qt gives up on the display here and would abort; the held messages only repeat it.
    if (type == QtFatalMsg)
        failToOpen();
    const std::lock_guard<std::mutex> lock(heldMutex);
    held.append({type, context.file, context.line, context.function, context.category, text});
}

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

// Wayland alone asked for, with neither a runtime folder nor a socket path to find the
// compositor by: libwayland would say so itself on the standard error, past Qt's log.
bool waylandUnreachable(const QByteArray &platform)
{
    const QByteArray name = platform.split(':').constFirst();
    const auto absolute = [](const char *variable) { return qgetenv(variable).startsWith('/'); };
    return name.startsWith("wayland") && !platform.contains(';') && !absolute("XDG_RUNTIME_DIR") &&
           !absolute("WAYLAND_DISPLAY");
}

} // namespace

DisplayCheck::DisplayCheck(int argc, char **argv)
{
    failureLine = QStringLiteral("%1: could not open a display (%2)\n")
                      .arg(programFileName(argc, argv), displayToOpen(argc, argv))
                      .toLocal8Bit();
    fillClosedStandardStreams();
    if (waylandUnreachable(platformToOpen(argc, argv)))
        failToOpen();
    previousHandler = qInstallMessageHandler(holdBack);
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
    for (const HeldMessage &m : messages) {
        const QMessageLogContext context(m.file.isNull() ? nullptr : m.file.constData(), m.line,
                                         m.function.isNull() ? nullptr : m.function.constData(),
                                         m.category.isNull() ? nullptr : m.category.constData());
        qt_message_output(m.type, context, m.text);
    }
}

void returnLargeBlocksToTheSystem()
{
#ifdef __GLIBC__
    // glibc's own default, fixed: a block this large or larger is mapped on its own and unmapped
    // when freed.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

} // namespace shell
