// The yardstick for start-up: an empty Qt program of the same shape as Chirovel's frame, a
// maximized QMainWindow with a QMdiArea and one frameless child.
#include "firstpaint.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow frame;
    auto *area = new QMdiArea(&frame);
    frame.setCentralWidget(area);
    auto *child = area->addSubWindow(new QWidget, Qt::FramelessWindowHint);
    child->resize(737, 553);
    child->show();
    new QuitWhenShown(&frame);
    frame.showMaximized();
    return app.exec();
}
