#include "reading/palmphoto.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QLocale>
#include <QPainter>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>
#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

// Reading a photo of the hand in: upright, no larger than the screen needs, and one clear
// message for every file that is not a readable picture.
class TestPalmPhoto : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void uprightAsTheCameraMeant();
    void largePhotoReadScaled_data();
    void largePhotoReadScaled();
    void unreadable_data();
    void unreadable();
    void messagesNameTheFileNotItsFolder();
    void onlyRegularFilesOpened();
    void pastedImageFitted();
    void photoPutAsideEncodedOnce();
    void markedPhotoShowsThePoints();

private:
    QString write(const QString &name, const QByteArray &bytes);
    QByteArray jpeg(const QImage &image, QImageIOHandler::Transformations turn = {});
    QTemporaryDir m_dir;
};

void TestPalmPhoto::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QLocale::setDefault(QLocale::c());
    QVERIFY(QImageReader::supportedImageFormats().contains("jpeg"));
}

QString TestPalmPhoto::write(const QString &name, const QByteArray &bytes)
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write the fixture");
    return path;
}

// The EXIF block a camera puts after the start of the file, holding only the orientation.
static QByteArray withOrientation(const QByteArray &jpeg, char orientation)
{
    QByteArray tiff("MM\0\x2a\0\0\0\x08", 8);          // big-endian, first directory at 8
    tiff += QByteArray("\0\x01", 2);                   // one entry:
    tiff += QByteArray("\x01\x12\0\x03\0\0\0\x01", 8); // orientation, a SHORT, one of it
    tiff += QByteArray("\0", 1) + orientation + QByteArray("\0\0", 2);
    tiff += QByteArray("\0\0\0\0", 4); // no next directory
    const QByteArray body = QByteArray("Exif\0\0", 6) + tiff;
    const int length = int(body.size()) + 2;
    QByteArray app1("\xff\xe1", 2);
    app1 += char(length >> 8);
    app1 += char(length & 0xff);
    return jpeg.left(2) + app1 + body + jpeg.mid(2);
}

QByteArray TestPalmPhoto::jpeg(const QImage &image, QImageIOHandler::Transformations turn)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(90);
    writer.setTransformation(turn);
    if (!writer.write(image))
        qFatal("cannot encode the fixture");
    return buffer.data();
}

// A 16-bit colour PNG of `size`, one shade throughout, written directly: Qt's own writer takes
// half a minute over one this large.
static QByteArray colourPng16(QSize size)
{
    const auto crc32 = [](const QByteArray &data) {
        quint32 crc = 0xffffffffu;
        for (const char c : data) {
            crc ^= quint8(c);
            for (int k = 0; k < 8; ++k)
                crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
        }
        return crc ^ 0xffffffffu;
    };
    const auto bigEndian = [](quint32 v) {
        const char bytes[] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
        return QByteArray(bytes, 4);
    };
    const auto chunk = [&](const QByteArray &type, const QByteArray &data) {
        return bigEndian(quint32(data.size())) + type + data + bigEndian(crc32(type + data));
    };
    QByteArray header = bigEndian(quint32(size.width())) + bigEndian(quint32(size.height()));
    header += QByteArray("\x10\x02\0\0\0", 5); // 16 bits, RGB, deflate, no filter, not interlaced
    QByteArray row(1 + 6 * size.width(), char(0x80));
    row[0] = 0; // no filter
    const QByteArray rows = row.repeated(size.height());
    const QByteArray deflated = qCompress(rows, 1).mid(4); // the zlib stream, without Qt's length
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", deflated) +
           chunk("IEND", {});
}

