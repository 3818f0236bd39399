#include "services/fakedesktop.h"
#include "session/session.h"
#include "testhand.h"
#include "wizard/palmpanel.h"
#include "wizard/palmview.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QImageWriter>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace Qt::StringLiterals;
using reading::Hand;
using reading::PalmPoint;

Q_DECLARE_METATYPE(testhand::Shape)

// The photo panel as the user meets it: a photo opened, dropped or pasted, points placed by
// mouse and by keyboard, moved, undone and cleared, and the answers they propose.
class TestPalmPanel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void openedPhotoShows();
    void unreadableFileKeepsThePhotoShown();
    void pointsByMouseProposeTheHandsAnswers_data();
    void pointsByMouseProposeTheHandsAnswers();
    void pointsByKeyboard();
    void impossibleHandNamesThePoint();
    void dragUndoAndClear();
    void zoomActions_data();
    void zoomActions();
    void anotherPhotoStartsAfreshAndComesBack();
    void eachHandKeepsItsPhoto();
    void dropAndPaste();
    void pasteSaysWhatIsWrongOnce_data();
    void pasteSaysWhatIsWrongOnce();
    void largePastedPictureTaken();

private:
    QString savePhoto(const testhand::Shape &shape, const QString &name);
    void click(PalmPoint point, const reading::PalmPoints &where);
    PalmView *view() const { return m_panel->findChild<PalmView *>(); }
    QString prompt() const { return m_panel->findChild<QLabel *>(u"lblPalmPrompt"_s)->text(); }

    QTemporaryDir m_dir;
    services::FakeDesktop *m_desktop = nullptr;
    PalmPanel *m_panel = nullptr;
};

void TestPalmPanel::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QLocale::setDefault(QLocale::c());
}

void TestPalmPanel::init()
{
    m_desktop = new services::FakeDesktop;
    m_panel = new PalmPanel;
    m_panel->resize(480, 760);
    m_panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_panel, patience::kHangMs));
}

void TestPalmPanel::cleanup()
{
    delete m_panel;
    delete m_desktop;
}

QString TestPalmPanel::savePhoto(const testhand::Shape &shape, const QString &name)
{
    const QString path = m_dir.filePath(name);
    if (!testhand::photo(shape).save(path))
        qFatal("cannot write the photo");
    return path;
}

void TestPalmPanel::click(PalmPoint point, const reading::PalmPoints &where)
{
    const QPoint at = view()->mapFromScene(*where.at(point));
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, at);
}

void TestPalmPanel::openedPhotoShows()
{
    auto *stack = m_panel->findChild<QStackedWidget *>();
    QCOMPARE(stack->currentIndex(), 0);
    QVERIFY(m_panel->findChild<QLabel *>(u"lblPalmInvite"_s)->text().contains(u"Ctrl+O"_s));
    m_desktop->openAnswers << savePhoto({}, u"hand.png"_s);
    m_panel->openAction()->trigger();
    QCOMPARE(m_desktop->openDialogs.size(), 1);
    const QString photos = m_desktop->openDialogs[0].filters.value(0);
    QVERIFY2(photos.contains(u"*.jpg"_s) && photos.contains(u"*.png"_s), qPrintable(photos));
    QCOMPARE(stack->currentIndex(), 1);
    QCOMPARE(m_panel->session()->photo(Hand::Right).size(), QSize(1000, 1000));
    QVERIFY(m_desktop->messages.isEmpty());
    QVERIFY(prompt().contains(u"Tip of the index finger"_s));
    // Cancelled, the dialog changes nothing.
    m_panel->openAction()->trigger();
    QCOMPARE(m_panel->session()->photo(Hand::Right).size(), QSize(1000, 1000));
}

