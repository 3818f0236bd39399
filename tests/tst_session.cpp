#include "session/session.h"
#include "testhand.h"

#include <QSignalSpy>
#include <QTest>
#include <QUndoGroup>
#include <QUndoStack>

using namespace Qt::StringLiterals;
using reading::Hand;
using reading::PalmPoint;
using reading::PalmPoints;
using session::Session;

// The reading session without a window: the photo's proposals select options by their rules,
// and every change of a photo or its points is one step of its hand's undo history.
namespace
{
// A photo decoded again from the encoded copy the history keeps: the same size and, but for the
// encoding's rounding, the same pixels.
bool looksLike(const QImage &shown, const QImage &expected)
{
    if (shown.isNull() || shown.size() != expected.size())
        return false;
    qint64 off = 0;
    int samples = 0;
    for (int y = 0; y < shown.height(); y += 16) {
        for (int x = 0; x < shown.width(); x += 16) {
            const QColor a = shown.pixelColor(x, y), b = expected.pixelColor(x, y);
            off +=
                qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue());
            ++samples;
        }
    }
    return off < 12 * samples;
}
} // namespace

class TestSession : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void proposalRules_data();
    void proposalRules();
    void undoAndRedoEveryCommand_data();
    void undoAndRedoEveryCommand();
    void eachHandItsOwnHistory();
    void passesRecordTheReading();
    void findingsKeptPerPage();

private:
    // Oblong palm, short fingers, large index finger, low set little finger: well away from
    // every cut; page 4 cannot decide.
    testhand::Shape m_shape;
    QImage m_photo;
};

void TestSession::initTestCase()
{
    m_shape = testhand::decidedHand();
    m_photo = QImage(1000, 1000, QImage::Format_RGB32);
    m_photo.fill(Qt::gray);
    QVERIFY(!reading::proposals(testhand::points(m_shape)).isEmpty());
}

// Steps, one per string: "mark right" (the right hand's photo and every point of the test
// hand), "choose 2 0" (the user's click), "select 2 0" (an option set without the user),
// "pass 3" (Next), "hand left", "clear", "undo", "redo", "start again".
// Expected, page by page: "P" the photo's proposal for the hand being read with its note, "S"
// the option the page starts with and no note, a number that Index and no note; "+" after it,
// with the note of the proposal it had (an answered page is left as it is); "?" the option the
// page starts with, and the photo cannot decide.
void TestSession::proposalRules_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("expected");
    QTest::newRow("a proposal selects the pages nobody answered")
        << QStringList{u"mark right"_s} << u"1:P 2:P 3:P 4:? 5:S 6:P 9:P"_s;
    QTest::newRow("a page chosen before keeps the user's answer")
        << QStringList{u"choose 2 0"_s, u"mark right"_s} << u"2:0 3:P 9:P"_s;
    QTest::newRow("a page passed before keeps its answer")
        << QStringList{u"pass 2"_s, u"mark right"_s} << u"2:S 3:P 9:P"_s;
    QTest::newRow("a page chosen over a proposal keeps it")
        << QStringList{u"mark right"_s, u"choose 9 0"_s, u"clear"_s} << u"2:S 9:0+"_s;
    QTest::newRow("withdrawn, the pages get their options back")
        << QStringList{u"mark right"_s, u"clear"_s} << u"2:S 3:S 4:S 6:S 9:S"_s;
    QTest::newRow("withdrawn, a page gets back an option set before")
        << QStringList{u"select 4 3"_s, u"mark right"_s, u"clear"_s} << u"4:3 9:S"_s;
    QTest::newRow("undone and redone, the proposals follow")
        << QStringList{u"mark right"_s, u"clear"_s, u"undo"_s} << u"2:P 9:P"_s;
    QTest::newRow("the other hand has no photo: nothing proposed")
        << QStringList{u"mark right"_s, u"hand left"_s} << u"2:S 3:S 9:S"_s;
    QTest::newRow("back to the hand with the photo")
        << QStringList{u"mark right"_s, u"hand left"_s, u"hand right"_s} << u"2:P 9:P"_s;
    QTest::newRow("the left hand proposes from its own photo")
        << QStringList{u"hand left"_s, u"mark left"_s} << u"2:P 9:P"_s;
    QTest::newRow("start again: the other hand, nothing answered")
        << QStringList{u"pass 0"_s, u"mark right"_s, u"choose 2 0"_s, u"start again"_s}
        << u"2:0 9:0"_s;
    QTest::newRow("start again, back to the hand with the photo")
        << QStringList{u"hand left"_s,  u"pass 0"_s,     u"hand right"_s,
                       u"mark right"_s, u"choose 2 0"_s, u"start again"_s}
        << u"2:P 9:P"_s;
}

