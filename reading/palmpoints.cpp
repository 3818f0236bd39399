#include "reading/palmpoints.h"

#include <QCoreApplication>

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
