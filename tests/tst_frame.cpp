#include "controls.h"
#include "services/fakedesktop.h"
#include "shell/aboutbox.h"
#include "shell/exitscreen.h"
#include "shell/framewindow.h"
#include "ui/linklabel.h"
#include "ui/style.h"
#include "ui/twips.h"
#include "wizard/wizardwindow.h"
#include "wizardcontrols.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;

class TestFrame : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void wizardCentredOnScreenWidth();
    void bandsPlacedOnEveryResize();
    void minimizingRaisesNothing();
    void bandsAndLinks();
    void smallScreens_data();
    void smallScreens();
    void documentAreaScrollsToEveryControl();
    void closing_data();
    void closing();

private:
    services::FakeDesktop *m_desktop = nullptr;
    QPointer<FrameWindow> m_frame;
};

void TestFrame::initTestCase()
{
    // The faces the program draws in, as it installs them at its start.
    ui::installFontSubstitutes();
}

void TestFrame::init()
{
    m_desktop = new services::FakeDesktop;
    m_desktop->screen = QSize(1024, 768);
    m_frame = new FrameWindow;
    m_frame->showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(m_frame, patience::kHangMs));
}

void TestFrame::cleanup()
{
    delete m_frame;
    delete m_desktop;
}

void TestFrame::wizardCentredOnScreenWidth()
{
    QMdiSubWindow *wizard = m_frame->wizardSubWindow();
    QVERIFY(wizard);
    QCOMPARE(ui::outerWidthTwips(wizard), 11055.0);
    QCOMPARE(wizard->x(), ui::px(2152.5));
    QCOMPARE(wizard->y(), 0);

    m_frame->showNormal();
    m_frame->resize(500, 300);
    QTest::qWait(0);
    QCOMPARE(wizard->x(), ui::px(2152.5));
    QCOMPARE(wizard->y(), 0);
}

void TestFrame::bandsPlacedOnEveryResize()
{
    const double screenTwips = 1024 * 15;
    auto check = [&] {
        QCOMPARE(control<QPushButton>(m_frame, "cmdExit")->x(),
                 ui::px(ui::outerWidthTwips(m_frame) - 1300));
        QCOMPARE(
            control<QLabel>(m_frame, "lblHeading")->x(),
            ui::px((screenTwips - ui::widthTwips(control<QLabel>(m_frame, "lblHeading"))) / 2));
        QCOMPARE(control<ui::LinkLabel>(m_frame, "lblURL")->x(), ui::px((screenTwips - 5520) / 2));
    };
    check();
    m_frame->showNormal();
    m_frame->resize(600, 400);
    QTest::qWait(0);
    check();
    m_frame->resize(900, 500);
    QTest::qWait(0);
    check();
}

void TestFrame::minimizingRaisesNothing()
{
    m_frame->showNormal();
    m_frame->resize(40, 200);
    m_frame->showMinimized();
    QTest::qWait(0);
    QVERIFY(m_desktop->messages.isEmpty());
    QVERIFY(m_frame);
    // The computed Left may be negative; it is applied all the same.
    QCOMPARE(control<QPushButton>(m_frame, "cmdExit")->x(),
             ui::px(ui::outerWidthTwips(m_frame) - 1300));
}

void TestFrame::bandsAndLinks()
{
    QCOMPARE(control<QWidget>(m_frame, "picTop")->height(), 65);
    QCOMPARE(control<QWidget>(m_frame, "Picture1")->height(), 33);
    QCOMPARE(control<QLabel>(m_frame, "lblHeading")->text(), QStringLiteral("Chirovel"));
    QCOMPARE(control<QLabel>(m_frame, "lblHeading")->y(), 0);
    QCOMPARE(control<ui::LinkLabel>(m_frame, "lblURL")->geometry().top(), 30);
    QCOMPARE(control<ui::LinkLabel>(m_frame, "lblURL")->size(), QSize(368, 31));
    QCOMPARE(control<QPushButton>(m_frame, "cmdExit")->text(), QStringLiteral("&Exit"));
    QCOMPARE(control<QPushButton>(m_frame, "cmdExit")->geometry().top(), 4);
    QCOMPARE(control<ui::LinkLabel>(m_frame, "lblCobrand")->text(),
             QStringLiteral("Co-brand this software for your site.  Increase loyalty and traffic "
                            "to your site. Put your site's name &  link here. See \"Help\" for "
                            "details.    Click Here for more info on co-branding."));
    // Taller than the band: its lower part lies outside and is cut off.
    QCOMPARE(control<ui::LinkLabel>(m_frame, "lblCobrand")->geometry(), QRect(2, 0, 599, 41));
    QVERIFY(control<ui::LinkLabel>(m_frame, "lblCobrand")->geometry().bottom() >
            control<QWidget>(m_frame, "Picture1")->height());
    QCOMPARE(control<ui::LinkLabel>(m_frame, "lblCobrand")->cursor().shape(),
             Qt::PointingHandCursor);
}

