#include "content/catalogue.h"

#include <QSet>
#include <QTest>
#include <algorithm>

using content::Element;
using content::Kind;

class TestCatalogue : public QObject
{
    Q_OBJECT
private slots:
    void quotedTexts_data();
    void quotedTexts();
    void questionPages_data();
    void questionPages();
    void pictureFiles_data();
    void pictureFiles();
    void everyControlNamedOnceAndInsideItsPage();
    void oneButtonPerPage();
};

namespace
{
const Element *find(const QString &name)
{
    for (const Element &e : content::catalogue()) {
        if (content::controlName(e) == name)
            return &e;
    }
    return nullptr;
}
} // namespace

// A control name of "title" reads the page's title instead of a control's text.
void TestCatalogue::quotedTexts_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    const QString title = QStringLiteral("title");
    const QStringList titles = {
        QString(),
        QStringLiteral("Hand Shapes"),
        QStringLiteral("Finger Shapes"),
        QStringLiteral("Finger of  Jupiter"),
        QStringLiteral("Finger of Sun (Apollo)"),
        QStringLiteral("Finger of Moon"),
        QStringLiteral("Finger of Mercury"),
        QStringLiteral("Finger of Venus"),
        QStringLiteral("Finger of Mars"),
        QStringLiteral("Finger of Saturn"),
        QStringLiteral("Skin Ridges"),
        QStringLiteral("Line of Saturn"),
        QStringLiteral("Line of Apollo (Sun)"),
        QStringLiteral("Line of Mercury"),
        QString(),
    };
    for (int page = 0; page < titles.size(); ++page)
        QTest::addRow("title %d", page) << page << title << titles.at(page);

    const struct {
        int page;
        const char *name;
        const char16_t *text;
    } rows[] = {
        {0, "lblLabel(3)",
         u"Chirovel is an unique software that combines the knowledge of astrology and palmistry "
         u"to add new conclusions about the lines on your palms. Know the astrological meanings "
         u"of the shape of your hands, fingers and lines of your fingers instantly with "
         u"Chirovel."},
        {0, "lblLabel(0)",
         u"The left hand is the hand we are born with; the right hand is the hand we make. So it "
         u"is suggested that you read your Right Hand FIRST and then the Left Hand."},
        {0, "lblLabel(1)",
         u"Compare your hand with the images displayed. Choose all the features that stand true "
         u"for your hand."},
        {0, "lblLabel(2)", u"Enter Name"},
        {0, "txtName", u""},
        {0, "cmdNext(0)", u"&Get My Chirovel Reading"},
        {1, "cmdNext(1)", u"&Next"},
        {13, "cmdNext(13)", u"&Next"},
        {14, "cmdBack", u"Start &Again"},
        {14, "RTB", u""},
        {3, "lblLabel(32)", u"Associated Sun Sign: Sagittarius"},
        {4, "lblLabel(9)",
         u"The ring finger and the mount below it are ruled by the Sun (Apollo) which stands for "
         u"motivation, identity and self- reliance and also creativity."},
        {6, "lblLabel(38)", u"Associated Sun Sign: Gemini, Virgo"},
        {6, "lblLabel(39)", u"Associated Element:  Air, Earth"},
        {7, "lblLabel(41)", u"Associated Element: Venus, Earth"},
        {8, "lblLabel(17)",
         u"The mount below the Mount of Mercury (the upper mount of Mars) and the mount above the "
         u"Mount of Venus (the lower mount of Mars) are ruled by Mars that stands for willpower "
         u"and defiance."},
        {11, "lblLabel(23)",
         u"The Line of Saturn or Fate Line is the center upright line on the palm of the hand. It "
         u"relates to all worldly affairs, to your success or failure, to the people who "
         u"influence you and to the ultimate result of your career. It is prominently marked on "
         u"conic and psychic hands, as they are firm believers in fate. "},
        {11, "opt11(6)", u"I have breaks and islands in my Saturn Line "},
        {12, "lblLabel(30)",
         u"The Fame Line runs parallel to Line of Fate starting from the base of hand and runs "
         u"towards ring finger. It increases success indicated by line of Fate and gives fame "
         u"and distinction to life. The line may also indicate appreciation of art."},
        {12, "opt12(5)", u"I don't have a Sun Line"},
        {13, "opt13(2)", u"The Mercury Line is poor and broken "},
    };
    for (const auto &row : rows) {
        QTest::newRow(row.name) << row.page << QString::fromLatin1(row.name)
                                << QString::fromUtf16(row.text);
    }
}

void TestCatalogue::quotedTexts()
{
    QFETCH(int, page);
    QFETCH(QString, name);
    QFETCH(QString, text);
    if (name == u"title") {
        QCOMPARE(content::pageTitle(page).toString(), text);
        return;
    }
    const Element *e = find(name);
    QVERIFY2(e, qPrintable(name));
    QCOMPARE(e->page, page);
    QCOMPARE(e->text.toString(), text);
}

