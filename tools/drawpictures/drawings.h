#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <functional>

// Every picture of the wizard pages and the program icon, drawn as line art.
namespace drawing
{

struct Picture {
    QString file; // name under content/pictures; its suffix gives the format
    QSize size;   // pixels
    std::function<void(QImage &)> draw;
};

// The pictures of the pages, in the order they appear.
QList<Picture> pagePictures();

// The program icon at `size` × `size` pixels, with a transparent surround.
QImage programIcon(int size);

} // namespace drawing
