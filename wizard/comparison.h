#pragma once

#include "reading/palmphoto.h"
#include "reading/reading.h"

#include <QDate>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <memory>

class QTextDocument;

// Both hands of one person side by side: the hand we are born with (the left) beside the hand
// we make (the right), section by section.
namespace wizard
{

// The sections (0 to 12, one per question page) where the two hands chose another option.
QList<int> differingSections(const reading::Reading &left, const reading::Reading &right);

// The lines at the top: how many of the thirteen features differ and which, then each
// hand's type.
QStringList comparisonSummary(const reading::Reading &left, const reading::Reading &right);

// The comparison: a heading, the name, the summary, then for each section its heading (bold
// where the hands differ, with "Your hands differ here" under it) and a table of two columns,
// "Left hand: born with" and "Right hand: made", each with the choice and its analysis. All of
// it 10 points; the columns stay apart in the plain text, the left one first.
std::unique_ptr<QTextDocument> comparisonDocument(const reading::Reading &left,
                                                  const reading::Reading &right);

// The comparison as it is saved and printed: a title block ("Chirovel Analysis", the name,
// the date in the long format of `dates`, "Both Hands" and the summary), then the sections,
// each a child frame of the root frame with the chosen option's picture in each column and the
// page's symbols beside its heading. With a photo of each palm (neither empty), the two photos,
// marked, stand side by side under the summary, the left hand's first.
std::unique_ptr<QTextDocument> keptComparisonDocument(const reading::Reading &left,
                                                      const reading::Reading &right,
                                                      const QDate &date, const QLocale &dates,
                                                      const reading::KeptPhoto &leftPhoto = {},
                                                      const reading::KeptPhoto &rightPhoto = {});

} // namespace wizard
