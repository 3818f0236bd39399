#include "wizard/savecomparison.h"

#include "wizard/comparison.h"
#include "wizard/savereading.h"

#include <QCoreApplication>
#include <QTextDocument>

using namespace Qt::Literals::StringLiterals;

namespace modChirovel
{

namespace
{

KeptDocument keptComparison(const reading::Reading &left, const reading::Reading &right)
{
    return {
        right.name.isEmpty()
            ? QCoreApplication::translate("Comparison", "Chirovel - Both Hands")
            //: The title of a kept comparison: %1 is the name typed.
            : QCoreApplication::translate("Comparison", "Chirovel - Both Hands - %1")
                  .arg(right.name),
        suggestedComparisonFileName(right.name),
        [left, right](const QDate &date, const QLocale &dates) {
            return KeptComparison(left, right, date, dates);
        },
        // Exactly what Copy takes from the window: its lines, each ended by one break.
        [left, right] { return ComposeComparison(left, right)->toPlainText(); },
        //: %1 is the file's full path, %2 the system's reason.
        QCoreApplication::translate("Save", "The comparison could not be saved as\n%1\n\n%2"),
        //: %1 is the file's full path (or the printer's name), %2 the system's reason.
        QCoreApplication::translate("Save", "The comparison could not be printed to\n%1\n\n%2")};
}

} // namespace

QString suggestedComparisonFileName(const QString &userName)
{
    return keptFileName(
        userName,
        //: The file name offered for a saved comparison of both hands, without its ".pdf": %1
        //: is the name typed.
        QCoreApplication::translate("Save", "Chirovel both hands - %1"),
        //: The file name offered for a saved comparison when no name was typed, without ".pdf".
        QCoreApplication::translate("Save", "Chirovel both hands"), u".pdf"_s);
}

void SaveComparisonAs(QWidget *owner, const reading::Reading &left, const reading::Reading &right)
{
    saveKeptAs(owner, QCoreApplication::translate("Save", "Save Comparison As"),
               keptComparison(left, right));
}

void PrintComparison(QWidget *owner, const reading::Reading &left, const reading::Reading &right)
{
    printKeptDocument(owner, keptComparison(left, right));
}

} // namespace modChirovel