void TestPalmPanel::unreadableFileKeepsThePhotoShown()
{
    QVERIFY(m_panel->openFile(savePhoto({}, u"hand.png"_s)));
    const qint64 shown = m_panel->session()->photo(Hand::Right).cacheKey();
    QFile text(m_dir.filePath(u"notes.jpg"_s));
    QVERIFY(text.open(QIODevice::WriteOnly) && text.write("not a photo") > 0);
    text.close();
    QVERIFY(!m_panel->openFile(text.fileName()));
    QCOMPARE(m_desktop->messages.size(), 1);
    QVERIFY(m_desktop->messages[0].text.startsWith(u"notes.jpg is not a picture"_s));
    QCOMPARE(m_desktop->messages[0].icon, services::MessageIcon::Error);
    QCOMPARE(m_panel->session()->photo(Hand::Right).cacheKey(), shown);
}

void TestPalmPanel::pointsByMouseProposeTheHandsAnswers_data()
{
    QTest::addColumn<testhand::Shape>("shape");
    QTest::newRow("oblong palm, short fingers, low little finger") << testhand::decidedHand();
    testhand::Shape oblong;
    oblong.palmWidth = 0.68, oblong.middle = 0.88, oblong.ring = 0.86, oblong.index = 0.8;
    oblong.littleDrop = 0.05, oblong.little = 0.76, oblong.turn = 20;
    QTest::newRow("oblong palm, long fingers, turned") << oblong;
}

void TestPalmPanel::pointsByMouseProposeTheHandsAnswers()
{
    QFETCH(testhand::Shape, shape);
    QVERIFY(m_panel->openFile(savePhoto(shape, u"hand.png"_s)));
    QSignalSpy proposed(m_panel->session(), &session::Session::proposalsChanged);
    const auto truth = testhand::points(shape);
    for (int i = 0; i < reading::kPalmPointCount; ++i)
        click(PalmPoint(i), truth);
    QVERIFY(m_panel->session()->points(Hand::Right).complete());
    QVERIFY(prompt().startsWith(u"All 12 points are marked"_s));
    // What the clicks propose is what the hand's true points propose.
    const auto expected = reading::proposals(truth);
    QVERIFY(!expected.isEmpty());
    QVERIFY(!proposed.isEmpty());
    const auto last = proposed.last().at(1).value<QList<reading::Proposal>>();
    QCOMPARE(last.size(), expected.size());
    for (qsizetype i = 0; i < last.size(); ++i) {
        QCOMPARE(last[i].page, expected[i].page);
        QCOMPARE(last[i].option, expected[i].option);
    }
    QCOMPARE(proposed.last().at(0).value<Hand>(), Hand::Right);
    QVERIFY(m_panel->findChild<QLabel *>(u"lblPalmMeasured"_s)->text().contains(u"palm width"_s));
}

void TestPalmPanel::pointsByKeyboard()
{
    // Well away from every cut, so that a few pixels cannot change what it proposes.
    const testhand::Shape shape = testhand::decidedHand();
    QVERIFY(m_panel->openFile(savePhoto(shape, u"hand.png"_s)));
    const auto truth = testhand::points(shape);
    view()->setFocus();
    QVERIFY(view()->hasFocus());
    // 1 shows one photo pixel on one screen pixel, and placing points keeps that view.
    QTest::keyClick(view(), Qt::Key_1);
    QCOMPARE(view()->zoom(), 1.0);
    for (int i = 0; i < reading::kPalmPointCount; ++i) {
        const auto point = PalmPoint(i);
        QCOMPARE(view()->accessibleName(), reading::palmPointName(point));
        // Shift moves the cross 30 screen pixels a press, a plain arrow 3.
        for (int step : {30, 3}) {
            const QPointF by =
                view()->mapFromScene(*truth.at(point)) - view()->mapFromScene(view()->cross());
            const Qt::KeyboardModifiers mod = step == 30 ? Qt::ShiftModifier : Qt::NoModifier;
            for (int n = int(std::abs(by.x()) / step); n > 0; --n)
                QTest::keyClick(view(), by.x() > 0 ? Qt::Key_Right : Qt::Key_Left, mod);
            for (int n = int(std::abs(by.y()) / step); n > 0; --n)
                QTest::keyClick(view(), by.y() > 0 ? Qt::Key_Down : Qt::Key_Up, mod);
        }
        QTest::keyClick(view(), Qt::Key_Return);
        if (i + 1 < reading::kPalmPointCount)
            QCOMPARE(view()->zoom(), 1.0);
        const auto placed = m_panel->session()->points(Hand::Right).at(point);
        QVERIFY(placed);
        // Within a few screen pixels of the mark.
        QVERIFY2(QLineF(*placed, *truth.at(point)).length() < 4 / view()->zoom(),
                 qPrintable(reading::palmPointName(point)));
    }
    QVERIFY(m_panel->session()->points(Hand::Right).complete());
    QCOMPARE(view()->zoom() == 1.0, false); // complete: turned to the page's part
    const auto proposals = m_panel->session()->proposals(Hand::Right);
    const auto expected = reading::proposals(truth);
    QCOMPARE(proposals.size(), expected.size());
    for (qsizetype i = 0; i < proposals.size(); ++i)
        QCOMPARE(proposals[i].option, expected[i].option);
}

