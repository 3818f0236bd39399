#include "reading/palmphoto.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QImageWriter>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <cstdio>
#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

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

// Qt's PNG reader leaves libpng's own error handler in place, which writes "libpng error: ..."
// straight to the standard error, past any message handler: while a photo is read the standard
// error goes nowhere. Pinned by tst_palmphoto unreadable("truncated PNG").
class StderrSilenced
{
public:
    StderrSilenced()
    {
        std::fflush(stderr);
#ifdef Q_OS_WIN
        m_kept = _dup(2);
        const int null = _open("NUL", _O_WRONLY);
        if (m_kept >= 0 && null >= 0)
            _dup2(null, 2);
        if (null >= 0)
            _close(null);
#else
        m_kept = ::dup(STDERR_FILENO);
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (m_kept >= 0 && null >= 0)
            ::dup2(null, STDERR_FILENO);
        if (null >= 0)
            ::close(null);
#endif
    }
    ~StderrSilenced()
    {
        std::fflush(stderr);
        if (m_kept < 0)
            return;
#ifdef Q_OS_WIN
        _dup2(m_kept, 2);
        _close(m_kept);
#else
        ::dup2(m_kept, STDERR_FILENO);
        ::close(m_kept);
#endif
    }
    StderrSilenced(const StderrSilenced &) = delete;
    StderrSilenced &operator=(const StderrSilenced &) = delete;

private:
    int m_kept = -1;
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
    // Qt decodes no picture of more than 128 MB, and its PNG reader scales only 8-bit pictures
    // as it decodes them: a 16-bit or interlaced photo of a modern camera is decoded whole
    // first. Pinned by tst_palmphoto largePhotoReadScaled("16 bits").
    constexpr int kMostMegabytes = 1024;
    const int limit = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(std::max(limit, kMostMegabytes));
    DamageWatch watch;
    QImage image = reader.read();
    QImageReader::setAllocationLimit(limit);
    if (image.isNull() && size.isValid() &&
        qint64(size.width()) * size.height() * 8 > qint64(kMostMegabytes) << 20)
        return {
            {},
            QCoreApplication::translate(
                "PalmPhoto", "%1 is too large: Chirovel cannot read a picture of %2 × %3 pixels.")
                .arg(shownName)
                .arg(size.width())
                .arg(size.height())};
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
    const QFileInfo info(path);
    const QString shownName = info.fileName();
    auto cannotOpen = [&](const QString &why) {
        return PhotoRead{{},
                         QCoreApplication::translate("PalmPhoto", "Chirovel cannot open %1: %2")
                             .arg(shownName, why)};
    };
    if (info.isDir())
        return cannotOpen(QCoreApplication::translate("PalmPhoto", "it is a folder"));
    // Opening a named pipe waits for a writer, maybe for ever, and a device never ends: only a
    // regular file (or a link to one) is opened, and the question is asked before opening.
    // Pinned by tst_palmphoto onlyRegularFilesOpened.
    if (info.exists() && !info.isFile())
        return cannotOpen(QCoreApplication::translate("PalmPhoto", "it is not a file"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return cannotOpen(file.errorString());
    return readPalmPhoto(&file, shownName);
}

PhotoRead readPalmPhoto(QIODevice *device, const QString &shownName)
{
    const QByteArray head = device->peek(16);
    QImageReader reader(device);
    reader.setDecideFormatFromContent(true);
    const StderrSilenced quiet;
    return readFrom(reader, head, shownName);
}

namespace
{

// The bytes of every photo put aside and still kept by someone, found by the image they came
// from or were decoded into, and by their content: a photo is encoded once, and the same
// pixels put aside again share the bytes already kept.
struct StoredBytes {
    QHash<qint64, std::weak_ptr<const QByteArray>> byImage;
    QHash<QByteArray, std::weak_ptr<const QByteArray>> byContent;

    void forgetReleased()
    {
        byImage.removeIf([](const auto &it) { return it.value().expired(); });
        byContent.removeIf([](const auto &it) { return it.value().expired(); });
    }
};

StoredBytes &storedBytes()
{
    static StoredBytes stored;
    return stored;
}

} // namespace

StoredPhoto::StoredPhoto(const QImage &photo)
{
    if (photo.isNull())
        return;
    StoredBytes &stored = storedBytes();
    stored.forgetReleased();
    if (const auto kept = stored.byImage.value(photo.cacheKey()).lock()) {
        m_bytes = kept;
        return;
    }
    // JPEG at this quality shows no difference on the screen, and encodes in a moment where a
    // lossless PNG would take ten times as long and five times the bytes.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(95);
    if (!writer.write(photo.convertToFormat(QImage::Format_RGB32)))
        return;
    const QByteArray content = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
    m_bytes = stored.byContent.value(content).lock();
    if (!m_bytes) {
        m_bytes = std::make_shared<const QByteArray>(std::move(bytes));
        stored.byContent.insert(content, m_bytes);
    }
    stored.byImage.insert(photo.cacheKey(), m_bytes);
}

QImage StoredPhoto::image() const
{
    if (!m_bytes)
        return {};
    QImage image = QImage::fromData(*m_bytes, "jpeg");
    if (!image.isNull())
        storedBytes().byImage.insert(image.cacheKey(), m_bytes);
    return image;
}

PhotoRead readPastedPhoto(const QMimeData *data)
{
    const QString shownName = QCoreApplication::translate("PalmPhoto", "The pasted picture");
    const QString unreadable =
        QCoreApplication::translate("PalmPhoto", "The pasted picture could not be read.");
    if (!data)
        return {{}, unreadable};
    // The platform's own image is decoded whole, and Qt refuses to decode one of more than
    // 128 MB: the encoded data first, as a file is read.
    PhotoRead first;
    QStringList formats = data->formats();
    std::stable_partition(formats.begin(), formats.end(), [](const QString &format) {
        return format == u"image/png" || format == u"image/jpeg";
    });
    for (const QString &format : std::as_const(formats)) {
        if (!format.startsWith(u"image/"))
            continue;
        QByteArray bytes = data->data(format);
        if (bytes.isEmpty())
            continue;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        PhotoRead read = readPalmPhoto(&buffer, shownName);
        if (!read.image.isNull())
            return read;
        if (first.error.isEmpty())
            first = read;
    }
    if (data->hasImage()) {
        const QImage image = qvariant_cast<QImage>(data->imageData());
        if (!image.isNull())
            return {fitPalmPhoto(image), {}};
    }
    return first.error.isEmpty() ? PhotoRead{{}, unreadable} : first;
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
    // A photo in a thin strip (20000 x 20) would shrink to a line no page shows: it is stretched
    // across to a quarter of its length at least, its points with it.
    QSizeF size = QSizeF(photo.size()) * scale;
    const double least = std::max(size.width(), size.height()) / 4;
    size = size.expandedTo({least, least});
    const double sx = std::round(size.width()) / photo.width();
    const double sy = std::round(size.height()) / photo.height();
    QImage marked = photo.scaled(size.toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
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
        const QPointF p(at->x() * sx, at->y() * sy);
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