// A camera held upright stores its picture on its side and says so in EXIF (orientation 6:
// turn 90° clockwise to show it).
void TestPalmPhoto::uprightAsTheCameraMeant()
{
    QImage stored(300, 200, QImage::Format_RGB32);
    stored.fill(Qt::white);
    for (int y = 0; y < 60; ++y) // a red mark in the stored picture's top left corner
        for (int x = 0; x < 60; ++x)
            stored.setPixelColor(x, y, Qt::red);
    const QByteArray bytes = withOrientation(jpeg(stored), 6);
    const auto read = reading::readPalmPhoto(write(u"turned.jpg"_s, bytes));
    QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
    QCOMPARE(read.image.size(), QSize(200, 300));
    // Turned clockwise, the top left corner lands top right.
    const QColor topRight = read.image.pixelColor(185, 15);
    QVERIFY2(topRight.red() > 200 && topRight.green() < 80, qPrintable(topRight.name()));
    const QColor topLeft = read.image.pixelColor(15, 15);
    QVERIFY2(topLeft.green() > 200, qPrintable(topLeft.name()));
}

void TestPalmPhoto::largePhotoReadScaled_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("48 megapixels")
        << QSize(8000, 6000) << QImage::Format_Grayscale8 << QSize(2000, 1500);
    QTest::newRow("tall") << QSize(3000, 4000) << QImage::Format_Grayscale8 << QSize(1500, 2000);
    QTest::newRow("small stays small")
        << QSize(640, 480) << QImage::Format_Grayscale8 << QSize(640, 480);
    // PNG at 16 bits is decoded whole before it is scaled: 216 MB, past Qt's 128 MB.
    QTest::newRow("16 bits") << QSize(6000, 4500) << QImage::Format_RGBX64 << QSize(2000, 1500);
}

void TestPalmPhoto::largePhotoReadScaled()
{
    QFETCH(QSize, size);
    QFETCH(QImage::Format, format);
    QFETCH(QSize, expected);
    // One grey keeps the fixture itself small.
    QByteArray bytes;
    if (format == QImage::Format_Grayscale8) {
        QImage big(size, format);
        big.fill(128);
        bytes = jpeg(big);
    } else {
        bytes = colourPng16(size);
    }
    const QString path =
        write(format == QImage::Format_Grayscale8 ? u"big.jpg"_s : u"big.png"_s, bytes);
    const auto read = reading::readPalmPhoto(path);
    QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
    QCOMPARE(read.image.size(), expected);
}

void TestPalmPhoto::unreadable_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("says");

    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    const QByteArray whole = jpeg(image);
    QTest::newRow("truncated JPEG")
        << u"cut.jpg"_s << whole.left(whole.size() / 2) << u"is damaged"_s;
    QTest::newRow("text named .jpg")
        << u"notes.jpg"_s << QByteArray("Dear diary,\n") << u"is not a picture Chirovel can read"_s;
    QTest::newRow("empty") << u"empty.jpg"_s << QByteArray() << u"is empty"_s;
    QByteArray heic("\0\0\0\x18"
                    "ftypheic\0\0\0\0mif1heic",
                    24);
    heic.append(200, '\0');
    QTest::newRow("HEIC") << u"IMG_0001.HEIC"_s << heic << u"save it as JPEG"_s;
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "png");
    }
    QTest::newRow("truncated PNG") << u"cut.png"_s << png.left(png.size() - 40) << u"is damaged"_s;
}

void TestPalmPhoto::unreadable()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, says);
    const QString path = write(name, bytes);
#ifdef Q_OS_UNIX
    // What the image readers say goes nowhere: not to the log, not to the standard error.
    QTemporaryFile said;
    QVERIFY(said.open());
    std::fflush(stderr);
    const int kept = ::dup(STDERR_FILENO);
    QVERIFY(kept >= 0);
    QVERIFY(::dup2(said.handle(), STDERR_FILENO) >= 0);
    const auto read = reading::readPalmPhoto(path);
    std::fflush(stderr);
    ::dup2(kept, STDERR_FILENO);
    ::close(kept);
    said.seek(0);
    QCOMPARE(said.readAll(), QByteArray());
