#include "content/catalogue.h"
#include "content/interpretations.h"
#include "ui/optionbutton.h"
#include "wizard/composer.h"
#include "wizard/frmmain.h"
#include "wizard/reading.h"
#include "wizardcontrols.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

using namespace Qt::Literals::StringLiterals;

namespace
{

// How a line of the report looks: its text and its weight; every run of text is 10 points.
enum class Look { Empty, Bold, Regular, NameLine };
struct Line {
    QString text;
    Look look;
};

constexpr int kStartIndex[13] = {0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
const char16_t *const kStartCaption[13] = {
    u"I have a Square Hand",
    u"I have Long Fingers",
    u"I have a short pointer finger",
    u"My ring finger is longer than the index finger",
    u"My Mount of Moon is not that pronounced",
    u"I have a long little finger",
    u"I have a normal Mount of Venus",
    u"My upper mount of Mars is underdeveloped",
    u"I have a long middle finger",
    u"I have many Whorls on my hands",
    u"My Saturn Line rises from my line of Life",
    u"Both the lines of Sun and Saturn are strong on my hand",
    u"The Mercury Line is strong and without breaks",
};

// The reading the composer is given in the tests that call it directly.
modChirovel::Reading reading;

// The reading as the wizard leaves it after a pass with the starting selections.
void setStartingReading(const QString &name)
{
    reading.UserName = name;
    for (int page = 1; page <= 13; ++page)
        reading.ChoiceCaption[page - 1] = QString::fromUtf16(kStartCaption[page - 1]);
    reading.ChoiceAnalysis[0] = content::handTypeAnalysis(true, true);
    for (int page = 3; page <= 13; ++page)
        reading.ChoiceAnalysis[page - 2] = content::optionAnalysis(page, kStartIndex[page - 1]);
}

void clearReading()
{
    reading = {};
}

// Lines of section i after the worked example's pattern, with the section table's texts.
void appendSection(QList<Line> &lines, int i, const QString &caption, const QString &analysis)
{
    lines << Line{modChirovel::SectionTitle[i], Look::Bold} << Line{u"Significance: "_s, Look::Bold}
          << Line{modChirovel::SectionSignificance[i], Look::Regular};
    if (i >= 10)
        lines << Line{u"Location: "_s, Look::Bold}
              << Line{modChirovel::SectionLocation[i], Look::Regular};
    lines << Line{u"You Chose: "_s, Look::Bold} << Line{caption, Look::Regular}
          << Line{u"Chirovel Analysis: "_s, Look::Bold};
    for (const QString &part : analysis.split(u"\r\n"_s))
        lines << Line{part, Look::Regular};
    lines << Line{QString(), Look::Empty};
}

// The report of Ann's pass with the starting selections, line by line.
QList<Line> annReportLines()
{
    QList<Line> lines = {
        {u"Chirovel Analysis"_s, Look::Bold},
        {QString(), Look::Empty},
        {u"Name Ann"_s, Look::NameLine},
        {QString(), Look::Empty},
        {u"Hand Shapes"_s, Look::Bold},
        {u"Significance: "_s, Look::Bold},
        {u"The shape of hand and fingers relate to the hereditary influence of character and "
         u"disposition. Certain types of hands are suited for one work more than any other."_s,
         Look::Regular},
        {u"You Chose: "_s, Look::Bold},
        {u"I have a Square Hand"_s, Look::Regular},
        {u"Finger Shapes"_s, Look::Bold},
        {u"Significance: "_s, Look::Bold},
        {u"The finger shapes give a deep understanding with respect to your talents and "
         u"qualities."_s,
         Look::Regular},
        {u"You Chose: "_s, Look::Bold},
        {u"I have Long Fingers"_s, Look::Regular},
        {u"Chirovel Analysis: "_s, Look::Bold},
        {u"Air Hand"_s, Look::Regular},
        {u"You are the thinker. You are never in a hurry and make your decisions after a lot of "
         u"thought. You are mentally alert and have a very objective way of looking at things. You "
         u"are enthusiastic and have very good communication skills. At times people may find you "
         u"to be aloof and biased. You may have very impractical views about certain issues."_s,
         Look::Regular},
        {QString(), Look::Empty},
        {u"Finger of  Jupiter"_s, Look::Bold},
        {u"Significance: "_s, Look::Bold},
        {u"The pointer finger and the mount below it are ruled by Jupiter which stands for power, "
         u"leadership and inspiration."_s,
         Look::Regular},
        {u"You Chose: "_s, Look::Bold},
        {u"I have a short pointer finger"_s, Look::Regular},
        {u"Chirovel Analysis: "_s, Look::Bold},
        {u"This indicates that you may have self-confidence problems."_s, Look::Regular},
        {QString(), Look::Empty},
    };
    for (int i = 3; i < modChirovel::kSectionCount; ++i)
        appendSection(lines, i, QString::fromUtf16(kStartCaption[i]),
                      content::optionAnalysis(i + 1, kStartIndex[i]));
    lines << Line{QString(), Look::Empty}; // the caret's line after the last break
    return lines;
}

// Reads the box paragraph by paragraph and checks each against its expected line.
void compareLines(const QTextDocument &doc, const QList<Line> &expected)
{
    QCOMPARE(doc.blockCount(), expected.size());
    QTextBlock block = doc.begin();
    for (int n = 0; n < expected.size(); ++n, block = block.next()) {
        const Line &want = expected[n];
        const QByteArray where = "line " + QByteArray::number(n + 1);
        QVERIFY2(block.text() == want.text,
                 where + ": \"" + block.text().toUtf8() + "\" != \"" + want.text.toUtf8() + '"');
        int column = 0;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            bool bold = want.look == Look::Bold;
            if (want.look == Look::NameLine)
                bold = column < 5; // "Name " bold, the name regular
            QVERIFY2(format.fontPointSize() == 10, where);
            QVERIFY2((format.fontWeight() == QFont::Bold) == bold, where);
            if (want.look == Look::NameLine && column == 0)
                QVERIFY2(fragment.text() == u"Name "_s, where); // a run of its own
            column += fragment.length();
        }
    }
}

QString plainText(const QList<Line> &lines)
{
    QStringList texts;
    for (const Line &line : lines)
        texts << line.text;
    return texts.join(u'\n');
}

// Presses Next from the page in front to the last question page, selecting on the way the
// Index given for a page.
void finishPass(FrmMain &frm, const QMap<int, int> &choices = {})
{
    for (int page = frm.frontPage(); page <= content::kLastQuestionPage; ++page) {
        if (choices.contains(page))
            wizardcontrols::opt(&frm, page)(choices[page])->click();
        wizardcontrols::cmdNext(&frm, page)->click();
    }
}

// The report's line that says "You Chose: " in the section of question page `page`.
qsizetype choiceLine(const QStringList &report, int page)
{
    const qsizetype title = report.indexOf(modChirovel::SectionTitle[page - 1]);
    return title < 0 ? -1 : report.indexOf(u"You Chose: "_s, title);
}

} // namespace

