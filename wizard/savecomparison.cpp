#include "wizard/savecomparison.h"

#include "wizard/comparison.h"
#include "wizard/readingdocument.h"

#include <QTextDocument>

using namespace Qt::Literals::StringLiterals;

namespace modChirovel
{

namespace
{

KeptDocument keptComparison(const Reading &left, const Reading &right)
{
    return {right.UserName.isEmpty() ? u"Chirovel - Both Hands"_s
                                     : u"Chirovel - Both Hands - "_s + right.UserName,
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
    saveKeptAs(owner, u"Save Comparison As"_s, keptComparison(left, right),
               u"The comparison could not be saved as\n%1\n\n%2"_s);
}

void PrintComparison(QWidget *owner, const Reading &left, const Reading &right)
{
    printKeptDocument(owner, keptComparison(left, right));
}

} // namespace modChirovel
