#pragma once

#include <QString>
#include <array>

// The reading: what the user answered, kept for the life of the process. The wizard writes
// it page by page; the report composer reads it.
namespace modChirovel
{

inline constexpr int kCaptionCount = 14;  // ChoiceCaption(0) to ChoiceCaption(13)
inline constexpr int kAnalysisCount = 13; // ChoiceAnalysis(0) to ChoiceAnalysis(12)

extern QString UserName;
extern std::array<QString, kCaptionCount> ChoiceCaption;
extern std::array<QString, kAnalysisCount> ChoiceAnalysis;

} // namespace modChirovel
