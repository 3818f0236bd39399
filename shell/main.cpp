#include "shell/language.h"
#include "shell/launch.h"
#include "shell/startup.h"
#include "ui/style.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    shell::setIdentity();
    QString language;
    if (const std::optional<int> status = shell::answerCommandLine(argc, argv, &language))
        return *status;

    shell::DisplayCheck display(argc, argv);
    QApplication app(argc, argv);
    display.opened();

    shell::setApplicationIcon();
    shell::chooseLanguage(language);
    ui::installFontSubstitutes();
    if (!shell::startUp())
        return 0;
    return app.exec();
}
