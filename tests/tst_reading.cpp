#include "answersets.h"
#include "documentruns.h"
#include "reading/report.h"
#include "reading/reportmodel.h"
#include "reading/sectionwriter.h"

#include <QCoreApplication>
#include <QFile>
#include <QTest>
#include <QTextDocument>
#include <QTranslator>

using namespace Qt::StringLiterals;
using reading::Reading;

// The reading engine without a window: from answers to the sections of the report, and the
// report itself in every language against the copies kept under tests/golden/.
namespace
{

Reading fromSet(const answersets::AnswerSet &set)
{
    Reading r;
    r.name = QString::fromUtf8(set.name);
    r.hand = set.hand == 0 ? reading::Hand::Right : reading::Hand::Left;
    for (int page = 1; page <= reading::kSectionCount; ++page)
        r.setChoice(page, set.answers[page - 1]);
    return r;
}

// What a writer was asked to write, one line per call: the kind's letter, then the text.
class Recorder : public reading::SectionLines
{
public:
    QStringList lines;
    void line(Kind kind, const QString &text) override
    {
        const char *letter = kind == Kind::Title   ? "T"
                             : kind == Kind::Label ? "L"
                             : kind == Kind::Text  ? "x"
                                                   : "A";
        lines << QString::fromLatin1(letter) + u' ' + text;
    }
};

} // namespace

class TestReading : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();

    void sectionFromAnswer_data();
    void sectionFromAnswer();
    void handType_data();
    void handType();
    void choicesOutsideThePagesIgnored();
    void sectionWrittenInOrder_data();
    void sectionWrittenInOrder();
    void reportKept_data();
    void reportKept();

private:
    QTranslator m_translator;
};

void TestReading::cleanup()
{
    QCoreApplication::removeTranslator(&m_translator);
}

void TestReading::sectionFromAnswer_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("significanceEnd");
    QTest::addColumn<QString>("location");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QStringList>("signs");
    QTest::addColumn<QString>("analysisStart");

    // clang-format off
    QTest::newRow("hand shape: picture, no analysis")
        << 1 << 1 << u"Hand Shapes"_s << u"one work more than any other."_s << QString()
        << u"I have an Oblong Hand"_s << u"Picture1-1.jpg"_s << QStringList() << QString();
    QTest::newRow("finger shape: the hand type")
        << 2 << 0 << u"Finger Shapes"_s << u"talents and qualities."_s << QString()
        << u"I have Long Fingers"_s << u"Picture1-2.jpg"_s << QStringList() << u"Air Hand\r\n"_s;
    // Page 3 lists its options out of Index order: the Index, not the row, decides.
    QTest::newRow("Jupiter, Index 0 listed last")
        << 3 << 0 << u"Finger of  Jupiter"_s << u"leadership and inspiration."_s << QString()
        << u"I have a high set pointer finger"_s << QString()
        << QStringList{u"picShape-0.jpg"_s, u"picShape-1.jpg"_s}
        << u"This indicates that you need to be shown a lot of respect."_s;
    QTest::newRow("Mercury: three symbols")
        << 6 << 4 << u"Finger of Mercury"_s << u"partnerships and strategies."_s << QString()
        << u"My little finger is bent away from the ring finger"_s << QString()
        << QStringList{u"picShape-7.jpg"_s, u"picShape-10.jpg"_s, u"picShape-6.jpg"_s}
        << u"You are very independent and self reliant."_s;
    QTest::newRow("Saturn line: location, the page's end blank gone")
        << 11 << 7 << u"Line of Saturn"_s << u"firm believers in fate."_s
        << u"The Line of Saturn starts in the middle of the palm and continues towards the base of the middle finger."_s
        << u"There are numerous other lines crossing my Saturn Line"_s << u"picShape-31.jpg"_s
        << QStringList() << u"Other people will obstruct your career."_s;
    QTest::newRow("Mercury line: last option")
        << 13 << 6 << u"Line of Mercury"_s << u"is an excellent sign."_s
        << u"The Line of Mercury starts below the ring finger and travels towards Line of Life."_s
        << u"The Mercury Line is missing"_s << QString() << QStringList()
        << u"You will have a robust life and not suffer from any serious ailments."_s;
    QTest::newRow("unanswered: the page, nothing chosen")
        << 10 << -1 << u"Skin Ridges"_s << u"basic nature of a person."_s << QString()
        << QString() << QString() << QStringList() << QString();
    QTest::newRow("an Index the page lacks")
        << 9 << 2 << u"Finger of Saturn"_s << u"values and responsibility."_s << QString()
        << QString() << QString() << QStringList{u"picShape-16.jpg"_s, u"picShape-15.jpg"_s}
        << QString();
    // clang-format on
}

void TestReading::sectionFromAnswer()
{
    QFETCH(int, page);
    QFETCH(int, choice);
    QFETCH(QString, title);
    QFETCH(QString, significanceEnd);
    QFETCH(QString, location);
    QFETCH(QString, caption);
    QFETCH(QString, picture);
    QFETCH(QStringList, signs);
    QFETCH(QString, analysisStart);

    Reading r;
    r.setChoice(1, 0);
    r.setChoice(2, 0);
    r.setChoice(page, choice);
    const reading::ReportModel model(r);
    QCOMPARE(model.sections().size(), reading::kSectionCount);
    const reading::Section &s = model.section(page - 1);
    QCOMPARE(s.page, page);
    QCOMPARE(s.title, title);
    QVERIFY2(s.significance.endsWith(significanceEnd), qPrintable(s.significance));
    QCOMPARE(s.location, location);
    QCOMPARE(s.choice, choice);
    QCOMPARE(s.caption, caption);
    QCOMPARE(s.picture, picture);
    QCOMPARE(s.signs, signs);
    QCOMPARE(s.hasAnalysis, page > 1);
    QVERIFY2(analysisStart.isEmpty() ? s.analysis.isEmpty() : s.analysis.startsWith(analysisStart),
             qPrintable(s.analysis));
}

