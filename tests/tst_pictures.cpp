// The pictures built into the program: every picture of the pages is there in its format and
// size, each page shows exactly its pictures at their places, unscaled and without border, the
// hand diagram that four pages share is one picture decoded once, and the program icon comes
// in every size.
#include "content/catalogue.h"
#include "content/pictures.h"
#include "samedrawing.h"
#include "shell/language.h"
#include "ui/picturebox.h"
#include "ui/style.h"
#include "wizard/wizardwindow.h"
#include "wizardcontrols.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImageReader>
#include <QPointer>
#include <QScopeGuard>
#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{

struct Asset {
    QString key;
    int page;
    QString file;
    QByteArray format;
    QSize size;
};

// The pictures of the pages: each key with its page, the file it is stored in, its format and
// its size in pixels.
const QList<Asset> &assets()
{
    static const QList<Asset> all = [] {
        QList<Asset> a;
        auto shape = [](int n) { return QStringLiteral("picShape(%1)").arg(n); };
        auto picture1 = [](int n) { return QStringLiteral("Picture1(%1)").arg(n); };
        auto add = [&a](const QString &key, int page, QSize size, const char *file = nullptr) {
            // picShape(7) is stored as "picShape-7.jpg", Picture1(2) as "Picture1-2.jpg".
            QString name = file ? QString::fromLatin1(file) : key;
            if (!file)
                name = name.replace(u'(', u'-').remove(u')') + QStringLiteral(".jpg");
            a.append({key, page, name, name.endsWith(u".gif") ? "gif" : "jpeg", size});
        };
        add(picture1(0), 1, {154, 180});
        add(picture1(1), 1, {154, 180});
        add(picture1(2), 2, {52, 148});
        add(picture1(3), 2, {52, 147});
        add(shape(22), 3, {360, 380}, "hand-diagram.jpg");
        add(shape(23), 4, {360, 380}, "hand-diagram.jpg");
        add(picture1(4), 6, {360, 380}, "hand-diagram.jpg");
        add(shape(17), 9, {360, 380}, "hand-diagram.jpg");
        const QPair<int, int> zodiac[] = {{0, 3}, {43, 4}, {5, 5},  {7, 6}, {10, 6},
                                          {8, 7}, {9, 7},  {12, 8}, {16, 9}};
        for (auto [n, page] : zodiac)
            add(shape(n), page, {40, 36});
        const QPair<int, int> planets[] = {{1, 3}, {6, 6}, {13, 8}, {15, 9}};
        for (auto [n, page] : planets)
            add(shape(n), page, {36, 33});
        add(shape(44), 4, {40, 41});
        add(shape(4), 5, {39, 53});
        add(shape(14), 8, {40, 50});
        add(shape(45), 8, {40, 50});
        add(shape(20), 10, {103, 103});
        add(shape(18), 10, {100, 100});
        add(shape(19), 10, {100, 100});
        add(shape(21), 10, {143, 143}, "picShape-21.gif");
        for (int n = 24; n <= 42; ++n) // the palms of the three line pages
            add(shape(n), n <= 31 ? 11 : n <= 36 ? 12 : 13, {137, 169});
        return a;
    }();
    return all;
}

const content::Element *catalogueRow(const QString &key)
{
    for (const content::Element &e : content::catalogue())
        if (content::controlName(e) == key)
            return &e;
    return nullptr;
}

// How many pixels of `a` differ from `b` by more than `tolerance` in a colour channel: two
// decodings of one JPEG may round differently, a different drawing differs by far more.
int pixelsApart(const QImage &a, const QImage &b, int tolerance)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    if (x.size() != y.size())
        return x.width() * x.height() + y.width() * y.height();
    int apart = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            if (qAbs(qRed(p) - qRed(q)) > tolerance || qAbs(qGreen(p) - qGreen(q)) > tolerance ||
                qAbs(qBlue(p) - qBlue(q)) > tolerance)
                ++apart;
        }
    }
    return apart;
}

const int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

} // namespace

class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pictureIsBuiltIn_data();
    void pictureIsBuiltIn();
    void catalogueHasNoOtherPictures();
    void builtInFilesAreExactlyThePicturesAndIcons();
    void pageShowsItsPictures_data();
    void pageShowsItsPictures();
    void handDiagramIsOnePictureDecodedOnce();
    void diagramFollowsScreenLanguage_data();
    void diagramFollowsScreenLanguage();
    void missingPictureIsNull();
    void programIconHasEverySize();
    void programIconPicksItsDrawing_data();
    void programIconPicksItsDrawing();
    void drawingsDifferBeyondRounding_data();
    void drawingsDifferBeyondRounding();
    void cleanupTestCase();

private:
    QPointer<WizardWindow> m_frm;
};

