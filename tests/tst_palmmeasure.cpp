#include "reading/palmmeasure.h"
#include "testhand.h"

#include <QFile>
#include <QLocale>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <random>
#include <vector>

using namespace Qt::StringLiterals;
using reading::Measure;
using reading::PalmPoint;

Q_DECLARE_METATYPE(testhand::Shape)
Q_DECLARE_METATYPE(reading::PalmPoints)

// From points marked on a hand of known proportions to the answers they propose.
class TestPalmMeasure : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void measuresOfAKnownHand_data();
    void measuresOfAKnownHand();
    void adultHands_data();
    void adultHands();
    void bandEdges_data();
    void bandEdges();
    void implausibleHands_data();
    void implausibleHands();
    void noAnswerGoesToMoreThanThreeAdultsInFour();
    void docsTableAgreesWithTheRules();
    void missingOrDegeneratePointsProposeNothing();
    void aClicksErrorStaysWithinTheBand_data();
    void aClicksErrorStaysWithinTheBand();
    void everyRowIsWellFormed();
    void proposalSaysWhatWasMeasured();
    void findingSaysWhatThePhotoSaid();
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

namespace
{

// The hand of an adult of one sex at the table's own means, one measure moved by `sds` standard
// deviations: each measure as the rules publish it.
enum class Sex { Men, Women };

const reading::ProposalRule &ruleFor(Measure m)
{
    for (const auto &rule : reading::proposalRules())
        if (rule.measure == m)
            return rule;
    qFatal("no rule measures it");
}

double at(Measure m, Sex sex, double sds = 0)
{
    const auto &rule = ruleFor(m);
    const reading::Spread &s = sex == Sex::Men ? rule.men : rule.women;
    return s.mean + sds * s.sd;
}

testhand::Shape adult(Sex sex, std::optional<Measure> moved = {}, double sds = 0)
{
    auto value = [&](Measure m) { return at(m, sex, moved == m ? sds : 0); };
    testhand::Shape s;
    s.palmWidth = 1 / value(Measure::PalmLengthToWidth);
    s.middle = value(Measure::MiddleToPalm);
    s.ring = s.middle * value(Measure::RingToMiddle);
    s.index = s.ring * value(Measure::IndexToRing);
    s.littleDrop = value(Measure::LittleBaseBelowRingBase);
    s.little = value(Measure::LittleTipAboveRingJoint) + s.littleDrop + s.ring * s.ringJoint;
    return s;
}

// "opt1(0)": that option proposed; "?": cannot decide; "-": no answer on the page says it;
// "!": a point looks wrong.
QString verdictOf(const std::optional<reading::Finding> &f)
{
    if (!f)
        return u"nothing"_s;
    switch (f->verdict) {
    case reading::Verdict::Proposed:
        return u"opt%1(%2)"_s.arg(f->page).arg(f->option);
    case reading::Verdict::CannotDecide:
        return u"?"_s;
    case reading::Verdict::NoSuchAnswer:
        return u"-"_s;
    case reading::Verdict::Implausible:
        return u"!"_s;
    }
    return {};
}

} // namespace