// A finger dragged into the palm: the panel names that point above the numbers, proposes
// nothing, and keeps every point; moved back, the proposals return.
void TestPalmPanel::impossibleHandNamesThePoint()
{
    const testhand::Shape shape = testhand::decidedHand();
    QVERIFY(m_panel->openFile(savePhoto(shape, u"hand.png"_s)));
    const auto truth = testhand::points(shape);
    for (int i = 0; i < reading::kPalmPointCount; ++i)
        click(PalmPoint(i), truth);
    auto *measured = m_panel->findChild<QLabel *>(u"lblPalmMeasured"_s);
    session::Session *session = m_panel->session();
    QVERIFY(!session->proposals(Hand::Right).isEmpty());
    QVERIFY(!measured->text().contains(u"looks wrong"_s));
    const QPointF tip = *session->points(Hand::Right).at(PalmPoint::LittleTip);
    session->movePoint(PalmPoint::LittleTip,
                       *truth.at(PalmPoint::LittleBase) + QPointF(0, 0.2 * shape.palmPixels));
    QVERIFY(measured->text().startsWith(
        u"Point 4 (Tip of the little finger) looks wrong: no hand has it there."_s));
    QVERIFY(session->proposals(Hand::Right).isEmpty());
    QVERIFY(session->points(Hand::Right).complete());
    session->movePoint(PalmPoint::LittleTip, tip);
    QVERIFY(!measured->text().contains(u"looks wrong"_s));
    QVERIFY(!session->proposals(Hand::Right).isEmpty());
}