class TestReport : public QObject
{
    Q_OBJECT
private slots:
    void init() { clearReading(); }
    void reportOfAnn();
    void sectionTableRefilled_data();
    void sectionTableRefilled();
    void emptyValuesKeepTheirLines();
    void multiLineAnalysisGivesRegularLines();
    void composingReplacesTheWholeBox();

    // Through the wizard window.
    void passOfAnn();
    void everyAnswerReachesItsSection_data();
    void everyAnswerReachesItsSection();
    void handTypeFromPages1And2_data();
    void handTypeFromPages1And2();
    void startAgainKeepsTheOldReport();
};

void TestReport::reportOfAnn()
{
    setStartingReading(u"Ann"_s);
    QTextEdit rtb;
    modChirovel::ComposeAnalysis(reading, rtb);

    const QList<Line> lines = annReportLines();

    compareLines(*rtb.document(), lines);
    if (QTest::currentTestFailed())
        return;
    // The last section is page 13's, with its location and its own analysis.
    QCOMPARE(rtb.document()->lastBlock().previous().previous().text(),
             u"You will have success in life with good health."_s);
    const QTextDocument &doc = *rtb.document();
    QCOMPARE(
        doc.findBlockByNumber(doc.blockCount() - 7).text(),
        u"The Line of Mercury starts below the ring finger and travels towards Line of Life."_s);

    // Exported as plain text, each line keeps its own break.
    QCOMPARE(rtb.toPlainText(), plainText(lines));
    QVERIFY(rtb.textCursor().atEnd());
    QVERIFY(!rtb.textCursor().hasSelection());
}

