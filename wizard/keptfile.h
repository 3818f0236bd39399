#pragma once

#include "services/language.h"

#include <QSizeF>
#include <QString>
#include <memory>

class QPagedPaintDevice;
class QTextDocument;

// Writing what the user keeps, a reading or the comparison of both hands, once it is known
// where and in which format: the file, or the pages on a printer. Nothing here asks the user.
namespace wizard
{

enum class KeptFormat { Pdf, Odt, Html, Text };

// What a kept file is written from: the kept document (its title is the PDF's) for a PDF, an
// OpenDocument text or a web page; for plain text exactly what Copy takes from the window.
struct Kept {
    std::unique_ptr<QTextDocument> document;
    QString plainText;
};

// Writes `kept` to `path` in `format` through a temporary file that replaces the file at `path`
// only once it is complete, laid out as kept documents are under `conventions`. On failure
// nothing at `path` has changed and `*error` says why.
bool writeKept(const Kept &kept, const QString &path, KeptFormat format,
               const services::KeptConventions &conventions, QString *error);

// A kept document as a web page that stands alone, declared in `language` (a BCP 47 tag): the
// pictures are in the page itself, and the title is text, whatever the name in it holds.
QString standaloneHtml(const QTextDocument &document, const QString &language);

// Lays `document` out on pages of `pageSize` (device-independent pixels) and moves every
// section that would straddle a page break to the top of the next page, so no label is parted
// from its text.
void paginate(QTextDocument &document, const QSizeF &pageSize);

// Draws a kept document (a reading or the comparison of both hands) on `device`, page by page,
// with the kept reading's margins and no section split across a page break.
void printKept(QTextDocument &document, QPagedPaintDevice &device);

} // namespace wizard
