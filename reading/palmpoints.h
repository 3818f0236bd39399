#pragma once

#include <QList>
#include <QPointF>
#include <QString>
#include <array>
#include <optional>

// The points a user marks on a photo of a palm, in the photo's own pixels. Only ratios are
// taken from them, so the photo needs no ruler and no calibration.
namespace reading
{

// In the order the guide asks for them.
enum class PalmPoint {
    IndexTip,
    MiddleTip,
    RingTip,
    LittleTip,
    IndexBase, // the middle of each finger's base crease
    MiddleBase,
    RingBase,
    LittleBase,
    RingTopJoint,   // the crease between the ring finger's top and middle joints
    Wrist,          // the middle of the wrist crease
    PalmSideIndex,  // the palm's edge just below the index finger's knuckle
    PalmSideLittle, // the palm's edge just below the little finger's knuckle
};
inline constexpr int kPalmPointCount = 12;

// What the guide asks the user for, in the language of the screen: "Tip of the index finger".
QString palmPointName(PalmPoint point);

class PalmPoints
{
public:
    std::optional<QPointF> at(PalmPoint point) const { return m_points[index(point)]; }
    void set(PalmPoint point, QPointF where) { m_points[index(point)] = where; }
    void clear(PalmPoint point) { m_points[index(point)].reset(); }
    bool has(PalmPoint point) const { return m_points[index(point)].has_value(); }
    // The first point not placed yet, in the guide's order; nothing once all are.
    std::optional<PalmPoint> nextMissing() const;
    bool complete() const { return !nextMissing(); }
    bool isEmpty() const;

    friend bool operator==(const PalmPoints &, const PalmPoints &) = default;

private:
    static std::size_t index(PalmPoint point) { return std::size_t(point); }
    std::array<std::optional<QPointF>, kPalmPointCount> m_points;
};

} // namespace reading

namespace reading
{

// What a question page shows of the photo: the points of the part it asks about, with room
// around them, turned so that the fingers point up.
struct PartShown {
    QList<QPointF> points; // in the photo's pixels
    double margin = 0;     // photo pixels around them
    double degrees = 0;    // clockwise turn that stands the hand upright
};

// The part page `page` asks about: the index finger on opt3's page, the ring finger on opt4's,
// the little finger and the ring finger's joint on opt6's, the middle finger on opt9's, the whole
// hand on the others. Nothing until the wrist and the middle finger's base are placed.
std::optional<PartShown> partShown(const PalmPoints &points, int page);

// A typical right hand's points in a box of 1 × 1.3, fingers up, palm facing: what the guide
// draws.
PalmPoints typicalHand();

} // namespace reading