void TestReport::sectionTableRefilled_data()
{
    QTest::addColumn<int>("i");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("significance");
    QTest::addColumn<QString>("location");
    QTest::newRow("Hand Shapes")
        << 0 << u"Hand Shapes"_s
        << u"The shape of hand and fingers relate to the hereditary influence of character and disposition. Certain types of hands are suited for one work more than any other."_s
        << QString();
    QTest::newRow("Finger Shapes")
        << 1 << u"Finger Shapes"_s
        << u"The finger shapes give a deep understanding with respect to your talents and qualities."_s
        << QString();
    QTest::newRow("Finger of  Jupiter")
        << 2 << u"Finger of  Jupiter"_s
        << u"The pointer finger and the mount below it are ruled by Jupiter which stands for power, leadership and inspiration."_s
        << QString();
    QTest::newRow("Finger of Sun (Apollo)")
        << 3 << u"Finger of Sun (Apollo)"_s
        << u"The ring finger and the mount below it are ruled by the Sun (Apollo) which stands for motivation, identity and self- reliance and also creativity."_s
        << QString();
    QTest::newRow("Finger of Moon")
        << 4 << u"Finger of Moon"_s
        << u"The mount on the lower outer side of the hand is ruled by the Moon which stands for emotions, feelings travel and family."_s
        << QString();
    QTest::newRow("Finger of Mercury")
        << 5 << u"Finger of Mercury"_s
        << u"The little finger and the mount below it are ruled by Mercury and stand for interaction, partnerships and strategies."_s
        << QString();
    QTest::newRow("Finger of Venus")
        << 6 << u"Finger of Venus"_s
        << u"The mount at the base of the thumb is ruled by Venus and stands for love and the physical energy of our life."_s
        << QString();
    QTest::newRow("Finger of Mars")
        << 7 << u"Finger of Mars"_s
        << u"The mount below the Mount of Mercury (the upper mount of Mars) and the mount above the Mount of Venus (the lower mount of Mars) are ruled by Mars that stands for willpower and defiance."_s
        << QString();
    QTest::newRow("Finger of Saturn")
        << 8 << u"Finger of Saturn"_s
        << u"The middle finger and the mount below it are ruled by Saturn that stands for integrity, traditional values and responsibility."_s
        << QString();
    QTest::newRow("Skin Ridges") << 9 << u"Skin Ridges"_s
                                 << u"This shows the basic nature of a person."_s << QString();
    QTest::newRow("Line of Saturn")
        << 10 << u"Line of Saturn"_s
        << u"The Line of Saturn or Fate Line is the center upright line on the palm of the hand. It relates to all worldly affairs, to your success or failure, to the people who influence you and to the ultimate result of your career. It is prominently marked on conic and psychic hands, as they are firm believers in fate."_s
        << u"The Line of Saturn starts in the middle of the palm and continues towards the base of the middle finger."_s;
    QTest::newRow("Line of Apollo (Sun)")
        << 11 << u"Line of Apollo (Sun)"_s
        << u"The line of Apollo is also called the Fame Line, the line of brilliancy or the line of success. It is heavily marked on conic, spatulate and philosophic hands."_s
        << u"The Fame Line runs parallel to Line of Fate starting from the base of hand and runs towards ring finger. It increases success indicated by line of Fate and gives fame and distinction to life. The line may also indicate appreciation of art."_s;
    QTest::newRow("Line of Mercury")
        << 12 << u"Line of Mercury"_s
        << u"The Line of Mercury is also known as the Health Line indicates the growth of illness and the absence of line is an excellent sign."_s
        << u"The Line of Mercury starts below the ring finger and travels towards Line of Life."_s;
}

