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

// The pictures of the pages, in the order they appear, with their words in English.
QList<Picture> pagePictures();

// The words of a picture in one language, given their English (the texts of context "Diagram"
// in the translation files).
using Translate = std::function<QString(const char *english)>;

// The pictures that carry words, drawn with `translate` giving each word: the copies for one
// language, stored under the same names in a folder of that language.
QList<Picture> wordedPictures(const Translate &translate);

// The program icon at `size` × `size` pixels, with a transparent surround.
QImage programIcon(int size);

} // namespace drawing
