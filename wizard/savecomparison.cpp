#include "wizard/savecomparison.h"

#include "wizard/comparison.h"
#include "wizard/readingdocument.h"

#include <QCoreApplication>
#include <QTextDocument>

using namespace Qt::Literals::StringLiterals;

namespace modChirovel
{

namespace
{

KeptDocument keptComparison(const Reading &left, const Reading &right)
{
    return {right.UserName.isEmpty()
                ? QCoreApplication::translate("Comparison", "Chirovel - Both Hands")
                //: The title of a kept comparison: %1 is the name typed.
                : QCoreApplication::translate("Comparison", "Chirovel - Both Hands - %1")
                      .arg(right.UserName),
            suggestedComparisonFileName(right.UserName),
            [left, right](const QDate &date, const QLocale &locale) {
                return KeptComparison(left, right, date, locale);
            },
            // Exactly what Copy takes from the window: its lines, each ended by one break.
            [left, right] { return ComposeComparison(left, right)->toPlainText(); }};
}

} // namespace

QString suggestedComparisonFileName(const QString &userName)
{
    // A reading's name with the comparison's stem: three bytes longer, still far within what
    // any file system takes.
    const QString readingStem = u"Chirovel reading"_s;
    QString name = suggestedFileName(userName);
    if (name.startsWith(readingStem))
        name.replace(0, readingStem.size(), u"Chirovel both hands"_s);
    return name;
}

bool saveComparison(const Reading &left, const Reading &right, const QString &path,
                    ReadingFormat format, const QDate &date, const QLocale &locale, QString *error)
{
    return saveKept(keptComparison(left, right), path, format, date, locale, error);
}

void printKeptComparison(const Reading &left, const Reading &right, const QDate &date,
                         const QLocale &locale, QPagedPaintDevice &device)
{
    printKept(*KeptComparison(left, right, date, locale), device);
}

void SaveComparisonAs(QWidget *owner, const Reading &left, const Reading &right)
{
    saveKeptAs(
        owner, QCoreApplication::translate("Save", "Save Comparison As"),
        keptComparison(left, right),
        //: %1 is the file's full path, %2 the system's reason.
        QCoreApplication::translate("Save", "The comparison could not be saved as\n%1\n\n%2"));
}

void PrintComparison(QWidget *owner, const Reading &left, const Reading &right)
{
    printKeptDocument(owner, keptComparison(left, right));
}

} // namespace modChirovel
