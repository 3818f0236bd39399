#include "reading/palmpoints.h"

#include "content/catalogue.h"

#include <QCoreApplication>
#include <cmath>
#include <numbers>

namespace reading
{

QString palmPointName(PalmPoint point)
{
    static const char *const names[kPalmPointCount] = {
        QT_TRANSLATE_NOOP("PalmPoint", "Tip of the index finger"),
        QT_TRANSLATE_NOOP("PalmPoint", "Tip of the middle finger"),
        QT_TRANSLATE_NOOP("PalmPoint", "Tip of the ring finger"),
        QT_TRANSLATE_NOOP("PalmPoint", "Tip of the little finger"),
        QT_TRANSLATE_NOOP("PalmPoint", "Middle of the index finger's base crease"),
        QT_TRANSLATE_NOOP("PalmPoint", "Middle of the middle finger's base crease"),
        QT_TRANSLATE_NOOP("PalmPoint", "Middle of the ring finger's base crease"),
        QT_TRANSLATE_NOOP("PalmPoint", "Middle of the little finger's base crease"),
        QT_TRANSLATE_NOOP("PalmPoint", "The ring finger's top joint"),
        QT_TRANSLATE_NOOP("PalmPoint", "Middle of the wrist crease"),
        QT_TRANSLATE_NOOP("PalmPoint", "Edge of the palm below the index finger"),
        QT_TRANSLATE_NOOP("PalmPoint", "Edge of the palm below the little finger"),
    };
    return QCoreApplication::translate("PalmPoint", names[int(point)]);
}

std::optional<PalmPoint> PalmPoints::nextMissing() const
{
    for (int i = 0; i < kPalmPointCount; ++i)
        if (!m_points[std::size_t(i)])
            return PalmPoint(i);
    return std::nullopt;
}

bool PalmPoints::isEmpty() const
{
    for (const auto &p : m_points)
        if (p)
            return false;
    return true;
}

} // namespace reading

namespace reading
{

std::optional<PartShown> partShown(const PalmPoints &points, int page)
{
    const auto wrist = points.at(PalmPoint::Wrist);
    const auto middleBase = points.at(PalmPoint::MiddleBase);
    if (!wrist || !middleBase || *wrist == *middleBase)
        return std::nullopt;
    const QPointF axis = *middleBase - *wrist;
    const double palm = std::hypot(axis.x(), axis.y());
    PartShown shown;
    double degrees = -90 - std::atan2(axis.y(), axis.x()) * 180 / std::numbers::pi;
    if (degrees <= -180)
        degrees += 360;
    shown.degrees = degrees;
    auto finger = [&](std::initializer_list<PalmPoint> list) {
        for (PalmPoint p : list)
            if (const auto at = points.at(p))
                shown.points << *at;
        shown.margin = 0.2 * palm;
    };
    // The pages that ask about one finger, by the name of their options.
    if (page == content::findPage(u"opt3"))
        finger({PalmPoint::IndexTip, PalmPoint::IndexBase});
    else if (page == content::findPage(u"opt4"))
        finger({PalmPoint::RingTip, PalmPoint::RingBase, PalmPoint::RingTopJoint});
    else if (page == content::findPage(u"opt6"))
        finger({PalmPoint::LittleTip, PalmPoint::LittleBase, PalmPoint::RingTopJoint});
    else if (page == content::findPage(u"opt9"))
        finger({PalmPoint::MiddleTip, PalmPoint::MiddleBase});
    if (shown.points.size() < 2) { // the whole hand
        shown.points.clear();
        for (int i = 0; i < kPalmPointCount; ++i)
            if (const auto at = points.at(PalmPoint(i)))
                shown.points << *at;
        shown.margin = 0.12 * palm;
    }
    return shown;
}

PalmPoints typicalHand()
{
    // Palm length 0.6, width 0.5; the wrist at the bottom middle.
    PalmPoints p;
    auto put = [&](PalmPoint point, double x, double y) { p.set(point, {x, y}); };
    put(PalmPoint::IndexBase, 0.30, 0.68);
    put(PalmPoint::MiddleBase, 0.44, 0.64);
    put(PalmPoint::RingBase, 0.58, 0.67);
    put(PalmPoint::LittleBase, 0.71, 0.74);
    put(PalmPoint::IndexTip, 0.26, 0.27);
    put(PalmPoint::MiddleTip, 0.44, 0.17);
    put(PalmPoint::RingTip, 0.62, 0.24);
    put(PalmPoint::LittleTip, 0.79, 0.42);
    put(PalmPoint::RingTopJoint, 0.605, 0.365);
    put(PalmPoint::Wrist, 0.47, 1.24);
    put(PalmPoint::PalmSideIndex, 0.22, 0.74);
    put(PalmPoint::PalmSideLittle, 0.74, 0.80);
    return p;
}

} // namespace reading
