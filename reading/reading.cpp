#include "reading/reading.h"

#include "content/interpretations.h"

#include <QCoreApplication>

namespace reading
{

QString handName(Hand hand)
{
    switch (hand) {
    case Hand::Right:
        return QCoreApplication::translate("Report", "Right hand");
    case Hand::Left:
        return QCoreApplication::translate("Report", "Left hand");
    default:
        return {};
    }
}

int Reading::choice(int page) const
{
    if (page < 1 || page > kSectionCount)
        return -1;
    return choices[std::size_t(page - 1)];
}

void Reading::setChoice(int page, int index)
{
    if (page >= 1 && page <= kSectionCount)
        choices[std::size_t(page - 1)] = index;
}

QString handTypeAnalysis(const Reading &reading)
{
    const int shape = reading.choice(1);
    const int fingers = reading.choice(2);
    if (shape < 0 || fingers < 0)
        return {};
    // Index 0 of page 1 is the square hand, Index 0 of page 2 the long fingers.
    return content::handTypeAnalysis(shape == 0, fingers == 0);
}

QString handTypeName(const Reading &reading)
{
    const QString analysis = handTypeAnalysis(reading);
    return analysis.left(analysis.indexOf(u'\r'));
}

} // namespace reading