void TestPalmPanel::dragUndoAndClear()
{
    QVERIFY(m_panel->openFile(savePhoto({}, u"hand.png"_s)));
    const auto truth = testhand::points({});
    for (int i = 0; i < 3; ++i)
        click(PalmPoint(i), truth);
    const QPointF tip = *m_panel->session()->points(Hand::Right).at(PalmPoint::IndexTip);
    // A drag moves a placed point; a click beside the points places the next one.
    QWidget *viewport = view()->viewport();
    const QPoint from = view()->mapFromScene(tip);
    QTest::mousePress(viewport, Qt::LeftButton, {}, from);
    QTest::mouseMove(viewport, from + QPoint(10, 5));
    QTest::mouseMove(viewport, from + QPoint(20, 10));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, from + QPoint(20, 10));
    const auto moved = m_panel->session()->points(Hand::Right);
    QVERIFY(QLineF(*moved.at(PalmPoint::IndexTip), tip).length() > 10);
    QVERIFY(!moved.has(PalmPoint::LittleTip));

    auto *undo = m_panel->findChild<QPushButton *>(u"cmdPalmUndo"_s);
    auto *clear = m_panel->findChild<QPushButton *>(u"cmdPalmClear"_s);
    QVERIFY(undo->isEnabled());
    undo->click();
    QCOMPARE(*m_panel->session()->points(Hand::Right).at(PalmPoint::IndexTip), tip);
    undo->click();
    QVERIFY(!m_panel->session()->points(Hand::Right).has(PalmPoint::RingTip));
    QVERIFY(prompt().contains(u"Tip of the ring finger"_s));
    clear->click();
    QVERIFY(m_panel->session()->points(Hand::Right).isEmpty());
    QVERIFY(!clear->isEnabled());
    undo->click(); // clearing comes back too
    QVERIFY(m_panel->session()->points(Hand::Right).has(PalmPoint::MiddleTip));
    // Redo clears them again; each action names its step, and the keys do what they do.
    QCOMPARE(m_panel->redoAction()->text(), u"&Redo Clear points"_s);
    m_panel->redoAction()->trigger();
    QVERIFY(m_panel->session()->points(Hand::Right).isEmpty());
    QCOMPARE(m_panel->undoAction()->text(), u"&Undo Clear points"_s);
    QApplication::setActiveWindow(m_panel);
    QVERIFY(QTest::qWaitForWindowActive(m_panel, patience::kHangMs));
    view()->setFocus();
    QTest::keySequence(view(), QKeySequence::Undo);
    QVERIFY(m_panel->session()->points(Hand::Right).has(PalmPoint::MiddleTip));
    QVERIFY(m_panel->redoAction()->isEnabled());
    QTest::keySequence(view(), QKeySequence::Redo);
    QVERIFY(m_panel->session()->points(Hand::Right).isEmpty());
    QVERIFY(!m_panel->redoAction()->isEnabled());
}

void TestPalmPanel::zoomActions_data()
{
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<QString>("action");
    QTest::addColumn<double>("factor"); // of the zoom before; 0: one photo pixel on one pixel
    QTest::newRow("+") << QKeySequence(Qt::Key_Plus) << u"mnuZoomIn"_s << 1.25;
    QTest::newRow("zoom in") << QKeySequence(QKeySequence::ZoomIn) << u"mnuZoomIn"_s << 1.25;
    QTest::newRow("-") << QKeySequence(Qt::Key_Minus) << u"mnuZoomOut"_s << 0.8;
    QTest::newRow("zoom out") << QKeySequence(QKeySequence::ZoomOut) << u"mnuZoomOut"_s << 0.8;
    QTest::newRow("1") << QKeySequence(Qt::Key_1) << u"mnuActualSize"_s << 0.0;
}

// Zoom and the photo's sizes are actions with their keys, on the view's context menu beside
// Undo and Redo, enabled once a photo shows.
void TestPalmPanel::zoomActions()
{
    QFETCH(QKeySequence, key);
    QFETCH(QString, action);
    QFETCH(double, factor);
    QVERIFY(m_panel->openFile(savePhoto({}, u"hand.png"_s)));
    auto *act = view()->findChild<QAction *>(action);
    QVERIFY(act && act->isEnabled());
    const QList<QAction *> menu = view()->actions();
    QVERIFY(menu.contains(m_panel->undoAction()) && menu.contains(m_panel->redoAction()));
    QVERIFY(menu.contains(act));
    QApplication::setActiveWindow(m_panel);
    QVERIFY(QTest::qWaitForWindowActive(m_panel, patience::kHangMs));
    view()->setFocus();
    const double whole = view()->zoom();
    QVERIFY(whole < 0.9); // the whole photo, smaller than its pixels
    QTest::keySequence(view(), key);
    QCOMPARE(view()->zoom(), factor == 0 ? 1.0 : whole * factor);
    // 0 shows the whole photo again.
    QTest::keyClick(view(), Qt::Key_0);
    QCOMPARE(view()->zoom(), whole);
    // Elsewhere the keys are typed, not taken by the view.
    m_panel->findChild<QPushButton *>(u"cmdPalmUndo"_s)->setFocus();
    QTest::keySequence(QApplication::focusWidget(), key);
    QCOMPARE(view()->zoom(), whole);
}

