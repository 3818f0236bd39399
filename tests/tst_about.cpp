#include "controls.h"
#include "services/fakedesktop.h"
#include "shell/aboutbox.h"
#include "shell/framewindow.h"
#include "shell/windowmenus.h"
#include "ui/linklabel.h"
#include "ui/style.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace
{

// Runs `act` on the modal window once it shows, from inside its event loop. Whatever `act`
// leaves open is closed afterwards, so a failing test cannot hang on it.
void whenModalShows(std::function<void(QWidget *)> act, bool *leftOpen)
{
    auto *poll = new QTimer;
    const QDeadlineTimer deadline(patience::kHangMs);
    QObject::connect(poll, &QTimer::timeout, [=] {
        QPointer<QWidget> modal = QApplication::activeModalWidget();
        if (!modal && !deadline.hasExpired())
            return;
        poll->stop();
        poll->deleteLater();
        if (!modal)
            return;
        act(modal);
        *leftOpen = modal && modal->isVisible();
        if (*leftOpen)
            modal->close();
    });
    poll->start(10);
}

// A click delivered to the frame's window the way the window system would deliver it, so that
// a modal window elsewhere blocks it.
void clickThroughWindow(QWidget *frame, QWidget *target, QPoint at)
{
    QTest::mouseClick(frame->windowHandle(), Qt::LeftButton, {}, target->mapTo(frame, at));
}

QStringList openedUrls(const services::FakeDesktop &desktop)
{
    QStringList out;
    for (const QUrl &u : desktop.openedUrls)
        out << u.toString();
    return out;
}

constexpr QLatin1StringView kDescription(
    "Chirovel is an unique software that combines the knowledge of astrology and palmistry to "
    "add new conclusions about the lines on your palms. Know the astrological meanings of the "
    "shape of your hands, fingers and lines of your fingers instantly.");

} // namespace

class TestAbout : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void window();
    void controls_data();
    void controls();
    void texts();
    void shownModal_data();
    void shownModal();
};

void TestAbout::initTestCase()
{
    // The faces the program draws in, as it installs them at its start.
    ui::installFontSubstitutes();
}

void TestAbout::window()
{
    services::FakeDesktop desktop;
    desktop.screen = QSize(1024, 768);
    AboutBox about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about, patience::kHangMs));

    QCOMPARE(about.objectName(), QStringLiteral("frmAbout"));
    QCOMPARE(about.windowTitle(), QStringLiteral("Chirovel v1.15"));
    QCOMPARE(about.palette().color(QPalette::Window), QColor(255, 255, 255));
    QVERIFY(about.autoFillBackground());
    // 7065 x 3165 twips, fixed, without minimize or maximize.
    QCOMPARE(about.size(), QSize(471, 211));
    QCOMPARE(about.minimumSize(), about.maximumSize());
    QVERIFY(!(about.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(about.windowFlags() & Qt::WindowCloseButtonHint);
    QCOMPARE(about.pos(), QPoint((1024 - 471) / 2, (768 - 211) / 2));

    auto *cmdOK = about.findChild<QPushButton *>(QStringLiteral("cmdOK"));
    QVERIFY(cmdOK);
    QVERIFY(cmdOK->isDefault());
    QCOMPARE(QApplication::focusWidget(), cmdOK);
}

void TestAbout::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry"); // width 0: sized to its text
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<QColor>("colour");

    const QColor black(0, 0, 0);
    auto row = [](const char *name, QRect r, double points, bool bold, bool underline,
                  QColor colour) {
        QTest::newRow(name) << QString::fromLatin1(name) << r << points << bold << underline
                            << colour;
    };
    row("Label2", {46, 19, 0, 0}, 14.25, true, false, black);
    row("Label1", {8, 50, 453, 55}, 8.25, false, false, QColor(22, 132, 209));
    row("lblHomePage", {191, 105, 0, 0}, 8.25, false, true, black);
    row("Label3", {8, 126, 453, 29}, 8.25, true, false, QColor(0, 0, 192));
    row("lblCoBrand", {308, 155, 0, 0}, 8.25, false, true, black);
}