// Display order is the order of the rows, which runs top to bottom and left to right.
void TestCatalogue::questionPages_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QList<int>>("displayOrder");
    QTest::addColumn<int>("selectedAtStart");
    QTest::addColumn<int>("pictures");
    QTest::newRow("1") << 1 << QList<int>{0, 1} << 0 << 2;
    QTest::newRow("2") << 2 << QList<int>{0, 1} << 0 << 2;
    QTest::newRow("3") << 3 << QList<int>{1, 2, 0} << 1 << 3;
    QTest::newRow("4") << 4 << QList<int>{0, 1, 2, 3, 4} << 0 << 3;
    QTest::newRow("5 no large picture") << 5 << QList<int>{1, 0} << 1 << 2;
    QTest::newRow("6") << 6 << QList<int>{0, 1, 2, 3, 4} << 0 << 4;
    QTest::newRow("7 two signs, no planet") << 7 << QList<int>{0, 1, 2} << 0 << 2;
    QTest::newRow("8 two columns") << 8 << QList<int>{0, 2, 1, 3} << 0 << 4;
    QTest::newRow("9") << 9 << QList<int>{0, 1} << 0 << 3;
    QTest::newRow("10") << 10 << QList<int>{0, 1, 2, 3} << 0 << 4;
    QTest::newRow("11") << 11 << QList<int>{0, 1, 2, 3, 4, 5, 6, 7} << 0 << 8;
    QTest::newRow("12") << 12 << QList<int>{0, 1, 2, 3, 4, 5} << 0 << 5;
    QTest::newRow("13") << 13 << QList<int>{0, 1, 2, 3, 4, 5, 6} << 0 << 6;
}

void TestCatalogue::questionPages()
{
    QFETCH(int, page);
    QFETCH(QList<int>, displayOrder);
    QFETCH(int, selectedAtStart);
    QFETCH(int, pictures);

    QList<int> order;
    QList<int> selected;
    QList<QPair<double, double>> places;
    int pictureCount = 0;
    for (const Element &e : content::catalogue()) {
        if (e.page != page)
            continue;
        if (e.kind == Kind::Picture)
            ++pictureCount;
        if (e.kind != Kind::Option)
            continue;
        QCOMPARE(e.array.toString(), QStringLiteral("opt%1").arg(page));
        order << e.index;
        places << qMakePair(e.rect.top, e.rect.left);
        if (e.selectedAtStart)
            selected << e.index;
    }
    QCOMPARE(order, displayOrder);
    QCOMPARE(content::optionCount(page), displayOrder.size());
    QCOMPARE(selected, QList<int>{selectedAtStart});
    QCOMPARE(pictureCount, pictures);
    // The rows' order is the order of their places on the page.
    QVERIFY(std::is_sorted(places.cbegin(), places.cend()));
}

void TestCatalogue::pictureFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    QTest::newRow("square hand") << "Picture1(0)"
                                 << "Picture1-0.jpg";
    QTest::newRow("short finger") << "Picture1(3)"
                                  << "Picture1-3.jpg";
    QTest::newRow("Sagittarius") << "picShape(0)"
                                 << "picShape-0.jpg";
    QTest::newRow("lower mount of Mars") << "picShape(45)"
                                         << "picShape-45.jpg";
    QTest::newRow("loops, the one GIF") << "picShape(21)"
                                        << "picShape-21.gif";
    QTest::newRow("diagram on page 3") << "picShape(22)"
                                       << "hand-diagram.jpg";
    QTest::newRow("diagram on page 4") << "picShape(23)"
                                       << "hand-diagram.jpg";
    QTest::newRow("diagram on page 6") << "Picture1(4)"
                                       << "hand-diagram.jpg";
    QTest::newRow("diagram on page 9") << "picShape(17)"
                                       << "hand-diagram.jpg";
    QTest::newRow("island on the Mercury Line") << "picShape(42)"
                                                << "picShape-42.jpg";
}

void TestCatalogue::pictureFiles()
{
    QFETCH(QString, name);
    QFETCH(QString, file);
    const Element *e = find(name);
    QVERIFY2(e, qPrintable(name));
    QCOMPARE(e->kind, Kind::Picture);
    QCOMPARE(e->picture.toString(), file);
}

void TestCatalogue::everyControlNamedOnceAndInsideItsPage()
{
    QSet<QString> names;
    for (const Element &e : content::catalogue()) {
        const QString name = content::controlName(e);
        QVERIFY2(!names.contains(name), qPrintable(name));
        names.insert(name);
        QVERIFY2(e.page >= 0 && e.page < content::kPageCount, qPrintable(name));
        QVERIFY2(e.rect.left >= 0 && e.rect.top >= 0 &&
                     e.rect.left + e.rect.width <= content::kPageRect.width &&
                     e.rect.top + e.rect.height <= content::kPageRect.height,
                 qPrintable(name));
        QCOMPARE(e.picture.isEmpty(), e.kind != Kind::Picture);
    }
}

// Each page but the last has its own Next button; the last has Start Again instead.
void TestCatalogue::oneButtonPerPage()
{
    for (int page = 0; page < content::kPageCount; ++page) {
        QStringList buttons;
        for (const Element &e : content::catalogue()) {
            if (e.page == page && e.kind == Kind::Button)
                buttons << content::controlName(e);
        }
        const QString expected = page == content::kReportPage
                                     ? QStringLiteral("cmdBack")
                                     : QStringLiteral("cmdNext(%1)").arg(page);
        QCOMPARE(buttons, QStringList{expected});
    }
}

QTEST_APPLESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
