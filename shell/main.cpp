#include "content/identity.h"
#include "content/pictures.h"
#include "shell/language.h"
#include "shell/launch.h"
#include "shell/startup.h"
#include "ui/style.h"

#include <QApplication>
#include <csignal>

int main(int argc, char *argv[])
{
#ifdef SIGXFSZ
    // Under a file-size limit a write past it then fails with EFBIG and is told like a full disk,
    // instead of the signal ending the program with the reading.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    shell::returnLargeBlocksToTheSystem();
    // Who the program is, then what its command line asks: both answer without a display.
    content::setIdentity();
    QString language;
    if (const std::optional<int> status = shell::answerCommandLine(argc, argv, &language))
        return *status;

    shell::DisplayCheck display(argc, argv);
    QApplication app(argc, argv);
    display.opened();

    // Every window and message box of the program carries its icon.
    QGuiApplication::setWindowIcon(content::programIcon());
    shell::chooseLanguage(language);
    ui::installFontSubstitutes();
    if (!shell::startUp())
        return 0;
    return app.exec();
}
