#pragma once

#include "reading/reading.h"

class QTextEdit;

// The report on the last page of the wizard.
namespace wizard
{

// Shows the report of `reading` in the report box RTB in place of what it showed, the caret at
// its end.
void showReport(const reading::Reading &reading, QTextEdit &RTB);

} // namespace wizard
