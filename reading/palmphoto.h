#pragma once

#include "reading/palmmeasure.h"
#include "reading/palmpoints.h"

#include <QImage>
#include <QString>

class QIODevice;

// A photo of the user's hand, read for the screen: upright as the camera meant, and no larger
// than the screen needs, so that a photo of many megapixels never sits whole in memory.
namespace reading
{

inline constexpr int kPhotoLongSide = 2000; // pixels on the long side, at most

struct PhotoRead {
    QImage image;  // null when it could not be read
    QString error; // then why, for the user, in the language of the screen
};

// Reads the photo at `path`. The file's contents decide its format, not its name. `shownName`
// is how the message names it (the file's name, never its folder).
PhotoRead readPalmPhoto(const QString &path);

// The same from data already open (a dropped or pasted file's contents).
PhotoRead readPalmPhoto(QIODevice *device, const QString &shownName);

// The photo with its points drawn on it, numbered in the guide's order, as a kept reading
// shows it: no larger than `longSide` pixels.
QImage markedPhoto(const QImage &photo, const PalmPoints &points, int longSide = 1200);

// A photo as a kept reading shows it: marked with its points, what they measure, and what they
// propose for the pages. Empty when there is no photo.
struct KeptPhoto {
    QImage marked;
    QStringList measured;
    QList<Proposal> proposals;
};
KeptPhoto keptPhoto(const QImage &photo, const PalmPoints &points);

// An image handed over whole (pasted from another program), made no larger than the screen
// needs.
QImage fitPalmPhoto(const QImage &image);

} // namespace reading
