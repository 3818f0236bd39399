#pragma once

#include "reading/reading.h"

class QTextEdit;

// The report on the last page of the wizard.
namespace modChirovel
{

// Shows the report of `reading` in the report box RTB in place of what it showed, the caret at
// its end.
void ComposeAnalysis(const reading::Reading &reading, QTextEdit &RTB);

} // namespace modChirovel