void TestFrame::smallScreens_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QRect>("available"); // empty: the whole screen
    QTest::addColumn<QPoint>("frame");    // the restored frame's top-left corner
    QTest::addColumn<QPoint>("exitScreen");
    QTest::addColumn<double>("wizardLeft"); // twips
    QTest::addColumn<QPoint>("about");

    // Where the windows fit, centred as ever; the frame's client area below its menu bar is
    // 698 x 399 pixels, the exit screen 741 x 315, the About box 471 x 211, the wizard 737
    // wide. The menu bar here is 18 pixels high.
    // clang-format off
    QTest::newRow("1024 x 768") << QSize(1024, 768) << QRect() << QPoint(163, 175)
        << QPoint(141, 226) << 2152.5 << QPoint(276, 278);
    QTest::newRow("1024 x 768, panel on top") << QSize(1024, 768) << QRect(0, 30, 1024, 738)
        << QPoint(163, 175) << QPoint(141, 226) << 2152.5 << QPoint(276, 278);
    QTest::newRow("150 % on 1366 x 768") << QSize(910, 512) << QRect() << QPoint(106, 47)
        << QPoint(84, 98) << 1297.5 << QPoint(219, 150);
    // Too small: each window takes what room there is, and scrolls.
    QTest::newRow("640 x 480") << QSize(640, 480) << QRect() << QPoint(0, 31) << QPoint(0, 82)
        << 0.0 << QPoint(84, 134);
    QTest::newRow("640 x 480, panel on the left") << QSize(640, 480) << QRect(48, 0, 592, 480)
        << QPoint(48, 31) << QPoint(48, 82) << 0.0 << QPoint(84, 134);
    QTest::newRow("800 x 400, panel at the bottom") << QSize(800, 400) << QRect(0, 0, 800, 360)
        << QPoint(51, 0) << QPoint(29, 42) << 472.5 << QPoint(164, 94);
    QTest::newRow("320 x 240") << QSize(320, 240) << QRect() << QPoint(0, 0) << QPoint(0, 0)
        << 0.0 << QPoint(0, 14);
    // clang-format on
}

void TestFrame::smallScreens()
{
    QFETCH(QSize, screen);
    QFETCH(QRect, available);
    QFETCH(QPoint, frame);
    QFETCH(QPoint, exitScreen);
    QFETCH(double, wizardLeft);
    QFETCH(QPoint, about);

    m_desktop->screen = screen;
    m_desktop->available = available;
    const QRect area = m_desktop->availableGeometry();
    FrameWindow mdi;
    mdi.setAttribute(Qt::WA_DeleteOnClose, false);
    QCOMPARE(mdi.geometry().topLeft(), frame);
    // The client area below the menu bar, as much of it as the screen has room for.
    const int bar = mdi.menuBar()->heightForWidth(698);
    QVERIFY(bar > 0);
    QCOMPARE(mdi.geometry().size(), QSize(698, 399 + bar).boundedTo(area.size()));
    mdi.layout()->activate();
    QCOMPARE(mdi.centralWidget()->geometry(),
             QRect(0, bar, 698, 399) & QRect(QPoint(0, 0), mdi.size()));
    QVERIFY(mdi.wizardSubWindow());
    QCOMPARE(mdi.wizardSubWindow()->x(), ui::px(wizardLeft));

    ExitScreen nag;
    nag.setAttribute(Qt::WA_DeleteOnClose, false);
    QCOMPARE(nag.pos(), exitScreen);
    QCOMPARE(nag.size(), QSize(741, 315).boundedTo(area.size()));

    AboutBox box;
    QCOMPARE(box.pos(), about);
    QCOMPARE(box.size(), QSize(471, 211).boundedTo(area.size()));
    // Every window within the room the screen has.
    for (const QWidget *w :
         {static_cast<QWidget *>(&mdi), static_cast<QWidget *>(&nag), static_cast<QWidget *>(&box)})
        QVERIFY2(area.contains(w->geometry()), qPrintable(w->objectName()));
}

