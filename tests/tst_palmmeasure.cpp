#include "reading/palmmeasure.h"
#include "testhand.h"

#include <QLocale>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

using namespace Qt::StringLiterals;
using reading::Measure;
using reading::PalmPoint;

Q_DECLARE_METATYPE(testhand::Shape)

// From points marked on a hand of known proportions to the answers they propose.
class TestPalmMeasure : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void measuresOfAKnownHand_data();
    void measuresOfAKnownHand();
    void proposals_data();
    void proposals();
    void missingOrDegeneratePointsProposeNothing();
    void aClicksErrorStaysWithinTheBand_data();
    void aClicksErrorStaysWithinTheBand();
    void everyRowIsWellFormed();
    void proposalSaysWhatWasMeasured();
    void optionsFoundByNameWhateverTheRowsOrder();
};

void TestPalmMeasure::measuresOfAKnownHand_data()
{
    QTest::addColumn<double>("turn");
    QTest::addColumn<double>("pixels");
    QTest::newRow("upright") << 0.0 << 400.0;
    QTest::newRow("turned a quarter, small") << 90.0 << 120.0;
    QTest::newRow("slanted, large") << -37.0 << 1500.0;
    QTest::newRow("upside down") << 180.0 << 300.0;
}

void TestPalmMeasure::measuresOfAKnownHand()
{
    QFETCH(double, turn);
    QFETCH(double, pixels);
    testhand::Shape s;
    s.palmWidth = 0.8;
    s.index = 0.7;
    s.ring = 0.77;
    s.middle = 0.84;
    s.indexRaise = 0.05;
    s.littleDrop = 0.12;
    s.ringJoint = 0.7;
    s.little = 0.6;
    s.turn = turn;
    s.palmPixels = pixels;
    const auto points = testhand::points(s);
    auto is = [&](Measure m, double expected) {
        const auto value = reading::measure(points, m);
        QVERIFY(value);
        QVERIFY2(std::abs(*value - expected) < 1e-9,
                 qPrintable(QString::number(*value) + u" != "_s + QString::number(expected)));
    };
    is(Measure::PalmLengthToWidth, 1 / 0.8);
    is(Measure::MiddleToPalm, 0.84);
    is(Measure::IndexToRing, 0.7 / 0.77);
    is(Measure::RingToIndex, 0.77 / 0.7);
    is(Measure::RingToMiddle, 0.77 / 0.84);
    is(Measure::IndexBaseAboveRingBase, 0.05);
    is(Measure::LittleBaseBelowRingBase, 0.12);
    // The little tip stands 0.12 lower at the base and reaches 0.6; the joint is at 0.7 × 0.77.
    is(Measure::LittleTipAboveRingJoint, 0.6 - 0.12 - 0.7 * 0.77);
}

void TestPalmMeasure::proposals_data()
{
    QTest::addColumn<testhand::Shape>("shape");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("option"); // -1: nothing proposed

    const testhand::Shape avg; // see testhand.h: palm 1.2 × its width
    auto with = [&](auto change) {
        testhand::Shape s = avg;
        change(s);
        return s;
    };
    QTest::newRow("1 square") << with([](auto &s) { s.palmWidth = 1.0; }) << 1 << 0;
    QTest::newRow("1 oblong") << with([](auto &s) { s.palmWidth = 0.8; }) << 1 << 1;
    QTest::newRow("1 on the cut") << with([](auto &s) { s.palmWidth = 1 / 1.15; }) << 1 << -1;
    QTest::newRow("1 in the band") << with([](auto &s) { s.palmWidth = 1 / 1.18; }) << 1 << -1;
    QTest::newRow("1 just past the band")
        << with([](auto &s) { s.palmWidth = 1 / 1.195; }) << 1 << 1;
    QTest::newRow("2 long") << with([](auto &s) { s.middle = 0.85; }) << 2 << 0;
    QTest::newRow("2 short") << with([](auto &s) { s.middle = 0.65; }) << 2 << 1;
    QTest::newRow("2 about three quarters") << with([](auto &s) { s.middle = 0.77; }) << 2 << -1;
    QTest::newRow("3 high set wins over length")
        << with([](auto &s) { s.indexRaise = 0.08, s.index = 0.6; }) << 3 << 0;
    QTest::newRow("3 maybe high set: nothing")
        << with([](auto &s) { s.indexRaise = 0.045, s.index = 0.6; }) << 3 << -1;
    QTest::newRow("3 short") << with([](auto &s) { s.index = 0.62; }) << 3 << 1;
    QTest::newRow("3 large") << with([](auto &s) { s.index = 0.8; }) << 3 << 2;
    QTest::newRow("3 equal: no such option") << with([](auto &s) { s.index = 0.72; }) << 3 << -1;
    QTest::newRow("4 near the middle") << with([](auto &s) { s.ring = 0.76; }) << 4 << 1;
    QTest::newRow("4 longer than index") << with([](auto &s) { s.index = 0.62; }) << 4 << 0;
    QTest::newRow("4 same as index") << with([](auto &s) { s.index = 0.72; }) << 4 << 2;
    QTest::newRow("4 short Apollo") << with([](auto &s) { s.index = 0.8; }) << 4 << 3;
    QTest::newRow("4 between same and longer")
        << with([](auto &s) { s.index = 0.72 / 1.05; }) << 4 << -1;
    QTest::newRow("6 low set") << with([](auto &s) { s.littleDrop = 0.2; }) << 6 << 1;
    QTest::newRow("6 reaches the joint")
        << with([](auto &s) { s.little = 0.1 + 0.72 * 0.72; }) << 6 << 3;
    QTest::newRow("6 long") << with([](auto &s) { s.little = 0.75; }) << 6 << 0;
    QTest::newRow("6 short of the joint: no such option")
        << with([](auto &s) { s.little = 0.4; }) << 6 << -1;
    QTest::newRow("6 maybe low set: nothing")
        << with([](auto &s) { s.littleDrop = 0.16, s.little = 0.75; }) << 6 << -1;
    QTest::newRow("9 long middle finger") << with([](auto &s) { s.middle = 0.85; }) << 9 << 0;
    QTest::newRow("9 short middle finger") << with([](auto &s) { s.middle = 0.65; }) << 9 << 1;
    QTest::newRow("5 nothing a photo shows") << avg << 5 << -1;
    QTest::newRow("13 nothing a photo shows") << avg << 13 << -1;
}

