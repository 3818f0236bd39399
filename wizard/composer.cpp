#include "wizard/composer.h"

#include "content/catalogue.h"

#include <QCoreApplication>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

using namespace Qt::Literals::StringLiterals;

namespace modChirovel
{

std::array<QString, kSectionCount> SectionTitle;
std::array<QString, kSectionCount> SectionSignificance;
std::array<QString, kSectionCount> SectionLocation;

namespace
{

struct Section {
    const char *title;
    const char *significance;
    const char *location;
};

// Own copies of the page texts, translated in the pages' context so that both read alike: row
// 10's significance ends in "fate." with no blank.
constexpr Section kSections[kSectionCount] = {
    {QT_TRANSLATE_NOOP("Page", "Hand Shapes"),
     QT_TRANSLATE_NOOP(
         "Page",
         "The shape of hand and fingers relate to the hereditary influence of character and "
         "disposition. Certain types of hands are suited for one work more than any other."),
     ""},
    {QT_TRANSLATE_NOOP("Page", "Finger Shapes"),
     QT_TRANSLATE_NOOP(
         "Page",
         "The finger shapes give a deep understanding with respect to your talents and qualities."),
     ""},
    {QT_TRANSLATE_NOOP("Page", "Finger of  Jupiter"),
     QT_TRANSLATE_NOOP(
         "Page",
         "The pointer finger and the mount below it are ruled by Jupiter which stands for power, "
         "leadership and inspiration."),
     ""},
    {QT_TRANSLATE_NOOP("Page", "Finger of Sun (Apollo)"),
     QT_TRANSLATE_NOOP(
         "Page",
         "The ring finger and the mount below it are ruled by the Sun (Apollo) which stands for "
         "motivation, identity and self- reliance and also creativity."),
     ""},
    {QT_TRANSLATE_NOOP("Page", "Finger of Moon"),
     QT_TRANSLATE_NOOP(
         "Page",
         "The mount on the lower outer side of the hand is ruled by the Moon which stands for "
         "emotions, feelings travel and family."),
     ""},
    {QT_TRANSLATE_NOOP("Page", "Finger of Mercury"),
     QT_TRANSLATE_NOOP(
         "Page",
         "The little finger and the mount below it are ruled by Mercury and stand for interaction, "
         "partnerships and strategies."),
     ""},
    {QT_TRANSLATE_NOOP("Page", "Finger of Venus"),
     QT_TRANSLATE_NOOP("Page", "The mount at the base of the thumb is ruled by Venus and stands "
                               "for love and the physical "
                               "energy of our life."),
     ""},
    {QT_TRANSLATE_NOOP("Page", "Finger of Mars"),
     QT_TRANSLATE_NOOP(
         "Page",
         "The mount below the Mount of Mercury (the upper mount of Mars) and the mount above the "
         "Mount of Venus (the lower mount of Mars) are ruled by Mars that stands for willpower and "
         "defiance."),
     ""},
    {QT_TRANSLATE_NOOP("Page", "Finger of Saturn"),
     QT_TRANSLATE_NOOP(
         "Page",
         "The middle finger and the mount below it are ruled by Saturn that stands for integrity, "
         "traditional values and responsibility."),
     ""},
    {QT_TRANSLATE_NOOP("Page", "Skin Ridges"),
     QT_TRANSLATE_NOOP("Page", "This shows the basic nature of a person."), ""},
    {QT_TRANSLATE_NOOP("Page", "Line of Saturn"),
     QT_TRANSLATE_NOOP(
         "Page",
         "The Line of Saturn or Fate Line is the center upright line on the palm of the hand. It "
         "relates to all worldly affairs, to your success or failure, to the people who influence "
         "you "
         "and to the ultimate result of your career. It is prominently marked on conic and psychic "
         "hands, as they are firm believers in fate."),
     QT_TRANSLATE_NOOP("Page", "The Line of Saturn starts in the middle of the palm and continues "
                               "towards the base of the "
                               "middle finger.")},
    {QT_TRANSLATE_NOOP("Page", "Line of Apollo (Sun)"),
     QT_TRANSLATE_NOOP(
         "Page",
         "The line of Apollo is also called the Fame Line, the line of brilliancy or the line of "
         "success. It is heavily marked on conic, spatulate and philosophic hands."),
     QT_TRANSLATE_NOOP("Page", "The Fame Line runs parallel to Line of Fate starting from the base "
                               "of hand and runs towards "
                               "ring finger. It increases success indicated by line of Fate and "
                               "gives fame and distinction "
                               "to life. The line may also indicate appreciation of art.")},
    {QT_TRANSLATE_NOOP("Page", "Line of Mercury"),
     QT_TRANSLATE_NOOP(
         "Page",
         "The Line of Mercury is also known as the Health Line indicates the growth of illness and "
         "the absence of line is an excellent sign."),
     QT_TRANSLATE_NOOP(
         "Page",
         "The Line of Mercury starts below the ring finger and travels towards Line of Life.")},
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

QString pageText(const char *english)
{
    return *english ? QCoreApplication::translate(content::kPageContext, english) : QString();
}

} // namespace

void FillSectionTable()
{
    for (int i = 0; i < kSectionCount; ++i) {
        SectionTitle[i] = pageText(kSections[i].title);
        SectionSignificance[i] = pageText(kSections[i].significance);
        SectionLocation[i] = pageText(kSections[i].location);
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
    rtb.insert(line(QCoreApplication::translate("Report", "Chirovel Analysis")) + lineEnd);
    //: Followed by the name typed on the first page; keep a blank at the end.
    rtb.insert(QCoreApplication::translate("Report", "Name "));
    rtb.setBold(false);
    rtb.insert(line(reading.UserName) + lineEnd);

    // The last section is the last caption the wizard records, ChoiceCaption(12).
    for (int i = 0; i < kSectionCount; ++i) {
        rtb.setBold(true);
        rtb.insert(line(SectionTitle[i]));
        rtb.insert(line(QCoreApplication::translate("Report", "Significance: ")));
        rtb.setBold(false);
        rtb.insert(line(SectionSignificance[i]));
        if (!SectionLocation[i].isEmpty()) {
            rtb.setBold(true);
            rtb.insert(line(QCoreApplication::translate("Report", "Location: ")));
            rtb.setBold(false);
            rtb.insert(line(SectionLocation[i]));
        }
        rtb.setBold(true);
        rtb.insert(line(QCoreApplication::translate("Report", "You Chose: ")));
        rtb.setBold(false);
        rtb.insert(line(reading.ChoiceCaption[i]));
        // The hand shape alone means nothing: its analysis is the hand type, in section 1.
        if (i == 0)
            continue;
        rtb.setBold(true);
        rtb.insert(line(QCoreApplication::translate("Report", "Chirovel Analysis: ")));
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
