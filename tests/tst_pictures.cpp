// The pictures built into the program: every picture of the pages is there in its format and
// size, the hand diagram that four pages share is one picture decoded once, and the program
// icon comes in every size.
#include "pictures.h"

#include <QDir>
#include <QImageReader>
#include <QSet>
#include <QTest>

namespace
{

struct Asset {
    QString key;
    QString file;
    QByteArray format;
    QSize size;
};

// The picture keys of the pages, the file each is stored in, its format and its pixel size.
const QList<Asset> &assets()
{
    static const QList<Asset> all = [] {
        QList<Asset> a;
        auto add = [&a](const QString &key, const QString &file, const char *format, QSize size) {
            a.append({key, file, format, size});
        };
        auto shape = [](int n) { return QStringLiteral("picShape(%1)").arg(n); };
        auto shapeFile = [](int n) { return QStringLiteral("picShape-%1.jpg").arg(n); };
        add(QStringLiteral("Picture1(0)"), QStringLiteral("Picture1-0.jpg"), "jpeg", {154, 180});
        add(QStringLiteral("Picture1(1)"), QStringLiteral("Picture1-1.jpg"), "jpeg", {154, 180});
        add(QStringLiteral("Picture1(2)"), QStringLiteral("Picture1-2.jpg"), "jpeg", {52, 148});
        add(QStringLiteral("Picture1(3)"), QStringLiteral("Picture1-3.jpg"), "jpeg", {52, 147});
        for (const QString &key : {shape(22), shape(23), QStringLiteral("Picture1(4)"), shape(17)})
            add(key, QStringLiteral("hand-diagram.jpg"), "jpeg", {360, 380});
        for (int n : {0, 43, 5, 7, 10, 8, 9, 12, 16}) // zodiac signs
            add(shape(n), shapeFile(n), "jpeg", {40, 36});
        for (int n : {1, 6, 13, 15}) // planet signs
            add(shape(n), shapeFile(n), "jpeg", {36, 33});
        add(shape(44), shapeFile(44), "jpeg", {40, 41});
        add(shape(4), shapeFile(4), "jpeg", {39, 53});
        add(shape(14), shapeFile(14), "jpeg", {40, 50});
        add(shape(45), shapeFile(45), "jpeg", {40, 50});
        add(shape(20), shapeFile(20), "jpeg", {103, 103});
        add(shape(18), shapeFile(18), "jpeg", {100, 100});
        add(shape(19), shapeFile(19), "jpeg", {100, 100});
        add(shape(21), QStringLiteral("picShape-21.gif"), "gif", {143, 143});
        for (int n = 24; n <= 42; ++n) // the palms of the three line pages
            add(shape(n), shapeFile(n), "jpeg", {137, 169});
        return a;
    }();
    return all;
}

const int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

} // namespace

class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    void pictureIsBuiltIn_data();
    void pictureIsBuiltIn();
    void builtInFilesAreExactlyThePicturesAndIcons();
    void handDiagramIsDecodedOnce();
    void missingPictureIsNull();
    void programIconHasEverySize();
};

void TestPictures::pictureIsBuiltIn_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("size");
    for (const Asset &a : assets())
        QTest::newRow(qPrintable(a.key)) << a.file << a.format << a.size;
}

void TestPictures::pictureIsBuiltIn()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, format);
    QFETCH(QSize, size);

    QImageReader reader(QStringLiteral(":/pictures/") + file);
    QCOMPARE(reader.format(), format);
    QCOMPARE(reader.size(), size);
    QCOMPARE(reader.imageCount() > 1, false); // one frame, also for the GIF
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), size);
    // Not a blank: a picture shows something on its background.
    const QImage small = image.convertToFormat(QImage::Format_RGB32);
    QSet<QRgb> colours;
    for (int y = 0; y < small.height() && colours.size() < 8; y += 3)
        for (int x = 0; x < small.width(); x += 3)
            colours.insert(small.pixel(x, y));
    QVERIFY(colours.size() >= 8);

    QCOMPARE(content::picture(file).size(), size);
}

void TestPictures::builtInFilesAreExactlyThePicturesAndIcons()
{
    QSet<QString> expected;
    for (const Asset &a : assets())
        expected.insert(a.file);
    for (int size : kIconSizes)
        expected.insert(QStringLiteral("chirovel-%1.png").arg(size));
    const QStringList files = QDir(QStringLiteral(":/pictures")).entryList(QDir::Files);
    // The four pages with the hand diagram share one file.
    QCOMPARE(files.count(QStringLiteral("hand-diagram.jpg")), 1);
    QCOMPARE(QSet<QString>(files.begin(), files.end()), expected);
}

void TestPictures::handDiagramIsDecodedOnce()
{
    const QPixmap first = content::picture(QStringLiteral("hand-diagram.jpg"));
    const QPixmap again = content::picture(QStringLiteral("hand-diagram.jpg"));
    QVERIFY(!first.isNull());
    QCOMPARE(again.cacheKey(), first.cacheKey());
}

void TestPictures::missingPictureIsNull()
{
    QVERIFY(content::picture(QStringLiteral("no-such-picture.jpg")).isNull());
    QVERIFY(content::picture(QString()).isNull());
}

void TestPictures::programIconHasEverySize()
{
    const QIcon icon = content::programIcon();
    QVERIFY(!icon.isNull());
    const QList<QSize> sizes = icon.availableSizes();
    for (int size : kIconSizes) {
        QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QString::number(size)));
        const QImage image(QStringLiteral(":/pictures/chirovel-%1.png").arg(size));
        QCOMPARE(image.size(), QSize(size, size));
        // A tile with a transparent surround: the corners are clear, the middle is not.
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(image.pixel(size / 2, size / 2)), 255);
    }
    // Windows and the About box take the 32-pixel picture as it is, not a scaled one.
    const QImage window =
        icon.pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage drawn =
        QImage(QStringLiteral(":/pictures/chirovel-32.png")).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(window, drawn);
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