void TestPalmPanel::anotherPhotoStartsAfreshAndComesBack()
{
    QVERIFY(m_panel->openFile(savePhoto({}, u"first.png"_s)));
    const auto truth = testhand::points({});
    click(PalmPoint::IndexTip, truth);
    const QImage first = m_panel->session()->photo(Hand::Right);
    testhand::Shape other;
    other.turn = 90;
    other.wrist = {100, 500};
    QVERIFY(m_panel->openFile(savePhoto(other, u"second.png"_s)));
    QVERIFY(m_panel->session()->points(Hand::Right).isEmpty()); // points belong to their photo
    const QImage second = m_panel->session()->photo(Hand::Right);
    m_panel->undoAction()->trigger();
    // The first photo again, as it was kept meanwhile: encoded, so nearly the same pixels.
    const QImage back = m_panel->session()->photo(Hand::Right);
    QCOMPARE(back.size(), first.size());
    int nearer = 0;
    for (int y = 25; y < first.height(); y += 50) {
        for (int x = 25; x < first.width(); x += 50) {
            const auto off = [&](const QImage &image) {
                const QColor a = image.pixelColor(x, y), b = back.pixelColor(x, y);
                return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) +
                       qAbs(a.blue() - b.blue());
            };
            QVERIFY2(off(first) < 40, qPrintable(u"at %1, %2"_s.arg(x).arg(y)));
            nearer += off(first) < off(second);
        }
    }
    QVERIFY(nearer > 0);
    QVERIFY(m_panel->session()->points(Hand::Right).has(PalmPoint::IndexTip));
    // Undone further: the point, then the first photo itself.
    m_panel->undoAction()->trigger();
    QVERIFY(m_panel->session()->points(Hand::Right).isEmpty());
    m_panel->undoAction()->trigger();
    QVERIFY(m_panel->session()->photo(Hand::Right).isNull());
}

void TestPalmPanel::eachHandKeepsItsPhoto()
{
    QVERIFY(m_panel->openFile(savePhoto({}, u"right.png"_s)));
    click(PalmPoint::IndexTip, testhand::points({}));
    m_panel->session()->setHand(Hand::Left);
    QCOMPARE(m_panel->findChild<QStackedWidget *>()->currentIndex(), 0);
    QVERIFY(m_panel->session()->photo(Hand::Left).isNull());
    m_panel->undoAction()
        ->trigger(); // the left hand has nothing to undo; the right keeps its point
    QVERIFY(m_panel->session()->points(Hand::Right).has(PalmPoint::IndexTip));
    testhand::Shape small;
    small.palmPixels = 200;
    QVERIFY(m_panel->openFile(savePhoto(small, u"left.png"_s)));
    QVERIFY(m_panel->session()->points(Hand::Left).isEmpty());
    QCOMPARE(view()->photo().cacheKey(), m_panel->session()->photo(Hand::Left).cacheKey());
    m_panel->session()->setHand(Hand::Right);
    QCOMPARE(m_panel->findChild<QStackedWidget *>()->currentIndex(), 1);
    // Both photos are 1000 pixels square: the view shows the right hand's own all the same.
    QCOMPARE(view()->photo().cacheKey(), m_panel->session()->photo(Hand::Right).cacheKey());
    QVERIFY(m_panel->session()->points(Hand::Right).has(PalmPoint::IndexTip));
    QVERIFY(!m_panel->session()->photo(Hand::Left).isNull());
}

