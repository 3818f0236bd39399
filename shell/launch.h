#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <optional>

// What happens before the program has a display: the command line, and opening the display
// itself.
namespace shell
{

// Answers --help and --version and refuses an argument it does not know, all without a
// display. Returns the exit status when the program is done, or nothing when it goes on; then
// `language`, when given, receives the value of --lang (null when there is none). The
// identity (content::setIdentity) names the program in the answers.
std::optional<int> answerCommandLine(int argc, char **argv, QString *language = nullptr);

// What the program is about to open, for the message when it cannot: "X display \":0\"" and
// the like, from the platform chosen on the command line or in the environment.
QString displayToOpen(int argc, char **argv);

// Has the C library give the pixels of a photo back to the system once the program lets the
// photo go. glibc raises its threshold for doing so after the first large block is freed, and
// then keeps every photo opened since in its own heap (bench_photorounds: +41 MB over ten
// rounds instead of +11). Elsewhere it does nothing.
void returnLargeBlocksToTheSystem();

// Held while the application object is built. Qt ends the process with a core dump and a
// page of advice when it cannot open the display; in that case this prints one line naming
// the display and exits with status 1 instead (tst_commandline noDisplayIsOneLine). What Qt
// logs meanwhile is held back and passed on once the display is open.
class DisplayCheck
{
public:
    DisplayCheck(int argc, char **argv);
    ~DisplayCheck();
    DisplayCheck(const DisplayCheck &) = delete;
    DisplayCheck &operator=(const DisplayCheck &) = delete;

    // The display is open: passes the held messages on.
    void opened();

private:
    bool m_open = false;
};

} // namespace shell
