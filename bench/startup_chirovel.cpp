// The real start-up, ending once the frame is on screen. Run it with its own empty settings
// and runtime folders (see startup.sh) so it neither reads nor locks the user's own.
#include "firstpaint.h"
#include "mdi.h"
#include "startup.h"
#include "style.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ui::installFontSubstitutes();
    Mdi *frame = shell::startUp();
    if (!frame)
        return 1;
    new QuitWhenShown(frame);
    return app.exec();
}
