// The GIF writer: Qt's reader decodes every GIF it writes to exactly the indexed image it was
// given, a picture of at most 256 colours keeps them all, a richer one stays close to its
// colours, and the loop drawing still decodes to the committed GIF picture.
#include "drawings.h"
#include "gifwriter.h"

#include <QBuffer>
#include <QImageReader>
#include <QTest>
#include <cstdlib>

namespace
{

// The levels of one primary that giflib's median cut puts in one cell (it keeps 5 bits of 8).
constexpr int kCell = 8;

QImage decode(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    if (reader.format() != "gif")
        return {};
    return reader.read().convertToFormat(QImage::Format_RGB32);
}

// The largest difference of one channel of one pixel, and the mean over all channels of all
// pixels, between two images of the same size.
struct Difference {
    int largest = 0;
    double mean = 0;
};

Difference difference(const QImage &a, const QImage &b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    Difference d;
    qint64 sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            for (int e : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q)}) {
                d.largest = std::max(d.largest, std::abs(e));
                sum += std::abs(e);
            }
        }
    }
    d.mean = double(sum) / (3.0 * x.width() * x.height());
    return d;
}

QImage loopDrawing()
{
    for (const drawing::Picture &picture : drawing::pagePictures()) {
        if (picture.file == QLatin1String("picShape-21.gif")) {
            QImage image(picture.size, QImage::Format_RGB32);
            picture.draw(image);
            return image;
        }
    }
    return {};
}

QImage colours(int width, int height, int count)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int i = 0; i < width * height; ++i) {
        const int c = i % count;
        image.setPixel(i % width, i / width,
                       qRgb(c * 7 % 256, c * 13 % 256, c * 29 % 256 ^ c / 256));
    }
    return image;
}

} // namespace

class TestGifWriter : public QObject
{
    Q_OBJECT

private slots:
    void decodesToTheIndexedImage_data();
    void decodesToTheIndexedImage();
    void redrawnLoopKeepsTheCommittedPicture();
};

void TestGifWriter::decodesToTheIndexedImage_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addColumn<bool>("exact");
    QImage one(1, 1, QImage::Format_RGB32);
    one.fill(QColor(200, 30, 90));
    QTest::newRow("one pixel") << one << true;
    QTest::newRow("two colours, odd width") << colours(7, 3, 2) << true;
    QTest::newRow("256 colours") << colours(16, 16, 256) << true;
    QTest::newRow("257 colours") << colours(257, 3, 257) << false;
    QTest::newRow("the loop drawing") << loopDrawing() << false;
}

void TestGifWriter::decodesToTheIndexedImage()
{
    QFETCH(QImage, image);
    QFETCH(bool, exact);
    QVERIFY(!image.isNull());

    const QImage indexed = drawing::toIndexed256(image);
    QCOMPARE(indexed.format(), QImage::Format_Indexed8);
    QVERIFY(indexed.colorCount() <= 256);
    const QImage back = decode(drawing::encodeGif(indexed));
    QCOMPARE(back.size(), image.size());
    QCOMPARE(back, indexed.convertToFormat(QImage::Format_RGB32));

    // Past 256 colours each pixel may move within its 5-bit cell, but the picture as a whole
    // keeps its colours: giflib alone leaves every one about 4 levels darker.
    const Difference d = difference(back, image);
    if (exact)
        QCOMPARE(d.largest, 0);
    QVERIFY2(d.largest <= kCell && d.mean < 1.0,
             qPrintable(QStringLiteral("largest %1, mean %2").arg(d.largest).arg(d.mean)));
}

// The loop drawing redrawn today means the same as the committed GIF: the two may round a few
// pixels differently, never more than two cells apart and on average less than one level.
void TestGifWriter::redrawnLoopKeepsTheCommittedPicture()
{
    const QImage committed(QStringLiteral(CHIROVEL_PICTURES_DIR "/picShape-21.gif"));
    QVERIFY(!committed.isNull());
    const QImage drawn = loopDrawing();
    const QImage back = decode(drawing::encodeGif(drawing::toIndexed256(drawn)));
    QCOMPARE(back.size(), committed.size());
    const Difference d = difference(back, committed);
    QVERIFY2(d.largest <= 2 * kCell && d.mean < 1.0,
             qPrintable(QStringLiteral("largest %1, mean %2").arg(d.largest).arg(d.mean)));
}

QTEST_MAIN(TestGifWriter)
#include "tst_gifwriter.moc"