void TestSession::proposalRules()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, expected);
    const Session fresh;
    Session s;
    for (const QString &step : steps) {
        const QStringList w = step.split(u' ');
        if (w[0] == u"mark") {
            s.setHand(w[1] == u"left" ? Hand::Left : Hand::Right);
            s.openPhoto(m_photo);
            const PalmPoints truth = testhand::points(m_shape);
            for (int i = 0; i < reading::kPalmPointCount; ++i)
                s.placePoint(PalmPoint(i), *truth.at(PalmPoint(i)));
        } else if (w[0] == u"choose") {
            s.choose(w[1].toInt(), w[2].toInt());
        } else if (w[0] == u"select") {
            s.select(w[1].toInt(), w[2].toInt());
        } else if (w[0] == u"pass") {
            s.pass(w[1].toInt(), s.selected(w[1].toInt()));
        } else if (w[0] == u"hand") {
            s.setHand(w[1] == u"left" ? Hand::Left : Hand::Right);
        } else if (w[0] == u"clear") {
            s.clearPoints();
        } else if (w[0] == u"undo") {
            s.undoGroup()->undo();
        } else if (w[0] == u"redo") {
            s.undoGroup()->redo();
        } else if (w[0] == u"start") {
            s.startAgain();
        } else {
            QFAIL(qPrintable(step));
        }
    }
    const QList<reading::Proposal> proposals = s.proposals(s.hand());
    for (const QString &item : expected.split(u' ')) {
        const int page = item.section(u':', 0, 0).toInt();
        const QString want = item.section(u':', 1);
        const QByteArray where = "page " + QByteArray::number(page);
        if (want == u"P") {
            const auto p = std::find_if(proposals.begin(), proposals.end(),
                                        [page](const auto &p) { return p.page == page; });
            QVERIFY2(p != proposals.end(), where.constData());
            QCOMPARE(s.selected(page), p->option);
            QCOMPARE(s.shownProposal(page), std::optional<reading::Proposal>(*p));
            QCOMPARE(s.finding(page)->proposal(), *p);
        } else if (want == u"?") {
            QCOMPARE(s.selected(page), fresh.selected(page));
            QVERIFY2(!s.shownProposal(page), where.constData());
            QCOMPARE(s.finding(page)->verdict, reading::Verdict::CannotDecide);
        } else {
            QCOMPARE(s.selected(page), want == u"S" ? fresh.selected(page) : want.toInt());
            QVERIFY2(s.shownProposal(page).has_value() == want.endsWith(u'+'), where.constData());
        }
    }
}

// Every command: its text, what it changes for the hand being read, undone and redone.
void TestSession::undoAndRedoEveryCommand_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("text");
    QTest::newRow("open a photo") << u"open"_s << u"Open photo"_s;
    QTest::newRow("open another over marked points") << u"reopen"_s << u"Open photo"_s;
    QTest::newRow("place a point") << u"place"_s << u"Place point 4 (Tip of the little finger)"_s;
    QTest::newRow("move a point") << u"move"_s << u"Move point 1 (Tip of the index finger)"_s;
    QTest::newRow("clear the points") << u"clear"_s << u"Clear points"_s;
}

