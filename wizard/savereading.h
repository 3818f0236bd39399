#pragma once

#include "reading/reading.h"

#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QTextDocument;
class QWidget;

// Keeping a reading: saving it as a file of the user's choice, and printing it.
namespace modChirovel
{

enum class ReadingFormat { Pdf, Odt, Html, Text };

// The file name offered for the reading of `userName`: "Chirovel reading - NAME.pdf", or
// "Chirovel reading.pdf" without a name, in the screen's language. Characters a file system
// refuses, line breaks and leading dots of the name are replaced, and the whole name is cut
// short enough for any file system.
QString suggestedFileName(const QString &userName);

// The save dialog's filters, PDF first, and the format a chosen path and filter stand for: the
// path's own extension when it is one of the four, the filter otherwise.
QStringList readingFilters();
ReadingFormat readingFormat(const QString &path, const QString &filter);

// Something the user keeps: a reading, or the comparison of both hands.
struct KeptDocument {
    QString title;    // the PDF's title
    QString fileName; // the file name the save dialog suggests, as suggestedFileName makes it
    // The kept form, with its title block and pictures, dated in `dates`' long format.
    std::function<std::unique_ptr<QTextDocument>(const QDate &date, const QLocale &dates)> document;
    // Exactly what Copy takes from the window showing it.
    std::function<QString()> plainText;
    // The messages of a failed save and a failed print: %1 is the file (or the printer), %2
    // the system's reason.
    QString saveFailure;
    QString printFailure;
};

// Writes `kept` to `path` in `format` through a temporary file that replaces the file at `path`
// only once it is complete, dated `date` and laid out as kept documents are on a desktop of
// locale `desktop` (ui::keptConventions). On failure nothing at `path` has changed and `*error`
// says why.
bool saveKept(const KeptDocument &kept, const QString &path, ReadingFormat format,
              const QDate &date, const QLocale &desktop, QString *error);

// The save dialog captioned `caption`, then the file, or a message box saying which file could
// not be written and why. The print dialog, then the printout, or a message box saying where
// it could not be printed and why.
void saveKeptAs(QWidget *owner, const QString &caption, const KeptDocument &kept);
void printKeptDocument(QWidget *owner, const KeptDocument &kept);

// "Chirovel reading - NAME" or "Chirovel both hands - NAME" (`named`, with %1) and the same
// without a name (`nameless`), both in the screen's language, as a file name for `userName`
// with `suffix` (".pdf"), made safe for any file system.
QString keptFileName(const QString &userName, const QString &named, const QString &nameless,
                     const QString &suffix);

// The commands: the save dialog, then the file or a message box saying which file could not
// be written and why; the print dialog, then the printout or a message box.
void SaveReadingAs(QWidget *owner, const reading::Reading &reading);
void PrintReading(QWidget *owner, const reading::Reading &reading);

} // namespace modChirovel
