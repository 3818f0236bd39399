#pragma once

#include "wizard/reading.h"
#include "wizard/savereading.h"

#include <QDate>
#include <QLocale>
#include <QString>

class QPagedPaintDevice;
class QWidget;

// Keeping the comparison of both hands the way a single reading is kept: saved in one of the
// same four formats, or printed.
namespace modChirovel
{

// "Chirovel both hands - NAME.pdf", or "Chirovel both hands.pdf" without a name, made safe
// for any file system as a reading's name is.
QString suggestedComparisonFileName(const QString &userName);

// Writes the comparison to `path` in `format` through a temporary file that replaces the file
// at `path` only once it is complete; the plain text is exactly what Copy takes from the
// window. On failure nothing at `path` has changed and `*error` says why.
bool saveComparison(const Reading &left, const Reading &right, const QString &path,
                    ReadingFormat format, const QDate &date, const QLocale &locale, QString *error);

// Draws the kept comparison on `device`, page by page: what the PDF holds and the printer prints.
void printKeptComparison(const Reading &left, const Reading &right, const QDate &date,
                         const QLocale &locale, QPagedPaintDevice &device);

// The commands: the save dialog, then the file or a message box saying which file could not be
// written and why; the print dialog, then the printout.
void SaveComparisonAs(QWidget *owner, const Reading &left, const Reading &right);
void PrintComparison(QWidget *owner, const Reading &left, const Reading &right);

} // namespace modChirovel
