#pragma once

#include <QByteArray>
#include <QIcon>
#include <QPixmap>
#include <QString>

// The pictures built into the program as Qt resources under ":/pictures/".
namespace content
{

// The picture stored under `file` (for example "hand-diagram.jpg"), decoded on first use and
// shared from then on. A null pixmap when there is no such picture.
QPixmap picture(const QString &file);

// The stored bytes of the picture under `file`, as built in (JPEG or GIF); empty when there is
// no such picture.
QByteArray pictureData(const QString &file);

// The program icon, in every size that is built in.
QIcon programIcon();

} // namespace content
