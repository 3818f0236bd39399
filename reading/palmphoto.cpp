#include "reading/palmphoto.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>

namespace reading
{

namespace
{

// The brands of ISO media files that hold HEIC/HEIF pictures, as phones save them: without a
// HEIF plugin Qt only says it cannot read the file, and the user needs to hear what to do.
// Pinned by tst_palmphoto unreadable("HEIC").
bool looksLikeHeif(const QByteArray &head)
{
    if (head.size() < 12 || head.mid(4, 4) != "ftyp")
        return false;
    static const char *const brands[] = {"heic", "heix", "hevc", "hevx", "heim",
                                         "heis", "mif1", "msf1", "avif"};
    const QByteArray brand = head.mid(8, 4);
    for (const char *b : brands)
        if (brand == b)
            return true;
    return false;
}

// Qt's JPEG reader fills the missing end of a truncated file with grey and only says so in a
// warning: this catches what the image readers say while one photo is read, and keeps it out
// of every log, since it is about the user's photo. Pinned by tst_palmphoto
// unreadable("truncated JPEG").
class DamageWatch
{
public:
    DamageWatch()
    {
        s_damaged = false;
        m_previous = qInstallMessageHandler(&DamageWatch::handle);
    }
    ~DamageWatch() { qInstallMessageHandler(m_previous); }
    DamageWatch(const DamageWatch &) = delete;
    DamageWatch &operator=(const DamageWatch &) = delete;
    bool damaged() const { return s_damaged; }

private:
    static void handle(QtMsgType type, const QMessageLogContext &, const QString &)
    {
        if (type != QtDebugMsg && type != QtInfoMsg)
            s_damaged = true;
    }
    QtMessageHandler m_previous = nullptr;
    static inline bool s_damaged = false;
};

PhotoRead readFrom(QImageReader &reader, const QByteArray &head, const QString &shownName)
{
    if (head.isEmpty())
        return {{},
                QCoreApplication::translate("PalmPhoto", "%1 is empty: it holds no picture.")
                    .arg(shownName)};
    if (!reader.canRead()) {
        if (looksLikeHeif(head))
            return {{},
                    QCoreApplication::translate(
                        "PalmPhoto",
                        "%1 is a HEIC/HEIF photo, which Chirovel cannot read: save it as JPEG "
                        "and open that.")
                        .arg(shownName)};
        return {{},
                QCoreApplication::translate(
                    "PalmPhoto", "%1 is not a picture Chirovel can read. Open a JPEG or PNG photo.")
                    .arg(shownName)};
    }
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (size.isValid() && qMax(size.width(), size.height()) > kPhotoLongSide)
        reader.setScaledSize(size.scaled(kPhotoLongSide, kPhotoLongSide, Qt::KeepAspectRatio));
    DamageWatch watch;
    QImage image = reader.read();
    if (image.isNull() || watch.damaged())
        return {{},
                QCoreApplication::translate(
                    "PalmPhoto", "%1 is damaged: Chirovel could not read the whole picture.")
                    .arg(shownName)};
    // The scaled read gives the size asked for; a reader that cannot scale gives it whole.
    return {fitPalmPhoto(image), {}};
}

} // namespace

PhotoRead readPalmPhoto(const QString &path)
{
    const QString shownName = QFileInfo(path).fileName();
    QFile file(path);
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly))
        return {{},
                QCoreApplication::translate("PalmPhoto", "Chirovel cannot open %1: %2")
                    .arg(shownName, QFileInfo(path).isDir()
                                        ? QCoreApplication::translate("PalmPhoto", "it is a folder")
                                        : file.errorString())};
    return readPalmPhoto(&file, shownName);
}

PhotoRead readPalmPhoto(QIODevice *device, const QString &shownName)
{
    const QByteArray head = device->peek(16);
    QImageReader reader(device);
    reader.setDecideFormatFromContent(true);
    return readFrom(reader, head, shownName);
}

QImage fitPalmPhoto(const QImage &image)
{
    if (qMax(image.width(), image.height()) <= kPhotoLongSide)
        return image;
    return image.scaled(kPhotoLongSide, kPhotoLongSide, Qt::KeepAspectRatio,
                        Qt::SmoothTransformation);
}

QImage markedPhoto(const QImage &photo, const PalmPoints &points, int longSide)
{
    if (photo.isNull())
        return {};
    const double scale = std::min(1.0, double(longSide) / std::max(photo.width(), photo.height()));
    QImage marked =
        photo.scaled(photo.size() * scale, Qt::KeepAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_RGB32);
    QPainter painter(&marked);
    painter.setRenderHint(QPainter::Antialiasing);
    const double radius = std::max(4.0, marked.width() / 120.0);
    QFont font;
    font.setPixelSize(int(radius * 2.2));
    font.setBold(true);
    painter.setFont(font);
    for (int i = 0; i < kPalmPointCount; ++i) {
        const auto at = points.at(PalmPoint(i));
        if (!at)
            continue;
        const QPointF p = *at * scale;
        painter.setPen(QPen(Qt::black, radius / 3));
        painter.setBrush(QColor(255, 220, 0));
        painter.drawEllipse(p, radius, radius);
        const QString number = QString::number(i + 1);
        const QPointF label = p + QPointF(radius * 1.3, -radius * 1.3);
        QPainterPath text;
        text.addText(label, font, number);
        painter.strokePath(text, QPen(Qt::black, radius / 2.5));
        painter.fillPath(text, Qt::white);
    }
    return marked;
}

KeptPhoto keptPhoto(const QImage &photo, const PalmPoints &points)
{
    if (photo.isNull())
        return {};
    return {markedPhoto(photo, points), measuredLines(points), proposals(points)};
}

} // namespace reading
