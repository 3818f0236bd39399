#pragma once

#include <QByteArray>
#include <QIcon>
#include <QPixmap>
#include <QString>

// The pictures built into the program as Qt resources under ":/pictures/".
namespace content
{

// The language of the words drawn into pictures: a code such as "es", whose own copies of the
// pictures that carry words are stored under ":/pictures/es/". Empty or "en" shows the pictures
// as drawn in English, as do languages without copies.
void setPictureLanguage(const QString &language);

// The stored path of `file` in the picture language: its copy in that language where there is
// one, else ":/pictures/" + file.
QString picturePath(const QString &file);

// The picture stored under `file` (for example "hand-diagram.jpg") in the picture language,
// decoded on first use and shared from then on. A null pixmap when there is no such picture.
QPixmap picture(const QString &file);

// The stored bytes of the picture under `file` in the picture language, as built in (JPEG or GIF);
// empty when there is no such picture.
QByteArray pictureData(const QString &file);

// The program icon, in every size that is built in.
QIcon programIcon();

// The same icon for a top-level window's frame. It offers the window system the sizes a title
// bar, task bar and task switcher draw (16 to 64 pixels), since an X11 window hands over every
// size offered as soon as it is shown; a larger one is still drawn when it is asked for.
QIcon windowIcon();

} // namespace content