void TestReport::sectionTableRefilled()
{
    QFETCH(int, i);
    QFETCH(QString, title);
    QFETCH(QString, significance);
    QFETCH(QString, location);

    // Whatever the table held before, each run writes it afresh.
    modChirovel::SectionTitle[i] = u"stale"_s;
    modChirovel::SectionSignificance[i] = u"stale"_s;
    modChirovel::SectionLocation[i] = u"stale"_s;
    QTextEdit rtb;
    modChirovel::ComposeAnalysis(reading, rtb);

    QCOMPARE(modChirovel::SectionTitle[i], title);
    QCOMPARE(modChirovel::SectionSignificance[i], significance);
    QCOMPARE(modChirovel::SectionLocation[i], location);
    QVERIFY(!rtb.toPlainText().contains(u"stale"_s));
}

void TestReport::emptyValuesKeepTheirLines()
{
    // Nothing recorded at all: every value line is there, empty.
    QTextEdit rtb;
    modChirovel::ComposeAnalysis(reading, rtb);

    QList<Line> lines = {
        {u"Chirovel Analysis"_s, Look::Bold},
        {QString(), Look::Empty},
        {u"Name "_s, Look::Bold},
        {QString(), Look::Empty},
        {u"Hand Shapes"_s, Look::Bold},
        {u"Significance: "_s, Look::Bold},
        {modChirovel::SectionSignificance[0], Look::Regular},
        {u"You Chose: "_s, Look::Bold},
        {QString(), Look::Empty},
    };
    for (int i = 1; i < modChirovel::kSectionCount; ++i)
        appendSection(lines, i, QString(), QString());
    lines << Line{QString(), Look::Empty};
    compareLines(*rtb.document(), lines);
    QCOMPARE(rtb.toPlainText().count(u"You Chose: "_s), 13);
}

void TestReport::multiLineAnalysisGivesRegularLines()
{
    setStartingReading(u"Ann"_s);
    reading.ChoiceAnalysis[10] = content::optionAnalysis(12, 2);
    reading.ChoiceAnalysis[0] = content::handTypeAnalysis(false, true);
    QTextEdit rtb;
    modChirovel::ComposeAnalysis(reading, rtb);

    const QStringList text = rtb.toPlainText().split(u'\n');
    const auto findLine = [&text](const QString &line) { return text.indexOf(line); };

    // Section 1: the type name, then its description, each a line of its own.
    const int water = findLine(u"Water hand"_s);
    QVERIFY(water > 0);
    QCOMPARE(text.at(water - 1), u"Chirovel Analysis: "_s);
    QVERIFY(text.at(water + 1).startsWith(u"You are the feeler."_s));
    QCOMPARE(text.at(water + 2), QString());

    // Section 11: six lines, then the section's empty line.
    const int first = findLine(u"If your Sun line rises from Line of Life with an artistic hand, "
                               u"you will succeed in artistic pursuits."_s);
    QVERIFY(first > 0);
    QCOMPARE(text.at(first - 1), u"Chirovel Analysis: "_s);
    QCOMPARE(text.at(first + 5), u"If your Sun line rises from Line of Head, your talents will "
                                 u"result in success but late in life."_s);
    QCOMPARE(text.at(first + 6), QString());
    QCOMPARE(text.at(first + 7), u"Line of Mercury"_s);

    // And all of them regular, at 10 points.
    for (int n = first; n < first + 6; ++n) {
        const QTextBlock block = rtb.document()->findBlockByNumber(n);
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            QCOMPARE(it.fragment().charFormat().fontWeight(), int(QFont::Normal));
            QCOMPARE(it.fragment().charFormat().fontPointSize(), 10.0);
        }
    }
}

