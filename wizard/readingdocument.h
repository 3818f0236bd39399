#pragma once

#include "wizard/reading.h"

#include <QDate>
#include <QLocale>
#include <QSizeF>
#include <memory>

class QPagedPaintDevice;
class QTextDocument;

// The reading as it is kept: saved as PDF, OpenDocument Text or a web page, and printed. A title
// block, then the report's thirteen sections, each with the pictures of what was chosen beside
// it.
namespace modChirovel
{

// The sizes, in points, a kept document is set in: the kept reading and the kept comparison
// look alike.
namespace keptSizes
{
inline constexpr double kHeadingPoints = 18;
inline constexpr double kTitlePoints = 12;
inline constexpr double kTextPoints = 10;
inline constexpr double kSectionGap = 14;
} // namespace keptSizes

// The kept reading of `reading`, dated `date` in the long date format of `locale`. Each
// section is one child frame of the root frame, in order; its pictures are resources of the
// document, named by their file names.
std::unique_ptr<QTextDocument> KeptReading(const Reading &reading, const QDate &date,
                                           const QLocale &locale);

// The kept reading as a web page that stands alone: the pictures are in the page itself.
QString standaloneHtml(const QTextDocument &document);

// Lays `document` out on pages of `pageSize` (device-independent pixels) and moves every
// section that would straddle a page break to the top of the next page, so no label is parted
// from its text.
void paginate(QTextDocument &document, const QSizeF &pageSize);

// Draws a kept document (a reading or the comparison of both hands) on `device`, page by page,
// with the kept reading's margins and no section split across a page break.
void printKept(QTextDocument &document, QPagedPaintDevice &device);

// Draws the kept reading on `device`, page by page, at its page size and margins: what the PDF
// holds and what the printer prints.
void printKeptReading(const Reading &reading, const QDate &date, const QLocale &locale,
                      QPagedPaintDevice &device);

} // namespace modChirovel
