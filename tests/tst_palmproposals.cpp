#include "runtool.h"
#include "services/fakedesktop.h"
#include "session/session.h"
#include "shell/framewindow.h"
#include "testhand.h"
#include "ui/style.h"
#include "wizard/comparisonwindow.h"
#include "wizard/palmpanel.h"
#include "wizard/palmview.h"
#include "wizard/wizardwindow.h"
#include "wizardcontrols.h"

#include <QClipboard>
#include <QDockWidget>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace Qt::StringLiterals;
using reading::Hand;
using reading::PalmPoint;

// The photo's proposals in the wizard of the frame: they select options and say why, never
// change what the user answered, follow the points as they move, and belong to their hand.
class TestPalmProposals : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void proposalsSelectOptionsAndSayWhy();
    void movedPointsWithdrawAProposal();
    void eachHandProposesForItself();
    void panelInTheMarginAndFileDroppedOnTheFrame();
    void keptWithThePhotoWhenAsked_data();
    void keptWithThePhotoWhenAsked();
    void comparisonKeepsBothPhotos();
    void previewAsksAboutThePhotoOnce();
    void pasteInTheNameBoxPastesText();

private:
    void openAndMark(const testhand::Shape &shape);
    int checked(int page) { return wizardcontrols::checkedIndex(m_wizard, page).value_or(-1); }
    QLabel *note(int page) { return m_wizard->findChild<QLabel *>(u"lblProposal(%1)"_s.arg(page)); }
    void next(int page) { wizardcontrols::cmdNext(m_wizard, page)->click(); }

    // Square palm, short fingers, index short of the ring finger, ring near the middle finger,
    // low set little finger: well away from every cut.
    testhand::Shape m_shape;
    QTemporaryDir m_dir;
    services::FakeDesktop *m_desktop = nullptr;
    QPointer<FrameWindow> m_frame;
    WizardWindow *m_wizard = nullptr;
    PalmPanel *m_panel = nullptr;
};

void TestPalmProposals::initTestCase()
{
    ui::installFontSubstitutes();
    QVERIFY(m_dir.isValid());
    m_shape = testhand::decidedHand();
}

void TestPalmProposals::init()
{
    QLocale::setDefault(QLocale::c());
    m_desktop = new services::FakeDesktop;
    m_desktop->screen = QGuiApplication::primaryScreen()->size();
    m_frame = new FrameWindow;
    m_frame->showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(m_frame, patience::kHangMs));
    m_wizard = m_frame->wizardWindow();
    m_panel = m_frame->palmPanel();
    QVERIFY(m_wizard && m_panel);
}

void TestPalmProposals::cleanup()
{
    // The frame hands over to the exit screen when it closes; deleted, it ends here.
    delete m_frame;
    delete m_desktop;
}

void TestPalmProposals::openAndMark(const testhand::Shape &shape)
{
    const QString path = m_dir.filePath(u"hand.png"_s);
    QVERIFY(testhand::photo(shape).save(path));
    QVERIFY(m_panel->openFile(path));
    auto *view = m_panel->findChild<PalmView *>();
    view->showWhole();
    const auto truth = testhand::points(shape);
    for (int i = 0; i < reading::kPalmPointCount; ++i)
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->mapFromScene(*truth.at(PalmPoint(i))));
    QVERIFY(m_panel->session()->points(m_panel->session()->hand()).complete());
}

