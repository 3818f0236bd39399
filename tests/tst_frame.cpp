#include "fakedesktop.h"
#include "frmmain.h"
#include "linklabel.h"
#include "mdi.h"
#include "twips.h"

#include <QLabel>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <memory>

class TestFrame : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void wizardCentredOnScreenWidth();
    void bandsPlacedOnEveryResize();
    void minimizingRaisesNothing();
    void bandsAndLinks();
    void closing_data();
    void closing();

private:
    ui::FakeDesktop *m_desktop = nullptr;
    QPointer<Mdi> m_frame;
};

void TestFrame::init()
{
    m_desktop = new ui::FakeDesktop;
    m_desktop->screen = QSize(1024, 768);
    m_frame = new Mdi;
    m_frame->showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(m_frame));
}

void TestFrame::cleanup()
{
    delete m_frame;
    delete m_desktop;
}

void TestFrame::wizardCentredOnScreenWidth()
{
    QMdiSubWindow *wizard = m_frame->frmMainWindow();
    QVERIFY(wizard);
    QCOMPARE(ui::outerWidthTwips(wizard), 11055.0);
    QCOMPARE(ui::leftTwips(wizard), 2152.5);
    QCOMPARE(wizard->y(), 0);

    m_frame->showNormal();
    m_frame->resize(500, 300);
    QTest::qWait(0);
    QCOMPARE(ui::leftTwips(wizard), 2152.5);
    QCOMPARE(wizard->y(), 0);
}

void TestFrame::bandsPlacedOnEveryResize()
{
    const double screenTwips = 1024 * 15;
    auto check = [&] {
        QCOMPARE(ui::leftTwips(m_frame->cmdExit()), ui::outerWidthTwips(m_frame) - 1300);
        QCOMPARE(ui::leftTwips(m_frame->lblHeading()),
                 (screenTwips - ui::widthTwips(m_frame->lblHeading())) / 2);
        QCOMPARE(ui::leftTwips(m_frame->lblURL()), (screenTwips - 5520) / 2);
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
    QCOMPARE(ui::leftTwips(m_frame->cmdExit()), ui::outerWidthTwips(m_frame) - 1300);
}

void TestFrame::bandsAndLinks()
{
    QCOMPARE(m_frame->picTop()->height(), 65);
    QCOMPARE(m_frame->picture1()->height(), 33);
    QCOMPARE(m_frame->lblHeading()->text(), QStringLiteral("Chirovel"));
    QCOMPARE(m_frame->lblHeading()->y(), 0);
    QCOMPARE(m_frame->lblURL()->geometry().top(), 30);
    QCOMPARE(m_frame->lblURL()->size(), QSize(368, 31));
    QCOMPARE(m_frame->cmdExit()->text(), QStringLiteral("&Exit"));
    QCOMPARE(m_frame->cmdExit()->geometry().top(), 4);
    QCOMPARE(m_frame->lblCobrand()->text(),
             QStringLiteral("Co-brand this software for your site.  Increase loyalty and traffic "
                            "to your site. Put your site's name &  link here. See \"Help\" for "
                            "details.    Click Here for more info on co-branding."));
    // Taller than the band: its lower part lies outside and is cut off.
    QCOMPARE(m_frame->lblCobrand()->geometry(), QRect(2, 0, 599, 41));
    QVERIFY(m_frame->lblCobrand()->geometry().bottom() > m_frame->picture1()->height());
    QCOMPARE(m_frame->lblCobrand()->cursor().shape(), Qt::PointingHandCursor);
}

void TestFrame::closing_data()
{
    QTest::addColumn<bool>("byExitButton");
    QTest::newRow("close box") << false;
    QTest::newRow("Exit button") << true;
}

void TestFrame::closing()
{
    QFETCH(bool, byExitButton);
    QPointer<QMdiSubWindow> wizard = m_frame->frmMainWindow();
    QPointer<FrmMain> wizardWindow = m_frame->frmMain();
    // Shared with the handler, which outlives this function when a check below gives up early.
    const auto wizardGoneFirst = std::make_shared<bool>(false);
    connect(m_frame.data(), &QObject::destroyed, this,
            [wizard, wizardGoneFirst] { *wizardGoneFirst = !wizard || !wizard->isVisible(); });

    if (byExitButton)
        QTest::mouseClick(m_frame->cmdExit(), Qt::LeftButton);
    else
        m_frame->close();

    QTRY_VERIFY(!m_frame);
    QVERIFY(*wizardGoneFirst);
    QTRY_VERIFY(!wizardWindow);
    QVERIFY(m_desktop->messages.isEmpty());
}

QTEST_MAIN(TestFrame)
#include "tst_frame.moc"