void TestPalmMeasure::adultHands_data()
{
    QTest::addColumn<testhand::Shape>("shape");
    QTest::addColumn<QString>("expected"); // page:verdict, for the pages the measure decides

    QTest::newRow("men at the means") << adult(Sex::Men) << u"1:? 2:? 3:? 4:? 6:? 9:?"_s;
    QTest::newRow("women at the means") << adult(Sex::Women) << u"1:? 2:? 3:? 4:? 6:? 9:?"_s;
    struct Row {
        const char *name;
        Sex sex;
        Measure measure;
        double sds;
        const char *expected;
    };
    using M = Measure;
    const Sex m = Sex::Men, w = Sex::Women;
    const Row rows[] = {
        {"men, palm -2 SD", m, M::PalmLengthToWidth, -2, "1:opt1(0)"},
        {"men, palm -1 SD", m, M::PalmLengthToWidth, -1, "1:opt1(0)"},
        {"men, palm +1 SD", m, M::PalmLengthToWidth, 1, "1:?"},
        {"men, palm +2 SD", m, M::PalmLengthToWidth, 2, "1:opt1(1)"},
        {"women, palm -2 SD", w, M::PalmLengthToWidth, -2, "1:opt1(0)"},
        {"women, palm -1 SD", w, M::PalmLengthToWidth, -1, "1:?"},
        {"women, palm +1 SD", w, M::PalmLengthToWidth, 1, "1:opt1(1)"},
        {"women, palm +2 SD", w, M::PalmLengthToWidth, 2, "1:opt1(1)"},
        {"men, middle -2 SD", m, M::MiddleToPalm, -2, "2:opt2(1) 9:opt9(1)"},
        {"men, middle -1 SD", m, M::MiddleToPalm, -1, "2:? 9:?"},
        {"men, middle +1 SD", m, M::MiddleToPalm, 1, "2:? 9:?"},
        {"men, middle +2 SD", m, M::MiddleToPalm, 2, "2:opt2(0) 9:opt9(0)"},
        {"women, middle -2 SD", w, M::MiddleToPalm, -2, "2:opt2(1) 9:opt9(1)"},
        {"women, middle -1 SD", w, M::MiddleToPalm, -1, "2:? 9:?"},
        {"women, middle +1 SD", w, M::MiddleToPalm, 1, "2:? 9:?"},
        {"women, middle +2 SD", w, M::MiddleToPalm, 2, "2:opt2(0) 9:opt9(0)"},
        {"men, 2D:4D -2 SD", m, M::IndexToRing, -2, "3:opt3(1) 4:opt4(0)"},
        {"men, 2D:4D -1 SD", m, M::IndexToRing, -1, "3:? 4:opt4(0)"},
        {"men, 2D:4D +1 SD", m, M::IndexToRing, 1, "3:? 4:?"},
        {"men, 2D:4D +2 SD", m, M::IndexToRing, 2, "3:opt3(2) 4:?"},
        {"women, 2D:4D -2 SD", w, M::IndexToRing, -2, "3:opt3(1) 4:opt4(0)"},
        {"women, 2D:4D -1 SD", w, M::IndexToRing, -1, "3:? 4:opt4(0)"},
        {"women, 2D:4D +1 SD", w, M::IndexToRing, 1, "3:? 4:?"},
        {"women, 2D:4D +2 SD", w, M::IndexToRing, 2, "3:opt3(2) 4:?"},
        // The ring finger against the middle one: within the band at +-2 SD, so the ring
        // against the index decides, and at the means it cannot.
        {"men, ring/middle -2 SD", m, M::RingToMiddle, -2, "4:?"},
        {"men, ring/middle +2 SD", m, M::RingToMiddle, 2, "4:?"},
        {"women, ring/middle -1 SD", w, M::RingToMiddle, -1, "4:?"},
        {"women, ring/middle +1 SD", w, M::RingToMiddle, 1, "4:?"},
        // The little finger's base clear above the band: the tip decides, short of the joint.
        {"men, little base -2 SD", m, M::LittleBaseBelowRingBase, -2, "6:-"},
        {"men, little base -1 SD", m, M::LittleBaseBelowRingBase, -1, "6:?"},
        {"men, little base +1 SD", m, M::LittleBaseBelowRingBase, 1, "6:?"},
        {"men, little base +2 SD", m, M::LittleBaseBelowRingBase, 2, "6:opt6(1)"},
        // With the base inside its band, the tip short of the joint leaves the doubt standing.
        {"women, little tip -2 SD", w, M::LittleTipAboveRingJoint, -2, "6:?"},
        {"women, little tip +2 SD", w, M::LittleTipAboveRingJoint, 2, "6:?"},
    };
    for (const Row &r : rows)
        QTest::newRow(r.name) << adult(r.sex, r.measure, r.sds) << QString::fromUtf8(r.expected);
}

// A hand built from the published means and spreads gets, page by page, a proposal or that a
// photo cannot decide; turned and scaled, the same; and no such hand is taken for impossible.
void TestPalmMeasure::adultHands()
{
    QFETCH(testhand::Shape, shape);
    QFETCH(QString, expected);
    for (double turn : {0.0, 63.0, 180.0}) {
        shape.turn = turn;
        const auto points = testhand::points(shape);
        QVERIFY(!reading::implausiblePoint(points));
        QStringList got;
        for (const QString &item : expected.split(u' ')) {
            const int page = item.section(u':', 0, 0).toInt();
            got << u"%1:%2"_s.arg(page).arg(verdictOf(reading::assess(points, page)));
        }
        QCOMPARE(got.join(u' '), expected);
    }
}

