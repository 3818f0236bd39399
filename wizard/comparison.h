#pragma once

#include "reading.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

class QTextDocument;

// Both hands of one person side by side: the hand we are born with (the left) beside the hand
// we make (the right), section by section.
namespace modChirovel
{

// The sections (0 to 12, one per question page) where the two hands chose differently.
QList<int> differingSections(const Reading &left, const Reading &right);

// The name of a reading's hand type, the first line of its hand-type analysis ("Air Hand").
QString handTypeName(const Reading &reading);

// The lines at the top: how many of the thirteen features differ and which, then each
// hand's type.
QStringList comparisonSummary(const Reading &left, const Reading &right);

// The comparison: a heading, the name, the summary, then for each section its heading (bold
// where the hands differ, with "Your hands differ here" under it) and a table of two columns,
// "Left hand: born with" and "Right hand: made", each with the choice and its analysis. All of
// it 10 points; the columns stay apart in the plain text, the left one first.
std::unique_ptr<QTextDocument> ComposeComparison(const Reading &left, const Reading &right);

} // namespace modChirovel