void TestPalmProposals::proposalsSelectOptionsAndSayWhy()
{
    // Page 1 answered before the photo: square, against what the photo will say.
    next(0);
    wizardcontrols::opt(m_wizard, 1)(0)->click();
    next(1);
    QCOMPARE(m_wizard->frontPage(), 2);
    openAndMark(m_shape);

    QCOMPARE(checked(1), 0); // never changed
    QVERIFY(!note(1) || note(1)->isHidden());
    QCOMPARE(checked(2), 1); // short fingers
    QVERIFY(note(2) && !note(2)->isHidden());
    QCOMPARE(note(2)->text(), u"Proposed from your photo: middle finger 0.62 × palm length"_s);
    QCOMPARE(wizardcontrols::opt(m_wizard, 2)(1)->accessibleDescription(), note(2)->text());
    // Page 4 cannot decide: it keeps its first option and says why, heard with every option.
    QCOMPARE(checked(4), 0);
    QVERIFY(note(4) && !note(4)->isHidden());
    QVERIFY2(note(4)->text().startsWith(u"From your photo: ring finger 0.9"_s) &&
                 note(4)->text().endsWith(u" × index finger, too close to 1.00 for a photo to "
                                          u"decide. Compare your hand with the pictures."_s),
             qPrintable(note(4)->text()));
    const auto page4 = wizardcontrols::opt(m_wizard, 4);
    QCOMPARE(page4.size(), 5);
    for (int option = 0; option < page4.size(); ++option)
        QCOMPARE(page4(option)->accessibleDescription(), note(4)->text());
    // Pages the photo cannot see keep what they start with, without a note.
    QCOMPARE(checked(5), 1);
    QVERIFY(!note(5));

    // The user may still choose otherwise on a proposed page.
    for (int page = 2; page <= content::kLastQuestionPage; ++page) {
        if (page == 3)
            wizardcontrols::opt(m_wizard, 3)(0)->click();
        next(page);
    }
    const reading::Reading &r = m_wizard->reading();
    QCOMPARE(r.choice(1), 0);
    QCOMPARE(r.choice(2), 1);
    QCOMPARE(r.choice(3), 0); // the user's, not the photo's large pointer finger
    QCOMPARE(r.choice(4), 0); // the photo cannot decide: the page's own first option
    QCOMPARE(r.choice(6), 1); // low set little finger
    QCOMPARE(r.choice(9), 1); // short middle finger
    // The hand type follows from pages 1 and 2 as always.
    QVERIFY(wizardcontrols::RTB(m_wizard)->toPlainText().contains(reading::handTypeName(r)));
}

void TestPalmProposals::movedPointsWithdrawAProposal()
{
    openAndMark(m_shape);
    QCOMPARE(checked(9), 1);
    // Dragging the middle finger's tip out to the adults' middle: the photo cannot decide, so
    // the page goes back to its own first choice and its note says why.
    auto points = m_panel->session()->points(Hand::Right);
    const QPointF base = *points.at(PalmPoint::MiddleBase);
    const QPointF tip = *points.at(PalmPoint::MiddleTip);
    const QPointF to = base + (tip - base) * (0.71 / 0.62);
    auto *view = m_panel->findChild<PalmView *>();
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, view->mapFromScene(tip));
    QTest::mouseMove(view->viewport(), view->mapFromScene((tip + to) / 2));
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, view->mapFromScene(to));
    QCOMPARE(checked(9), 0);
    QVERIFY(note(9)->text().endsWith(u"too close to 0.71 for a photo to decide. Compare your hand "
                                     u"with the pictures."_s));
    QCOMPARE(checked(2), 0);
    QVERIFY(!note(9)->isHidden());
    // Undone, the proposal comes back.
    m_panel->undoAction()->trigger();
    QCOMPARE(checked(9), 1);
    QVERIFY(note(9)->text().startsWith(u"Proposed from your photo: "_s));
}

void TestPalmProposals::eachHandProposesForItself()
{
    openAndMark(m_shape);
    QCOMPARE(checked(2), 1);
    // Choosing the left hand on the first page: it has no photo, so nothing is proposed.
    wizardcontrols::opt(m_wizard, 0)(1)->click();
    QCOMPARE(m_panel->session()->hand(), Hand::Left);
    QCOMPARE(checked(2), 0);
    QVERIFY(note(2)->isHidden());
    wizardcontrols::opt(m_wizard, 0)(0)->click();
    QCOMPARE(m_panel->session()->hand(), Hand::Right);
    QCOMPARE(checked(2), 1);
}

void TestPalmProposals::panelInTheMarginAndFileDroppedOnTheFrame()
{
    QMdiSubWindow *wizard = m_frame->wizardSubWindow();
    const auto left = [&](QWidget *w) { return w->mapTo(m_frame, QPoint(0, 0)).x(); };
    const auto wizardRight = [&] { return left(wizard) + wizard->width(); };
    // On a 1366-pixel screen the invitation sits in the margin right of the wizard, which stays
    // where it always was.
    QTRY_VERIFY(m_panel->isVisible() && left(m_panel) >= wizardRight());
    const int centred = wizard->x();
    QVERIFY(centred > 100);
    const int invitationWidth = m_panel->width();

    QMimeData dropped;
    const QString path = m_dir.filePath(u"dropped.png"_s);
    QVERIFY(testhand::photo(m_shape).save(path));
    dropped.setUrls({QUrl::fromLocalFile(path)});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &dropped, Qt::LeftButton, {});
    QCoreApplication::sendEvent(m_frame, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &dropped, Qt::LeftButton, {});
    QCoreApplication::sendEvent(m_frame, &drop);
    QVERIFY(m_panel->session()->hasPhoto());
    // With a photo the wizard moves to the left edge and the panel takes the rest, both whole.
    QTRY_VERIFY(wizard->x() < centred && left(m_panel) >= wizardRight() &&
                m_panel->width() > invitationWidth + 200);
}