void TestAbout::controls()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(double, points);
    QFETCH(bool, bold);
    QFETCH(bool, underline);
    QFETCH(QColor, colour);

    AboutBox about;
    auto *label = about.findChild<QLabel *>(name);
    QVERIFY(label);
    QCOMPARE(label->pos(), geometry.topLeft());
    if (geometry.width() > 0) {
        QCOMPARE(label->size(), geometry.size());
        // The wrapped text is not cut off at the bottom.
        QVERIFY(label->wordWrap());
        QVERIFY(label->heightForWidth(label->width()) <= label->height());
    } else {
        QCOMPARE(label->size(), label->sizeHint());
        // Sized to its text, it still lies inside the box.
        QVERIFY2(label->geometry().right() < about.width(),
                 qPrintable(label->text() +
                            QStringLiteral(" ends at %1").arg(label->geometry().right())));
    }
    QCOMPARE(label->font().pointSizeF(), points);
    QCOMPARE(label->font().bold(), bold);
    QCOMPARE(label->font().underline(), underline);
    QCOMPARE(label->palette().color(QPalette::WindowText), colour);
    QVERIFY(!label->autoFillBackground());
    QCOMPARE(label->cursor().shape(),
             qobject_cast<ui::LinkLabel *>(label) ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TestAbout::texts()
{
    AboutBox about;
    const auto text = [&](const char *name) {
        auto *label = about.findChild<QLabel *>(QLatin1String(name));
        return label ? label->text() : QString();
    };
    QCOMPARE(text("Label2"), QStringLiteral("Chirovel v1.15"));
    QCOMPARE(text("lblCoBrand"), QStringLiteral("Click here for more details"));
    QCOMPARE(text("Label3"),
             QStringLiteral("Home Business Opportunity. Start your own Internet business and make "
                            "money online. Get this software fully branded for your website."));
    QVERIFY(text("lblHomePage").contains(QLatin1String("www.starloomsoftwares.com")));

    // The description, one blank, then a single closing sentence naming the rights holder.
    const QString description = text("Label1");
    QVERIFY(description.startsWith(kDescription + u' '));
    const QString rights = description.mid(kDescription.size() + 1);
    QVERIFY(rights.contains(QLatin1String("rights")));
    QVERIFY(rights.contains(QLatin1String("Starloom Softwares")));
    QVERIFY(rights.endsWith(u'.'));
    QCOMPARE(rights.count(u'.'), 1);

    auto *picture1 = about.findChild<QLabel *>(QStringLiteral("Picture1"));
    QVERIFY(picture1);
    QCOMPARE(picture1->geometry(), QRect(8, 10, 32, 32));
    auto *line = about.findChild<QWidget *>(QStringLiteral("Line1(2)"));
    QVERIFY(line);
    QCOMPARE(line->height(), 2);
    QVERIFY(line->x() < 0 && line->geometry().right() >= about.width());
    QCOMPARE(line->palette().color(QPalette::Window), QColor(0, 0, 0));
}

// From either Help menu: modal to the whole program, owned as listed; a link keeps it open;
// Enter, Esc, the close box and OK each close it, and it is gone afterwards.
void TestAbout::shownModal_data()
{
    QTest::addColumn<bool>("fromFrame");
    QTest::addColumn<QString>("closing");
    QTest::newRow("wizard menu, Enter") << false << QStringLiteral("Enter");
    QTest::newRow("wizard menu, close box") << false << QStringLiteral("close box");
    QTest::newRow("frame menu, Esc") << true << QStringLiteral("Esc");
    QTest::newRow("frame menu, OK") << true << QStringLiteral("OK");
}

void TestAbout::shownModal()
{
    QFETCH(bool, fromFrame);
    QFETCH(QString, closing);

    services::FakeDesktop desktop;
    QPointer<FrameWindow> frame = new FrameWindow;
    frame->showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(frame, patience::kHangMs));

    WindowMenus *menus = frame->wizardSubWindow()->findChild<WizardMenus *>();
    if (fromFrame) {
        menus->item(QStringLiteral("mnuExit"))->trigger();
        QTRY_COMPARE(frame->menuWidget(), frame->menus()->menuBar());
        menus = frame->menus();
    }
    QMenuBar *bar = menus->menuBar();
    QAction *donate = menus->item(QStringLiteral("mnuDonate"));

    bool seen = false;
    QPointer<QWidget> shown;
    QWidget *owner = nullptr;
    bool modal = false;
    bool openAfterLink = false;
    QStringList urlsWhileOpen;
    bool leftOpen = false;
    whenModalShows(
        [&](QWidget *about) {
            seen = true;
            shown = about;
            owner = about->parentWidget();
            modal = about->isModal() && about->windowModality() == Qt::ApplicationModal;

            auto *link = about->findChild<ui::LinkLabel *>(QStringLiteral("lblHomePage"));
            QTest::mouseClick(link, Qt::LeftButton);
            openAfterLink = about->isVisible() && QApplication::activeModalWidget() == about;

            // Nothing else takes input meanwhile.
            clickThroughWindow(frame, control<ui::LinkLabel>(frame, "lblURL"),
                               control<ui::LinkLabel>(frame, "lblURL")->rect().center());
            clickThroughWindow(frame, bar, bar->actionGeometry(donate).center());
            urlsWhileOpen = openedUrls(desktop);

            if (closing == QLatin1String("Enter"))
                QTest::keyClick(about, Qt::Key_Return);
            else if (closing == QLatin1String("Esc"))
                QTest::keyClick(about, Qt::Key_Escape);
            else if (closing == QLatin1String("close box"))
                about->close();
            else
                QTest::mouseClick(about->findChild<QPushButton *>(QStringLiteral("cmdOK")),
                                  Qt::LeftButton);
        },
        &leftOpen);
    menus->item(QStringLiteral("mnuAbout"))->trigger();

    QVERIFY(seen);
    QCOMPARE(owner, fromFrame ? static_cast<QWidget *>(frame.data()) : nullptr);
    QVERIFY(modal);
    QVERIFY(openAfterLink);
    QCOMPARE(urlsWhileOpen,
             QStringList{QStringLiteral("http://www.starloomsoftwares.com/chirovel/ssd.php?page="
                                        "home-page")});
    QVERIFY(!leftOpen);
    QVERIFY(!shown);
    QVERIFY(!QApplication::activeModalWidget());

    // Closed, the frame takes the same clicks again.
    clickThroughWindow(frame, control<ui::LinkLabel>(frame, "lblURL"),
                       control<ui::LinkLabel>(frame, "lblURL")->rect().center());
    clickThroughWindow(frame, bar, bar->actionGeometry(donate).center());
    const QStringList after = openedUrls(desktop).mid(1);
    QCOMPARE(after.size(), 2);
    QVERIFY(after.at(0).endsWith(QLatin1String("page=home-page")));
    QVERIFY(after.at(1).endsWith(QLatin1String("page=donate")));
    delete frame;
}

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