void TestReport::composingReplacesTheWholeBox()
{
    setStartingReading(u"Ann"_s);
    QTextEdit fresh;
    modChirovel::ComposeAnalysis(reading, fresh);

    // A box that already holds another report, formatted text and a selection.
    QTextEdit used;
    used.setHtml(u"<p><i style=\"font-size:20pt; color:#ff0000\">old</i> report</p><p>two</p>"_s);
    QTextCursor cursor = used.textCursor();
    cursor.setPosition(2);
    cursor.setPosition(6, QTextCursor::KeepAnchor);
    used.setTextCursor(cursor);
    used.setFontItalic(true);
    modChirovel::ComposeAnalysis(reading, used);
    QCOMPARE(used.toHtml(), fresh.toHtml());

    // Again with the same reading: the same document.
    modChirovel::ComposeAnalysis(reading, used);
    QCOMPARE(used.toHtml(), fresh.toHtml());
    QCOMPARE(used.document()->blockCount(), fresh.document()->blockCount());
    QVERIFY(used.textCursor().atEnd());
}

void TestReport::passOfAnn()
{
    FrmMain frm;
    frm.show();
    QApplication::setActiveWindow(&frm);
    QVERIFY(QTest::qWaitForWindowActive(&frm));
    QTest::keyClicks(wizardcontrols::txtName(&frm), u"Ann"_s);
    for (int page = 0; page <= content::kLastQuestionPage; ++page)
        wizardcontrols::cmdNext(&frm, page)->click();
    QCOMPARE(frm.frontPage(), content::kReportPage);

    QTextEdit *rtb = wizardcontrols::RTB(&frm);
    const QList<Line> lines = annReportLines();
    compareLines(*rtb->document(), lines);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(rtb->textCursor().atEnd());

    // The user keeps the reading: everything selected and copied, every line break kept.
    rtb->setFocus();
    QApplication::clipboard()->clear();
    QTest::keyClick(rtb, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(rtb, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), plainText(lines));

    // Far longer than the box: it scrolls down, and its lines wrap rather than scroll sideways.
    QTRY_VERIFY(rtb->verticalScrollBar()->isVisible());
    QVERIFY(!rtb->horizontalScrollBar()->isVisible());
}

void TestReport::everyAnswerReachesItsSection_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("index");
    for (int page = 3; page <= content::kLastQuestionPage; ++page) {
        for (int index = 0; index < content::optionCount(page); ++index)
            QTest::addRow("page %d, Index %d", page, index) << page << index;
    }
}

void TestReport::everyAnswerReachesItsSection()
{
    QFETCH(int, page);
    QFETCH(int, index);
    FrmMain frm;
    wizardcontrols::cmdNext(&frm, 0)->click();
    finishPass(frm, {{page, index}});

    const QString caption = wizardcontrols::opt(&frm, page)(index)->text();
    const QString analysis = content::optionAnalysis(page, index);
    QCOMPARE(frm.reading().ChoiceCaption[page - 1], caption);
    QCOMPARE(frm.reading().ChoiceAnalysis[page - 2], analysis);

    const QStringList report = wizardcontrols::RTB(&frm)->toPlainText().split(u'\n');
    const qsizetype chose = choiceLine(report, page);
    QVERIFY(chose > 0);
    QCOMPARE(report.at(chose + 1), caption);
    QCOMPARE(report.at(chose + 2), u"Chirovel Analysis: "_s);
    const QStringList analysisLines = analysis.split(u"\r\n"_s);
    QCOMPARE(report.mid(chose + 3, analysisLines.size()), analysisLines);
    QCOMPARE(report.at(chose + 3 + analysisLines.size()), QString());
}

