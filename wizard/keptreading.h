#pragma once

#include "reading/palmphoto.h"
#include "reading/reading.h"
#include "reading/sectionwriter.h"

#include <QDate>
#include <QLocale>
#include <QTextCharFormat>
#include <QTextCursor>
#include <memory>

class QTextDocument;

// The reading as it is kept, saved or printed: a title block, then the report's thirteen
// sections, each with the pictures of what was chosen beside it. The comparison of both hands
// is kept the same way and built of the same pieces.
namespace wizard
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

// A line of a kept document or of the comparison: bold or regular, at `points`.
QTextCharFormat textFormat(bool bold, double points = keptSizes::kTextPoints);

// Writes lines into one paragraph of a table cell, parted by line separators: a cell of one
// paragraph is what every writer, the OpenDocument one included, renders as one cell. A text
// with line breaks of its own (a hand type, page 12's sixth option) gives several lines. A
// section's title is set at `titlePoints`, its labels bold.
class CellWriter : public reading::SectionLines
{
public:
    explicit CellWriter(const QTextCursor &cursor, double titlePoints = keptSizes::kTextPoints)
        : m_cursor(cursor), m_titlePoints(titlePoints)
    {
    }

    void line(const QString &text, const QTextCharFormat &format);
    void line(const QString &text, bool bold = false) { line(text, textFormat(bold)); }
    void line(Kind kind, const QString &text) override;
    QTextCursor &cursor() { return m_cursor; }

private:
    QTextCursor m_cursor;
    double m_titlePoints;
    bool m_first = true;
};

// The built-in picture `file` at `at`, kept in the document under its file name with its stored
// bytes; nothing when there is no such picture.
void insertPicture(QTextCursor &at, const QString &file);

// A photo of the palm, marked with its points, at `at` with what it measured beneath, kept in
// the document under `name` as JPEG; at most `width` wide.
void insertPalmPhoto(QTextCursor &at, const reading::KeptPhoto &photo, const QString &name,
                     double width);

// A kept document made whole: no ligatures, so its text is searched and copied letter by
// letter, and its last paragraph, the empty one every document ends with after its last
// section, takes no room, so no page is left empty after the last section.
void finishKept(QTextDocument &document);

// The kept reading of `reading`, dated `date` in the long date format of `dates`. Each section
// is one child frame of the root frame, in order; its pictures are resources of the document,
// named by their file names.
// With a photo of the palm (not empty), the photo, marked, follows the date with what it
// measured, and each section it proposed for says so.
std::unique_ptr<QTextDocument> keptReadingDocument(const reading::Reading &reading,
                                                   const QDate &date, const QLocale &dates,
                                                   const reading::KeptPhoto &photo = {});

} // namespace wizard
