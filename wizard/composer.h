#pragma once

#include <QString>
#include <array>

class QTextEdit;

// The report composer: turns the finished reading into the report shown on the last page.
namespace modChirovel
{

inline constexpr int kSectionCount = 13; // one section per question page

// Row i describes question page i + 1; the location is empty except for the three lines.
extern std::array<QString, kSectionCount> SectionTitle;
extern std::array<QString, kSectionCount> SectionSignificance;
extern std::array<QString, kSectionCount> SectionLocation;

// Writes all three columns of the section table.
void FillSectionTable();

// Clears RTB and writes the heading, the name and the thirteen sections from the reading.
// Leaves the caret at the end of the report.
void ComposeAnalysis(QTextEdit &RTB);

} // namespace modChirovel
