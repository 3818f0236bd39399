#include "startup.h"
#include "style.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ui::installFontSubstitutes();
    if (!shell::startUp())
        return 0;
    return app.exec();
}
