#pragma once

#include <QString>

// What each answer means: the analysis text of every option of the question pages 3 to 13,
// and the four hand types that pages 1 and 2 decide together.
namespace content
{

// The analysis text of option `index` of question page `page` (3 to 13); empty for any
// other page or index.
QString optionAnalysis(int page, int index);

// The hand type: its name, CR LF, then its description.
QString handTypeAnalysis(bool squareHand, bool longFingers);

} // namespace content
