#pragma once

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
