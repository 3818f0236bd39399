// The real start-up, ending once the frame is on screen. Run it with its own empty settings
// and runtime folders (see startup.sh) so it neither reads nor locks the user's own.
// With --answer-no the update reminder's question, when a due date brings it, is answered No
// at once without being drawn: what is timed is reading and writing the store and taking the
// lock, not how long a person takes to answer.
// With CHIROVEL_STAGES set it writes, as it ends, one line that splits its time from main()
// into the stages of the start.
#include "answerno.h"
#include "firstpaint.h"
#include "shell/framewindow.h"
#include "shell/language.h"
#include "shell/startup.h"
#include "ui/style.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <cstring>

namespace
{

// Milliseconds since main() began, at each stage that has been reached.
struct Stages {
    QElapsedTimer clock;
    double application = 0, started = 0, painted = 0;
    double now() const { return clock.nsecsElapsed() / 1e6; }
};
Stages stages;

void printStages()
{
    std::fprintf(
        stderr, "stages ms: application %.2f start-up %.2f first-paint %.2f total-from-main %.2f\n",
        stages.application, stages.started - stages.application, stages.painted - stages.started,
        stages.painted);
}

} // namespace

int main(int argc, char *argv[])
{
    stages.clock.start();
    const bool report = qEnvironmentVariableIsSet("CHIROVEL_STAGES");
    QApplication app(argc, argv);
    ui::installFontSubstitutes();
    // As the program does: the desktop's language; nothing is loaded for English.
    shell::chooseLanguage(QString());
    AnswerNo answerNo;
    if (argc > 1 && std::strcmp(argv[1], "--answer-no") == 0)
        services::setDesktop(&answerNo);
    stages.application = stages.now();
    // Lock, update reminder, the frame with its bands and the wizard window, shown maximized.
    FrameWindow *frame = shell::startUp();
    if (!frame)
        return 1;
    stages.started = stages.now();
    new QuitWhenShown(frame, report ? [] {
        stages.painted = stages.now();
        printStages();
    } : std::function<void()>());
    return app.exec();
}