void TestPictures::initTestCase()
{
    ui::installFontSubstitutes();
    m_frm = new WizardWindow;
    m_frm->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_frm, patience::kHangMs));
}

void TestPictures::cleanupTestCase()
{
    delete m_frm;
}

void TestPictures::pictureIsBuiltIn_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("size");
    for (const Asset &a : assets())
        QTest::newRow(qPrintable(a.key)) << a.key << a.page << a.file << a.format << a.size;
}

// The catalogue's row of the picture names its file, and its box is the picture's size.
void TestPictures::pictureIsBuiltIn()
{
    QFETCH(QString, key);
    QFETCH(int, page);
    QFETCH(QString, file);
    QFETCH(QByteArray, format);
    QFETCH(QSize, size);

    const content::Element *e = catalogueRow(key);
    QVERIFY(e);
    QCOMPARE(e->kind, content::Kind::Picture);
    QCOMPARE(e->page, page);
    QCOMPARE(e->picture.toString(), file);
    QCOMPARE(QSizeF(e->rect.width, e->rect.height), QSizeF(size) * 15);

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

void TestPictures::catalogueHasNoOtherPictures()
{
    QSet<QString> known;
    for (const Asset &a : assets())
        known.insert(a.key);
    for (const content::Element &e : content::catalogue()) {
        if (e.kind == content::Kind::Picture || !e.picture.isEmpty())
            QVERIFY2(known.contains(content::controlName(e)), qPrintable(content::controlName(e)));
    }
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

void TestPictures::pageShowsItsPictures_data()
{
    QTest::addColumn<int>("page");
    for (int page = 0; page < content::kPageCount; ++page)
        QTest::addRow("page %d", page) << page;
}

// Page k shows a picture box for each picture of page k and no other, each at its place and
// drawing its picture pixel for pixel: unscaled, flat, without border.
void TestPictures::pageShowsItsPictures()
{
    QFETCH(int, page);
    QGroupBox *frame = wizardcontrols::fraSteps(m_frm, page);
    QVERIFY(frame);

    QSet<QString> expected;
    for (const Asset &a : assets())
        if (a.page == page)
            expected.insert(a.key);
    QSet<QString> shown;
    const auto boxes = frame->findChildren<ui::PictureBox *>();
    for (ui::PictureBox *box : boxes) {
        const QString key = box->objectName();
        shown.insert(key);
        const auto asset = std::find_if(assets().cbegin(), assets().cend(),
                                        [&key](const Asset &a) { return a.key == key; });
        QVERIFY2(asset != assets().cend(), qPrintable(key));
        QCOMPARE(box->parentWidget(), frame);
        QCOMPARE(box->geometry(), catalogueRow(key)->rect.toPixels());
        QCOMPARE(box->size(), asset->size);

        const QImage picture = box->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(picture.size(), asset->size);
        const QImage drawn = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(drawn.size(), asset->size);
        QVERIFY2(drawn == picture, qPrintable(key));
    }
    QCOMPARE(shown, expected);
    // As many boxes as names: no picture is there twice.
    QCOMPARE(boxes.size(), expected.size());
}

void TestPictures::handDiagramIsOnePictureDecodedOnce()
{
    QList<qint64> keys;
    for (int page : {3, 4, 6, 9}) {
        const auto boxes = wizardcontrols::fraSteps(m_frm, page)->findChildren<ui::PictureBox *>();
        const auto diagram = std::find_if(boxes.cbegin(), boxes.cend(), [](ui::PictureBox *b) {
            return b->size() == QSize(360, 380);
        });
        QVERIFY2(diagram != boxes.cend(), qPrintable(QString::number(page)));
        keys.append((*diagram)->pixmap().cacheKey());
    }
    // The same decoded picture on all four pages, and the one held for the file.
    const qint64 shared = content::picture(QStringLiteral("hand-diagram.jpg")).cacheKey();
    QCOMPARE(keys, QList<qint64>(4, shared));
}

void TestPictures::diagramFollowsScreenLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("stored"); // the file that page 3 must show
    QTest::newRow("English") << u"en"_s << u":/pictures/hand-diagram.jpg"_s;
    for (const QString &language : shell::translatedLanguages())
        QTest::newRow(qPrintable(language))
            << language << u":/pictures/%1/hand-diagram.jpg"_s.arg(language);
}

// The hand diagram has its names drawn in: page 3 of a wizard built in a translated language
// shows that language's copy, clearly not the English one, and English shows today's picture.
// A kept reading takes the same copy.
void TestPictures::diagramFollowsScreenLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, stored);
    QVERIFY(shell::useLanguage(language));
    const auto backToEnglish = qScopeGuard([] { shell::useLanguage(u"en"_s); });

    WizardWindow frm;
    const auto boxes = wizardcontrols::fraSteps(&frm, 3)->findChildren<ui::PictureBox *>();
    const auto diagram = std::find_if(boxes.cbegin(), boxes.cend(), [](ui::PictureBox *b) {
        return b->size() == QSize(360, 380);
    });
    QVERIFY(diagram != boxes.cend());
    const QImage shown = (*diagram)->pixmap().toImage();

    const QImage expected(stored);
    QVERIFY2(!expected.isNull(), qPrintable(stored));
    QCOMPARE(pixelsApart(shown, expected, 8), 0);
    const int fromEnglish = pixelsApart(shown, QImage(u":/pictures/hand-diagram.jpg"_s), 48);
    if (language == u"en")
        QCOMPARE(fromEnglish, 0);
    else
        QVERIFY2(fromEnglish > 200, qPrintable(QString::number(fromEnglish)));

    QFile file(stored);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(content::pictureData(u"hand-diagram.jpg"_s), file.readAll());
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
    const QImage window = icon.pixmap(QSize(32, 32)).toImage();
    const QImage drawn(QStringLiteral(":/pictures/chirovel-32.png"));
    QString why;
    QVERIFY2(sameDrawing(window, drawn, &why), qPrintable(why));
}