void TestPalmMeasure::bandEdges_data()
{
    QTest::addColumn<testhand::Shape>("shape");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<double>("cut"); // the cut the finding is held against
    QTest::addColumn<double>("band");

    // Just inside and just outside each band, every other measure clear of its own.
    const double e = 0.002;
    auto with = [](auto change) {
        testhand::Shape s = adult(Sex::Men);
        s.littleDrop = 0.05; // clearly not low set: the tip decides page 6
        s.little = s.littleDrop + s.ring * s.ringJoint - 0.1;
        change(s);
        return s;
    };
    auto palm = [&](double v) { return with([v](auto &s) { s.palmWidth = 1 / v; }); };
    QTest::newRow("1 below the band") << palm(1.24 - e) << 1 << u"opt1(0)"_s << 1.32 << 0.08;
    QTest::newRow("1 at the band's foot") << palm(1.24 + e) << 1 << u"?"_s << 1.32 << 0.08;
    QTest::newRow("1 on the cut") << palm(1.32) << 1 << u"?"_s << 1.32 << 0.08;
    QTest::newRow("1 at the band's top") << palm(1.40 - e) << 1 << u"?"_s << 1.32 << 0.08;
    QTest::newRow("1 above the band") << palm(1.40 + e) << 1 << u"opt1(1)"_s << 1.32 << 0.08;
    auto middle = [&](double v) { return with([v](auto &s) { s.middle = v; }); };
    QTest::newRow("2 below") << middle(0.645 - e) << 2 << u"opt2(1)"_s << 0.71 << 0.065;
    QTest::newRow("2 inside") << middle(0.645 + e) << 2 << u"?"_s << 0.71 << 0.065;
    QTest::newRow("9 inside") << middle(0.775 - e) << 9 << u"?"_s << 0.71 << 0.065;
    QTest::newRow("9 above") << middle(0.775 + e) << 9 << u"opt9(0)"_s << 0.71 << 0.065;
    auto indexRing = [&](double v) { return with([v](auto &s) { s.index = s.ring * v; }); };
    QTest::newRow("3 below") << indexRing(0.913 - e) << 3 << u"opt3(1)"_s << 0.963 << 0.05;
    QTest::newRow("3 inside") << indexRing(0.913 + e) << 3 << u"?"_s << 0.963 << 0.05;
    QTest::newRow("3 above") << indexRing(1.013 + e) << 3 << u"opt3(2)"_s << 0.963 << 0.05;
    auto raised = [&](double v) { return with([v](auto &s) { s.indexRaise = v; }); };
    QTest::newRow("3 high set") << raised(0.07 + e) << 3 << u"opt3(0)"_s << 0.04 << 0.03;
    // Maybe high set: the index finger's length decides, being true either way; where it
    // cannot either, the page's doubt is about that length.
    QTest::newRow("3 maybe high set, short index")
        << with([](auto &s) { s.indexRaise = 0.05, s.index = s.ring * 0.88; }) << 3 << u"opt3(1)"_s
        << 0.963 << 0.05;
    QTest::newRow("3 maybe high set, index undecided")
        << raised(0.07 - e) << 3 << u"?"_s << 0.963 << 0.05;
    auto ringIndex = [&](double v) { return with([v](auto &s) { s.index = s.ring / v; }); };
    QTest::newRow("4 short Apollo") << ringIndex(0.945 - e) << 4 << u"opt4(3)"_s << 1.0 << 0.055;
    QTest::newRow("4 nearly the same") << ringIndex(0.945 + e) << 4 << u"?"_s << 1.0 << 0.055;
    QTest::newRow("4 still the same") << ringIndex(1.055 - e) << 4 << u"?"_s << 1.0 << 0.055;
    QTest::newRow("4 longer") << ringIndex(1.055 + e) << 4 << u"opt4(0)"_s << 1.0 << 0.055;
    auto ringMiddle = [&](double v) {
        return with([v](auto &s) { s.ring = s.middle * v, s.index = s.ring * 0.95; });
    };
    QTest::newRow("4 nearly as long as the middle")
        << ringMiddle(1.0 + e) << 4 << u"opt4(1)"_s << 0.95 << 0.05;
    QTest::newRow("4 maybe as long as the middle, ring longer than index")
        << with([](auto &s) { s.ring = s.middle * 0.97, s.index = s.ring / 1.1; }) << 4
        << u"opt4(0)"_s << 1.0 << 0.055;
    // Neither row decides: the page's doubt is the ring finger against the index finger.
    QTest::newRow("4 maybe as long as the middle, undecided")
        << ringMiddle(1.0 - e) << 4 << u"?"_s << 1.0 << 0.055;
    auto dropped = [&](double v) { return with([v](auto &s) { s.littleDrop = v; }); };
    QTest::newRow("6 low set") << dropped(0.16 + e) << 6 << u"opt6(1)"_s << 0.13 << 0.03;
    QTest::newRow("6 maybe low set") << dropped(0.16 - e) << 6 << u"?"_s << 0.13 << 0.03;
    auto reach = [&](double v) {
        return with([v](auto &s) { s.little = v + s.littleDrop + s.ring * s.ringJoint; });
    };
    QTest::newRow("6 short of the joint") << reach(-0.025 - e) << 6 << u"-"_s << 0.0 << 0.025;
    QTest::newRow("6 maybe at the joint") << reach(-0.025 + e) << 6 << u"?"_s << 0.0 << 0.025;
    QTest::newRow("6 reaches the joint") << reach(0.025 + e) << 6 << u"opt6(3)"_s << 0.0 << 0.025;
    QTest::newRow("6 reaches, maybe long") << reach(0.035 + e) << 6 << u"?"_s << 0.06 << 0.025;
    QTest::newRow("6 long") << reach(0.085 + e) << 6 << u"opt6(0)"_s << 0.06 << 0.025;
}

