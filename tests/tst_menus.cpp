#include "controls.h"
#include "services/fakedesktop.h"
#include "shell/aboutbox.h"
#include "shell/framewindow.h"
#include "shell/weblinks.h"
#include "shell/windowmenus.h"
#include "ui/linklabel.h"

#include <QAction>
#include <QApplication>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>

namespace
{

// What a bar shows: each visible top-level entry, with the visible items of its drop-down.
QStringList shownItems(const QMenuBar *bar)
{
    QStringList out;
    for (QAction *top : bar->actions()) {
        if (!top->isVisible())
            continue;
        QString line = top->text();
        if (const QMenu *menu = top->menu()) {
            QStringList items;
            for (QAction *item : menu->actions()) {
                if (item->isVisible())
                    items << (item->isSeparator() ? QStringLiteral("-") : item->text());
            }
            line += QStringLiteral(": ") + items.join(QStringLiteral(" | "));
        }
        out << line;
    }
    return out;
}

// Where the item is drawn in its bar or drop-down; empty when it is not drawn at all.
QRect drawnAt(QAction *item)
{
    for (QObject *p = item->parent(); p; p = p->parent()) {
        if (auto *menu = qobject_cast<QMenu *>(p))
            return menu->actionGeometry(item);
        if (auto *bar = qobject_cast<QMenuBar *>(p))
            return bar->actionGeometry(item);
    }
    return {};
}

// The item is there with its caption, but switched off and never drawn.
bool storedHidden(const WindowMenus *menus, const char *name, const char *caption)
{
    QAction *item = menus->item(QLatin1String(name));
    return item && item->text() == QLatin1String(caption) && !item->isVisible() &&
           drawnAt(item).isEmpty();
}

QString address(const char *key)
{
    return QStringLiteral("http://www.starloomsoftwares.com/chirovel/ssd.php?page=") +
           QLatin1String(key);
}

} // namespace

class TestMenus : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void wizardBarWhileWizardOpen();
    void wizardExitShowsFrameBarForGood();
    void frameExitEndsProgram();
    void eachControlOpensItsPage_data();
    void eachControlOpensItsPage();
    void barCommandsAndAccessKeys_data();
    void barCommandsAndAccessKeys();
    void noBrowser();

private:
    QMenuBar *shownBar() const { return qobject_cast<QMenuBar *>(m_frame->menuWidget()); }
    WindowMenus *wizardMenus() const;
    void closeWizard();

    services::FakeDesktop *m_desktop = nullptr;
    QPointer<FrameWindow> m_frame;
};

void TestMenus::init()
{
    m_desktop = new services::FakeDesktop;
    m_frame = new FrameWindow;
    m_frame->showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(m_frame, patience::kHangMs));
}

void TestMenus::cleanup()
{
    delete m_frame;
    delete m_desktop;
}

WindowMenus *TestMenus::wizardMenus() const
{
    QMdiSubWindow *wizard = m_frame->wizardSubWindow();
    return wizard ? wizard->findChild<WizardMenus *>() : nullptr;
}

void TestMenus::closeWizard()
{
    QVERIFY(wizardMenus());
    wizardMenus()->item(QStringLiteral("mnuExit"))->trigger();
    QTRY_VERIFY(!m_frame->wizardSubWindow());
    QTRY_COMPARE(shownBar(), m_frame->menus()->menuBar());
}

void TestMenus::wizardBarWhileWizardOpen()
{
    WindowMenus *menus = wizardMenus();
    QVERIFY(menus);
    QCOMPARE(shownBar(), menus->menuBar());
    QVERIFY(shownBar()->isVisible());
    QVERIFY(!m_frame->menus()->menuBar()->isVisible());

    const QStringList expected = {
        QStringLiteral(
            "&File: &Open Palm Photo\u2026 | P&aste Palm Photo | &Undo | &Redo | - | &Save Reading "
            "As\u2026 | &Print Reading\u2026 | Print Pre&view\u2026 | - | E&xit"),
        QStringLiteral("&Help: &Online Help | &Visit Us Online | - | &Check for Software Update "
                       "| - | &About Software"),
        QStringLiteral("&Donate"),
    };
    QCOMPARE(shownItems(shownBar()), expected);
    QCOMPARE(menus->item(QStringLiteral("nuFile"))->text(), QStringLiteral("&File"));

    QVERIFY(storedHidden(menus, "mnuMakeMoney", "Make Money &Online"));
    QVERIFY(!drawnAt(menus->item(QStringLiteral("mnuDonate"))).isEmpty());
}

void TestMenus::wizardExitShowsFrameBarForGood()
{
    QPointer<QMenuBar> wizardBar = shownBar();
    closeWizard();

    QVERIFY(m_frame->isVisible());
    QVERIFY(shownBar()->isVisible());
    QTRY_VERIFY(!wizardBar);
    const QStringList expected = {
        QStringLiteral("&File: &Exit"),
        QStringLiteral("&Help: &Online Help | &Visit Us Online | - | Check for Software &Update "
                       "| - | &About Software"),
        QStringLiteral("&Donate"),
    };
    QCOMPARE(shownItems(shownBar()), expected);

    QVERIFY(storedHidden(m_frame->menus(), "mnuPrint", "&Print"));
    QVERIFY(storedHidden(m_frame->menus(), "mnuB", ""));
    QVERIFY(storedHidden(m_frame->menus(), "mnuMakeMoney", "Make Money &Online"));

    // The frame's bar stays when the event loop has run on.
    QVERIFY(patience::runQueuedEvents());
    QCOMPARE(shownBar(), m_frame->menus()->menuBar());
}

