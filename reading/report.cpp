#include "reading/report.h"

#include "reading/sectionwriter.h"

#include <QCoreApplication>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

using namespace Qt::Literals::StringLiterals;

namespace reading
{

namespace
{

constexpr double kPointSize = 10;

// The report as it is written: a format set for the next insertion, and text inserted at the
// caret. QTextCursor::insertText reads a CR LF as one paragraph break (a lone CR or LF as one
// too), so every line of the report is one paragraph of the document.
class ReportLines : public SectionLines
{
public:
    explicit ReportLines(QTextDocument &document) : m_cursor(&document)
    {
        // One edit block: the document is laid out once, not after every piece.
        m_cursor.beginEditBlock();
        setBold(true);
        m_format.setFontPointSize(kPointSize);
    }
    ~ReportLines() override { m_cursor.endEditBlock(); }
    ReportLines(const ReportLines &) = delete;
    ReportLines &operator=(const ReportLines &) = delete;

    void setBold(bool on) { m_format.setFontWeight(on ? QFont::Bold : QFont::Normal); }
    void insert(const QString &text) { m_cursor.insertText(text, m_format); }

    // Each line ends its paragraph; an analysis ends its section with a blank line.
    void line(Kind kind, const QString &text) override
    {
        setBold(kind == Kind::Title || kind == Kind::Label);
        insert(text + (kind == Kind::Analysis ? u"\r\n\r\n"_s : u"\r\n"_s));
    }

private:
    QTextCursor m_cursor;
    QTextCharFormat m_format;
};

} // namespace

void writeReport(const ReportModel &model, QTextDocument &document)
{
    document.clear();
    ReportLines report(document);
    report.insert(QCoreApplication::translate("Report", "Chirovel Analysis") + u"\r\n\r\n"_s);
    //: Followed by the name typed on the first page; keep a blank at the end.
    report.insert(QCoreApplication::translate("Report", "Name "));
    report.setBold(false);
    report.insert(model.reading().name + u"\r\n\r\n"_s);

    SectionWriter writer(report);
    for (const Section &section : model.sections())
        writer.write(section);
}

std::unique_ptr<QTextDocument> reportDocument(const ReportModel &model)
{
    auto document = std::make_unique<QTextDocument>();
    document->setUndoRedoEnabled(false); // nothing edits the report
    writeReport(model, *document);
    return document;
}

} // namespace reading
