#pragma once

#include "reading.h"

#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>

class QWidget;

// Keeping a reading: saving it as a file of the user's choice, and printing it.
namespace modChirovel
{

enum class ReadingFormat { Pdf, Odt, Html, Text };

// The file name offered for the reading of `userName`: "Chirovel reading - NAME.pdf", or
// "Chirovel reading.pdf" without a name. Characters a file system refuses, line breaks and
// leading dots of the name are replaced, and the whole name is cut short enough for any
// file system.
QString suggestedFileName(const QString &userName);

// The save dialog's filters, PDF first, and the format a chosen path and filter stand for: the
// path's own extension when it is one of the four, the filter otherwise.
QStringList readingFilters();
ReadingFormat readingFormat(const QString &path, const QString &filter);

// Writes `reading` to `path` in `format` through a temporary file that replaces the file at
// `path` only once it is complete. On failure nothing at `path` has changed and `*error` says
// why.
bool saveReading(const Reading &reading, const QString &path, ReadingFormat format,
                 const QDate &date, const QLocale &locale, QString *error);

// The commands: the save dialog, then the file or a message box saying which file could not
// be written and why; the print dialog, then the printout.
void SaveReadingAs(QWidget *owner, const Reading &reading);
void PrintReading(QWidget *owner, const Reading &reading);

} // namespace modChirovel