void TestMenus::frameExitEndsProgram()
{
    closeWizard();
    m_frame->menus()->item(QStringLiteral("mnuExit"))->trigger();
    QTRY_VERIFY(!m_frame);
    QVERIFY(m_desktop->openedUrls.isEmpty());
}

void TestMenus::eachControlOpensItsPage_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("url");

    auto row = [](const char *window, const char *control, const char *key) {
        QTest::addRow("%s %s", window, control)
            << QString::fromLatin1(window) << QString::fromLatin1(control) << address(key);
    };
    row("wizard", "mnuOnline", "help-web-page");
    row("wizard", "mnuVisit", "home-page");
    row("wizard", "mnuUpdate", "download-web-page");
    row("wizard", "mnuDonate", "donate");
    row("frame", "mnuOnline", "help-web-page");
    row("frame", "mnuVisit", "home-page");
    row("frame", "mnuUpdate", "download-web-page");
    row("frame", "mnuDonate", "donate");
    row("frame", "lblURL", "home-page");
    row("frame", "lblCobrand", "co-brand");
    row("about", "lblHomePage", "home-page");
    row("about", "lblCoBrand", "fully-branded");
}

void TestMenus::eachControlOpensItsPage()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, url);

    if (window == QLatin1String("wizard")) {
        wizardMenus()->item(control)->trigger();
    } else if (window == QLatin1String("frame")) {
        if (control.startsWith(QLatin1String("mnu"))) {
            closeWizard();
            m_frame->menus()->item(control)->trigger();
        } else {
            auto *label = m_frame->findChild<ui::LinkLabel *>(control);
            QVERIFY(label);
            QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
            QTest::mouseClick(label, Qt::LeftButton);
        }
    } else {
        AboutBox about;
        about.show();
        auto *label = about.findChild<ui::LinkLabel *>(control);
        QVERIFY(label);
        QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseClick(label, Qt::LeftButton);
        QVERIFY(about.isVisible());
    }

    QCOMPARE(m_desktop->openedUrls, QList<QUrl>{QUrl(url)});
    QCOMPARE(m_desktop->openedUrls.first().toString(), url);
}

// "&Donate" runs at once from the bar, by mouse or access key; the hidden entry's access key
// does nothing.
void TestMenus::barCommandsAndAccessKeys_data()
{
    QTest::addColumn<bool>("frameBar");
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<char>("key");
    QTest::addColumn<QStringList>("opened");

    const QStringList donate = {address("donate")};
    QTest::newRow("wizard bar, click Donate") << false << false << 'D' << donate;
    QTest::newRow("wizard bar, Alt+D") << false << true << 'D' << donate;
    QTest::newRow("wizard bar, Alt+O") << false << true << 'O' << QStringList();
    QTest::newRow("frame bar, click Donate") << true << false << 'D' << donate;
    QTest::newRow("frame bar, Alt+D") << true << true << 'D' << donate;
    QTest::newRow("frame bar, Alt+O") << true << true << 'O' << QStringList();
}

void TestMenus::barCommandsAndAccessKeys()
{
    QFETCH(bool, frameBar);
    QFETCH(bool, byKey);
    QFETCH(char, key);
    QFETCH(QStringList, opened);

    if (frameBar)
        closeWizard();
    QMenuBar *bar = shownBar();
    m_frame->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_frame, patience::kHangMs));

    if (byKey) {
        QTest::keyClick(m_frame, key, Qt::AltModifier);
    } else {
        QAction *donate = bar->findChild<QAction *>(QStringLiteral("mnuDonate"));
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(donate).center());
    }
    QVERIFY(patience::runQueuedEvents());
    QVERIFY(!QApplication::activePopupWidget());

    QStringList urls;
    for (const QUrl &u : m_desktop->openedUrls)
        urls << u.toString();
    QCOMPARE(urls, opened);
}

// No browser: every web command and link returns without a word and the program goes on.
void TestMenus::noBrowser()
{
    m_desktop->browserAvailable = false;
    const QStringList commands = {QStringLiteral("mnuOnline"), QStringLiteral("mnuVisit"),
                                  QStringLiteral("mnuUpdate"), QStringLiteral("mnuDonate")};
    for (const QString &c : commands)
        wizardMenus()->item(c)->trigger();
    QTest::mouseClick(control<ui::LinkLabel>(m_frame, "lblURL"), Qt::LeftButton);
    QTest::mouseClick(control<ui::LinkLabel>(m_frame, "lblCobrand"), Qt::LeftButton);
    closeWizard();
    for (const QString &c : commands)
        m_frame->menus()->item(c)->trigger();
    {
        AboutBox about;
        about.show();
        QTest::mouseClick(about.findChild<ui::LinkLabel *>(QStringLiteral("lblHomePage")),
                          Qt::LeftButton);
        QVERIFY(about.isVisible());
    }

    QVERIFY(m_desktop->messages.isEmpty());
    QVERIFY(m_desktop->openedUrls.isEmpty());
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(m_frame && m_frame->isVisible());

    m_desktop->browserAvailable = true;
    QTest::mouseClick(control<ui::LinkLabel>(m_frame, "lblCobrand"), Qt::LeftButton);
    QCOMPARE(m_desktop->openedUrls, QList<QUrl>{QUrl(address("co-brand"))});
}

QTEST_MAIN(TestMenus)
#include "tst_menus.moc"