// Within a band the page cannot decide and says against which cut; past it, it proposes, and
// the proposal carries the cut and the photo's error it clears.
void TestPalmMeasure::bandEdges()
{
    QFETCH(testhand::Shape, shape);
    QFETCH(int, page);
    QFETCH(QString, expected);
    QFETCH(double, cut);
    QFETCH(double, band);
    const auto points = testhand::points(shape);
    const auto f = reading::assess(points, page);
    QCOMPARE(verdictOf(f), expected);
    QCOMPARE(f->cut, cut);
    QCOMPARE(f->band, band);
    QCOMPARE(f->value, *reading::measure(points, f->measure));
    if (expected == u"?")
        QVERIFY(std::abs(f->margin()) <= band);
    else
        QVERIFY(std::abs(f->margin()) > band);
    const auto p = reading::propose(points, page);
    QCOMPARE(p.has_value(), f->verdict == reading::Verdict::Proposed);
    if (p)
        QCOMPARE(*p, f->proposal());
}

void TestPalmMeasure::implausibleHands_data()
{
    QTest::addColumn<reading::PalmPoints>("points");
    QTest::addColumn<int>("suspect"); // the point named, as PalmPoint

    const auto good = testhand::points(testhand::decidedHand());
    auto moved = [&](PalmPoint p, QPointF to) {
        auto points = good;
        points.set(p, to);
        return points;
    };
    auto point = [&](PalmPoint p) { return *good.at(p); };
    reading::PalmPoints line;
    for (int i = 0; i < reading::kPalmPointCount; ++i)
        line.set(PalmPoint(i), {100.0 + 30 * i, 100.0 + 40 * i});
    QTest::newRow("twelve points in a line") << line << int(PalmPoint::IndexBase);
    // The middle finger's tip below its base: pointing into the palm.
    QTest::newRow("a finger into the palm")
        << moved(PalmPoint::MiddleTip, point(PalmPoint::MiddleBase) + QPointF(0, 80))
        << int(PalmPoint::MiddleTip);
    // The ring finger's tip put beyond the middle finger's: the two cross.
    QTest::newRow("fingers crossing")
        << moved(PalmPoint::RingTip, point(PalmPoint::IndexTip) + QPointF(-20, 0))
        << int(PalmPoint::RingTip);
    QTest::newRow("the ring finger's joint above its tip")
        << moved(PalmPoint::RingTopJoint, point(PalmPoint::RingTip) + QPointF(0, -30))
        << int(PalmPoint::RingTopJoint);
    QTest::newRow("a palm edge on the wrong side")
        << moved(PalmPoint::PalmSideIndex, point(PalmPoint::PalmSideLittle))
        << int(PalmPoint::PalmSideIndex);
    QTest::newRow("a base far below the others")
        << moved(PalmPoint::LittleBase, point(PalmPoint::LittleBase) + QPointF(0, 250))
        << int(PalmPoint::LittleBase);
    // Ratios beyond four standard deviations and the photo's error: the review's index finger
    // 1.20 times the ring finger, a middle finger as long as the palm, a palm three times as
    // long as wide, and the square hand with the ring finger beyond the middle one the walks
    // used to mark.
    testhand::Shape s = adult(Sex::Women);
    s.index = 1.2 * s.ring;
    QTest::newRow("index 1.20 x ring") << testhand::points(s) << int(PalmPoint::IndexTip);
    s = adult(Sex::Men);
    s.middle = 1.0;
    QTest::newRow("middle finger as long as the palm")
        << testhand::points(s) << int(PalmPoint::MiddleTip);
    s = adult(Sex::Women);
    s.palmWidth = 1 / 3.0;
    QTest::newRow("palm three times as long as wide")
        << testhand::points(s) << int(PalmPoint::PalmSideIndex);
    s = testhand::Shape{};
    s.palmWidth = 1.0, s.middle = 0.66, s.index = 0.6, s.ring = 0.7, s.littleDrop = 0.2;
    QTest::newRow("ring finger 1.06 x the middle one")
        << testhand::points(s) << int(PalmPoint::MiddleTip);
}

