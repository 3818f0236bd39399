// The real start-up, ending once the frame is on screen. Run it with its own empty settings
// and runtime folders (see startup.sh) so it neither reads nor locks the user's own.
// With --answer-no the update reminder's question, when a due date brings it, is answered No
// at once without being drawn: what is timed is reading and writing the store and taking the
// lock, not how long a person takes to answer.
#include "answerno.h"
#include "firstpaint.h"
#include "mdi.h"
#include "startup.h"
#include "style.h"

#include <QApplication>

#include <cstring>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ui::installFontSubstitutes();
    AnswerNo answerNo;
    if (argc > 1 && std::strcmp(argv[1], "--answer-no") == 0)
        ui::setDesktop(&answerNo);
    Mdi *frame = shell::startUp();
    if (!frame)
        return 1;
    new QuitWhenShown(frame);
    return app.exec();
}
