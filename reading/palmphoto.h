#pragma once

#include "reading/palmmeasure.h"
#include "reading/palmpoints.h"

#include <QImage>
#include <QString>
#include <memory>

class QIODevice;
class QMimeData;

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

// A picture pasted or dropped as data: the encoded picture it carries (image/png, image/jpeg...)
// read as a file is, scaled while it is decoded, so that a picture of many megapixels is taken
// too; else the image the platform made of it. The message names it "The pasted picture".
PhotoRead readPastedPhoto(const QMimeData *data);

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

// A photo put aside (an earlier photo kept for Undo) as its encoded pixels rather than decoded
// ones: a tenth of the memory, and one copy however often the same photo is put aside, so that
// opening photo after photo does not pile them up.
class StoredPhoto
{
public:
    StoredPhoto() = default;
    explicit StoredPhoto(const QImage &photo);
    // The photo, decoded again (null for none). Putting this image aside again costs nothing.
    QImage image() const;
    bool isNull() const { return !m_bytes; }
    qsizetype encodedSize() const { return m_bytes ? m_bytes->size() : 0; }
    // Whether both hold the very same bytes (a photo put aside twice is kept once).
    bool sharesWith(const StoredPhoto &other) const { return m_bytes && m_bytes == other.m_bytes; }

private:
    std::shared_ptr<const QByteArray> m_bytes;
};

// An image handed over whole (pasted from another program), made no larger than the screen
// needs.
QImage fitPalmPhoto(const QImage &image);

} // namespace reading