void TestPalmProposals::keptWithThePhotoWhenAsked_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("photo");  // a photo is open
    QTest::addColumn<bool>("keepIt"); // the user's answer
    for (const QString &file : {u"kept.pdf"_s, u"kept.html"_s, u"kept.txt"_s}) {
        QTest::addRow("%s with the photo", qPrintable(file)) << file << true << true;
        QTest::addRow("%s without, asked", qPrintable(file)) << file << true << false;
        QTest::addRow("%s, no photo", qPrintable(file)) << file << false << false;
    }
}

void TestPalmProposals::keptWithThePhotoWhenAsked()
{
    QFETCH(QString, file);
    QFETCH(bool, photo);
    QFETCH(bool, keepIt);
    if (file.endsWith(u".pdf"_s))
        SKIP_WITHOUT_BUILD_TOOLS();
    if (photo)
        openAndMark(m_shape);
    for (int page = 0; page <= content::kLastQuestionPage; ++page)
        next(page);
    m_desktop->answers << (keepIt ? services::MessageAnswer::Yes : services::MessageAnswer::No);
    const QString path = m_dir.filePath(file);
    QFile::remove(path);
    m_desktop->saveAnswers << services::FakeDesktop::SaveAnswer{path, {}};
    m_wizard->saveReadingAction()->trigger();
    QCOMPARE(m_desktop->messages.size(), photo ? 1 : 0); // asked only when there is a photo
    QVERIFY(QFile::exists(path));

    QString text;
    if (file.endsWith(u".pdf"_s)) {
        text = QString::fromUtf8(runTool(u"pdftotext"_s, {u"-enc"_s, u"UTF-8"_s, path, u"-"_s}));
        // The marked photo, whole: the photo is 1000 pixels square.
        const QString images = QString::fromUtf8(runTool(u"pdfimages"_s, {u"-list"_s, path}));
        QCOMPARE(images.contains(u" 1000  1000 "_s), keepIt);
    } else {
        QFile kept(path);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        text = QString::fromUtf8(kept.readAll());
    }
    const QString note = u"Proposed from your photo: middle finger 0.62 × palm length"_s;
    const QString measured = u"Measured from your photo:"_s;
    QCOMPARE(text.contains(measured), keepIt);
    QCOMPARE(text.contains(u"palm length 1.45 × palm width"_s), keepIt);
    // Beside the sections in the kept documents; plain text lists the ratios alone.
    QCOMPARE(text.contains(note), keepIt && !file.endsWith(u".txt"_s));
    if (file.endsWith(u".html"_s))
        QCOMPARE(text.contains(u"data:image/jpeg;base64,/9j/"_s), true); // the pictures, inline
}

