#include "answersets.h"
#include "content/catalogue.h"
#include "content/interpretations.h"

#include <QFile>
#include <QSet>
#include <QTest>
#include <limits>

using namespace Qt::Literals::StringLiterals;

// The interpretation table against the English reports kept under tests/golden/en/: the answer
// sets reach every row, so each text is read there, line for line as the report shows it. A
// wording is changed in content/interpretations.cpp alone, and the copies rewritten with
// `CHIROVEL_WRITE_GOLDEN=1 ctest -L golden`.
namespace
{

// The answer set that reaches page `page`'s option `index`; pages 1 and 2 are given together,
// as the hand type. -1 when none does.
int setChoosing(int page, int index, int fingers = -1)
{
    for (int k = 0; k < answersets::kSetCount; ++k) {
        const int *answers = answersets::kSets[k].answers;
        if (answers[page - 1] == index && (fingers < 0 || answers[1] == fingers))
            return k;
    }
    return -1;
}

// The text of the kept report of answer set `set`, line by line, without how its runs look.
QStringList keptReport(int set)
{
    QFile kept(QStringLiteral(CHIROVEL_GOLDEN_DIR "/en/") + u"set%1-report.txt"_s.arg(set));
    if (!kept.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(kept.readAll());
    return text.left(text.indexOf(u"\n----\n"_s)).split(u'\n');
}

// The analysis lines of page `page`'s section: after its label, up to the section's empty line.
QStringList analysisLines(const QStringList &report, int page)
{
    const qsizetype title = report.indexOf(content::pageTitle(page).toString());
    const qsizetype label = title < 0 ? -1 : report.indexOf(u"Chirovel Analysis: "_s, title);
    if (label < 0)
        return {};
    const qsizetype end = report.indexOf(QString(), label);
    return report.mid(label + 1, end < 0 ? -1 : end - label - 1);
}

} // namespace

class TestInterpretations : public QObject
{
    Q_OBJECT
private slots:
    void textAsKept_data();
    void textAsKept();
    void onlyAnsweredOptionsHaveAText_data();
    void onlyAnsweredOptionsHaveAText();
    void optionsOfOnePageDiffer();
};

// Every row of the table, with the answer set whose kept report holds it. Index 0 is the
// square hand on page 1 and the long fingers on page 2.
void TestInterpretations::textAsKept_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("set");
    for (const bool square : {true, false}) {
        for (const bool longFingers : {true, false}) {
            QTest::addRow("hand type: %s hand, %s fingers", square ? "square" : "oblong",
                          longFingers ? "long" : "short")
                << 2 << content::handTypeAnalysis(square, longFingers)
                << setChoosing(1, square ? 0 : 1, longFingers ? 0 : 1);
        }
    }
    for (int page = 3; page <= content::kLastQuestionPage; ++page) {
        for (int index = 0; index < content::optionCount(page); ++index) {
            QTest::addRow("page %d, Index %d", page, index)
                << page << content::optionAnalysis(page, index) << setChoosing(page, index);
        }
    }
}

// Each line break of a text starts a line of the report, and the section's empty line follows
// its last: the lines are the text, with nothing before, between or after.
void TestInterpretations::textAsKept()
{
    QFETCH(int, page);
    QFETCH(QString, text);
    QFETCH(int, set);
    QVERIFY2(set >= 0, "no answer set in tests/answersets.h chooses it: add one");
    const QStringList report = keptReport(set);
    QVERIFY2(report.size() > 1, qPrintable(u"no kept report of set %1"_s.arg(set)));
    QCOMPARE(text.split(u"\r\n"_s), analysisLines(report, page));
}

void TestInterpretations::onlyAnsweredOptionsHaveAText_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("index");
    // Pages 1 and 2 answer together through the hand type; the name and report pages ask
    // nothing; an Index past a page's last option has no text.
    QTest::newRow("hand shape") << 1 << 0;
    QTest::newRow("finger shape") << 2 << 1;
    QTest::newRow("name page") << 0 << 0;
    QTest::newRow("report page") << 14 << 0;
    QTest::newRow("negative page") << -3 << 0;
    QTest::newRow("negative index") << 3 << -1;
    QTest::newRow("past page 3") << 3 << 3;
    QTest::newRow("past page 5") << 5 << 2;
    QTest::newRow("past page 11") << 11 << 8;
    QTest::newRow("past page 12") << 12 << 6;
    QTest::newRow("past page 13") << 13 << 7;
    QTest::newRow("huge index") << 13 << std::numeric_limits<int>::max();
    QTest::newRow("huge page") << std::numeric_limits<int>::min() << 0;
}

void TestInterpretations::onlyAnsweredOptionsHaveAText()
{
    QFETCH(int, page);
    QFETCH(int, index);
    QVERIFY(content::optionAnalysis(page, index).isEmpty());
}

void TestInterpretations::optionsOfOnePageDiffer()
{
    const int optionCount[] = {3, 5, 2, 5, 3, 4, 2, 4, 8, 6, 7};
    for (int page = 3; page <= 13; ++page) {
        QSet<QString> seen;
        for (int index = 0; index < optionCount[page - 3]; ++index) {
            const QString text = content::optionAnalysis(page, index);
            QVERIFY2(!text.isEmpty() && !seen.contains(text),
                     qPrintable(u"page %1, Index %2"_s.arg(page).arg(index)));
            seen.insert(text);
            // Only one text runs over several lines: page 12, Index 2 with six of them.
            QCOMPARE(text.count(u"\r\n"_s), page == 12 && index == 2 ? 5 : 0);
            QVERIFY(!text.endsWith(u'\n'));
        }
    }
}

QTEST_APPLESS_MAIN(TestInterpretations)
#include "tst_interpretations.moc"
