#include "shell/endprogram.h"

#include <QApplication>
#include <QWidget>

namespace shell
{

namespace
{
bool g_ending = false;
}

bool isEnding()
{
    return g_ending;
}

void endProgram()
{
    g_ending = true;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows) {
        if (w->isVisible())
            w->close();
    }
    QCoreApplication::exit(0);
}

} // namespace shell