void TestReading::handType_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<int>("fingers");
    QTest::addColumn<QString>("name");
    QTest::newRow("square, long") << 0 << 0 << u"Air Hand"_s;
    QTest::newRow("square, short") << 0 << 1 << u"Earth Hand"_s;
    QTest::newRow("oblong, long") << 1 << 0 << u"Water hand"_s;
    QTest::newRow("oblong, short") << 1 << 1 << u"Fire Hand"_s;
    QTest::newRow("shape unanswered") << -1 << 0 << QString();
    QTest::newRow("fingers unanswered") << 1 << -1 << QString();
}

// Pages 1 and 2 decide the hand type together; it stands in the finger page's section.
void TestReading::handType()
{
    QFETCH(int, shape);
    QFETCH(int, fingers);
    QFETCH(QString, name);
    Reading r;
    r.setChoice(1, shape);
    r.setChoice(2, fingers);
    QCOMPARE(reading::handTypeName(r), name);
    const QString analysis = reading::ReportModel(r).section(1).analysis;
    QCOMPARE(analysis, reading::handTypeAnalysis(r));
    if (name.isEmpty())
        QVERIFY(analysis.isEmpty());
    else
        QVERIFY(analysis.startsWith(name + u"\r\n"_s) && analysis.size() > name.size() + 40);
}

void TestReading::choicesOutsideThePagesIgnored()
{
    Reading r;
    const Reading untouched = r;
    r.setChoice(0, 1);
    r.setChoice(14, 1);
    r.setChoice(-1, 1);
    QCOMPARE(r, untouched);
    QCOMPARE(r.choice(0), -1);
    QCOMPARE(r.choice(14), -1);
    r.setChoice(13, 6);
    QCOMPARE(r.choice(13), 6);
    QCOMPARE(r.choices.back(), 6);
}

void TestReading::sectionWrittenInOrder_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("kinds");
    QTest::newRow("hand shape") << 1 << QStringList{u"T"_s, u"L"_s, u"x"_s, u"L"_s, u"x"_s};
    QTest::newRow("finger shape") << 2 << QStringList{u"T"_s, u"L"_s, u"x"_s, u"L"_s,
                                                      u"x"_s, u"L"_s, u"A"_s};
    QTest::newRow("a line, with its location")
        << 12
        << QStringList{u"T"_s, u"L"_s, u"x"_s, u"L"_s, u"x"_s, u"L"_s, u"x"_s, u"L"_s, u"A"_s};
}

// Title, significance, location where there is one, the choice, then its meaning.
void TestReading::sectionWrittenInOrder()
{
    QFETCH(int, page);
    QFETCH(QStringList, kinds);
    Reading r;
    for (int p = 1; p <= reading::kSectionCount; ++p)
        r.setChoice(p, 0);
    const reading::Section s = reading::ReportModel(r).section(page - 1);
    Recorder recorder;
    reading::SectionWriter(recorder).write(s);
    QStringList written;
    for (const QString &line : recorder.lines)
        written << line.left(1);
    QCOMPARE(written, kinds);
    QCOMPARE(recorder.lines.first(), u"T "_s + s.title);
    QCOMPARE(recorder.lines.at(1), u"L Significance: "_s);
    QCOMPARE(recorder.lines.at(2), u"x "_s + s.significance);
    QVERIFY(recorder.lines.contains(u"x "_s + s.caption));
    if (s.hasAnalysis)
        QCOMPARE(recorder.lines.last(), u"A "_s + s.analysis);

    // The parts of a comparison's section are the same lines.
    Recorder parts;
    reading::SectionWriter writer(parts);
    writer.title(s);
    writer.about(s);
    writer.choice(s);
    QCOMPARE(parts.lines, recorder.lines);
}

void TestReading::reportKept_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("set");
    for (const char *language : {"en", "es", "de", "hi"}) {
        for (int k = 0; k < answersets::kSetCount; ++k)
            QTest::addRow("%s set %d", language, k) << QString::fromLatin1(language) << k;
    }
}

// The report of every answer set in every language: its text and how each run of it looks,
// as the window shows it.
void TestReading::reportKept()
{
    QFETCH(QString, language);
    QFETCH(int, set);
    if (language != u"en")
        QVERIFY(m_translator.load(QStringLiteral(CHIROVEL_QM_DIR "/chirovel_") + language));
    QCoreApplication::installTranslator(&m_translator);

    const auto document =
        reading::reportDocument(reading::ReportModel(fromSet(answersets::kSets[set])));
    const QString made = document->toPlainText() + u"\n----\n"_s + documentruns::runs(*document);
    QFile kept(QStringLiteral(CHIROVEL_GOLDEN_DIR "/") + language +
               u"/set%1-report.txt"_s.arg(set));
    QVERIFY2(kept.open(QIODevice::ReadOnly), qPrintable(kept.fileName()));
    const QString expected = QString::fromUtf8(kept.readAll());
    if (made != expected) {
        const QStringList a = made.split(u'\n'), b = expected.split(u'\n');
        for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i)
            QCOMPARE(a.at(i), b.at(i));
        QCOMPARE(a.size(), b.size());
    }
}

QTEST_GUILESS_MAIN(TestReading)
#include "tst_reading.moc"
