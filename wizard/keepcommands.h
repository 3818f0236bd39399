#pragma once

#include "reading/palmphoto.h"
#include "reading/reading.h"
#include "wizard/keptfile.h"

#include <QString>
#include <QStringList>

class QWidget;

// The commands that keep a reading or the comparison of both hands. Save ... As asks where and
// in which format, Print ... asks for the printer; then the document is made and written, and a
// failure is told in a message box saying which file or printer and why. Print Preview shows
// the pages Print would print first.
namespace wizard
{

// The file name offered for the reading of `userName`: "Chirovel reading - NAME.pdf", or
// "Chirovel reading.pdf" without a name, in the screen's language. Characters a file system
// refuses, line breaks and leading dots of the name are replaced, and the whole name is cut
// short enough for any file system.
QString suggestedFileName(const QString &userName);
// "Chirovel both hands - NAME.pdf", or "Chirovel both hands.pdf" without a name, made safe the
// same way.
QString suggestedComparisonFileName(const QString &userName);

// The save dialog's filters, PDF first, and the format a chosen path and filter stand for: the
// path's own extension when it is one of the four, the filter otherwise.
QStringList keptFilters();
KeptFormat keptFormat(const QString &path, const QString &filter);

// Whether the user keeps the photo of the palm with the reading (or with the comparison): asked
// only when there is a photo to keep.
bool askToKeepPhoto(QWidget *owner);

// Each with a photo of the palm when one is kept (empty: none).
void saveReadingAs(QWidget *owner, const reading::Reading &reading,
                   const reading::KeptPhoto &photo = {});
void printReading(QWidget *owner, const reading::Reading &reading,
                  const reading::KeptPhoto &photo = {});
// The pages Print would print, in a preview whose Print goes on as Print does.
void previewReading(QWidget *owner, const reading::Reading &reading,
                    const reading::KeptPhoto &photo = {});
void saveComparisonAs(QWidget *owner, const reading::Reading &left, const reading::Reading &right,
                      const reading::KeptPhoto &leftPhoto = {},
                      const reading::KeptPhoto &rightPhoto = {});
void printComparison(QWidget *owner, const reading::Reading &left, const reading::Reading &right,
                     const reading::KeptPhoto &leftPhoto = {},
                     const reading::KeptPhoto &rightPhoto = {});
void previewComparison(QWidget *owner, const reading::Reading &left, const reading::Reading &right,
                       const reading::KeptPhoto &leftPhoto = {},
                       const reading::KeptPhoto &rightPhoto = {});

} // namespace wizard