void TestSession::undoAndRedoEveryCommand()
{
    QFETCH(QString, command);
    QFETCH(QString, text);
    Session s;
    s.openPhoto(m_photo);
    const PalmPoints truth = testhand::points(m_shape);
    for (int i = 0; i < 3; ++i)
        s.placePoint(PalmPoint(i), *truth.at(PalmPoint(i)));
    const QImage photoBefore = s.photo(Hand::Right);
    const PalmPoints pointsBefore = s.points(Hand::Right);
    QImage other(600, 800, QImage::Format_RGB32);
    other.fill(Qt::darkGray);

    if (command == u"open")
        s.openPhoto(other);
    else if (command == u"reopen")
        s.openPhoto(other), s.placePoint(PalmPoint::IndexTip, {5, 5}), s.openPhoto(m_photo);
    else if (command == u"place")
        s.placePoint(PalmPoint::LittleTip, *truth.at(PalmPoint::LittleTip));
    else if (command == u"move")
        s.movePoint(PalmPoint::IndexTip, {12, 34});
    else if (command == u"clear")
        s.clearPoints();
    QUndoGroup *history = s.undoGroup();
    QCOMPARE(history->undoText(), text);
    QVERIFY(history->canUndo());
    QVERIFY(!history->canRedo());
    const QImage photoAfter = s.photo(Hand::Right);
    const PalmPoints pointsAfter = s.points(Hand::Right);
    QVERIFY(photoAfter.cacheKey() != photoBefore.cacheKey() || pointsAfter != pointsBefore);

    QSignalSpy changed(&s, &Session::photoChanged);
    history->undo();
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(0).value<Hand>(), Hand::Right);
    QCOMPARE(history->redoText(), text);
    // A step that opens a photo keeps the photos encoded: undone or redone, the photo is decoded
    // again. A step on the points keeps none, and leaves the very photo shown.
    const bool opens = command == u"open" || command == u"reopen";
    const auto same = [opens](const QImage &shown, const QImage &expected) {
        return opens ? looksLike(shown, expected) : shown.cacheKey() == expected.cacheKey();
    };
    if (command != u"reopen") {
        QVERIFY(same(s.photo(Hand::Right), photoBefore));
        QCOMPARE(s.points(Hand::Right), pointsBefore);
    } else {
        QVERIFY(same(s.photo(Hand::Right), other));
        QVERIFY(s.points(Hand::Right).has(PalmPoint::IndexTip)); // the points of that photo
    }
    history->redo();
    QVERIFY(same(s.photo(Hand::Right), photoAfter));
    QCOMPARE(s.points(Hand::Right), pointsAfter);
    QCOMPARE(history->undoText(), text);
    // The other hand was never touched.
    QVERIFY(s.photo(Hand::Left).isNull());
    QVERIFY(s.undoStack(Hand::Left)->count() == 0);
}

void TestSession::eachHandItsOwnHistory()
{
    Session s;
    s.openPhoto(m_photo);
    s.placePoint(PalmPoint::IndexTip, {10, 10});
    QSignalSpy hands(&s, &Session::handChanged);
    s.setHand(Hand::Left);
    QCOMPARE(hands.size(), 1);
    QCOMPARE(s.undoGroup()->activeStack(), s.undoStack(Hand::Left));
    QVERIFY(!s.undoGroup()->canUndo());
    s.undoGroup()->undo(); // nothing of the right hand's
    QVERIFY(s.points(Hand::Right).has(PalmPoint::IndexTip));
    s.clearPoints(); // no points: no step
    QCOMPARE(s.undoStack(Hand::Left)->count(), 0);
    s.setHand(Hand::Right);
    QVERIFY(s.undoGroup()->canUndo());
    s.undoGroup()->undo();
    QVERIFY(s.points(Hand::Right).isEmpty());
    QVERIFY(!s.photo(Hand::Right).isNull());
}

