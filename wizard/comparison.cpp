#include "comparison.h"

#include "composer.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

using namespace Qt::Literals::StringLiterals;

namespace modChirovel
{

namespace
{

constexpr double kPointSize = 10;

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
        // A value may hold line breaks of its own (a hand type, page 12's sixth option):
        // each of its lines becomes a paragraph like the rest.
        const QStringList parts = QString(text).replace(u"\r\n"_s, u"\n"_s).split(u'\n');
        for (qsizetype i = 0; i < parts.size(); ++i) {
            if (i > 0)
                m_cursor.insertBlock();
            m_cursor.insertText(parts.at(i), textFormat(bold));
        }
    }
    void add(const QString &label, const QString &value)
    {
        add(label, true);
        add(value);
    }
    QTextCursor &cursor() { return m_cursor; }

private:
    QTextCursor m_cursor;
    bool m_started = false;
};

// One column of a section: which hand, what it chose and, past the hand shape, what that means.
void writeColumn(const QTextCursor &cell, const QString &name, const Reading &reading, int section)
{
    Lines column(cell);
    column.add(name, true);
    column.add(u"You Chose: "_s, reading.ChoiceCaption.at(static_cast<std::size_t>(section)));
    // The hand shape alone means nothing: the hand type stands with the finger shape.
    if (section > 0) {
        column.add(u"Chirovel Analysis: "_s,
                   reading.ChoiceAnalysis.at(static_cast<std::size_t>(section - 1)));
    }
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
        features = u"Your hands are alike in all %1 features."_s.arg(kSectionCount);
    } else {
        QStringList titles;
        for (int i : differ)
            titles << SectionTitle.at(static_cast<std::size_t>(i));
        features = u"Your hands differ in %1 of the %2 features: %3."_s.arg(differ.size())
                       .arg(kSectionCount)
                       .arg(titles.join(u", "_s));
    }
    return {features, u"Hand type of the left hand: "_s + handTypeName(left),
            u"Hand type of the right hand: "_s + handTypeName(right)};
}

std::unique_ptr<QTextDocument> ComposeComparison(const Reading &left, const Reading &right)
{
    FillSectionTable();
    auto document = std::make_unique<QTextDocument>();
    document->setUndoRedoEnabled(false); // nothing edits the comparison
    QTextCursor cursor(document.get());
    cursor.beginEditBlock();

    Lines lines(cursor);
    lines.add(u"Both Hands"_s, true);
    lines.add(QString());
    lines.add(u"Name "_s, true);
    lines.cursor().insertText(right.UserName, textFormat(false));
    lines.add(QString());
    for (const QString &line : comparisonSummary(left, right))
        lines.add(line);

    const QList<int> differ = differingSections(left, right);
    QTextTableFormat columns;
    columns.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    columns.setColumnWidthConstraints({QTextLength(QTextLength::PercentageLength, 50),
                                       QTextLength(QTextLength::PercentageLength, 50)});
    columns.setBorderStyle(QTextFrameFormat::BorderStyle_None);
    columns.setCellPadding(4);
    columns.setCellSpacing(0);
    for (int i = 0; i < kSectionCount; ++i) {
        const bool differs = differ.contains(i);
        // The empty paragraph a table leaves after itself is the blank line before the next
        // section.
        if (i == 0)
            lines.add(QString());
        lines.add(SectionTitle.at(static_cast<std::size_t>(i)), differs);
        if (differs)
            lines.add(u"Your hands differ here"_s);
        QTextTable *table = lines.cursor().insertTable(1, 2, columns);
        writeColumn(table->cellAt(0, 0).firstCursorPosition(), u"Left hand: born with"_s, left, i);
        writeColumn(table->cellAt(0, 1).firstCursorPosition(), u"Right hand: made"_s, right, i);
        lines.cursor().movePosition(QTextCursor::End);
    }
    cursor.endEditBlock();
    return document;
}

} // namespace modChirovel