void TestPalmMeasure::proposals()
{
    QFETCH(testhand::Shape, shape);
    QFETCH(int, page);
    QFETCH(int, option);
    // Turned and scaled, the hand proposes the same.
    for (double turn : {0.0, 63.0, 180.0}) {
        shape.turn = turn;
        const auto proposal = reading::propose(testhand::points(shape), page);
        QCOMPARE(proposal ? proposal->option : -1, option);
        if (proposal)
            QCOMPARE(proposal->page, page);
    }
    const auto all = reading::proposals(testhand::points(shape));
    const auto it = std::find_if(all.begin(), all.end(), [&](auto &p) { return p.page == page; });
    QCOMPARE(it == all.end() ? -1 : it->option, option);
}

void TestPalmMeasure::missingOrDegeneratePointsProposeNothing()
{
    auto points = testhand::points({});
    QVERIFY(reading::propose(points, 1));
    points.clear(PalmPoint::PalmSideLittle);
    QVERIFY(!reading::propose(points, 1));
    QVERIFY(reading::propose(points, 2)); // the other pages need other points
    points.clear(PalmPoint::Wrist);
    QVERIFY(reading::proposals(points).isEmpty());
    QCOMPARE(points.nextMissing(), PalmPoint::Wrist);

    // Every point on one spot: no length to divide by.
    reading::PalmPoints same;
    for (int i = 0; i < reading::kPalmPointCount; ++i)
        same.set(PalmPoint(i), {10, 10});
    QVERIFY(same.complete());
    QVERIFY(reading::proposals(same).isEmpty());
    // Fingers of no length beside a real palm.
    auto flat = testhand::points({});
    flat.set(PalmPoint::RingTip, *flat.at(PalmPoint::RingBase));
    QVERIFY(!reading::measure(flat, Measure::IndexToRing));
    QVERIFY(!reading::propose(flat, 4));
}

void TestPalmMeasure::aClicksErrorStaysWithinTheBand_data()
{
    QTest::addColumn<testhand::Shape>("shape");
    QTest::newRow("average hand") << testhand::Shape{};
    testhand::Shape wide;
    wide.palmWidth = 1.0, wide.middle = 0.7, wide.index = 0.75, wide.little = 0.5;
    QTest::newRow("wide hand, short fingers") << wide;
    testhand::Shape slender;
    slender.palmWidth = 0.7, slender.middle = 0.9, slender.ring = 0.84, slender.index = 0.78;
    QTest::newRow("slender hand, long fingers") << slender;
}

