#include "wizard/reportbox.h"

#include "reading/report.h"

#include <QTextCursor>
#include <QTextEdit>

namespace wizard
{

void showReport(const reading::Reading &reading, QTextEdit &RTB)
{
    // Written into the box's own document: a box shown with a document of its own lays it out
    // when it is next painted, where one given a new document lays that out at once.
    RTB.clear();
    reading::writeReport(reading::ReportModel(reading), *RTB.document());
    QTextCursor caret(RTB.document());
    caret.movePosition(QTextCursor::End);
    RTB.setTextCursor(caret); // the caret stays at the end, nothing selected
}

} // namespace wizard
