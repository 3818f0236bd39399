#include "wizard/comparison.h"

#include "reading/reportmodel.h"
#include "reading/sectionwriter.h"
#include "ui/style.h"
#include "wizard/keptreading.h"

#include <QCoreApplication>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

using namespace Qt::Literals::StringLiterals;

namespace wizard
{

namespace
{

// The kept comparison's sizes are those of a kept reading, and so is its text on screen.
using keptSizes::kHeadingPoints;
using keptSizes::kSectionGap;
using keptSizes::kTextPoints;
using keptSizes::kTitlePoints;
constexpr double kComparedPhotoWidth = 230; // each of two photos of the palms, side by side

// How a section is written: on screen, text alone; kept, with the pictures and larger titles.
struct Look {
    bool pictures = false;
    double titlePoints = kTextPoints;
};

// Writes line by line at one cursor: each line its own paragraph, bold or regular.
class Lines
{
public:
    explicit Lines(const QTextCursor &cursor) : m_cursor(cursor) {}

    // The first line goes into the paragraph the cursor stands in; every later one opens a new
    // paragraph.
    void add(const QString &text, bool bold = false)
    {
        if (m_started)
            m_cursor.insertBlock();
        m_started = true;
        m_cursor.insertText(text, textFormat(bold));
    }
    QTextCursor &cursor() { return m_cursor; }

private:
    QTextCursor m_cursor;
    bool m_started = false;
};

// One column of a section: which hand, what it chose and, past the hand shape, what that means.
void writeColumn(const QTextCursor &cell, const QString &name, const reading::Section &section,
                 const Look &look)
{
    CellWriter column(cell);
    column.line(name, true);
    reading::SectionWriter(column).choice(section);
    if (look.pictures && !section.picture.isEmpty()) {
        column.line(QString());
        insertPicture(column.cursor(), section.picture);
    }
}

// A section's heading: its title alone, in one format.
class Heading : public reading::SectionLines
{
public:
    Heading(QTextCursor &at, const QTextCharFormat &format) : m_at(at), m_format(format) {}
    void line(Kind, const QString &text) override { m_at.insertText(text, m_format); }

private:
    QTextCursor &m_at;
    QTextCharFormat m_format;
};

QTextTableFormat columnsFormat()
{
    QTextTableFormat columns;
    columns.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    columns.setColumnWidthConstraints({QTextLength(QTextLength::PercentageLength, 50),
                                       QTextLength(QTextLength::PercentageLength, 50)});
    columns.setBorderStyle(QTextFrameFormat::BorderStyle_None);
    columns.setBorder(0);
    columns.setCellPadding(4);
    columns.setCellSpacing(0);
    return columns;
}

// Section i at `at`: its heading (bold where the hands differ, with the mark under it), then
// the two columns. Leaves `at` in the paragraph after the columns.
void writeSection(QTextCursor &at, const reading::Section &left, const reading::Section &right,
                  bool differs, const Look &look)
{
    const QTextCharFormat heading = textFormat(differs, look.titlePoints);
    Heading title(at, heading);
    reading::SectionWriter(title).title(left);
    // The sun-sign and planet symbols are the page's, the same for both hands: once, after the
    // heading.
    if (look.pictures) {
        for (const QString &sign : left.signs) {
            at.insertText(u" "_s, heading);
            insertPicture(at, sign);
        }
    }
    if (differs) {
        at.insertBlock();
        at.insertText(QCoreApplication::translate("Comparison", "Your hands differ here"),
                      textFormat(false));
    }
    QTextTable *table = at.insertTable(1, 2, columnsFormat());
    writeColumn(table->cellAt(0, 0).firstCursorPosition(),
                //: Heading of the left column of each section.
                QCoreApplication::translate("Comparison", "Left hand: born with"), left, look);
    writeColumn(table->cellAt(0, 1).firstCursorPosition(),
                //: Heading of the right column of each section.
                QCoreApplication::translate("Comparison", "Right hand: made"), right, look);
    at = table->lastCursorPosition();
    at.movePosition(QTextCursor::NextBlock);
}

// Every section of both hands at `at`, the first at the cursor, each later one where `next`
// leaves the cursor.
template <typename Next>
void writeSections(const reading::Reading &left, const reading::Reading &right, const Look &look,
                   Next next)
{
    const reading::ReportModel leftModel(left);
    const reading::ReportModel rightModel(right);
    const QList<int> differ = differingSections(left, right);
    for (int i = 0; i < reading::kSectionCount; ++i) {
        QTextCursor &at = next(i);
        writeSection(at, leftModel.section(i), rightModel.section(i), differ.contains(i), look);
    }
}

} // namespace

QList<int> differingSections(const reading::Reading &left, const reading::Reading &right)
{
    QList<int> sections;
    for (int i = 0; i < reading::kSectionCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (left.choices.at(at) != right.choices.at(at))
            sections << i;
    }
    return sections;
}

QStringList comparisonSummary(const reading::Reading &left, const reading::Reading &right)
{
    const QList<int> differ = differingSections(left, right);
    QString features;
    if (differ.isEmpty()) {
        //: %1 is the number of features, 13.
        features =
            QCoreApplication::translate("Comparison", "Your hands are alike in all %1 features.")
                .arg(reading::kSectionCount);
    } else {
        const reading::ReportModel model(left);
        QStringList titles;
        for (int i : differ)
            titles << model.section(i).title;
        //: %1 of the %2 (13) features differ; %3 lists their headings, parted by ", ".
        features = QCoreApplication::translate("Comparison",
                                               "Your hands differ in %1 of the %2 features: %3.")
                       .arg(differ.size())
                       .arg(reading::kSectionCount)
                       .arg(titles.join(u", "_s));
    }
    //: Followed by the hand type's name, such as "Air Hand".
    return {features,
            QCoreApplication::translate("Comparison", "Hand type of the left hand: ") +
                reading::handTypeName(left),
            //: Followed by the hand type's name, such as "Air Hand".
            QCoreApplication::translate("Comparison", "Hand type of the right hand: ") +
                reading::handTypeName(right)};
}

std::unique_ptr<QTextDocument> comparisonDocument(const reading::Reading &left,
                                                  const reading::Reading &right)
{
    auto document = std::make_unique<QTextDocument>();
    document->setUndoRedoEnabled(false); // nothing edits the comparison
    QTextCursor cursor(document.get());
    cursor.beginEditBlock();

    Lines lines(cursor);
    lines.add(QCoreApplication::translate("Comparison", "Both Hands"), true);
    lines.add(QString());
    lines.add(QCoreApplication::translate("Report", "Name "), true);
    lines.cursor().insertText(right.name, textFormat(false));
    lines.add(QString());
    for (const QString &line : comparisonSummary(left, right))
        lines.add(line);
    lines.add(QString());
    lines.add(QString());

    QTextCursor at = lines.cursor();
    // The empty paragraph a table leaves after itself is the blank line before the next section.
    writeSections(left, right, Look{}, [&at](int i) -> QTextCursor & {
        if (i > 0)
            at.insertBlock();
        return at;
    });
    cursor.endEditBlock();
    return document;
}

std::unique_ptr<QTextDocument> keptComparisonDocument(const reading::Reading &left,
                                                      const reading::Reading &right,
                                                      const QDate &date, const QLocale &dates,
                                                      const reading::KeptPhoto &leftPhoto,
                                                      const reading::KeptPhoto &rightPhoto)
{
    const QString &name = right.name;
    auto doc = std::make_unique<QTextDocument>();
    doc->setUndoRedoEnabled(false);
    doc->setUseDesignMetrics(true); // laid out for paper, not for the screen's pixels
    doc->setDefaultFont(ui::verdana(kTextPoints));
    doc->setDocumentMargin(0); // the page has margins of its own
    doc->setMetaInformation(
        QTextDocument::DocumentTitle,
        name.isEmpty()
            ? QCoreApplication::translate("Comparison", "Chirovel - Both Hands")
            //: The title of a kept comparison: %1 is the name typed.
            : QCoreApplication::translate("Comparison", "Chirovel - Both Hands - %1").arg(name));

    QTextCursor end(doc.get());
    end.beginEditBlock();
    const QTextCharFormat heading = textFormat(true, kHeadingPoints);
    end.setBlockCharFormat(heading);
    end.insertText(QCoreApplication::translate("Report", "Chirovel Analysis"), heading);
    end.insertBlock(QTextBlockFormat(), textFormat(true));
    Lines lines(end);
    lines.add(QCoreApplication::translate("Report", "Name "), true);
    lines.cursor().insertText(name, textFormat(false));
    lines.add(dates.toString(date, QLocale::LongFormat));
    lines.add(QCoreApplication::translate("Comparison", "Both Hands"), true);
    for (const QString &line : comparisonSummary(left, right))
        lines.add(line);
    QTextBlockFormat spaced;
    spaced.setBottomMargin(kSectionGap);
    lines.cursor().setBlockFormat(spaced);
    if (!leftPhoto.marked.isNull() && !rightPhoto.marked.isNull()) {
        QTextTableFormat table;
        table.setBorder(0);
        table.setCellPadding(0);
        table.setCellSpacing(0);
        table.setColumnWidthConstraints({QTextLength(QTextLength::PercentageLength, 50),
                                         QTextLength(QTextLength::PercentageLength, 50)});
        lines.cursor().movePosition(QTextCursor::End);
        QTextTable *photos = lines.cursor().insertTable(1, 2, table);
        const reading::KeptPhoto *both[2] = {&leftPhoto, &rightPhoto};
        for (int column = 0; column < 2; ++column) {
            QTextCursor cell = photos->cellAt(0, column).firstCursorPosition();
            cell.insertText(
                reading::handName(column == 0 ? reading::Hand::Left : reading::Hand::Right),
                textFormat(true));
            cell.insertText(QString(QChar::LineSeparator), textFormat(false));
            insertPalmPhoto(cell, *both[column],
                            column == 0 ? u"palm-photo-left.jpg"_s : u"palm-photo-right.jpg"_s,
                            kComparedPhotoWidth);
        }
    }

    // Each section a frame of its own, so a page break can be moved to fall between sections.
    // Sections are parted by the empty paragraphs after them, not by margins: a page break
    // that only crosses the space after a section then prints nothing of it twice.
    const QTextFrameFormat sectionFormat;
    QTextCursor at;
    writeSections(left, right, Look{true, kTitlePoints}, [&](int) -> QTextCursor & {
        end.movePosition(QTextCursor::End);
        at = end.insertFrame(sectionFormat)->firstCursorPosition();
        return at;
    });
    end.endEditBlock();
    finishKept(*doc);
    return doc;
}

} // namespace wizard
