#pragma once

#include "content/catalogue.h"
#include "reading/palmpoints.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <span>

// What a photo can show of a hand: ratios between lengths marked on it, and the answers they
// propose. No ruler is needed; lines, mounts and stars are not measured at all.
namespace reading
{

enum class Measure {
    PalmLengthToWidth,       // wrist crease to the middle finger's base, over the palm's width
    MiddleToPalm,            // the middle finger, over the palm's length
    IndexToRing,             // the index finger, over the ring finger
    RingToIndex,             // the ring finger, over the index finger
    RingToMiddle,            // the ring finger, over the middle finger
    IndexBaseAboveRingBase,  // how far the index finger's base lies above the ring finger's,
                             // in palm lengths along the hand (negative: below)
    LittleBaseBelowRingBase, // how far the little finger's base lies below the ring finger's
    LittleTipAboveRingJoint, // how far the little finger's tip reaches past the ring finger's
                             // top joint (negative: short of it)
};

// The value of `measure` from the points; nothing while a point it needs is missing or the
// points make no hand (a palm of no length or width, a finger of no length).
std::optional<double> measure(const PalmPoints &points, Measure measure);

// What the measure says, in the language of the screen: "ring finger 1.04 × index finger".
QString describe(Measure measure, double value);

// One row of the table that turns a measure into an answer. The value is compared with each
// cut in turn; within `band` of a cut the error a careful user's phone photo brings to the
// measure is as large as the difference, and the photo cannot decide. Otherwise the zone the
// value falls in names the option it proposes ("opt3(1)", found in the page catalogue by that
// name), or kNoOption (no answer on the page says it), or kNextRule to let the page's next row
// decide.
inline constexpr int kNoProposal = -1;
inline constexpr QStringView kNoOption = u"";
inline constexpr QStringView kNextRule = u"next";

struct Cut {
    double value;
    double band;
};

// How a measure spreads among adults of one sex: mean and standard deviation (0: no published
// figure).
struct Spread {
    double mean = 0;
    double sd = 0;
};

struct ProposalRule {
    int page;
    Measure measure;
    std::span<const Cut> cuts;
    std::span<const QStringView> zones; // one more than the cuts: below the first, ..., above
                                        // the last
    Spread men;                         // the measure among adult men and women, as published
    Spread women;
    const char *source; // where the cut comes from, for docs/palm-photo.md
};

// Every row, pages in order, each page's rows in the order they decide.
std::span<const ProposalRule> proposalRules();

struct Proposal {
    int page = 0;
    int option = kNoProposal;
    Measure measure = Measure::PalmLengthToWidth;
    double value = 0;
    double cut = 0;  // the nearest cut: the value's margin is value - cut
    double band = 0; // the photo's error at that cut, less than the margin
    // "Proposed from your photo: ring finger 1.04 × index finger"
    QString text() const;

    friend bool operator==(const Proposal &, const Proposal &) = default;
};

// What the photo says of a question page.
enum class Verdict {
    Proposed,     // the value lies clear of every cut: `option` is the page's answer
    CannotDecide, // the value lies within the band of `cut`: a photo cannot tell which side
    NoSuchAnswer, // the value is clear, but no answer on the page says it
    Implausible,  // the points make no adult hand: `suspect` looks wrong, nothing is proposed
};

struct Finding {
    int page = 0;
    Verdict verdict = Verdict::CannotDecide;
    int option = kNoProposal; // when proposed
    Measure measure = Measure::PalmLengthToWidth;
    double value = 0;
    double cut = 0;  // the cut the value is held against: the one it lies within the band of,
                     // else the nearest
    double band = 0; // the photo's error at that cut
    std::optional<PalmPoint> suspect; // when implausible

    double margin() const { return value - cut; }
    Proposal proposal() const { return {page, option, measure, value, cut, band}; }
    // What the page says of it, in the language of the screen: the proposal's note, or "From
    // your photo: palm length 1.31 × palm width, too close to 1.32 for a photo to decide.
    // Compare your hand with the pictures.", or that no answer says it, or the point that
    // looks wrong.
    QString text() const;

    friend bool operator==(const Finding &, const Finding &) = default;
};

// What the photo says of question page `page` (1 to 13): nothing while a point its rows need is
// missing, or on a page no row measures. The options named by the rules are found among `rows`.
std::optional<Finding> assess(const PalmPoints &points, int page,
                              std::span<const content::Element> rows = content::catalogue());

// Every measured page's finding, pages in order.
QList<Finding> findings(const PalmPoints &points,
                        std::span<const content::Element> rows = content::catalogue());

// The proposal for question page `page`, if the points decide one.
std::optional<Proposal> propose(const PalmPoints &points, int page,
                                std::span<const content::Element> rows = content::catalogue());

// Every page's proposal, pages in order.
QList<Proposal> proposals(const PalmPoints &points,
                          std::span<const content::Element> rows = content::catalogue());

// The point that looks wrong when the placed points make no adult hand: a finger pointing into
// the palm or crossing its neighbour, a palm edge on the wrong side, a joint off its finger, a
// ratio more than four standard deviations from the published adults'. Nothing while they
// could be a hand.
std::optional<PalmPoint> implausiblePoint(const PalmPoints &points);

// What the panel says of an implausible hand, naming the point: "Point 3 (Tip of the ring
// finger) looks wrong: …".
QString implausibleText(PalmPoint point);

// Every measure the points allow, each once, in the table's order: what the panel lists and a
// kept reading shows beside the photo.
QStringList measuredLines(const PalmPoints &points);

} // namespace reading
