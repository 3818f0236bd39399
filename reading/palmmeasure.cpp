#include "reading/palmmeasure.h"

#include <QCoreApplication>
#include <QLineF>
#include <QLocale>
#include <array>
#include <cmath>

namespace reading
{

namespace
{

using P = PalmPoint;

double length(QPointF a, QPointF b)
{
    return QLineF(a, b).length();
}

// Below this many pixels a length is a slip of the mouse, not a hand.
constexpr double kShortest = 1.0;

struct Hand {
    QPointF p[kPalmPointCount];
    QPointF at(P point) const { return p[int(point)]; }
    double palmLength() const { return length(at(P::Wrist), at(P::MiddleBase)); }
    double finger(P tip, P base) const { return length(at(tip), at(base)); }
    // From `from` to `to` along the hand, wrist to fingers, in palm lengths.
    double along(P from, P to) const
    {
        const QPointF axis = at(P::MiddleBase) - at(P::Wrist);
        const QPointF d = at(to) - at(from);
        return QPointF::dotProduct(d, axis) / QPointF::dotProduct(axis, axis);
    }
};

std::optional<double> ratio(double a, double b)
{
    if (a < kShortest || b < kShortest)
        return std::nullopt;
    return a / b;
}

// Each row: the cut and the band of error a careful user's phone photo brings to the measure
// (docs/palm-photo.md works both out), and the measure among adult men and women. Lengths run
// from the base crease on the palm side; the palm from the wrist crease to the middle finger's
// base crease; its width across the knuckles, as the surveys measure hand breadth.
// Palm length 1.32 × width: the middle of men's and women's means; the band holds a 15° tilt
// (3.4 %), the wrist point 5 mm off (4.7 %) and the middle finger's base 2 mm off (1.9 %).
constexpr std::array<Cut, 1> kShape = {{{1.32, 0.08}}};
constexpr std::array<QStringView, 2> kShapeZones = {u"opt1(0)", u"opt1(1)"}; // square, oblong
// Middle finger 0.71 × palm: the adults' middle; the band holds a finger bent 20° (6 %), the
// wrist 5 mm off (4.7 %) and the base crease 2 mm off (4.5 %: it lengthens one, shortens the
// other).
constexpr std::array<Cut, 1> kFingers = {{{0.71, 0.065}}};
constexpr std::array<QStringView, 2> kFingerZones = {u"opt2(1)", u"opt2(0)"}; // short, long
constexpr std::array<QStringView, 2> kMiddleZones = {u"opt9(1)", u"opt9(0)"}; // short, long
// Two base creases each 2 mm off along the hand: 2.8 mm, 0.03 of a palm.
constexpr std::array<Cut, 1> kIndexHigh = {{{0.04, 0.03}}};
constexpr std::array<QStringView, 2> kIndexHighZones = {kNextRule, u"opt3(0)"}; // high set
// Index 0.963 × ring: the adults' middle; the band holds two fingers bent unlike by half of
// 20°'s 6 % (3 %) and each base crease 2 mm off (2.9 % and 2.8 %).
constexpr std::array<Cut, 1> kIndexLength = {{{0.963, 0.05}}};
constexpr std::array<QStringView, 2> kIndexLengthZones = {u"opt3(1)", u"opt3(2)"}; // short, large
// "Nearly as long as the middle finger": within a twentieth of it; band as for index ÷ ring.
constexpr std::array<Cut, 1> kRingNearMiddle = {{{0.95, 0.05}}};
constexpr std::array<QStringView, 2> kRingNearMiddleZones = {kNextRule, u"opt4(1)"};
// "Longer than the index finger", or shorter: the words cut at 1; within the band the two are
// nearly the same size as far as a photo can tell.
constexpr std::array<Cut, 1> kRingIndex = {{{1.0, 0.055}}};
constexpr std::array<QStringView, 2> kRingIndexZones = {u"opt4(3)", u"opt4(0)"}; // short, longer
constexpr std::array<Cut, 1> kLittleLow = {{{0.13, 0.03}}};
constexpr std::array<QStringView, 2> kLittleLowZones = {kNextRule, u"opt6(1)"}; // low set
// "Reaches the last joint": the tip at or past the ring finger's top joint; long, well past it.
// The band holds the two fingers bent unlike by 3 % (1.7 mm) and the joint 2 mm off: 0.025 of a
// palm.
constexpr std::array<Cut, 2> kLittleReach = {{{0.0, 0.025}, {0.06, 0.025}}};
// Short of the joint (no answer says it), reaches the last joint, long.
constexpr std::array<QStringView, 3> kLittleReachZones = {kNoOption, u"opt6(3)", u"opt6(0)"};

// Palm length = hand length - middle finger: Ibeachu et al. 2011 (hand length and breadth)
// with Rahule et al. (middle finger); SD 5.5 %: the hand index's 5.1 % widened for the finger.
constexpr Spread kPalmShapeMen = {1.294, 0.071}, kPalmShapeWomen = {1.342, 0.074};
// Rahule et al.'s middle finger over that palm; SD estimated from the finger's share of the hand.
constexpr Spread kMiddleMen = {0.714, 0.04}, kMiddleWomen = {0.707, 0.04};
// Right hand 2D:4D of 1,011 Granada adults; SD from 80 % of men within 0.918-1.001.
constexpr Spread kIndexRingMen = {0.957, 0.032}, kIndexRingWomen = {0.969, 0.032};
constexpr Spread kRingIndexMen = {1.045, 0.035}, kRingIndexWomen = {1.032, 0.034}; // reciprocal
// Chatzıoglou et al. 2024: ring 65.5, middle 70.7 mm; SD from the 1.4 mm spread of their tips.
constexpr Spread kRingMiddle = {0.926, 0.02};
// Chatzıoglou et al. 2024: the ring tip 25.6 ± 2.7 mm past the little one, ring 65.5 and little
// 53.3 mm long: the little base 13.4 mm lower; a palm of about 100 mm.
constexpr Spread kLittleDrop = {0.13, 0.027};
// The same tips, with the ring's top segment about a third of the finger (21.8 mm).
constexpr Spread kLittleReachSpread = {-0.038, 0.027};

const std::array<ProposalRule, 9> kRules = {{
    {1, Measure::PalmLengthToWidth, kShape, kShapeZones, kPalmShapeMen, kPalmShapeWomen,
     "Every adult palm is longer than wide, so the words (square: as long as wide) cut no real "
     "hands apart; the cut lies between men's and women's means, 1.29 and 1.34."},
    {2, Measure::MiddleToPalm, kFingers, kFingerZones, kMiddleMen, kMiddleWomen,
     "Long and short fix no length: the cut lies at the adults' middle, the middle finger "
     "0.71 of the palm's length."},
    {3,
     Measure::IndexBaseAboveRingBase,
     kIndexHigh,
     kIndexHighZones,
     {},
     {},
     "A high set index finger starts clearly above the ring finger's base; the two bases lie "
     "about level on most hands (no published spread)."},
    {3, Measure::IndexToRing, kIndexLength, kIndexLengthZones, kIndexRingMen, kIndexRingWomen,
     "Short and large fix no length: the cut lies at the adults' middle, the index finger "
     "0.963 of the ring finger (2D:4D)."},
    {4, Measure::RingToMiddle, kRingNearMiddle, kRingNearMiddleZones, kRingMiddle, kRingMiddle,
     "Nearly as long as the middle finger: within a twentieth of it, as the words say."},
    {4, Measure::RingToIndex, kRingIndex, kRingIndexZones, kRingIndexMen, kRingIndexWomen,
     "The words cut at equal length: a ring finger longer than the index finger, or shorter (a "
     "short Apollo finger); within the band they are nearly the same size."},
    {6, Measure::LittleBaseBelowRingBase, kLittleLow, kLittleLowZones, kLittleDrop, kLittleDrop,
     "Low set fixes no depth: the cut lies at the adults' middle, the little finger's base "
     "0.13 of the palm below the ring finger's."},
    {6, Measure::LittleTipAboveRingJoint, kLittleReach, kLittleReachZones, kLittleReachSpread,
     kLittleReachSpread,
     "The words cut at the joint: the tip reaches the ring finger's top joint when it ends at or "
     "past it, and is long when it ends well past it."},
    {9, Measure::MiddleToPalm, kFingers, kMiddleZones, kMiddleMen, kMiddleWomen,
     "As on page 2: the cut lies at the adults' middle, the middle finger 0.71 of the palm."},
}};

// Beyond this many standard deviations from the nearer sex's mean, and the photo's error
// besides, a value is no adult hand's.
constexpr double kPlausibleSds = 4;

} // namespace

std::optional<double> measure(const PalmPoints &points, Measure m)
{
    Hand h;
    for (int i = 0; i < kPalmPointCount; ++i) {
        // Every measure needs the hand's axis, and most need the palm's length.
        const auto p = points.at(PalmPoint(i));
        h.p[i] = p.value_or(QPointF());
    }
    auto need = [&](std::initializer_list<P> list) {
        for (P p : list)
            if (!points.has(p))
                return false;
        return true;
    };
    if (!need({P::Wrist, P::MiddleBase}) || h.palmLength() < kShortest)
        return std::nullopt;
    switch (m) {
    case Measure::PalmLengthToWidth:
        if (!need({P::PalmSideIndex, P::PalmSideLittle}))
            return std::nullopt;
        return ratio(h.palmLength(), length(h.at(P::PalmSideIndex), h.at(P::PalmSideLittle)));
    case Measure::MiddleToPalm:
        if (!need({P::MiddleTip}))
            return std::nullopt;
        return ratio(h.finger(P::MiddleTip, P::MiddleBase), h.palmLength());
    case Measure::IndexToRing:
    case Measure::RingToIndex: {
        if (!need({P::IndexTip, P::IndexBase, P::RingTip, P::RingBase}))
            return std::nullopt;
        const double index = h.finger(P::IndexTip, P::IndexBase);
        const double ring = h.finger(P::RingTip, P::RingBase);
        return m == Measure::IndexToRing ? ratio(index, ring) : ratio(ring, index);
    }
    case Measure::RingToMiddle:
        if (!need({P::RingTip, P::RingBase, P::MiddleTip}))
            return std::nullopt;
        return ratio(h.finger(P::RingTip, P::RingBase), h.finger(P::MiddleTip, P::MiddleBase));
    case Measure::IndexBaseAboveRingBase:
        if (!need({P::IndexBase, P::RingBase}))
            return std::nullopt;
        return h.along(P::RingBase, P::IndexBase);
    case Measure::LittleBaseBelowRingBase:
        if (!need({P::LittleBase, P::RingBase}))
            return std::nullopt;
        return h.along(P::LittleBase, P::RingBase);
    case Measure::LittleTipAboveRingJoint:
        if (!need({P::LittleTip, P::RingTopJoint}))
            return std::nullopt;
        return h.along(P::RingTopJoint, P::LittleTip);
    }
    return std::nullopt;
}

QString describe(Measure m, double value)
{
    const QString n = QLocale().toString(std::abs(value), 'f', 2);
    switch (m) {
    case Measure::PalmLengthToWidth:
        return QCoreApplication::translate("PalmMeasure", "palm length %1 × palm width").arg(n);
    case Measure::MiddleToPalm:
        return QCoreApplication::translate("PalmMeasure", "middle finger %1 × palm length").arg(n);
    case Measure::IndexToRing:
        return QCoreApplication::translate("PalmMeasure", "index finger %1 × ring finger").arg(n);
    case Measure::RingToIndex:
        return QCoreApplication::translate("PalmMeasure", "ring finger %1 × index finger").arg(n);
    case Measure::RingToMiddle:
        return QCoreApplication::translate("PalmMeasure", "ring finger %1 × middle finger").arg(n);
    case Measure::IndexBaseAboveRingBase:
        return (value >= 0 ? QCoreApplication::translate(
                                 "PalmMeasure",
                                 "index finger's base %1 × palm length above the ring finger's")
                           : QCoreApplication::translate(
                                 "PalmMeasure",
                                 "index finger's base %1 × palm length below the ring finger's"))
            .arg(n);
    case Measure::LittleBaseBelowRingBase:
        return (value >= 0 ? QCoreApplication::translate(
                                 "PalmMeasure",
                                 "little finger's base %1 × palm length below the ring finger's")
                           : QCoreApplication::translate(
                                 "PalmMeasure",
                                 "little finger's base %1 × palm length above the ring finger's"))
            .arg(n);
    case Measure::LittleTipAboveRingJoint:
        return (value >= 0
                    ? QCoreApplication::translate(
                          "PalmMeasure",
                          "little finger's tip %1 × palm length past the ring finger's top joint")
                    : QCoreApplication::translate(
                          "PalmMeasure",
                          "little finger's tip %1 × palm length short of the ring finger's top "
                          "joint"))
            .arg(n);
    }
    return {};
}

std::span<const ProposalRule> proposalRules()
{
    return kRules;
}

QString Proposal::text() const
{
    return QCoreApplication::translate("PalmMeasure", "Proposed from your photo: %1")
        .arg(describe(measure, value));
}

QString Finding::text() const
{
    const QString measured = describe(measure, value);
    switch (verdict) {
    case Verdict::Proposed:
        return proposal().text();
    case Verdict::CannotDecide:
        //: %1: what was measured, "palm length 1.31 × palm width"; %2: the cut, "1.32".
        return QCoreApplication::translate("PalmMeasure",
                                           "From your photo: %1, too close to %2 for a photo to "
                                           "decide. Compare your hand with the pictures.")
            .arg(measured, QLocale().toString(std::abs(cut), 'f', 2));
    case Verdict::NoSuchAnswer:
        //: %1: what was measured, "little finger's tip 0.05 × palm length short of …".
        return QCoreApplication::translate("PalmMeasure",
                                           "From your photo: %1. No answer on this page says "
                                           "that: choose the one nearest your hand.")
            .arg(measured);
    case Verdict::Implausible:
        return suspect ? implausibleText(*suspect) : QString();
    }
    return {};
}

std::optional<Finding> assess(const PalmPoints &points, int page,
                              std::span<const content::Element> rows)
{
    // A row that cannot decide whether its own answer applies lets the next row's clear answer
    // stand, which is true of the hand either way; otherwise the latest doubt is the page's, the
    // row that would have answered.
    std::optional<Finding> doubt;
    for (const ProposalRule &rule : kRules) {
        if (rule.page != page)
            continue;
        const auto value = measure(points, rule.measure);
        if (!value)
            return std::nullopt;
        if (const auto wrong = implausiblePoint(points)) {
            Finding f;
            f.page = page, f.verdict = Verdict::Implausible, f.measure = rule.measure;
            f.value = *value, f.suspect = wrong;
            return f;
        }
        Finding f;
        f.page = page, f.verdict = Verdict::Proposed, f.measure = rule.measure, f.value = *value;
        // The zone the value falls in; the cut whose band holds it, else the nearest.
        std::size_t zone = 0, held = rule.cuts.size(), nearest = 0;
        for (std::size_t i = 0; i < rule.cuts.size(); ++i) {
            const Cut &cut = rule.cuts[i];
            if (*value > cut.value)
                ++zone;
            if (held == rule.cuts.size() && std::abs(*value - cut.value) <= cut.band)
                held = i;
            if (std::abs(*value - cut.value) < std::abs(*value - rule.cuts[nearest].value))
                nearest = i;
        }
        const std::size_t at = held < rule.cuts.size() ? held : nearest;
        f.cut = rule.cuts[at].value;
        f.band = rule.cuts[at].band;
        if (held < rule.cuts.size()) {
            f.verdict = Verdict::CannotDecide;
            // A row whose own answer lies on one side of the cut lets the next row decide.
            if (rule.zones[at] != kNextRule && rule.zones[at + 1] != kNextRule)
                return f;
            doubt = f;
            continue;
        }
        const QStringView option = rule.zones[zone];
        if (option == kNextRule)
            continue;
        const auto found = content::findOption(option, rows);
        if (!found || found->page != page) {
            f.verdict = Verdict::NoSuchAnswer;
            return doubt ? doubt : f;
        }
        f.option = found->index;
        return f;
    }
    return doubt;
}

QList<Finding> findings(const PalmPoints &points, std::span<const content::Element> rows)
{
    QList<Finding> list;
    for (int page = content::kFirstQuestionPage; page <= content::kLastQuestionPage; ++page)
        if (auto f = assess(points, page, rows))
            list << *f;
    return list;
}

std::optional<Proposal> propose(const PalmPoints &points, int page,
                                std::span<const content::Element> rows)
{
    const auto f = assess(points, page, rows);
    if (!f || f->verdict != Verdict::Proposed)
        return std::nullopt;
    return f->proposal();
}

QList<Proposal> proposals(const PalmPoints &points, std::span<const content::Element> rows)
{
    QList<Proposal> list;
    for (const Finding &f : findings(points, rows))
        if (f.verdict == Verdict::Proposed)
            list << f.proposal();
    return list;
}

std::optional<PalmPoint> implausiblePoint(const PalmPoints &points)
{
    if (!points.has(P::Wrist) || !points.has(P::MiddleBase))
        return std::nullopt;
    Hand h;
    for (int i = 0; i < kPalmPointCount; ++i)
        h.p[i] = points.at(PalmPoint(i)).value_or(QPointF());
    const double palm = h.palmLength();
    if (palm < kShortest)
        return P::MiddleBase; // on the wrist: the palm has no length
    const QPointF axis = (h.at(P::MiddleBase) - h.at(P::Wrist)) / palm;
    // Across the hand, in palm lengths, from the hand's axis; its sign depends on the hand and
    // the photo, so `outward` turns it positive on the little finger's side.
    auto across = [&](P p) {
        const QPointF d = h.at(p) - h.at(P::MiddleBase);
        return (d.x() * axis.y() - d.y() * axis.x()) / palm;
    };
    const double side = points.has(P::LittleBase)  ? across(P::LittleBase)
                        : points.has(P::RingBase)  ? across(P::RingBase)
                        : points.has(P::IndexBase) ? -across(P::IndexBase)
                                                   : 0;
    auto outward = [&](P p) { return side < 0 ? -across(p) : across(p); };

    // Each base about level with the middle finger's and beside it on its own side: the index
    // finger's towards the thumb, the others away.
    for (P base : {P::IndexBase, P::RingBase, P::LittleBase}) {
        if (!points.has(base))
            continue;
        const double out = outward(base) * (base == P::IndexBase ? -1 : 1);
        if (std::abs(h.along(P::MiddleBase, base)) > 0.4 || out < 0.02 || out > 0.8)
            return base;
    }
    // Each finger points away from the palm, and no finger crosses its neighbour.
    const std::array<std::pair<P, P>, 4> fingers = {{{P::IndexBase, P::IndexTip},
                                                     {P::MiddleBase, P::MiddleTip},
                                                     {P::RingBase, P::RingTip},
                                                     {P::LittleBase, P::LittleTip}}};
    for (std::size_t i = 0; i < fingers.size(); ++i) {
        const auto [base, tip] = fingers[i];
        if (!points.has(base) || !points.has(tip))
            continue;
        if (h.along(base, tip) < 0.25)
            return tip;
        if (i == 0)
            continue;
        const auto [prevBase, prevTip] = fingers[i - 1];
        if (points.has(prevBase) && points.has(prevTip) &&
            QLineF(h.at(base), h.at(tip)).intersects(QLineF(h.at(prevBase), h.at(prevTip))) ==
                QLineF::BoundedIntersection)
            return tip;
    }
    // The ring finger's top joint on the finger, between a half and nine tenths up it.
    if (points.has(P::RingTopJoint) && points.has(P::RingBase) && points.has(P::RingTip)) {
        const double ring = h.along(P::RingBase, P::RingTip);
        const double up = h.along(P::RingBase, P::RingTopJoint) / ring;
        const double off =
            std::abs(across(P::RingTopJoint) - (across(P::RingBase) + across(P::RingTip)) / 2);
        if (up < 0.45 || up > 0.9 || off > 0.25 * ring)
            return P::RingTopJoint;
    }
    // The palm's edges: one on each side of the hand's axis, level with the knuckles.
    for (P edge : {P::PalmSideIndex, P::PalmSideLittle}) {
        if (!points.has(edge) || side == 0) // no base tells the little finger's side
            continue;
        const double out = outward(edge) * (edge == P::PalmSideIndex ? -1 : 1);
        if (out < 0.1 || std::abs(h.along(P::MiddleBase, edge)) > 0.5)
            return edge;
    }

    // The ratios the surveys publish: far beyond every adult's, some point is off.
    auto beyond = [&](Measure m) -> std::optional<double> { // in SDs past the limit's side
        const auto value = measure(points, m);
        if (!value)
            return std::nullopt;
        for (const ProposalRule &rule : kRules) {
            if (rule.measure != m)
                continue;
            const double band = rule.cuts.front().band;
            const double low = std::min(rule.men.mean - kPlausibleSds * rule.men.sd,
                                        rule.women.mean - kPlausibleSds * rule.women.sd);
            const double high = std::max(rule.men.mean + kPlausibleSds * rule.men.sd,
                                         rule.women.mean + kPlausibleSds * rule.women.sd);
            if (*value < low - band)
                return *value - (low - band);
            if (*value > high + band)
                return *value - (high + band);
            return std::nullopt;
        }
        return std::nullopt;
    };
    // A finger's length over the palm, against the adults' typical one: the finger farthest
    // from it is the likelier slip.
    auto fingerOff = [&](P base, P tip, double typical) {
        return std::abs(std::log(h.finger(tip, base) / palm / typical));
    };
    const double typicalMiddle = (kMiddleMen.mean + kMiddleWomen.mean) / 2;
    const double typicalRing = typicalMiddle * kRingMiddle.mean;
    const double typicalIndex = typicalRing * (kIndexRingMen.mean + kIndexRingWomen.mean) / 2;
    if (beyond(Measure::MiddleToPalm))
        return beyond(Measure::PalmLengthToWidth) ? P::Wrist : P::MiddleTip;
    if (const auto off = beyond(Measure::PalmLengthToWidth)) {
        // Too long for its width: an edge too near the axis; too wide: one too far out.
        const bool nearer =
            std::abs(across(P::PalmSideIndex)) < std::abs(across(P::PalmSideLittle));
        return (*off > 0) == nearer ? P::PalmSideIndex : P::PalmSideLittle;
    }
    if (beyond(Measure::IndexToRing))
        return fingerOff(P::IndexBase, P::IndexTip, typicalIndex) >=
                       fingerOff(P::RingBase, P::RingTip, typicalRing)
                   ? P::IndexTip
                   : P::RingTip;
    if (beyond(Measure::RingToMiddle))
        return fingerOff(P::RingBase, P::RingTip, typicalRing) >=
                       fingerOff(P::MiddleBase, P::MiddleTip, typicalMiddle)
                   ? P::RingTip
                   : P::MiddleTip;
    return std::nullopt;
}

QString implausibleText(PalmPoint point)
{
    //: %1: the point's number, 1 to 12; %2: its name, "Tip of the ring finger".
    return QCoreApplication::translate("PalmMeasure",
                                       "Point %1 (%2) looks wrong: no hand has it there. Move it, "
                                       "and the photo will measure your hand again.")
        .arg(int(point) + 1)
        .arg(palmPointName(point));
}

QStringList measuredLines(const PalmPoints &points)
{
    QStringList lines;
    for (const ProposalRule &rule : kRules) {
        if (const auto value = measure(points, rule.measure)) {
            const QString line = describe(rule.measure, *value);
            if (!lines.contains(line))
                lines << line;
        }
    }
    return lines;
}

} // namespace reading
