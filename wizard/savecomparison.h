#pragma once

#include "reading/reading.h"

#include <QString>

class QWidget;

// Keeping the comparison of both hands the way a single reading is kept: saved in one of the
// same four formats, or printed.
namespace modChirovel
{

// "Chirovel both hands - NAME.pdf", or "Chirovel both hands.pdf" without a name, in the
// screen's language, made safe for any file system as a reading's name is.
QString suggestedComparisonFileName(const QString &userName);

// The commands: the save dialog, then the file or a message box saying which file could not be
// written and why; the print dialog, then the printout or a message box.
void SaveComparisonAs(QWidget *owner, const reading::Reading &left, const reading::Reading &right);
void PrintComparison(QWidget *owner, const reading::Reading &left, const reading::Reading &right);

} // namespace modChirovel