void TestPalmProposals::comparisonKeepsBothPhotos()
{
    // The right hand, then the left, each with a photo.
    openAndMark(m_shape);
    for (int page = 0; page <= content::kLastQuestionPage; ++page)
        next(page);
    wizardcontrols::cmdBack(m_wizard)->click();
    QCOMPARE(m_panel->session()->hand(), Hand::Left);
    testhand::Shape left = m_shape;
    left.turn = 15;
    openAndMark(left);
    for (int page = 0; page <= content::kLastQuestionPage; ++page)
        next(page);
    wizardcontrols::cmdCompare(m_wizard)->click();
    ComparisonWindow *comparison = wizardcontrols::frmCompare(m_wizard);
    QVERIFY(comparison);
    m_desktop->answers << services::MessageAnswer::Yes;
    const QString path = m_dir.filePath(u"both.html"_s);
    m_desktop->saveAnswers << services::FakeDesktop::SaveAnswer{path, {}};
    comparison->saveComparison();
    QFile kept(path);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(kept.readAll());
    // Side by side: one table row, the left hand's photo first.
    const qsizetype leftAt = html.indexOf(u"Left hand"_s);
    const qsizetype rightAt = html.indexOf(u"Right hand"_s, leftAt);
    QVERIFY(leftAt >= 0 && rightAt > leftAt);
    QCOMPARE(html.count(u"Measured from your photo:"_s), 2);

    // Plain text keeps what each photo measured too, after the comparison, the left hand's
    // first and each under its hand's name.
    m_desktop->answers << services::MessageAnswer::Yes;
    const QString textPath = m_dir.filePath(u"both.txt"_s);
    m_desktop->saveAnswers << services::FakeDesktop::SaveAnswer{textPath, {}};
    comparison->saveComparison();
    QFile plain(textPath);
    QVERIFY(plain.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(plain.readAll());
    const auto measured = [&](Hand hand) {
        return u"\n"_s + reading::handName(hand) + u"\nMeasured from your photo:\n"_s +
               reading::measuredLines(m_panel->session()->points(hand)).join(u'\n') + u"\n"_s;
    };
    const qsizetype leftLines = text.indexOf(measured(Hand::Left));
    const qsizetype rightLines = text.indexOf(measured(Hand::Right));
    QVERIFY2(leftLines > 0 && rightLines > leftLines, qPrintable(text.right(600)));
    QVERIFY(text.endsWith(measured(Hand::Right)));
}

// Print Preview asks once whether to keep the photo; the preview shows it, and the preview's
// Print prints the very same pages without asking again.
void TestPalmProposals::previewAsksAboutThePhotoOnce()
{
    SKIP_WITHOUT_BUILD_TOOLS();
    openAndMark(m_shape);
    for (int page = 0; page <= content::kLastQuestionPage; ++page)
        next(page);
    m_desktop->answers << services::MessageAnswer::Yes;
    m_desktop->previewAnswers << true;
    const QString printed = m_dir.filePath(u"printed.pdf"_s);
    m_desktop->printAnswers << printed;
    m_wizard->previewReadingAction()->trigger();
    QCOMPARE(m_desktop->messages.size(), 1);
    QCOMPARE(m_desktop->messages[0].buttons, services::MessageButtons::YesNo);
    QCOMPARE(m_desktop->previews.size(), 1);
    QCOMPARE(m_desktop->printDialogs.size(), 1);

    const QString shown = m_dir.filePath(u"preview.pdf"_s);
    QFile pages(shown);
    QVERIFY(pages.open(QIODevice::WriteOnly));
    pages.write(m_desktop->previews[0].pages);
    pages.close();
    const auto pdfText = [](const QString &path) {
        return QString::fromUtf8(runTool(u"pdftotext"_s, {u"-enc"_s, u"UTF-8"_s, path, u"-"_s}));
    };
    const QString text = pdfText(shown);
    QVERIFY(text.contains(u"Measured from your photo:"_s));
    QCOMPARE(pdfText(printed), text);
}

// Ctrl+V is the photo's paste only where no text box takes it first.
void TestPalmProposals::pasteInTheNameBoxPastesText()
{
    QApplication::setActiveWindow(m_frame);
    QVERIFY(QTest::qWaitForWindowActive(m_frame, patience::kHangMs));
    QLineEdit *name = wizardcontrols::txtName(m_wizard);
    name->setFocus();
    QVERIFY(name->hasFocus());
    QGuiApplication::clipboard()->setText(u"Ann"_s);
    QTest::keySequence(name, QKeySequence::Paste);
    QCOMPARE(name->text(), u"Ann"_s);
    QVERIFY(m_desktop->messages.isEmpty());
    QVERIFY(!m_panel->session()->hasPhoto());
    // Elsewhere in the wizard, a picture on the clipboard becomes the photo.
    QGuiApplication::clipboard()->setImage(testhand::photo(m_shape));
    wizardcontrols::cmdNext(m_wizard, 0)->setFocus();
    QTest::keySequence(wizardcontrols::cmdNext(m_wizard, 0), QKeySequence::Paste);
    QVERIFY(m_panel->session()->hasPhoto());
}

QTEST_MAIN(TestPalmProposals)
#include "tst_palmproposals.moc"