#else
    const auto read = reading::readPalmPhoto(path);
#endif
    QVERIFY(read.image.isNull());
    QVERIFY2(read.error.contains(says), qPrintable(read.error));
    QVERIFY2(read.error.startsWith(name), qPrintable(read.error));
}

void TestPalmPhoto::messagesNameTheFileNotItsFolder()
{
    const auto missing = reading::readPalmPhoto(m_dir.filePath(u"gone.jpg"_s));
    QVERIFY(missing.image.isNull());
    QVERIFY2(missing.error.startsWith(u"Chirovel cannot open gone.jpg: "_s),
             qPrintable(missing.error));
    QVERIFY(!missing.error.contains(m_dir.path()));
    QVERIFY(QDir(m_dir.path()).mkdir(u"folder.jpg"_s));
    const auto folder = reading::readPalmPhoto(m_dir.filePath(u"folder.jpg"_s));
    QVERIFY(folder.image.isNull());
    QCOMPARE(folder.error, u"Chirovel cannot open folder.jpg: it is a folder"_s);
}

// A named pipe or a device picked as the photo is refused at once: opening a pipe would wait
// for a writer that never comes. Should the read ever open one, a writer comes after a limit
// only a hang reaches, so the test fails instead of hanging.
void TestPalmPhoto::onlyRegularFilesOpened()
{
#ifndef Q_OS_UNIX
    QSKIP("named pipes and devices as files are a Unix matter");
#else
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::darkYellow);
    const QString photo = write(u"real.jpg"_s, jpeg(image));
    const QString pipe = m_dir.filePath(u"palm.jpg"_s);
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QVERIFY(QFile::link(photo, m_dir.filePath(u"link.jpg"_s)));
    QVERIFY(QFile::link(pipe, m_dir.filePath(u"pipe-link.jpg"_s)));

    const struct {
        QString path, says;
    } cases[] = {
        {pipe, u"Chirovel cannot open palm.jpg: it is not a file"_s},
        {m_dir.filePath(u"pipe-link.jpg"_s),
         u"Chirovel cannot open pipe-link.jpg: it is not a file"_s},
        {u"/dev/zero"_s, u"Chirovel cannot open zero: it is not a file"_s},
    };
    for (const auto &c : cases) {
        std::mutex mutex;
        std::condition_variable returned;
        bool done = false;
        std::atomic<bool> rescued = false;
        std::thread rescuer([&] {
            std::unique_lock lock(mutex);
            if (returned.wait_for(lock, std::chrono::milliseconds(patience::kHangMs),
                                  [&] { return done; }))
                return;
            // The read hangs in open(): a writer that closes at once lets it see the end.
            while (!done) {
                const int fd = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    rescued = true;
                    ::close(fd);
                }
                returned.wait_for(lock, std::chrono::milliseconds(100), [&] { return done; });
            }
        });
        const auto read = reading::readPalmPhoto(c.path);
        {
            std::lock_guard lock(mutex);
            done = true;
        }
        returned.notify_all();
        rescuer.join();
        QVERIFY2(!rescued, qPrintable(c.path + u" was opened and hung"_s));
        QVERIFY(read.image.isNull());
        QCOMPARE(read.error, c.says);
    }
    // A link to a photo is the photo.
    const auto linked = reading::readPalmPhoto(m_dir.filePath(u"link.jpg"_s));
    QVERIFY2(linked.error.isEmpty(), qPrintable(linked.error));
    QCOMPARE(linked.image.size(), QSize(64, 48));
#endif
}

void TestPalmPhoto::pastedImageFitted()
{
    QImage pasted(5000, 1000, QImage::Format_RGB32);
    pasted.fill(Qt::blue);
    QCOMPARE(reading::fitPalmPhoto(pasted).size(), QSize(2000, 400));
    QImage small(10, 20, QImage::Format_RGB32);
    QCOMPARE(reading::fitPalmPhoto(small).size(), QSize(10, 20));
}

