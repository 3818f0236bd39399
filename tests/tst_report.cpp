#include "content/catalogue.h"
#include "reading/report.h"
#include "reading/reportmodel.h"
#include "ui/optionbutton.h"
#include "wizard/reportbox.h"
#include "wizard/wizardwindow.h"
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

// The reading the composer is given in the tests that call it directly.
reading::Reading given;

// The reading as the wizard leaves it after a pass with the starting selections.
void setStartingReading(const QString &name)
{
    given.name = name;
    for (int page = 1; page <= 13; ++page)
        given.setChoice(page, kStartIndex[page - 1]);
}

void clearReading()
{
    given = {};
}

// The lines of a section: title, significance, location on the line pages, the choice and,
// past the hand shape, its analysis line by line and an empty line; titles and labels bold.
void appendSection(QList<Line> &lines, const reading::Section &s)
{
    lines << Line{s.title, Look::Bold} << Line{u"Significance: "_s, Look::Bold}
          << Line{s.significance, Look::Regular};
    if (s.page >= 11)
        lines << Line{u"Location: "_s, Look::Bold} << Line{s.location, Look::Regular};
    lines << Line{u"You Chose: "_s, Look::Bold}
          << Line{s.caption, s.caption.isEmpty() ? Look::Empty : Look::Regular};
    if (s.page == 1)
        return;
    lines << Line{u"Chirovel Analysis: "_s, Look::Bold};
    for (const QString &part : s.analysis.split(u"\r\n"_s))
        lines << Line{part, part.isEmpty() ? Look::Empty : Look::Regular};
    lines << Line{QString(), Look::Empty};
}

// The report of `r`, line by line.
QList<Line> reportLines(const reading::Reading &r)
{
    QList<Line> lines = {
        {u"Chirovel Analysis"_s, Look::Bold},
        {QString(), Look::Empty},
        {u"Name "_s + r.name, r.name.isEmpty() ? Look::Bold : Look::NameLine},
        {QString(), Look::Empty},
    };
    const reading::ReportModel model(r);
    for (const reading::Section &s : model.sections())
        appendSection(lines, s);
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
void finishPass(WizardWindow &frm, const QMap<int, int> &choices = {})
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
    const qsizetype title = report.indexOf(content::shownTitle(page));
    return title < 0 ? -1 : report.indexOf(u"You Chose: "_s, title);
}

} // namespace

class TestReport : public QObject
{
    Q_OBJECT
private slots:
    void init() { clearReading(); }
    void reportOfAnn();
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
    wizard::showReport(given, rtb);

    const QList<Line> lines = reportLines(given);

    compareLines(*rtb.document(), lines);
    if (QTest::currentTestFailed())
        return;
    // The last section is page 13's, with its location and its own analysis.
    const reading::Section last = reading::ReportModel(given).section(12);
    QCOMPARE(rtb.document()->lastBlock().previous().previous().text(), last.analysis);
    const QTextDocument &doc = *rtb.document();
    QCOMPARE(doc.findBlockByNumber(doc.blockCount() - 7).text(), last.location);
    QVERIFY(!last.location.isEmpty());

    // Exported as plain text, each line keeps its own break.
    QCOMPARE(rtb.toPlainText(), plainText(lines));
    QVERIFY(rtb.textCursor().atEnd());
    QVERIFY(!rtb.textCursor().hasSelection());
}

void TestReport::emptyValuesKeepTheirLines()
{
    // Nothing recorded at all: every value line is there, empty.
    QTextEdit rtb;
    wizard::showReport(given, rtb);

    const QList<Line> lines = reportLines(given);
    compareLines(*rtb.document(), lines);
    QVERIFY(!rtb.toPlainText().contains(u"Air Hand"_s));
    QCOMPARE(rtb.toPlainText().count(u"You Chose: "_s), 13);
}

void TestReport::multiLineAnalysisGivesRegularLines()
{
    setStartingReading(u"Ann"_s);
    given.setChoice(12, 2);
    given.setChoice(1, 1);
    QTextEdit rtb;
    wizard::showReport(given, rtb);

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
    wizard::showReport(given, fresh);

    // A box that already holds another report, formatted text and a selection.
    QTextEdit used;
    used.setHtml(u"<p><i style=\"font-size:20pt; color:#ff0000\">old</i> report</p><p>two</p>"_s);
    QTextCursor cursor = used.textCursor();
    cursor.setPosition(2);
    cursor.setPosition(6, QTextCursor::KeepAnchor);
    used.setTextCursor(cursor);
    used.setFontItalic(true);
    wizard::showReport(given, used);
    QCOMPARE(used.toHtml(), fresh.toHtml());

    // Again with the same reading: the same document.
    wizard::showReport(given, used);
    QCOMPARE(used.toHtml(), fresh.toHtml());
    QCOMPARE(used.document()->blockCount(), fresh.document()->blockCount());
    QVERIFY(used.textCursor().atEnd());
}

void TestReport::passOfAnn()
{
    WizardWindow frm;
    frm.show();
    QApplication::setActiveWindow(&frm);
    QVERIFY(QTest::qWaitForWindowActive(&frm, patience::kHangMs));
    QTest::keyClicks(wizardcontrols::txtName(&frm), u"Ann"_s);
    for (int page = 0; page <= content::kLastQuestionPage; ++page)
        wizardcontrols::cmdNext(&frm, page)->click();
    QCOMPARE(frm.frontPage(), content::kReportPage);

    QTextEdit *rtb = wizardcontrols::RTB(&frm);
    QCOMPARE(frm.reading().name, u"Ann"_s);
    for (int page = 1; page <= content::kLastQuestionPage; ++page)
        QCOMPARE(frm.reading().choice(page), kStartIndex[page - 1]);
    const QList<Line> lines = reportLines(frm.reading());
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
    WizardWindow frm;
    wizardcontrols::cmdNext(&frm, 0)->click();
    finishPass(frm, {{page, index}});

    const QString caption = wizardcontrols::opt(&frm, page)(index)->text();
    QCOMPARE(frm.reading().choice(page), index);
    const QString analysis = reading::ReportModel(frm.reading()).section(page - 1).analysis;
    QVERIFY(!analysis.isEmpty());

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
    // The hand type follows from the choices recorded: a hand shape selected later, with its
    // page covered, changes nothing.
    QTest::newRow("square recorded, oblong at page 2") << 0 << 1 << 1 << u"Earth Hand"_s;
}

void TestReport::handTypeFromPages1And2()
{
    QFETCH(int, shape);
    QFETCH(int, fingers);
    QFETCH(int, shapeAtPage2);
    QFETCH(QString, name);
    WizardWindow frm;
    wizardcontrols::cmdNext(&frm, 0)->click();
    wizardcontrols::opt(&frm, 1)(shape)->click();
    wizardcontrols::cmdNext(&frm, 1)->click();
    if (shapeAtPage2 >= 0)
        wizardcontrols::opt(&frm, 1)(shapeAtPage2)->setChecked(true);
    finishPass(frm, {{2, fingers}});

    const QString handType = reading::handTypeAnalysis(frm.reading());
    QVERIFY(handType.startsWith(name + u"\r\n"_s));
    QCOMPARE(frm.reading().choice(1), shape);
    QCOMPARE(frm.reading().choice(2), fingers);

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
    WizardWindow frm;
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
    wizard::showReport(frm.reading(), fresh);
    QCOMPARE(rtb->toPlainText(), fresh.toPlainText());
}

QTEST_MAIN(TestReport)
#include "tst_report.moc"