// Points no hand can have propose nothing on any page; each measured page names the point that
// looks wrong, and the panel's words name it too.
void TestPalmMeasure::implausibleHands()
{
    QFETCH(reading::PalmPoints, points);
    QFETCH(int, suspect);
    QCOMPARE(int(reading::implausiblePoint(points).value_or(PalmPoint(-1))), suspect);
    QVERIFY(reading::proposals(points).isEmpty());
    const auto all = reading::findings(points);
    QVERIFY(!all.isEmpty());
    for (const auto &f : all) {
        QCOMPARE(verdictOf(f), u"!"_s);
        QCOMPARE(int(*f.suspect), suspect);
    }
    const QString text = reading::implausibleText(PalmPoint(suspect));
    QVERIFY(text.contains(reading::palmPointName(PalmPoint(suspect))));
    QVERIFY(text.startsWith(u"Point %1 "_s.arg(suspect + 1)));
}

namespace
{
double normal(double x, const reading::Spread &s)
{
    return 0.5 * std::erfc(-(x - s.mean) / (s.sd * std::sqrt(2.0)));
}

// The share of adults of one spread in each zone of a row, with the bands between them: below
// the first band, within it, between it and the next, ..., above the last.
std::vector<double> shares(const reading::ProposalRule &rule, const reading::Spread &spread)
{
    std::vector<double> out;
    double below = 0;
    for (const auto &cut : rule.cuts) {
        const double lo = normal(cut.value - cut.band, spread);
        const double hi = normal(cut.value + cut.band, spread);
        out.push_back(lo - below);
        out.push_back(hi - lo);
        below = hi;
    }
    out.push_back(1 - below);
    return out;
}
} // namespace

// From the table's own distributions: no row proposes one answer to more than three adults in
// four, men or women.
void TestPalmMeasure::noAnswerGoesToMoreThanThreeAdultsInFour()
{
    int rows = 0;
    for (const auto &rule : reading::proposalRules()) {
        if (rule.men.sd <= 0)
            continue; // no published spread: docs/palm-photo.md says so
        ++rows;
        for (const auto &spread : {rule.men, rule.women}) {
            const auto share = shares(rule, spread);
            QCOMPARE(std::accumulate(share.begin(), share.end(), 0.0), 1.0);
            for (std::size_t zone = 0; zone < rule.zones.size(); ++zone) {
                const QStringView option = rule.zones[zone];
                if (option == reading::kNextRule || option == reading::kNoOption)
                    continue;
                QVERIFY2(share[2 * zone] <= 0.75,
                         qPrintable(u"page %1, %2: %3 of adults"_s.arg(rule.page)
                                        .arg(option.toString())
                                        .arg(share[2 * zone])));
            }
        }
    }
    QVERIFY(rows >= 6);
}