void TestPalmPanel::dropAndPaste()
{
    // A file dropped on the panel.
    QMimeData dropped;
    dropped.setUrls({QUrl::fromLocalFile(savePhoto({}, u"dropped.png"_s))});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &dropped, Qt::LeftButton, {});
    QCoreApplication::sendEvent(m_panel, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &dropped, Qt::LeftButton, {});
    QCoreApplication::sendEvent(m_panel, &drop);
    QCOMPARE(m_panel->session()->photo(Hand::Right).size(), QSize(1000, 1000));

    // Text is no photo: not accepted.
    QMimeData words;
    words.setText(u"a palm"_s);
    QDragEnterEvent refused(QPoint(10, 10), Qt::CopyAction, &words, Qt::LeftButton, {});
    refused.setAccepted(false);
    QCoreApplication::sendEvent(m_panel, &refused);
    QVERIFY(!refused.isAccepted());

    // A picture pasted from another program, larger than the screen needs.
    QImage pasted(3000, 4000, QImage::Format_RGB32);
    pasted.fill(Qt::darkYellow);
    QGuiApplication::clipboard()->setImage(pasted);
    m_panel->pasteAction()->trigger();
    QCOMPARE(m_panel->session()->photo(Hand::Right).size(), QSize(1500, 2000));
    QVERIFY(m_desktop->messages.isEmpty());
    QGuiApplication::clipboard()->setText(u"no picture"_s);
    m_panel->pasteAction()->trigger();
    QCOMPARE(m_desktop->messages.size(), 1);
    QCOMPARE(m_panel->session()->photo(Hand::Right).size(), QSize(1500, 2000));
}

void TestPalmPanel::pasteSaysWhatIsWrongOnce_data()
{
    QTest::addColumn<QString>("format"); // of the picture on the clipboard; empty: a file link
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("says");

    QTest::newRow("link to a folder") << QString() << QByteArray() << u"folder.png"_s
                                      << u"Chirovel cannot open folder.png: it is a folder"_s;
    QTest::newRow("link to nothing")
        << QString() << QByteArray() << u"gone.png"_s << u"Chirovel cannot open gone.png: "_s;
    QTest::newRow("not a picture")
        << u"image/png"_s << QByteArray("no picture in here") << QString()
        << u"The pasted picture is not a picture Chirovel can read"_s;
    QTest::newRow("nothing") << u"text/plain"_s << QByteArray("a palm") << QString()
                             << u"There is no picture on the clipboard to paste."_s;
}

// Whatever the clipboard holds, Paste shows one message, and the one that says what is wrong.
void TestPalmPanel::pasteSaysWhatIsWrongOnce()
{
    QFETCH(QString, format);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, file);
    QFETCH(QString, says);
    QDir(m_dir.path()).mkpath(u"folder.png"_s);
    auto *data = new QMimeData;
    if (format.isEmpty())
        data->setUrls({QUrl::fromLocalFile(m_dir.filePath(file))});
    else
        data->setData(format, bytes);
    QGuiApplication::clipboard()->setMimeData(data);
    m_panel->pasteAction()->trigger();
    QCOMPARE(m_desktop->messages.size(), 1);
    QVERIFY2(m_desktop->messages[0].text.startsWith(says), qPrintable(m_desktop->messages[0].text));
    QVERIFY(m_panel->session()->photo(Hand::Right).isNull());
}

// A large picture on the clipboard (as another program puts it there: encoded) is read as a
// file is, scaled while it is decoded, where Qt's own decoding of the whole refuses it.
void TestPalmPanel::largePastedPictureTaken()
{
    QImage big(8000, 6000, QImage::Format_RGB32);
    big.fill(QColor(150, 110, 90));
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "png");
        writer.setQuality(90); // quick to make; the reader does not care
        QVERIFY(writer.write(big));
    }
    big = {};
    auto *data = new QMimeData;
    data->setData(u"image/png"_s, png);
    QGuiApplication::clipboard()->setMimeData(data);
    m_panel->pasteAction()->trigger();
    QVERIFY2(m_desktop->messages.isEmpty(), qPrintable(m_desktop->messages.value(0).text));
    QCOMPARE(m_panel->session()->photo(Hand::Right).size(), QSize(2000, 1500));
}

QTEST_MAIN(TestPalmPanel)
#include "tst_palmpanel.moc"