void TestSession::passesRecordTheReading()
{
    Session s;
    QSignalSpy kept(&s, &Session::readingKept);
    s.setName(u"Ann"_s);
    s.choose(0, 1);
    QCOMPARE(s.hand(), Hand::Left);
    s.pass(0, s.selected(0));
    QCOMPARE(s.reading().hand, Hand::Left);
    s.pass(3, 2);
    s.pass(4, std::nullopt); // the window could not tell: the page's earlier answer stays
    QCOMPARE(s.reading().choice(3), 2);
    QCOMPARE(s.reading().choice(4), -1);
    QVERIFY(s.answered(4));
    s.keepReading();
    QCOMPARE(kept.size(), 1);
    QCOMPARE(*s.bothHands().reading(Hand::Left), s.reading());
    // Start again: the other hand, every question page at its first option, nothing answered.
    s.startAgain();
    QCOMPARE(s.hand(), Hand::Right);
    QVERIFY(!s.answered(4));
    QCOMPARE(s.selected(5), 0);
    QCOMPARE(s.reading().name, u"Ann"_s); // kept until the next pass records its own
}

// The session keeps what the photo says of every measured page, proposed or not, answered or
// not, and says when it changes: a value moving within a band changes the finding but no
// selection; a point no hand has refuses every page and withdraws the proposals until it moves.
void TestSession::findingsKeptPerPage()
{
    Session s;
    QSignalSpy findings(&s, &Session::findingChanged);
    QSignalSpy selections(&s, &Session::selectionChanged);
    s.choose(1, 0); // answered: the finding is kept all the same
    s.openPhoto(m_photo);
    const PalmPoints truth = testhand::points(m_shape);
    for (int i = 0; i < reading::kPalmPointCount; ++i)
        s.placePoint(PalmPoint(i), *truth.at(PalmPoint(i)));
    QCOMPARE(s.finding(1)->verdict, reading::Verdict::Proposed);
    QCOMPARE(s.selected(1), 0); // the user's answer stays
    const auto undecided = s.finding(4);
    QVERIFY(undecided);
    QCOMPARE(undecided->verdict, reading::Verdict::CannotDecide);
    QCOMPARE(undecided->measure, reading::Measure::RingToIndex);
    QCOMPARE(undecided->cut, 1.0);
    QVERIFY(std::abs(undecided->margin()) <= undecided->band);
    QVERIFY(!s.finding(5)); // nothing a photo measures
    QVERIFY(findings.count() > 0);

    // The ring finger's tip a little higher: still within the band.
    findings.clear(), selections.clear();
    const QPointF ringTip = *truth.at(PalmPoint::RingTip);
    s.movePoint(PalmPoint::RingTip, ringTip + QPointF(0, -3));
    QCOMPARE(selections.count(), 0);
    QCOMPARE(findings.count(), 2); // pages 3 and 4 measure the ring finger
    QCOMPARE(s.finding(4)->verdict, reading::Verdict::CannotDecide);
    QVERIFY(s.finding(4)->value != undecided->value);

    // The ring finger's tip dragged onto the palm: no hand; the proposals go.
    s.movePoint(PalmPoint::RingTip, *truth.at(PalmPoint::RingBase) + QPointF(0, 40));
    for (int page : {1, 2, 3, 4, 6, 9}) {
        QCOMPARE(s.finding(page)->verdict, reading::Verdict::Implausible);
        QCOMPARE(s.finding(page)->suspect, PalmPoint::RingTip);
        QVERIFY(!s.shownProposal(page));
    }
    QVERIFY(s.proposals(Hand::Right).isEmpty());
    QVERIFY(s.points(Hand::Right).complete()); // every point kept, to be moved
    s.movePoint(PalmPoint::RingTip, ringTip);
    QCOMPARE(s.finding(2)->verdict, reading::Verdict::Proposed);
    QCOMPARE(s.selected(2), s.finding(2)->option);
    s.clearPoints();
    QVERIFY(!s.finding(4));
}

QTEST_GUILESS_MAIN(TestSession)
#include "tst_session.moc"