// With less room under the bands than the wizard window needs (1366 x 768 at 150 %, 910 x 512,
// maximized in its own run), the document area scrolls, and the keyboard brings each control
// of each page into view.
void TestFrame::documentAreaScrollsToEveryControl()
{
    QMdiArea *area = control<QMdiArea>(m_frame, "mdiArea");
    QWidget *viewport = area->viewport();
    QMdiSubWindow *window = m_frame->wizardSubWindow();
    WizardWindow *wizard = m_frame->wizardWindow();
    QVERIFY(wizard);
    QVERIFY(m_frame->isMaximized());
    // On a larger screen, a frame of that laptop's size.
    if (QGuiApplication::primaryScreen()->availableSize().height() > 512) {
        m_frame->showNormal();
        m_frame->resize(910, 512);
    }
    QTRY_VERIFY(viewport->height() < window->height());
    QTRY_VERIFY(area->verticalScrollBar()->isVisible());
    if (viewport->width() < window->width())
        QVERIFY(area->horizontalScrollBar()->isVisible());

    // The scroll bar reaches the wizard window's bottom edge.
    QScrollBar *bar = area->verticalScrollBar();
    const auto bottomShown = [&] {
        bar->setValue(bar->maximum());
        return window->mapTo(viewport, QPoint(0, window->height())).y() <= viewport->height();
    };
    QTRY_VERIFY(bottomShown());
    bar->setValue(0);

    QApplication::setActiveWindow(m_frame);
    QVERIFY(QTest::qWaitForWindowActive(m_frame, patience::kHangMs));
    const QRect seen(QPoint(0, 0), viewport->size());
    for (int page = 0; page <= 14; ++page) {
        QCOMPARE(wizard->frontPage(), page);
        int controls = 0;
        for (QWidget *c : wizardcontrols::fraSteps(wizard, page)->findChildren<QWidget *>()) {
            if (!(c->focusPolicy() & Qt::TabFocus) || !c->isVisible() || c->objectName().isEmpty())
                continue;
            ++controls;
            c->setFocus(Qt::TabFocusReason);
            QTRY_VERIFY(c->hasFocus());
            // All of it, or as much as the document area can show from its top-left corner.
            const QRect shown(c->mapTo(viewport, QPoint(0, 0)), c->size());
            QVERIFY2(seen.contains(shown.topLeft()) &&
                         seen.intersected(shown).size() == shown.size().boundedTo(seen.size()),
                     qPrintable(QStringLiteral("page %1, %2").arg(page).arg(c->objectName())));
        }
        QVERIFY(controls > 0);
        if (page < 14)
            wizardcontrols::cmdNext(wizard, page)->click();
    }
}

void TestFrame::closing_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("close box") << u"close box"_s;
    QTest::newRow("Exit button") << u"click"_s;
    QTest::newRow("Enter on Exit") << u"Enter"_s;
    QTest::newRow("Space on Exit") << u"Space"_s;
}

void TestFrame::closing()
{
    QFETCH(QString, how);
    QPointer<QMdiSubWindow> wizard = m_frame->wizardSubWindow();
    QPointer<WizardWindow> wizardWindow = m_frame->wizardWindow();
    // Shared with the handler, which outlives this function when a check below gives up early.
    const auto wizardGoneFirst = std::make_shared<bool>(false);
    connect(m_frame.data(), &QObject::destroyed, this,
            [wizard, wizardGoneFirst] { *wizardGoneFirst = !wizard || !wizard->isVisible(); });

    auto *exit = control<QPushButton>(m_frame, "cmdExit");
    if (how == u"close box") {
        m_frame->close();
    } else if (how == u"click") {
        QTest::mouseClick(exit, Qt::LeftButton);
    } else {
        // The keyboard presses the button that has the focus, with Enter as with Space.
        QApplication::setActiveWindow(m_frame);
        QVERIFY(QTest::qWaitForWindowActive(m_frame, patience::kHangMs));
        exit->setFocus(Qt::TabFocusReason);
        QVERIFY(exit->hasFocus());
        QTest::keyClick(exit, how == u"Enter" ? Qt::Key_Return : Qt::Key_Space);
    }

    QTRY_VERIFY(!m_frame);
    QVERIFY(*wizardGoneFirst);
    QTRY_VERIFY(!wizardWindow);
    QVERIFY(m_desktop->messages.isEmpty());
}

QTEST_MAIN(TestFrame)
#include "tst_frame.moc"