// docs/palm-photo.md's table of shares is the rules' own: each row with a published spread
// appears there as the table computes it (the failure prints the row to paste).
void TestPalmMeasure::docsTableAgreesWithTheRules()
{
    QFile file(QStringLiteral(CHIROVEL_DOCS_DIR "/palm-photo.md"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString docs = QString::fromUtf8(file.readAll());
    const auto name = [](Measure m) {
        switch (m) {
        case Measure::PalmLengthToWidth:
            return u"palm length ÷ width"_s;
        case Measure::MiddleToPalm:
            return u"middle finger ÷ palm length"_s;
        case Measure::IndexToRing:
            return u"index ÷ ring finger (2D:4D)"_s;
        case Measure::RingToIndex:
            return u"ring ÷ index finger"_s;
        case Measure::RingToMiddle:
            return u"ring ÷ middle finger"_s;
        case Measure::IndexBaseAboveRingBase:
            return u"index base above ring base"_s;
        case Measure::LittleBaseBelowRingBase:
            return u"little base below ring base"_s;
        case Measure::LittleTipAboveRingJoint:
            return u"little tip past the ring's top joint"_s;
        }
        return QString();
    };
    const auto number = [](double v) { return QString::number(v, 'g', 4).replace(u'-', u'−'); };
    QStringList missing;
    for (const auto &rule : reading::proposalRules()) {
        if (rule.men.sd <= 0)
            continue;
        QStringList cuts;
        for (const auto &cut : rule.cuts)
            cuts << u"%1 ± %2"_s.arg(number(cut.value), number(cut.band));
        auto percent = [&](const reading::Spread &spread) {
            QStringList cells;
            for (double share : shares(rule, spread))
                cells << QString::number(std::lround(100 * share));
            return cells.join(u" · "_s);
        };
        const QString row = u"| %1 | %2 | %3 ± %4 | %5 ± %6 | %7 | %8 | %9 |"_s.arg(
            QString::number(rule.page), name(rule.measure), number(rule.men.mean),
            number(rule.men.sd), number(rule.women.mean), number(rule.women.sd), cuts.join(u", "),
            percent(rule.men), percent(rule.women));
        if (!docs.contains(row))
            missing << row;
    }
    QVERIFY2(missing.isEmpty(),
             qPrintable(u"docs/palm-photo.md lacks the rows\n"_s + missing.join(u'\n')));
}

void TestPalmMeasure::missingOrDegeneratePointsProposeNothing()
{
    auto points = testhand::points(testhand::decidedHand());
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
    auto flat = testhand::points(testhand::decidedHand());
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
    s.middle = 0.82, s.ring = 0.72, s.index = 0.6;
    const auto p = reading::propose(testhand::points(s), 4);
    QVERIFY(p);
    QCOMPARE(p->text(), u"Proposed from your photo: ring finger 1.20 × index finger"_s);
    QCOMPARE(p->cut, 1.0);
    QCOMPARE(p->band, 0.055);
    QLocale::setDefault(QLocale(QLocale::German));
    QCOMPARE(reading::describe(Measure::RingToIndex, 1.2), u"ring finger 1,20 × index finger"_s);
    QCOMPARE(reading::describe(Measure::IndexBaseAboveRingBase, -0.03),
             u"index finger's base 0,03 × palm length below the ring finger's"_s);
    QLocale::setDefault(QLocale::c());
}

// Where the photo proposes nothing, the page's words give the value, the cut and what to do.
void TestPalmMeasure::findingSaysWhatThePhotoSaid()
{
    testhand::Shape s = adult(Sex::Women);
    s.palmWidth = 1 / 1.31;
    auto f = reading::assess(testhand::points(s), 1);
    QCOMPARE(f->verdict, reading::Verdict::CannotDecide);
    QCOMPARE(f->text(), u"From your photo: palm length 1.31 × palm width, too close to 1.32 for "
                        u"a photo to decide. Compare your hand with the pictures."_s);
    QLocale::setDefault(QLocale(QLocale::German));
    QVERIFY(f->text().contains(u"1,31 × palm width, too close to 1,32 "_s));
    QLocale::setDefault(QLocale::c());

    // The little finger clearly short of the ring finger's top joint, its base not low.
    s.littleDrop = 0.05;
    s.little = s.littleDrop + s.ring * s.ringJoint - 0.08;
    f = reading::assess(testhand::points(s), 6);
    QCOMPARE(f->verdict, reading::Verdict::NoSuchAnswer);
    QCOMPARE(f->text(), u"From your photo: little finger's tip 0.08 × palm length short of the "
                        u"ring finger's top joint. No answer on this page says that: choose the "
                        u"one nearest your hand."_s);

    s.middle = 1.0;
    f = reading::assess(testhand::points(s), 6);
    QCOMPARE(f->verdict, reading::Verdict::Implausible);
    QCOMPARE(f->text(), u"Point 2 (Tip of the middle finger) looks wrong: no hand has it there. "
                        u"Move it, and the photo will measure your hand again."_s);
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
    // Square palm, long fingers, short index finger, the little finger reaching the joint.
    testhand::Shape other;
    other.palmWidth = 1 / 1.2, other.middle = 0.8, other.ring = 0.7, other.index = 0.616;
    other.littleDrop = 0.05, other.little = 0.03 + 0.05 + 0.7 * other.ringJoint;
    for (const testhand::Shape &shape : {testhand::decidedHand(), other}) {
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
