#include "reading/palmphoto.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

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
    void pastedImageFitted();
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
    QTest::addColumn<QSize>("expected");
    QTest::newRow("48 megapixels") << QSize(8000, 6000) << QSize(2000, 1500);
    QTest::newRow("tall") << QSize(3000, 4000) << QSize(1500, 2000);
    QTest::newRow("small stays small") << QSize(640, 480) << QSize(640, 480);
}

void TestPalmPhoto::largePhotoReadScaled()
{
    QFETCH(QSize, size);
    QFETCH(QSize, expected);
    // Grey keeps the fixture itself small.
    QImage big(size, QImage::Format_Grayscale8);
    big.fill(128);
    const QString path = write(u"big.jpg"_s, jpeg(big));
    big = {};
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
    const auto read = reading::readPalmPhoto(write(name, bytes));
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

void TestPalmPhoto::pastedImageFitted()
{
    QImage pasted(5000, 1000, QImage::Format_RGB32);
    pasted.fill(Qt::blue);
    QCOMPARE(reading::fitPalmPhoto(pasted).size(), QSize(2000, 400));
    QImage small(10, 20, QImage::Format_RGB32);
    QCOMPARE(reading::fitPalmPhoto(small).size(), QSize(10, 20));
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
}

// Marking the photo draws numbers, which needs the fonts of a GUI application.
QTEST_MAIN(TestPalmPhoto)
#include "tst_palmphoto.moc"