void TestPictures::programIconPicksItsDrawing_data()
{
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("drawing"); // the size drawn for it
    QTest::addColumn<int>("given");
    QTest::newRow("a drawn size") << 48 << 48 << 48;
    QTest::newRow("between two: the larger made smaller") << 40 << 48 << 40;
    QTest::newRow("below the smallest") << 10 << 16 << 10;
    QTest::newRow("above the largest: not blown up") << 512 << 256 << 256;
}

void TestPictures::programIconPicksItsDrawing()
{
    QFETCH(int, asked);
    QFETCH(int, drawing);
    QFETCH(int, given);
    const QImage image = content::programIcon().pixmap(QSize(asked, asked)).toImage();
    QCOMPARE(image.size(), QSize(given, given));
    QPixmap expected(QStringLiteral(":/pictures/chirovel-%1.png").arg(drawing));
    if (given != drawing)
        expected = expected.scaled(given, given, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QString why;
    QVERIFY2(sameDrawing(image, expected.toImage(), &why), qPrintable(why));
}

void TestPictures::drawingsDifferBeyondRounding_data()
{
    QTest::addColumn<int>("alpha"); // of the pixel changed: 255 opaque, 0 clear, else see-through
    QTest::addColumn<int>("redStep");
    QTest::addColumn<int>("alphaStep");
    QTest::addColumn<bool>("same");
    QTest::newRow("unchanged") << 255 << 0 << 0 << true;
    QTest::newRow("see-through, one step") << 128 << 1 << 0 << true;
    QTest::newRow("see-through, two steps") << 128 << 2 << 0 << false;
    QTest::newRow("see-through, alpha one step") << 128 << 0 << 1 << false;
    QTest::newRow("opaque, one step") << 255 << 1 << 0 << false;
    QTest::newRow("clear made faintly visible") << 0 << -1 << -1 << false;
}

// The comparison forgives only the rounding of premultiplied alpha, nothing a user would see.
void TestPictures::drawingsDifferBeyondRounding()
{
    QFETCH(int, alpha);
    QFETCH(int, redStep);
    QFETCH(int, alphaStep);
    QFETCH(bool, same);
    const QImage drawn = QImage(QStringLiteral(":/pictures/chirovel-32.png"))
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // A pixel of the kind asked for whose red and alpha can go down two steps and stay valid.
    auto fits = [alpha](QRgb p) {
        if (alpha == 0 || alpha == 255)
            return qAlpha(p) == alpha && (alpha == 0 || qRed(p) >= 2);
        return qAlpha(p) > 0 && qAlpha(p) < 255 && qRed(p) >= 2 && qRed(p) + 2 <= qAlpha(p);
    };
    QPoint at(-1, -1);
    for (int y = 0; y < drawn.height() && at.x() < 0; ++y)
        for (int x = 0; x < drawn.width() && at.x() < 0; ++x)
            if (fits(drawn.pixel(x, y)))
                at = QPoint(x, y);
    QVERIFY(at.x() >= 0);

    QImage changed = drawn;
    const QRgb p = drawn.pixel(at);
    changed.setPixel(at, qRgba(qRed(p) - redStep, qGreen(p), qBlue(p), qAlpha(p) - alphaStep));
    QCOMPARE(sameDrawing(changed, drawn), same);
    QCOMPARE(sameDrawing(drawn, changed), same);
    QVERIFY(!sameDrawing(drawn.copy(0, 0, 31, 32), drawn));
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
