#include "composer.h"

#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <string_view>

using namespace Qt::Literals::StringLiterals;

namespace modChirovel
{

std::array<QString, kSectionCount> SectionTitle;
std::array<QString, kSectionCount> SectionSignificance;
std::array<QString, kSectionCount> SectionLocation;

namespace
{

struct Section {
    std::u16string_view title;
    std::u16string_view significance;
    std::u16string_view location;
};

// Own copies of the page texts: row 10's significance ends in "fate." with no blank.
constexpr Section kSections[kSectionCount] = {
    {u"Hand Shapes",
     u"The shape of hand and fingers relate to the hereditary influence of character and "
     u"disposition. Certain types of hands are suited for one work more than any other.",
     u""},
    {u"Finger Shapes",
     u"The finger shapes give a deep understanding with respect to your talents and qualities.",
     u""},
    {u"Finger of  Jupiter",
     u"The pointer finger and the mount below it are ruled by Jupiter which stands for power, "
     u"leadership and inspiration.",
     u""},
    {u"Finger of Sun (Apollo)",
     u"The ring finger and the mount below it are ruled by the Sun (Apollo) which stands for "
     u"motivation, identity and self- reliance and also creativity.",
     u""},
    {u"Finger of Moon",
     u"The mount on the lower outer side of the hand is ruled by the Moon which stands for "
     u"emotions, feelings travel and family.",
     u""},
    {u"Finger of Mercury",
     u"The little finger and the mount below it are ruled by Mercury and stand for interaction, "
     u"partnerships and strategies.",
     u""},
    {u"Finger of Venus",
     u"The mount at the base of the thumb is ruled by Venus and stands for love and the physical "
     u"energy of our life.",
     u""},
    {u"Finger of Mars",
     u"The mount below the Mount of Mercury (the upper mount of Mars) and the mount above the "
     u"Mount of Venus (the lower mount of Mars) are ruled by Mars that stands for willpower and "
     u"defiance.",
     u""},
    {u"Finger of Saturn",
     u"The middle finger and the mount below it are ruled by Saturn that stands for integrity, "
     u"traditional values and responsibility.",
     u""},
    {u"Skin Ridges", u"This shows the basic nature of a person.", u""},
    {u"Line of Saturn",
     u"The Line of Saturn or Fate Line is the center upright line on the palm of the hand. It "
     u"relates to all worldly affairs, to your success or failure, to the people who influence you "
     u"and to the ultimate result of your career. It is prominently marked on conic and psychic "
     u"hands, as they are firm believers in fate.",
     u"The Line of Saturn starts in the middle of the palm and continues towards the base of the "
     u"middle finger."},
    {u"Line of Apollo (Sun)",
     u"The line of Apollo is also called the Fame Line, the line of brilliancy or the line of "
     u"success. It is heavily marked on conic, spatulate and philosophic hands.",
     u"The Fame Line runs parallel to Line of Fate starting from the base of hand and runs towards "
     u"ring finger. It increases success indicated by line of Fate and gives fame and distinction "
     u"to life. The line may also indicate appreciation of art."},
    {u"Line of Mercury",
     u"The Line of Mercury is also known as the Health Line indicates the growth of illness and "
     u"the absence of line is an excellent sign.",
     u"The Line of Mercury starts below the ring finger and travels towards Line of Life."},
};

constexpr double kPointSize = 10;

// The report as the composer writes it: a format set for the next insertion, and text inserted
// at the caret. QTextCursor::insertText reads a CR LF as one paragraph break (a lone CR or LF
// as one too), so every line of the report is one paragraph of the document.
class ReportWriter
{
public:
    explicit ReportWriter(QTextDocument &document) : m_cursor(&document)
    {
        // One edit block: the document is laid out once, not after every piece.
        m_cursor.beginEditBlock();
    }
    ~ReportWriter() { m_cursor.endEditBlock(); }
    ReportWriter(const ReportWriter &) = delete;
    ReportWriter &operator=(const ReportWriter &) = delete;

    void setBold(bool on) { m_format.setFontWeight(on ? QFont::Bold : QFont::Normal); }
    void setSize(double points) { m_format.setFontPointSize(points); }

    void insert(const QString &text) { m_cursor.insertText(text, m_format); }

private:
    QTextCursor m_cursor;
    QTextCharFormat m_format;
};

} // namespace

void FillSectionTable()
{
    for (int i = 0; i < kSectionCount; ++i) {
        SectionTitle[i] = QStringView(kSections[i].title).toString();
        SectionSignificance[i] = QStringView(kSections[i].significance).toString();
        SectionLocation[i] = QStringView(kSections[i].location).toString();
    }
}

void ComposeAnalysis(const Reading &reading, QTextDocument &report)
{
    FillSectionTable();

    report.clear();
    ReportWriter rtb(report);
    const QString lineEnd = u"\r\n"_s;
    const auto line = [&lineEnd](const QString &text) { return text + lineEnd; };

    rtb.setBold(true);
    rtb.setSize(kPointSize);
    rtb.insert(u"Chirovel Analysis\r\n\r\n"_s);
    rtb.insert(u"Name "_s);
    rtb.setBold(false);
    rtb.insert(line(reading.UserName) + lineEnd);

    // The last section is the last caption the wizard records, ChoiceCaption(12).
    for (int i = 0; i < kSectionCount; ++i) {
        rtb.setBold(true);
        rtb.insert(line(SectionTitle[i]));
        rtb.insert(u"Significance: \r\n"_s);
        rtb.setBold(false);
        rtb.insert(line(SectionSignificance[i]));
        if (!SectionLocation[i].isEmpty()) {
            rtb.setBold(true);
            rtb.insert(u"Location: \r\n"_s);
            rtb.setBold(false);
            rtb.insert(line(SectionLocation[i]));
        }
        rtb.setBold(true);
        rtb.insert(u"You Chose: \r\n"_s);
        rtb.setBold(false);
        rtb.insert(line(reading.ChoiceCaption[i]));
        // The hand shape alone means nothing: its analysis is the hand type, in section 1.
        if (i == 0)
            continue;
        rtb.setBold(true);
        rtb.insert(u"Chirovel Analysis: \r\n"_s);
        rtb.setBold(false);
        rtb.insert(line(reading.ChoiceAnalysis[i - 1]) + lineEnd);
    }
}

std::unique_ptr<QTextDocument> ComposeAnalysis(const Reading &reading)
{
    auto report = std::make_unique<QTextDocument>();
    report->setUndoRedoEnabled(false); // nothing edits the report
    ComposeAnalysis(reading, *report);
    return report;
}

void ComposeAnalysis(const Reading &reading, QTextEdit &RTB)
{
    // Written into the box's own document: a box shown with a document of its own lays it out
    // when it is next painted, where one given a new document lays that out at once.
    RTB.clear();
    ComposeAnalysis(reading, *RTB.document());
    QTextCursor caret(RTB.document());
    caret.movePosition(QTextCursor::End);
    RTB.setTextCursor(caret); // the caret stays at the end, nothing selected
}

} // namespace modChirovel
