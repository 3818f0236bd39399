#pragma once

#include "reading.h"

#include <QString>
#include <array>
#include <memory>

class QTextDocument;
class QTextEdit;

// The report composer: turns a finished reading into the report shown on the last page.
namespace modChirovel
{

inline constexpr int kSectionCount = 13; // one section per question page

// Row i describes question page i + 1; the location is empty except for the three lines.
extern std::array<QString, kSectionCount> SectionTitle;
extern std::array<QString, kSectionCount> SectionSignificance;
extern std::array<QString, kSectionCount> SectionLocation;

// Writes all three columns of the section table.
void FillSectionTable();

// The report of `reading`: the heading, the name and the thirteen sections, one paragraph per
// line, labels and titles bold, values regular, all of it 10 points. Written into `report` in
// place of what it held, or into a document of its own.
void ComposeAnalysis(const Reading &reading, QTextDocument &report);
std::unique_ptr<QTextDocument> ComposeAnalysis(const Reading &reading);

// Shows the report of `reading` in the report box RTB in place of what it showed, the caret at
// its end.
void ComposeAnalysis(const Reading &reading, QTextEdit &RTB);

} // namespace modChirovel
