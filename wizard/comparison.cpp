#include "wizard/comparison.h"

#include "content/illustrations.h"
#include "content/pictures.h"
#include "ui/style.h"
#include "wizard/composer.h"
#include "wizard/readingdocument.h"

#include <QCoreApplication>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

using namespace Qt::Literals::StringLiterals;

namespace modChirovel
{

namespace
{

constexpr double kPointSize = 10;
// The kept comparison's sizes are those of a kept reading.
using keptSizes::kHeadingPoints;
using keptSizes::kSectionGap;
using keptSizes::kTitlePoints;

// How a section is written: on screen, text alone; kept, with the pictures and larger titles.
struct Look {
    bool pictures = false;
    double titlePoints = kPointSize;
};

QTextCharFormat textFormat(bool bold)
{
    QTextCharFormat format;
    format.setFontPointSize(kPointSize);
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    return format;
}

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

// Writes the lines of one column into one paragraph, parted by line separators: a table cell
// of one paragraph is what every writer, the OpenDocument one included, shows as one cell. A
// value with line breaks of its own (a hand type, page 12's sixth option) gives several lines.
class Column
{
public:
    explicit Column(const QTextCursor &cursor) : m_cursor(cursor) {}

    void line(const QString &text, bool bold = false)
    {
        QString lines = text;
        lines.replace(u"\r\n"_s, QString(QChar::LineSeparator));
        lines.replace(u'\r', QChar::LineSeparator).replace(u'\n', QChar::LineSeparator);
        if (!m_first)
            m_cursor.insertText(QString(QChar::LineSeparator), textFormat(bold));
        m_first = false;
        m_cursor.insertText(lines, textFormat(bold));
    }
    QTextCursor &cursor() { return m_cursor; }

private:
    QTextCursor m_cursor;
    bool m_first = true;
};

// A picture built in, kept in the document under its file name with its stored bytes.
void insertPicture(QTextCursor &at, const QString &file)
{
    const QPixmap image = content::picture(file);
    if (image.isNull())
        return;
    at.document()->addResource(QTextDocument::ImageResource, QUrl(file),
                               content::pictureData(file));
    QTextImageFormat picture;
    picture.setName(file);
    picture.setWidth(image.width());
    picture.setHeight(image.height());
    at.insertImage(picture);
}

// One column of a section: which hand, what it chose and, past the hand shape, what that means.
void writeColumn(const QTextCursor &cell, const QString &name, const Reading &reading, int section,
                 const Look &look)
{
    Column column(cell);
    column.line(name, true);
    column.line(QCoreApplication::translate("Report", "You Chose: "), true);
    column.line(reading.ChoiceCaption.at(static_cast<std::size_t>(section)));
    // The hand shape alone means nothing: the hand type stands with the finger shape.
    if (section > 0) {
        column.line(QCoreApplication::translate("Report", "Chirovel Analysis: "), true);
        column.line(reading.ChoiceAnalysis.at(static_cast<std::size_t>(section - 1)));
    }
    if (look.pictures) {
        const int page = section + 1;
        const QStringView own = content::optionPicture(
            page, content::optionIndex(page, reading.ChoiceCaption.at(std::size_t(section))));
        if (!own.isEmpty()) {
            column.line(QString());
            insertPicture(column.cursor(), own.toString());
        }
    }
}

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
void writeSection(QTextCursor &at, int i, bool differs, const Reading &left, const Reading &right,
                  const Look &look)
{
    QTextCharFormat heading = textFormat(differs);
    heading.setFontPointSize(look.titlePoints);
    at.insertText(SectionTitle.at(static_cast<std::size_t>(i)), heading);
    // The sun-sign and planet symbols are the page's, the same for both hands: once, after the
    // heading.
    if (look.pictures) {
        for (QStringView sign : content::signPictures(i + 1)) {
            at.insertText(u" "_s, heading);
            insertPicture(at, sign.toString());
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
                QCoreApplication::translate("Comparison", "Left hand: born with"), left, i, look);
    writeColumn(table->cellAt(0, 1).firstCursorPosition(),
                //: Heading of the right column of each section.
                QCoreApplication::translate("Comparison", "Right hand: made"), right, i, look);
    at = table->lastCursorPosition();
    at.movePosition(QTextCursor::NextBlock);
}

} // namespace

QList<int> differingSections(const Reading &left, const Reading &right)
{
    QList<int> sections;
    for (int i = 0; i < kSectionCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (left.ChoiceCaption.at(at) != right.ChoiceCaption.at(at))
            sections << i;
    }
    return sections;
}

QString handTypeName(const Reading &reading)
{
    const QString &analysis = reading.ChoiceAnalysis.at(0);
    const qsizetype end = analysis.indexOf(u'\n');
    QString name = end < 0 ? analysis : analysis.left(end);
    return name.remove(u'\r');
}

QStringList comparisonSummary(const Reading &left, const Reading &right)
{
    FillSectionTable();
    const QList<int> differ = differingSections(left, right);
    QString features;
    if (differ.isEmpty()) {
        //: %1 is the number of features, 13.
        features =
            QCoreApplication::translate("Comparison", "Your hands are alike in all %1 features.")
                .arg(kSectionCount);
    } else {
        QStringList titles;
        for (int i : differ)
            titles << SectionTitle.at(static_cast<std::size_t>(i));
        //: %1 of the %2 (13) features differ; %3 lists their headings, parted by ", ".
        features = QCoreApplication::translate("Comparison",
                                               "Your hands differ in %1 of the %2 features: %3.")
                       .arg(differ.size())
                       .arg(kSectionCount)
                       .arg(titles.join(u", "_s));
    }
    //: Followed by the hand type's name, such as "Air Hand".
    return {features,
            QCoreApplication::translate("Comparison", "Hand type of the left hand: ") +
                handTypeName(left),
            //: Followed by the hand type's name, such as "Air Hand".
            QCoreApplication::translate("Comparison", "Hand type of the right hand: ") +
                handTypeName(right)};
}

std::unique_ptr<QTextDocument> ComposeComparison(const Reading &left, const Reading &right)
{
    FillSectionTable();
    auto document = std::make_unique<QTextDocument>();
    document->setUndoRedoEnabled(false); // nothing edits the comparison
    QTextCursor cursor(document.get());
    cursor.beginEditBlock();

    Lines lines(cursor);
    lines.add(QCoreApplication::translate("Comparison", "Both Hands"), true);
    lines.add(QString());
    lines.add(QCoreApplication::translate("Report", "Name "), true);
    lines.cursor().insertText(right.UserName, textFormat(false));
    lines.add(QString());
    for (const QString &line : comparisonSummary(left, right))
        lines.add(line);
    lines.add(QString());
    lines.add(QString());

    const QList<int> differ = differingSections(left, right);
    QTextCursor at = lines.cursor();
    // The empty paragraph a table leaves after itself is the blank line before the next section.
    for (int i = 0; i < kSectionCount; ++i) {
        if (i > 0)
            at.insertBlock();
        writeSection(at, i, differ.contains(i), left, right, Look{});
    }
    cursor.endEditBlock();
    return document;
}

std::unique_ptr<QTextDocument> KeptComparison(const Reading &left, const Reading &right,
                                              const QDate &date, const QLocale &locale)
{
    FillSectionTable();
    const QString &name = right.UserName;
    auto doc = std::make_unique<QTextDocument>();
    doc->setUndoRedoEnabled(false);
    doc->setUseDesignMetrics(true); // laid out for paper, not for the screen's pixels
    doc->setDefaultFont(ui::verdana(kPointSize));
    doc->setDocumentMargin(0); // the page has margins of its own
    doc->setMetaInformation(
        QTextDocument::DocumentTitle,
        name.isEmpty()
            ? QCoreApplication::translate("Comparison", "Chirovel - Both Hands")
            //: The title of a kept comparison: %1 is the name typed.
            : QCoreApplication::translate("Comparison", "Chirovel - Both Hands - %1").arg(name));

    QTextCursor end(doc.get());
    end.beginEditBlock();
    QTextCharFormat heading = textFormat(true);
    heading.setFontPointSize(kHeadingPoints);
    end.setBlockCharFormat(heading);
    end.insertText(QCoreApplication::translate("Report", "Chirovel Analysis"), heading);
    end.insertBlock(QTextBlockFormat(), textFormat(true));
    Lines lines(end);
    lines.add(QCoreApplication::translate("Report", "Name "), true);
    lines.cursor().insertText(name, textFormat(false));
    lines.add(locale.toString(date, QLocale::LongFormat));
    lines.add(QCoreApplication::translate("Comparison", "Both Hands"), true);
    for (const QString &line : comparisonSummary(left, right))
        lines.add(line);
    QTextBlockFormat spaced;
    spaced.setBottomMargin(kSectionGap);
    lines.cursor().setBlockFormat(spaced);

    // Each section a frame of its own, so a page break can be moved to fall between sections.
    // Sections are parted by the empty paragraphs after them, not by margins: a page break
    // that only crosses the space after a section then prints nothing of it twice.
    const QList<int> differ = differingSections(left, right);
    const QTextFrameFormat sectionFormat;
    const Look kept{true, kTitlePoints};
    for (int i = 0; i < kSectionCount; ++i) {
        end.movePosition(QTextCursor::End);
        QTextFrame *section = end.insertFrame(sectionFormat);
        QTextCursor at = section->firstCursorPosition();
        writeSection(at, i, differ.contains(i), left, right, kept);
    }
    // No ligatures, as in a kept reading: the text of a saved comparison is searched and copied
    // letter by letter.
    QTextCursor all(doc.get());
    all.select(QTextCursor::Document);
    QTextCharFormat unshaped;
    unshaped.setFontStyleStrategy(QFont::PreferNoShaping);
    all.mergeCharFormat(unshaped);
    end.endEditBlock();
    return doc;
}

} // namespace modChirovel