// The "about equal" band of each row is at least what one click off by 1 % of the palm's
// length (4 pixels on a palm of 400) does to its measure.
void TestPalmMeasure::aClicksErrorStaysWithinTheBand()
{
    QFETCH(testhand::Shape, shape);
    const auto points = testhand::points(shape);
    const double slip = 0.01 * shape.palmPixels;
    for (const auto &rule : reading::proposalRules()) {
        const double exact = *reading::measure(points, rule.measure);
        double worst = 0;
        for (int i = 0; i < reading::kPalmPointCount; ++i) {
            for (int d = 0; d < 8; ++d) {
                auto moved = points;
                const double a = d * std::numbers::pi / 4;
                moved.set(PalmPoint(i),
                          *points.at(PalmPoint(i)) + slip * QPointF(std::cos(a), std::sin(a)));
                worst = std::max(worst, std::abs(*reading::measure(moved, rule.measure) - exact));
            }
        }
        for (const auto &cut : rule.cuts)
            QVERIFY2(
                worst <= cut.band,
                qPrintable(u"page %1: a click moves it %2, band %3"_s.arg(rule.page).arg(worst).arg(
                    cut.band)));
    }
}

void TestPalmMeasure::everyRowIsWellFormed()
{
    for (const auto &rule : reading::proposalRules()) {
        QCOMPARE(rule.zones.size(), rule.cuts.size() + 1);
        for (std::size_t i = 1; i < rule.cuts.size(); ++i) // cuts rise and their bands part
            QVERIFY(rule.cuts[i - 1].value + rule.cuts[i - 1].band <
                    rule.cuts[i].value - rule.cuts[i].band);
        QVERIFY(std::strlen(rule.source) > 20);
        // Every option a row names is one of its own page's.
        for (QStringView zone : rule.zones) {
            if (zone == reading::kNextRule || zone == reading::kNoOption)
                continue;
            const auto option = content::findOption(zone);
            QVERIFY2(option && option->page == rule.page, qPrintable(zone.toString()));
        }
    }
}

void TestPalmMeasure::proposalSaysWhatWasMeasured()
{
    testhand::Shape s;
    s.index = 0.72 / 1.2;
    const auto p = reading::propose(testhand::points(s), 4);
    QVERIFY(p);
    QCOMPARE(p->text(), u"Proposed from your photo: ring finger 1.20 × index finger"_s);
    QLocale::setDefault(QLocale(QLocale::German));
    QCOMPARE(reading::describe(Measure::RingToIndex, 1.2), u"ring finger 1,20 × index finger"_s);
    QCOMPARE(reading::describe(Measure::IndexBaseAboveRingBase, -0.03),
             u"index finger's base 0,03 × palm length below the ring finger's"_s);
    QLocale::setDefault(QLocale::c());
}

// The engine finds the options it proposes by their names: the catalogue's rows shuffled, it
// proposes the very same options, and a name is its option wherever its row stands.
void TestPalmMeasure::optionsFoundByNameWhateverTheRowsOrder()
{
    std::vector<content::Element> rows(content::catalogue().begin(), content::catalogue().end());
    std::mt19937 shuffle(7);
    std::shuffle(rows.begin(), rows.end(), shuffle);
    QCOMPARE(content::findOption(u"opt3(1)", rows), (content::OptionRef{3, 1}));
    QCOMPARE(content::findOption(u"opt4(3)", rows), (content::OptionRef{4, 3}));
    QCOMPARE(content::findPage(u"opt6", rows), 6);
    QVERIFY(!content::findOption(u"opt3(9)", rows));
    const auto caption = [](const std::vector<content::Element> &in, int page, int index) {
        for (const content::Element &e : in)
            if (e.kind == content::Kind::Option && e.page == page && e.index == index)
                return QString::fromUtf8(e.text.data(), e.text.size());
        return QString();
    };
    std::vector<content::Element> inOrder(content::catalogue().begin(), content::catalogue().end());
    for (const testhand::Shape &shape : {testhand::Shape{}, [] {
                                             testhand::Shape s;
                                             s.palmWidth = 1.0, s.middle = 0.66, s.index = 0.6;
                                             s.ring = 0.7, s.littleDrop = 0.2;
                                             return s;
                                         }()}) {
        const auto points = testhand::points(shape);
        const auto expected = reading::proposals(points);
        QVERIFY(!expected.isEmpty());
        const auto shuffled = reading::proposals(points, rows);
        QCOMPARE(shuffled.size(), expected.size());
        for (qsizetype i = 0; i < expected.size(); ++i) {
            QCOMPARE(shuffled[i].page, expected[i].page);
            // The same answer, however the rows stand.
            QCOMPARE(caption(rows, shuffled[i].page, shuffled[i].option),
                     caption(inOrder, expected[i].page, expected[i].option));
        }
    }
}

QTEST_GUILESS_MAIN(TestPalmMeasure)
#include "tst_palmmeasure.moc"