// An earlier photo kept for Undo waits as encoded bytes, a small part of its pixels, and the
// same photo put aside again (read anew, or decoded back from what was kept) shares them.
void TestPalmPhoto::photoPutAsideEncodedOnce()
{
    QImage photo(2000, 1500, QImage::Format_RGB32);
    {
        QPainter painter(&photo);
        QLinearGradient skin(0, 0, 2000, 1500);
        skin.setColorAt(0, QColor(210, 150, 120));
        skin.setColorAt(1, QColor(90, 60, 160));
        painter.fillRect(photo.rect(), skin);
    }
    const reading::StoredPhoto kept(photo);
    QVERIFY(!kept.isNull());
    QVERIFY2(kept.encodedSize() < photo.sizeInBytes() / 10,
             qPrintable(QString::number(kept.encodedSize())));
    QVERIFY(reading::StoredPhoto(photo).sharesWith(kept));
    QVERIFY(reading::StoredPhoto(photo.copy()).sharesWith(kept)); // the same file read again
    const QImage back = kept.image();
    QCOMPARE(back.size(), photo.size());
    for (QPoint at : {QPoint(0, 0), QPoint(1000, 700), QPoint(1950, 1499)}) {
        const QColor was = photo.pixelColor(at), is = back.pixelColor(at);
        QVERIFY2(qAbs(was.red() - is.red()) < 12 && qAbs(was.blue() - is.blue()) < 12,
                 qPrintable(was.name() + u" became "_s + is.name()));
    }
    QVERIFY(reading::StoredPhoto(back).sharesWith(kept));
    QVERIFY(reading::StoredPhoto(QImage()).isNull());
    QVERIFY(reading::StoredPhoto().image().isNull());
}

void TestPalmPhoto::markedPhotoShowsThePoints()
{
    QImage photo(3000, 2000, QImage::Format_RGB32);
    photo.fill(QColor(60, 60, 60));
    reading::PalmPoints points;
    points.set(reading::PalmPoint::Wrist, {1500, 1000});
    points.set(reading::PalmPoint::IndexTip, {300, 200});
    const QImage marked = reading::markedPhoto(photo, points);
    QCOMPARE(marked.size(), QSize(1200, 800));
    // The rings are yellow where the points are, scaled with the photo; elsewhere it is grey.
    for (QPoint at : {QPoint(600, 400), QPoint(120, 80)}) {
        const QColor c = marked.pixelColor(at);
        QVERIFY2(c.red() > 200 && c.green() > 180 && c.blue() < 80, qPrintable(c.name()));
    }
    const QColor away = marked.pixelColor(900, 700);
    QVERIFY2(qAbs(away.red() - 60) < 8 && qAbs(away.blue() - 60) < 8, qPrintable(away.name()));
    QVERIFY(reading::markedPhoto({}, points).isNull());

    // A photo in a thin strip still shows on a page: stretched across to a quarter of its
    // length, its point where it was.
    QImage strip(2000, 2, QImage::Format_RGB32);
    strip.fill(QColor(60, 60, 60));
    reading::PalmPoints onStrip;
    onStrip.set(reading::PalmPoint::Wrist, {1000, 1});
    const QImage thin = reading::markedPhoto(strip, onStrip);
    QCOMPARE(thin.size(), QSize(1200, 300));
    const QColor ring = thin.pixelColor(600, 150);
    QVERIFY2(ring.red() > 200 && ring.green() > 180 && ring.blue() < 80, qPrintable(ring.name()));
    const QColor grey = thin.pixelColor(100, 30);
    QVERIFY2(qAbs(grey.red() - 60) < 8, qPrintable(grey.name()));
}

// Marking the photo draws numbers, which needs the fonts of a GUI application.
QTEST_MAIN(TestPalmPhoto)
#include "tst_palmphoto.moc"
