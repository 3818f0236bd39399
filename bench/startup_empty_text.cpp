// A second yardstick: the empty program of startup_empty.cpp with one line of text in its
// window. Drawing any text loads the system's font configuration, which the empty program
// never does; the difference between the two is that cost alone.
#include "firstpaint.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow frame;
    auto *area = new QMdiArea(&frame);
    frame.setCentralWidget(area);
    auto *child =
        area->addSubWindow(new QLabel(QStringLiteral("Chirovel")), Qt::FramelessWindowHint);
    child->resize(737, 553);
    child->show();
    new QuitWhenShown(&frame);
    frame.showMaximized();
    return app.exec();
}