void TestReport::handTypeFromPages1And2_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<int>("fingers");
    QTest::addColumn<int>("shapeAtPage2"); // the hand shape selected by then, -1: unchanged
    QTest::addColumn<QString>("name");
    QTest::newRow("square, long") << 0 << 0 << -1 << u"Air Hand"_s;
    QTest::newRow("square, short") << 0 << 1 << -1 << u"Earth Hand"_s;
    QTest::newRow("oblong, long") << 1 << 0 << -1 << u"Water hand"_s;
    QTest::newRow("oblong, short") << 1 << 1 << -1 << u"Fire Hand"_s;
    // Page 2 reads the hand shape as it is selected then, not the caption recorded before.
    QTest::newRow("square recorded, oblong at page 2") << 0 << 1 << 1 << u"Fire Hand"_s;
}

void TestReport::handTypeFromPages1And2()
{
    QFETCH(int, shape);
    QFETCH(int, fingers);
    QFETCH(int, shapeAtPage2);
    QFETCH(QString, name);
    FrmMain frm;
    wizardcontrols::cmdNext(&frm, 0)->click();
    wizardcontrols::opt(&frm, 1)(shape)->click();
    wizardcontrols::cmdNext(&frm, 1)->click();
    if (shapeAtPage2 >= 0)
        wizardcontrols::opt(&frm, 1)(shapeAtPage2)->setChecked(true);
    const bool square = (shapeAtPage2 >= 0 ? shapeAtPage2 : shape) == 0;
    finishPass(frm, {{2, fingers}});

    const QString handType = frm.reading().ChoiceAnalysis[0];
    QVERIFY(handType.startsWith(name + u"\r\n"_s));
    QCOMPARE(handType, content::handTypeAnalysis(square, fingers == 0));
    QCOMPARE(frm.reading().ChoiceCaption[0], wizardcontrols::opt(&frm, 1)(shape)->text());
    QCOMPARE(frm.reading().ChoiceCaption[1], wizardcontrols::opt(&frm, 2)(fingers)->text());

    // In the report it stands in section 1 as two lines: the name, then the description.
    const QStringList report = wizardcontrols::RTB(&frm)->toPlainText().split(u'\n');
    const qsizetype chose = choiceLine(report, 2);
    QVERIFY(chose > 0);
    QCOMPARE(report.at(chose + 3), name);
    QCOMPARE(report.at(chose + 4), handType.section(u"\r\n"_s, 1));
    QCOMPARE(report.at(chose + 5), QString());
}

void TestReport::startAgainKeepsTheOldReport()
{
    FrmMain frm;
    wizardcontrols::txtName(&frm)->setText(u"Ann"_s);
    wizardcontrols::cmdNext(&frm, 0)->click();
    finishPass(frm);
    QTextEdit *rtb = wizardcontrols::RTB(&frm);
    const QString first = rtb->toHtml();

    wizardcontrols::cmdBack(&frm)->click();
    QCOMPARE(frm.frontPage(), 0);
    QCOMPARE(rtb->toHtml(), first);

    // The second pass leaves the old report alone until its last Next.
    wizardcontrols::txtName(&frm)->setText(u"Bob"_s);
    for (int page = 0; page < content::kLastQuestionPage; ++page)
        wizardcontrols::cmdNext(&frm, page)->click();
    QCOMPARE(rtb->toHtml(), first);
    wizardcontrols::cmdNext(&frm, content::kLastQuestionPage)->click();

    // Then it is replaced whole: nothing of Ann's report is left.
    const QStringList report = rtb->toPlainText().split(u'\n');
    QVERIFY(report.contains(u"Name Bob"_s));
    QVERIFY(!report.contains(u"Name Ann"_s));
    // Start Again selected Index 0 on pages 3 and 5 too.
    QCOMPARE(report.at(choiceLine(report, 3) + 1), u"I have a high set pointer finger"_s);
    QCOMPARE(report.at(choiceLine(report, 5) + 1), u"I have a well developed Mount of Moon"_s);
    QTextEdit fresh;
    modChirovel::ComposeAnalysis(frm.reading(), fresh);
    QCOMPARE(rtb->toPlainText(), fresh.toPlainText());
}

QTEST_MAIN(TestReport)
#include "tst_report.moc"
