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

// The palmist's rule first, then the number: lengths from the base crease on the palm side,
// palm length from the wrist crease to the middle finger's base crease, as the guide marks them.
constexpr std::array<Cut, 1> kShape = {{{1.15, 0.04}}};
constexpr std::array<QStringView, 2> kShapeZones = {u"opt1(0)", u"opt1(1)"}; // square, oblong
constexpr std::array<Cut, 1> kFingers = {{{0.75, 0.03}}};
constexpr std::array<QStringView, 2> kFingerZones = {u"opt2(1)", u"opt2(0)"}; // short, long
constexpr std::array<QStringView, 2> kMiddleZones = {u"opt9(1)", u"opt9(0)"}; // short, long
constexpr std::array<Cut, 1> kIndexHigh = {{{0.04, 0.02}}};
constexpr std::array<QStringView, 2> kIndexHighZones = {kNextRule, u"opt3(0)"}; // high set
// Two fingers differ when one is more than a twentieth longer or shorter than the other.
constexpr std::array<Cut, 2> kTwentiethApart = {{{0.95, 0.02}, {1.05, 0.02}}};
constexpr std::array<QStringView, 3> kIndexLengthZones = {u"opt3(1)", kNoOption,
                                                          u"opt3(2)"}; // short, large
constexpr std::array<Cut, 1> kRingNearMiddle = {{{0.95, 0.02}}};
constexpr std::array<QStringView, 2> kRingNearMiddleZones = {kNextRule, u"opt4(1)"};
// Short Apollo finger, nearly the same size, longer than the index finger.
constexpr std::array<QStringView, 3> kRingLengthZones = {u"opt4(3)", u"opt4(2)", u"opt4(0)"};
constexpr std::array<Cut, 1> kLittleLow = {{{0.15, 0.02}}};
constexpr std::array<QStringView, 2> kLittleLowZones = {kNextRule, u"opt6(1)"}; // low set
constexpr std::array<Cut, 2> kLittleReach = {{{-0.04, 0.015}, {0.04, 0.015}}};
// Short of the joint, reaches the last joint, long.
constexpr std::array<QStringView, 3> kLittleReachZones = {kNoOption, u"opt6(3)", u"opt6(0)"};

const std::array<ProposalRule, 9> kRules = {{
    {1, Measure::PalmLengthToWidth, kShape, kShapeZones,
     "A square palm is about as long as it is wide, an oblong one clearly longer; adult palms "
     "average about 1.2 times as long as wide, so the cut lies between equal and average."},
    {2, Measure::MiddleToPalm, kFingers, kFingerZones,
     "Fingers are long when the middle finger is at least three quarters of the palm's length."},
    {3, Measure::IndexBaseAboveRingBase, kIndexHigh, kIndexHighZones,
     "A high set index finger starts clearly above the ring finger's base; the two bases lie "
     "about level on most hands."},
    {3, Measure::IndexToRing, kTwentiethApart, kIndexLengthZones,
     "The index finger is short or large against the ring finger when they differ by more "
     "than a twentieth; within that the page proposes nothing."},
    {4, Measure::RingToMiddle, kRingNearMiddle, kRingNearMiddleZones,
     "The ring finger is nearly as long as the middle finger within a twentieth of it."},
    {4, Measure::RingToIndex, kTwentiethApart, kRingLengthZones,
     "Ring and index fingers are of nearly the same size within a twentieth; a ring finger "
     "shorter than that is a short Apollo finger, longer is longer than the index finger."},
    {6, Measure::LittleBaseBelowRingBase, kLittleLow, kLittleLowZones,
     "The little finger's base lies a little below the ring finger's on every hand; it is low "
     "set when it lies more than about a seventh of the palm's length below."},
    {6, Measure::LittleTipAboveRingJoint, kLittleReach, kLittleReachZones,
     "Held beside the ring finger, the little finger's tip reaches its top joint when it ends "
     "within a small distance of it, and is long when it clearly passes it."},
    {9, Measure::MiddleToPalm, kFingers, kMiddleZones,
     "A long middle finger is at least three quarters of the palm's length, as on page 2."},
}};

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

std::optional<Proposal> propose(const PalmPoints &points, int page,
                                std::span<const content::Element> rows)
{
    for (const ProposalRule &rule : kRules) {
        if (rule.page != page)
            continue;
        const auto value = measure(points, rule.measure);
        if (!value)
            return std::nullopt;
        std::size_t zone = 0;
        for (const Cut &cut : rule.cuts) {
            if (std::abs(*value - cut.value) <= cut.band)
                return std::nullopt; // about equal: a click could tip it either way
            if (*value > cut.value)
                ++zone;
        }
        const QStringView option = rule.zones[zone];
        if (option == kNextRule)
            continue;
        const auto found = content::findOption(option, rows);
        if (!found || found->page != page)
            return std::nullopt; // kNoOption, or an option not on this page
        return Proposal{page, found->index, rule.measure, *value};
    }
    return std::nullopt;
}

QList<Proposal> proposals(const PalmPoints &points, std::span<const content::Element> rows)
{
    QList<Proposal> list;
    for (int page = content::kFirstQuestionPage; page <= content::kLastQuestionPage; ++page)
        if (auto p = propose(points, page, rows))
            list << *p;
    return list;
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
