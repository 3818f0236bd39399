#include "content/pictures.h"
#include "controls.h"
#include "services/fakedesktop.h"
#include "services/qtdesktop.h"
#include "shell/endprogram.h"
#include "shell/exitscreen.h"
#include "shell/framewindow.h"
#include "shell/referral.h"
#include "shell/startup.h"
#include "shell/weblinks.h"
#include "ui/linklabel.h"
#include "ui/multilinetextbox.h"
#include "ui/style.h"
#include "ui/twips.h"

#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QUrlQuery>

#include <cstdio>
#include <cstring>

using namespace Qt::StringLiterals;

namespace
{

using Query = QList<std::pair<QString, QString>>;

// The query as the receiving page reads it: split on the literal "&" and "=", then each part
// percent-decoded as UTF-8.
Query pageQuery(const QUrl &url)
{
    Query items;
    const QByteArray query = url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority |
                                           QUrl::RemovePath | QUrl::RemoveFragment)
                                 .mid(1);
    for (const QByteArray &item : query.split('&')) {
        const qsizetype eq = item.indexOf('=');
        items.append({QString::fromUtf8(QByteArray::fromPercentEncoding(item.left(eq))),
                      QString::fromUtf8(QByteArray::fromPercentEncoding(item.mid(eq + 1)))});
    }
    return items;
}

ExitScreen *visibleExitScreen()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *screen = qobject_cast<ExitScreen *>(w); screen && screen->isVisible())
            return screen;
    }
    return nullptr;
}

// A child copy of this test that runs the program as main() does, closes the frame, then ends
// the exit screen as `how` says and reports each stage on its standard output.
int runProgram(const char *how)
{
    services::FakeDesktop desktop;
    ui::installFontSubstitutes();
    QPointer<FrameWindow> frame = shell::startUp();
    if (!frame)
        return 3;
    const bool endEarly = std::strcmp(how, "end-with-frame-open") == 0;
    QTimer::singleShot(50, frame, [&] {
        if (endEarly)
            return shell::endProgram();
        frame->close();
    });
    // Well after the frame has gone: still here only if the exit screen kept the program up.
    QTimer::singleShot(400, qApp, [how] {
        ExitScreen *screen = visibleExitScreen();
        int visible = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            visible += w->isVisible() ? 1 : 0;
        std::printf("running windows=%d exit-screen-on-top=%d\n", visible,
                    screen && screen->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        std::fflush(stdout);
        if (!screen)
            return;
        // Any other window still open closes with the program.
        auto *other = new QWidget;
        other->setAttribute(Qt::WA_DeleteOnClose);
        other->show();
        auto *exit = control<QPushButton>(screen, "cmdClose");
        if (std::strcmp(how, "exit-button") == 0) {
            QTest::mouseClick(exit, Qt::LeftButton);
        } else if (std::strcmp(how, "enter-on-exit") == 0) {
            // The focused Exit button takes Enter as it takes Space.
            QApplication::setActiveWindow(screen);
            exit->setFocus(Qt::TabFocusReason);
            QTest::keyClick(exit, Qt::Key_Return);
        } else {
            screen->close();
        }
    });
    const int rc = QApplication::exec();
    int visible = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        visible += w->isVisible() ? 1 : 0;
    std::printf("ended rc=%d windows=%d\n", rc, visible);
    return rc;
}

} // namespace

class TestExitScreen : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void windowLook();
    void controls_data();
    void controls();
    void textsFit();
    void invitationDrawn_data();
    void invitationDrawn();
    void check1OpensHomePageOnEveryClick();
    void enterPressesTheFocusedButton();
    void lblGoToHomeOpensProgramsPage();
    void placeholders_data();
    void placeholders();
    void placeholdersIgnoreLeavingTheWindow();
    void spaceInEmailBoxes_data();
    void spaceInEmailBoxes();
    void referralChecks_data();
    void referralChecks();
    void referralValuesTrimmedOfSpacesOnly();
    void referralAddress_data();
    void referralAddress();
    void referralBoxesKeepEveryCharacter();
    void referralTooLongForTheBrowser_data();
    void referralTooLongForTheBrowser();
    void browserNotStarted();
    void typedReferralStaysOutOfTheLog();
    void addressHandedOnWithoutTheOpenersOutput_data();
    void addressHandedOnWithoutTheOpenersOutput();
    void closingFrameShowsExitScreenOnTop();
    void programEnds_data();
    void programEnds();

private:
    void activate();
    void fill(const QString &name, const QString &email, const QString &message,
              const QString &friendName, const QString &friendEmail);

    services::FakeDesktop *m_desktop = nullptr;
    QPointer<ExitScreen> m_screen;
};

void TestExitScreen::init()
{
    m_desktop = new services::FakeDesktop;
    m_desktop->nextRandom = 0.6;
    m_screen = new ExitScreen;
    m_screen->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_screen, patience::kHangMs));
}

// Deleting skips the close handling, which would end the test program.
void TestExitScreen::cleanup()
{
    delete m_screen;
    delete m_desktop;
}

void TestExitScreen::activate()
{
    m_screen->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_screen, patience::kHangMs));
}

// Null texts leave their box as it is.
void TestExitScreen::fill(const QString &name, const QString &email, const QString &message,
                          const QString &friendName, const QString &friendEmail)
{
    if (!name.isNull())
        control<QLineEdit>(m_screen, "txtName")->setText(name);
    if (!email.isNull())
        control<QLineEdit>(m_screen, "txtEmail")->setText(email);
    if (!message.isNull())
        control<ui::MultiLineTextBox>(m_screen, "txtMessage")->setText(message);
    if (!friendName.isNull())
        control<QLineEdit>(m_screen, "txtFriendName")->setText(friendName);
    if (!friendEmail.isNull())
        control<QLineEdit>(m_screen, "txtFriendEmail")->setText(friendEmail);
}

void TestExitScreen::windowLook()
{
    QCOMPARE(m_screen->windowTitle(), QStringLiteral("Chirovel v1.15"));
    QCOMPARE(m_screen->windowIcon().cacheKey(), content::programIcon().cacheKey());
    QCOMPARE(control<QLabel>(m_screen, "picNagscreen2Icon")->pixmap().toImage(),
             content::programIcon().pixmap(32, 32).toImage());
    QCOMPARE(m_screen->palette().color(QPalette::Window), QColor(255, 255, 255));
    QVERIFY(m_screen->autoFillBackground());

    QCOMPARE(m_screen->size(), QSize(741, 315));
    QCOMPARE(m_screen->pos(), QPoint((1024 - 741) / 2, (768 - 315) / 2));

    const Qt::WindowFlags flags = m_screen->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    // Shown taking the activation, so the keyboard reaches it without a click.
    QVERIFY(!m_screen->testAttribute(Qt::WA_ShowWithoutActivating));

    // Exit holds the focus; Tab walks the listed controls, unseen message box included.
    QCOMPARE(m_screen->focusWidget(), control<QPushButton>(m_screen, "cmdClose"));
    QStringList order;
    QWidget *w = control<QPushButton>(m_screen, "cmdClose");
    do {
        if (w->focusPolicy() & Qt::TabFocus && w->isEnabled() && w->isVisibleTo(m_screen))
            order << w->objectName();
        w = w->nextInFocusChain();
    } while (w != control<QPushButton>(m_screen, "cmdClose"));
    QCOMPARE(order, (QStringList{u"cmdClose"_s, u"Check1"_s, u"picNagscreen2Icon"_s, u"txtName"_s,
                                 u"cmdSubmit"_s, u"txtEmail"_s, u"txtFriendEmail"_s,
                                 u"txtFriendName"_s, u"txtMessage"_s}));

    activate();
    QCOMPARE(QApplication::focusWidget(), control<QPushButton>(m_screen, "cmdClose"));
    for (int i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), order.at(i));
    }
}

void TestExitScreen::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<ui::TwipsRect>("place"); // width 0: sized to its text
    QTest::addColumn<QString>("text");
    QTest::addColumn<ui::FontSpec>("font");
    QTest::addColumn<QColor>("colour");

    using F = ui::FontSpec;
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    QTest::newRow("cmdClose") << "cmdClose"
                              << "client" << ui::TwipsRect{6000, 2760, 1245, 375} << "E&xit" << F{}
                              << black;
    QTest::newRow("Check1") << "Check1"
                            << "client" << ui::TwipsRect{30, 2040, 7185, 555} << QString()
                            << F{F::Verdana, 14.25} << QColor(0, 0, 192);
    QTest::newRow("picNagscreen2Icon")
        << "picNagscreen2Icon"
        << "client" << ui::TwipsRect{360, 120, 540, 540} << QString() << F{} << black;
    QTest::newRow("lblNagScreen2Caption") << "lblNagScreen2Caption"
                                          << "client" << ui::TwipsRect{1080, 240, 0, 0}
                                          << "Chirovel v1.15" << F{F::MsSansSerif, 18} << black;
    QTest::newRow("Label2") << "Label2"
                            << "client" << ui::TwipsRect{120, 840, 6975, 1095} << QString()
                            << F{F::Verdana, 9.75, true} << black;
    QTest::newRow("Frame2") << "Frame2"
                            << "client" << ui::TwipsRect{120, 3240, 7065, 1455} << "Refer A Friend"
                            << F{F::Verdana, 9.75, true} << white;
    QTest::newRow("txtName") << "txtName"
                             << "Frame2" << ui::TwipsRect{85, 360, 3375, 285} << "Your Name" << F{}
                             << black;
    QTest::newRow("txtEmail") << "txtEmail"
                              << "Frame2" << ui::TwipsRect{3600, 360, 3375, 285}
                              << "Your Email Address" << F{} << black;
    QTest::newRow("txtFriendName")
        << "txtFriendName"
        << "Frame2" << ui::TwipsRect{85, 720, 3375, 285} << "Friend's Name" << F{} << black;
    QTest::newRow("txtFriendEmail") << "txtFriendEmail"
                                    << "Frame2" << ui::TwipsRect{3600, 720, 3375, 285}
                                    << "Friend's Email Address" << F{} << black;
    QTest::newRow("cmdSubmit") << "cmdSubmit"
                               << "Frame2" << ui::TwipsRect{1920, 1080, 3375, 285}
                               << "Refer A Friend &Now" << F{F::Verdana, 8.25, true} << black;
    QTest::newRow("txtMessage") << "txtMessage"
                                << "Frame2" << ui::TwipsRect{4800, 3600, 1815, 495}
                                << "Your Message\r\n"
                                << F{} << black;
    QTest::newRow("Frame6") << "Frame6"
                            << "client" << ui::TwipsRect{7320, 120, 3735, 4575}
                            << "Download Starloom Softwares" << F{F::Verdana, 9.75, true} << white;
    QTest::newRow("Label3") << "Label3"
                            << "Frame6" << ui::TwipsRect{120, 360, 3495, 3855} << QString()
                            << F{F::Verdana, 9} << white;
    QTest::newRow("lblGoToHome") << "lblGoToHome"
                                 << "Frame6" << ui::TwipsRect{75, 4250, 0, 0}
                                 << "Click Here To Visit Starloom Softwares"
                                 << F{F::Verdana, 9, true, true} << QColor(255, 255, 0);
}

void TestExitScreen::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(ui::TwipsRect, place);
    QFETCH(QString, text);
    QFETCH(ui::FontSpec, font);
    QFETCH(QColor, colour);

    auto *w = m_screen->findChild<QWidget *>(name);
    QVERIFY(w);
    QCOMPARE(w->parentWidget()->objectName(), parent);
    auto *link = m_screen->findChild<QLabel *>(u"lblGoToHome"_s);
    if (name == u"Label3") {
        // The advert ends where the link below it begins.
        const QRect r = place.toPixels();
        QCOMPARE(w->geometry(), r.adjusted(0, 0, 0, std::min(0, link->y() - r.bottom() - 1)));
    } else if (w == link) {
        // Sized to its text it is wider than its panel: it wraps inside the panel, as far from
        // its right edge as from its left, and keeps the bottom edge of its one line.
        QLabel oneLine(link->text());
        oneLine.setFont(link->font());
        oneLine.setContentsMargins(link->contentsMargins());
        const QRect r = place.toPixels();
        QVERIFY(oneLine.sizeHint().width() > w->parentWidget()->width() - 2 * r.x());
        QVERIFY(link->wordWrap());
        QCOMPARE(w->geometry(), QRect(r.x(), r.y(), w->parentWidget()->width() - 2 * r.x(), 0)
                                    .adjusted(0, oneLine.sizeHint().height() - link->height(), 0,
                                              oneLine.sizeHint().height()));
        QCOMPARE(link->height(), link->heightForWidth(link->width()));
    } else if (place.width > 0) {
        QCOMPARE(w->geometry(), place.toPixels());
    } else {
        QCOMPARE(w->pos(), place.toPixels().topLeft());
        QCOMPARE(w->size(), w->sizeHint());
    }

    const QFont expected = ui::font(font);
    QCOMPARE(w->font().family(), expected.family());
    QCOMPARE(w->font().pointSizeF(), expected.pointSizeF());
    QCOMPARE(w->font().bold(), expected.bold());
    QCOMPARE(w->font().underline(), expected.underline());

    QString shown;
    QPalette::ColorRole role = QPalette::WindowText;
    if (auto *box = qobject_cast<QLineEdit *>(w)) {
        shown = box->text();
        role = QPalette::Text;
    } else if (auto *memo = qobject_cast<ui::MultiLineTextBox *>(w)) {
        shown = memo->text();
        role = QPalette::Text;
        QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    } else if (auto *button = qobject_cast<QPushButton *>(w)) {
        shown = button->text();
        role = QPalette::ButtonText;
    } else if (auto *frame = qobject_cast<QGroupBox *>(w)) {
        shown = frame->title();
        QCOMPARE(frame->palette().color(QPalette::Window), QColor(0, 0, 128));
        QVERIFY(frame->autoFillBackground());
    } else if (auto *l = qobject_cast<QLabel *>(w)) {
        shown = l->text();
        QVERIFY(!l->autoFillBackground());
    }
    if (!text.isNull())
        QCOMPARE(shown, text);
    QCOMPARE(w->palette().color(role), colour);
}

// Whatever the face behind Verdana, the drawn texts stay inside their controls.
void TestExitScreen::textsFit()
{
    const QPushButton *check1 = control<QPushButton>(m_screen, "Check1");
    QVERIFY(!check1->text().isEmpty());
    QVERIFY(check1->fontMetrics().horizontalAdvance(check1->text()) < check1->width() - 8);
    QCOMPARE(check1->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(control<ui::LinkLabel>(m_screen, "lblGoToHome")->cursor().shape(),
             Qt::PointingHandCursor);

    const QStringList texts = ExitScreen::invitations();
    QCOMPARE(QSet<QString>(texts.begin(), texts.end()).size(), 4);
    const auto fits = [](const QLabel *l, const QString &text) {
        const QRect needed =
            l->fontMetrics().boundingRect(QRect(0, 0, l->width(), 10000), Qt::TextWordWrap, text);
        return !text.isEmpty() && needed.height() <= l->height() && needed.width() <= l->width();
    };
    for (const QString &text : texts)
        QVERIFY2(fits(control<QLabel>(m_screen, "Label2"), text), qPrintable(text));
    QVERIFY(fits(control<QLabel>(m_screen, "Label3"), control<QLabel>(m_screen, "Label3")->text()));
}

void TestExitScreen::invitationDrawn_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("invitation");
    QTest::newRow("0") << 0.0 << 0;
    QTest::newRow("just under a quarter") << 0.2499 << 0;
    QTest::newRow("a quarter") << 0.25 << 1;
    QTest::newRow("a half") << 0.5 << 2;
    QTest::newRow("three quarters") << 0.75 << 3;
    QTest::newRow("just under 1") << 0.9999 << 3;
}

void TestExitScreen::invitationDrawn()
{
    QFETCH(double, r);
    QFETCH(int, invitation);
    m_desktop->nextRandom = r;
    m_desktop->randomizeCalls = 0;
    ExitScreen screen;
    QCOMPARE(m_desktop->randomizeCalls, 1);
    QCOMPARE(control<QLabel>(&screen, "Label2")->text(), ExitScreen::invitations().at(invitation));
}

void TestExitScreen::check1OpensHomePageOnEveryClick()
{
    QPushButton *check1 = control<QPushButton>(m_screen, "Check1");
    QVERIFY(check1->isCheckable());
    QTest::mouseClick(check1, Qt::LeftButton);
    QVERIFY(!check1->isChecked());
    QCOMPARE(m_desktop->openedUrls, QList<QUrl>{shell::webPageUrl(QStringLiteral("home-page"))});
    QTest::mouseClick(check1, Qt::LeftButton);
    QVERIFY(!check1->isChecked());
    QCOMPARE(m_desktop->openedUrls, QList<QUrl>(2, shell::webPageUrl(QStringLiteral("home-page"))));
    QVERIFY(m_desktop->messages.isEmpty());
    QVERIFY(m_screen->isVisible());
}

// Enter on the focused forum button and on the referral button presses them, as Space does.
void TestExitScreen::enterPressesTheFocusedButton()
{
    QApplication::setActiveWindow(m_screen);
    QVERIFY(QTest::qWaitForWindowActive(m_screen, patience::kHangMs));
    auto *check1 = control<QPushButton>(m_screen, "Check1");
    check1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(check1, Qt::Key_Return);
    QCOMPARE(m_desktop->openedUrls, QList<QUrl>{shell::webPageUrl(QStringLiteral("home-page"))});
    QVERIFY(!check1->isChecked());
    auto *submit = control<QPushButton>(m_screen, "cmdSubmit");
    submit->setFocus(Qt::TabFocusReason);
    QTest::keyClick(submit, Qt::Key_Enter, Qt::KeypadModifier);
    // The boxes hold their placeholders: the referral is refused, with its message.
    QCOMPARE(m_desktop->messages.size(), 1);
}

void TestExitScreen::lblGoToHomeOpensProgramsPage()
{
    QTest::mouseClick(control<ui::LinkLabel>(m_screen, "lblGoToHome"), Qt::LeftButton, {},
                      QPoint(5, 5));
    QCOMPARE(m_desktop->openedUrls,
             QList<QUrl>{shell::webPageUrl(QStringLiteral("starloomsoftwares"))});
}

void TestExitScreen::placeholders_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("onFocus");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("onLeaving");

    // clang-format off
    QTest::newRow("name placeholder") << "txtName" << "Your Name" << "" << "" << "Your Name";
    QTest::newRow("placeholder in spaces") << "txtName" << "  Your Name " << "" << "   "
        << "Your Name";
    QTest::newRow("other case kept") << "txtName" << "your name" << "your name" << "Ann" << "Ann";
    QTest::newRow("tab is no space") << "txtName" << "\tYour Name" << "\tYour Name" << "\t" << "\t";
    QTest::newRow("e-mail") << "txtEmail" << "Your Email Address" << "" << " "
        << "Your Email Address";
    QTest::newRow("friend's name") << "txtFriendName" << "Friend's Name" << "" << "Bob" << "Bob";
    QTest::newRow("friend's e-mail") << "txtFriendEmail" << "Friend's Email Address" << "" << ""
        << "Friend's Email Address";
    QTest::newRow("message as loaded") << "txtMessage" << "Your Message\r\n" << "Your Message\r\n"
        << "  " << "Your Message";
    QTest::newRow("message placeholder") << "txtMessage" << "Your Message" << "" << "Hi\r\n"
        << "Hi\r\n";
    // clang-format on
}

void TestExitScreen::placeholders()
{
    QFETCH(QString, box);
    QFETCH(QString, before);
    QFETCH(QString, onFocus);
    QFETCH(QString, typed);
    QFETCH(QString, onLeaving);

    QWidget *w = m_screen->findChild<QWidget *>(box);
    const auto text = [w] {
        auto *memo = qobject_cast<ui::MultiLineTextBox *>(w);
        return memo ? memo->text() : static_cast<QLineEdit *>(w)->text();
    };
    const auto setText = [w](const QString &t) {
        if (auto *memo = qobject_cast<ui::MultiLineTextBox *>(w))
            memo->setText(t);
        else
            static_cast<QLineEdit *>(w)->setText(t);
    };
    activate();
    setText(before);
    w->setFocus(Qt::MouseFocusReason);
    QCOMPARE(text(), onFocus);
    setText(typed);
    control<QPushButton>(m_screen, "cmdClose")->setFocus(Qt::MouseFocusReason);
    QCOMPARE(text(), onLeaving);
}

// A message box or another program taking the focus for a while is no focus change within the
// window: the box the user is typing in keeps its text.
void TestExitScreen::placeholdersIgnoreLeavingTheWindow()
{
    activate();
    QLineEdit *name = control<QLineEdit>(m_screen, "txtName");
    name->setFocus(Qt::TabFocusReason);
    QCOMPARE(name->text(), QString());

    QWidget other;
    auto *otherBox = new QLineEdit(&other);
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other, patience::kHangMs));
    QCOMPARE(QApplication::focusWidget(), otherBox);
    QCOMPARE(name->text(), QString());

    name->setText(QStringLiteral("Your Name"));
    activate();
    QCOMPARE(QApplication::focusWidget(), name);
    QCOMPARE(name->text(), QStringLiteral("Your Name"));

    // Moving on within the window runs the handlers again.
    control<QLineEdit>(m_screen, "txtEmail")->setFocus(Qt::TabFocusReason);
    QCOMPARE(control<QLineEdit>(m_screen, "txtEmail")->text(), QString());
    name->setFocus(Qt::TabFocusReason);
    QCOMPARE(name->text(), QString());
    QCOMPARE(control<QLineEdit>(m_screen, "txtEmail")->text(),
             QStringLiteral("Your Email Address"));
}

void TestExitScreen::spaceInEmailBoxes_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("refusals");

    // clang-format off
    QTest::newRow("e-mail") << "txtEmail" << "a b@c .d" << "ab@c.d" << 2;
    QTest::newRow("friend's e-mail") << "txtFriendEmail" << " x@y.z" << "x@y.z" << 1;
    QTest::newRow("name takes spaces") << "txtName" << "Ann Lee" << "Ann Lee" << 0;
    QTest::newRow("friend's name takes spaces") << "txtFriendName" << " Bob " << " Bob " << 0;
    // clang-format on
}

void TestExitScreen::spaceInEmailBoxes()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, refusals);

    auto *w = m_screen->findChild<QLineEdit *>(box);
    activate();
    w->setFocus(Qt::MouseFocusReason);
    QCOMPARE(w->text(), QString());
    QTest::keyClicks(w, typed);
    QCOMPARE(w->text(), shown);
    QCOMPARE(QApplication::focusWidget(), w);
    QCOMPARE(m_desktop->messages.size(), refusals);
    for (const auto &m : std::as_const(m_desktop->messages)) {
        QCOMPARE(m.text, QStringLiteral("Email Address Cannot Contain Space"));
        QCOMPARE(m.caption, QStringLiteral("Chirovel"));
        QCOMPARE(m.icon, services::MessageIcon::Error);
        QCOMPARE(m.buttons, services::MessageButtons::Ok);
        QCOMPARE(m.owner, m_screen.data());
    }
    // Pasted text is taken as it comes.
    w->clear();
    w->insert(QStringLiteral("p q"));
    QCOMPARE(w->text(), QStringLiteral("p q"));
}

void TestExitScreen::referralChecks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("message"); // null: the box as loaded
    QTest::addColumn<QString>("friendName");
    QTest::addColumn<QString>("friendEmail");
    QTest::addColumn<QString>("refusal"); // empty: the referral is sent

    const QString distinct = QStringLiteral("Please Enter Distinct Email Addresses");
    const QString proper = QStringLiteral("Please Enter Proper Email Address");
    const QString yourName = QStringLiteral("Please Enter Your Name");
    const QString yourMessage = QStringLiteral("Please Enter Your Message");
    const QString friendsName = QStringLiteral("Please Enter Your Friend's Name");
    const QString none;

    // clang-format off
    QTest::newRow("all as loaded") << "Your Name" << "Your Email Address" << QString()
        << "Friend's Name" << "Friend's Email Address" << proper;
    QTest::newRow("both e-mails empty") << "Ann" << "" << QString() << "Bob" << "" << distinct;
    QTest::newRow("same e-mail in spaces") << "Ann" << " a@b.c" << QString() << "Bob" << "a@b.c  "
        << distinct;
    QTest::newRow("distinct wins over all") << "" << "x" << "" << "" << "x" << distinct;
    QTest::newRow("case differs") << "Ann" << "A@B.C" << QString() << "Bob" << "a@b.c" << none;
    QTest::newRow("sender without @") << "Ann" << "ab.c" << QString() << "Bob" << "b@c.d" << proper;
    QTest::newRow("friend without @") << "Ann" << "a@b.c" << QString() << "Bob" << "bc.d" << proper;
    QTest::newRow("sender @ without .") << "Ann" << "a@bc" << QString() << "Bob" << "b@c.d"
        << proper;
    QTest::newRow("friend @ without .") << "Ann" << "a@b.c" << QString() << "Bob" << "b@cd"
        << proper;
    QTest::newRow("e-mail wins over name") << "" << "a@bc" << "" << "" << "b@c.d" << proper;
    QTest::newRow("name as loaded") << "Your Name" << "a@b.c" << QString() << "Bob" << "b@c.d"
        << yourName;
    QTest::newRow("name only spaces") << "   " << "a@b.c" << QString() << "Bob" << "b@c.d"
        << yourName;
    QTest::newRow("name placeholder in spaces") << " Your Name " << "a@b.c" << QString() << "Bob"
        << "b@c.d" << yourName;
    QTest::newRow("name wins over message") << "" << "a@b.c" << "" << "" << "b@c.d" << yourName;
    QTest::newRow("message placeholder") << "Ann" << "a@b.c" << "Your Message" << "Bob" << "b@c.d"
        << yourMessage;
    QTest::newRow("message empty") << "Ann" << "a@b.c" << "  " << "" << "b@c.d" << yourMessage;
    QTest::newRow("friend's name as loaded") << "Ann" << "a@b.c" << QString() << "Friend's Name"
        << "b@c.d" << friendsName;
    QTest::newRow("friend's name empty") << "Ann" << "a@b.c" << QString() << " " << "b@c.d"
        << friendsName;
    QTest::newRow("message as loaded is sent") << "Ann" << "a@b.c" << QString() << "Bob"
        << "b@c.d" << none;
    QTest::newRow("other case of placeholders") << "your name" << "a@b.c" << "your message"
        << "friend's name" << "b@c.d" << none;
    // clang-format on
}

void TestExitScreen::referralChecks()
{
    QFETCH(QString, name);
    QFETCH(QString, email);
    QFETCH(QString, message);
    QFETCH(QString, friendName);
    QFETCH(QString, friendEmail);
    QFETCH(QString, refusal);

    fill(name, email, message, friendName, friendEmail);
    QTest::mouseClick(control<QPushButton>(m_screen, "cmdSubmit"), Qt::LeftButton);

    if (refusal.isEmpty()) {
        QVERIFY(m_desktop->messages.isEmpty());
        QCOMPARE(m_desktop->openedUrls.size(), 1);
    } else {
        QCOMPARE(m_desktop->messages.size(), 1);
        const auto &m = m_desktop->messages.first();
        QCOMPARE(m.text, refusal);
        QCOMPARE(m.caption, QStringLiteral("Chirovel"));
        QCOMPARE(m.icon, services::MessageIcon::Error);
        QCOMPARE(m.buttons, services::MessageButtons::Ok);
        QCOMPARE(m.owner, m_screen.data());
        QVERIFY(m_desktop->openedUrls.isEmpty());
    }
    // The window stays and the boxes keep what was typed.
    QVERIFY(m_screen->isVisible());
    QCOMPARE(control<QLineEdit>(m_screen, "txtName")->text(), name);
    QCOMPARE(control<QLineEdit>(m_screen, "txtEmail")->text(), email);
    QCOMPARE(control<QLineEdit>(m_screen, "txtFriendName")->text(), friendName);
    QCOMPARE(control<QLineEdit>(m_screen, "txtFriendEmail")->text(), friendEmail);
    QCOMPARE(control<ui::MultiLineTextBox>(m_screen, "txtMessage")->text(),
             message.isNull() ? QStringLiteral("Your Message\r\n") : message);
}

void TestExitScreen::referralValuesTrimmedOfSpacesOnly()
{
    fill(QStringLiteral("  Ann\t "), QStringLiteral(" a@b.c"), QStringLiteral(" \r\nHi\r\n  "),
         QStringLiteral("\tBob"), QStringLiteral("b@c.d\n"));
    QTest::mouseClick(control<QPushButton>(m_screen, "cmdSubmit"), Qt::LeftButton);
    QCOMPARE(m_desktop->openedUrls.size(), 1);
    const QUrlQuery sent(m_desktop->openedUrls.at(0));
    const QStringList values = {u"taf1"_s, u"taf2"_s, u"taf3"_s, u"taf4"_s, u"taf5"_s};
    const QStringList expected = {QStringLiteral("Ann\t"), QStringLiteral("a@b.c"),
                                  QStringLiteral("\r\nHi\r\n"), QStringLiteral("\tBob"),
                                  QStringLiteral("b@c.d\n")};
    for (qsizetype i = 0; i < values.size(); ++i)
        QCOMPARE(sent.queryItemValue(values.at(i), QUrl::FullyDecoded), expected.at(i));

    // A refused referral opens nothing.
    fill(QStringLiteral(" Cy "), QStringLiteral("same@x.y"), QString(), QString(),
         QStringLiteral("same@x.y"));
    QTest::mouseClick(control<QPushButton>(m_screen, "cmdSubmit"), Qt::LeftButton);
    QCOMPARE(m_desktop->messages.size(), 1);
    QCOMPARE(m_desktop->openedUrls.size(), 1);
}

void TestExitScreen::referralAddress_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message"); // null: the box as loaded
    QTest::addColumn<QString>("friendName");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("sentMessage");

    // clang-format off
    QTest::newRow("message as loaded") << "Ann" << QString() << "Bob" << "ann@example.com"
        << "Your Message\r\n";
    QTest::newRow("ampersand and equals") << "Tom & Jerry = friends" << "a=1&b=2#top" << "Bob"
        << "ann@example.com" << "a=1&b=2#top";
    QTest::newRow("keys typed as values") << "x&taf6=http://evil.example/" << "&page=donate"
        << "y&taf1=z" << "a&taf5=b@c.d" << "&page=donate";
    QTest::newRow("letters beyond ASCII") << "Zoë Ødegård" << "Привет, 你好 🖐" << "José"
        << "zoë@exämple.org" << "Привет, 你好 🖐";
    QTest::newRow("escapes and plus") << "100% + %26 + %zz" << "line 1\r\nline 2\r\n" << "a+b"
        << "a%40b@c.d" << "line 1\r\nline 2\r\n";
    // clang-format on
}

void TestExitScreen::referralAddress()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    QFETCH(QString, friendName);
    QFETCH(QString, email);
    QFETCH(QString, sentMessage);

    const QString friendEmail = QStringLiteral("friend@example.net");
    fill(name, email, message, friendName, friendEmail);
    QTest::mouseClick(control<QPushButton>(m_screen, "cmdSubmit"), Qt::LeftButton);
    QVERIFY(m_desktop->messages.isEmpty());
    QCOMPARE(m_desktop->openedUrls.size(), 1);

    const QUrl url = m_desktop->openedUrls.first();
    QVERIFY(url.isValid());
    QCOMPARE(url.toString(QUrl::RemoveQuery),
             shell::siteRoot() + QStringLiteral("/chirovel/ssd.php"));
    const Query expected{
        {u"page"_s, u"norv-refer-a-friend"_s},
        {u"taf1"_s, name},
        {u"taf2"_s, email},
        {u"taf3"_s, sentMessage},
        {u"taf4"_s, friendName},
        {u"taf5"_s, friendEmail},
        {u"taf6"_s, shell::siteRoot() + QStringLiteral("/chirovel/")},
    };
    QCOMPARE(pageQuery(url), expected);
    // What the browser is handed is the address as built: plain ASCII, nothing re-encoded.
    const QByteArray handed = url.toEncoded();
    QCOMPARE(QUrl::fromEncoded(handed, QUrl::StrictMode), url);
    for (char c : handed)
        QVERIFY(c > 32 && c < 127);
    QVERIFY(handed.startsWith(shell::siteRoot().toLatin1() +
                              "/chirovel/ssd.php?page=norv-refer-a-friend&taf1="));
    QVERIFY(handed.endsWith("&taf6=" + shell::siteRoot().toLatin1() + "/chirovel/"));
}

// Whatever is pasted goes in whole, a character outside the BMP included where Qt's default
// limit of 32767 units would have cut it in two.
void TestExitScreen::referralBoxesKeepEveryCharacter()
{
    const QString hand = QStringLiteral("\U0001F590");
    const QString pasted = u"ab"_s + hand.repeated(20'000);
    QVERIFY(pasted.at(32766).isHighSurrogate());
    for (QLineEdit *box :
         {control<QLineEdit>(m_screen, "txtName"), control<QLineEdit>(m_screen, "txtEmail"),
          control<QLineEdit>(m_screen, "txtFriendName"),
          control<QLineEdit>(m_screen, "txtFriendEmail")}) {
        box->clear();
        QApplication::clipboard()->setText(pasted);
        box->paste();
        QCOMPARE(box->text().size(), pasted.size());
        QCOMPARE(box->text(), pasted);
    }
    control<ui::MultiLineTextBox>(m_screen, "txtMessage")->clear();
    QApplication::clipboard()->setText(pasted);
    control<ui::MultiLineTextBox>(m_screen, "txtMessage")->paste();
    QCOMPARE(control<ui::MultiLineTextBox>(m_screen, "txtMessage")->text(), pasted);
}

void TestExitScreen::referralTooLongForTheBrowser_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("prefix");    // what the box starts with
    QTest::addColumn<QString>("character"); // then this, over and over
    QTest::addColumn<int>("bytes");         // one character's size in the address

    // clang-format off
    // Characters the message box may wrap after: Qt lays out one word of 100,000 letters
    // slowly.
    QTest::newRow("message, ideographs") << "txtMessage" << "Your Message" << "" << "中" << 9;
    QTest::newRow("message, a hand outside the BMP") << "txtMessage" << "Your Message" << ""
        << "\U0001F590" << 12;
    QTest::newRow("name, letters") << "txtName" << "Your Name" << "" << "m" << 1;
    QTest::newRow("name, escaped") << "txtName" << "Your Name" << "" << "%" << 3;
    QTest::newRow("friend's name, accents") << "txtFriendName" << "Friend's Name" << "" << "é"
        << 6;
    QTest::newRow("e-mail") << "txtEmail" << "Your Email Address" << "a@b.c" << "x" << 1;
    // clang-format on
}

// An address longer than the browser can take opens nothing; the message names the box and
// how much shorter it must be, and shortening it by that much is enough.
void TestExitScreen::referralTooLongForTheBrowser()
{
    QFETCH(QString, box);
    QFETCH(QString, label);
    QFETCH(QString, prefix);
    QFETCH(QString, character);
    QFETCH(int, bytes);

    QWidget *w = m_screen->findChild<QWidget *>(box);
    const auto submit = [&](qsizetype characters) {
        const QString text = prefix + character.repeated(characters);
        if (auto *memo = qobject_cast<ui::MultiLineTextBox *>(w))
            memo->setText(text);
        else
            static_cast<QLineEdit *>(w)->setText(text);
        m_desktop->messages.clear();
        m_desktop->openedUrls.clear();
        QTest::mouseClick(control<QPushButton>(m_screen, "cmdSubmit"), Qt::LeftButton);
    };
    fill(u"Ann"_s, u"a@b.c"_s, u"Hi"_s, u"Bob"_s, u"b@c.d"_s);
    submit(1);
    QCOMPARE(m_desktop->openedUrls.size(), 1);
    const qsizetype others = m_desktop->openedUrls.first().toEncoded().size() - bytes;
    // The most characters the browser takes.
    const qsizetype most = (m_desktop->longestUrl() - others) / bytes;

    submit(most + 3);
    QVERIFY(m_desktop->openedUrls.isEmpty());
    QCOMPARE(m_desktop->messages.size(), 1);
    const auto m = m_desktop->messages.first();
    QCOMPARE(m.text, QStringLiteral("Your Referral Is Too Long For Your Web Browser. Please "
                                    "Make \"%1\" At Least 3 Characters Shorter")
                         .arg(label));
    QCOMPARE(m.caption, QStringLiteral("Chirovel"));
    QCOMPARE(m.icon, services::MessageIcon::Error);
    QCOMPARE(m.buttons, services::MessageButtons::Ok);
    QCOMPARE(m.owner, m_screen.data());

    // Three characters shorter: exactly as long as the browser takes, or less than a character
    // under. Sent.
    submit(most);
    QVERIFY2(m_desktop->messages.isEmpty(), qPrintable(m_desktop->messages.value(0).text));
    QCOMPARE(m_desktop->openedUrls.size(), 1);
    const qsizetype sent = m_desktop->openedUrls.first().toEncoded().size();
    QVERIFY(sent <= m_desktop->longestUrl());
    QVERIFY(sent > m_desktop->longestUrl() - bytes);
}

// A browser that cannot be started is reported for a referral; the forum button's page, like
// every web link, stays silent.
void TestExitScreen::browserNotStarted()
{
    m_desktop->browserAvailable = false;
    fill(u"Ann"_s, u"a@b.c"_s, u"Hi"_s, u"Bob"_s, u"b@c.d"_s);
    QTest::mouseClick(control<QPushButton>(m_screen, "cmdSubmit"), Qt::LeftButton);
    QCOMPARE(m_desktop->messages.size(), 1);
    const auto &m = m_desktop->messages.first();
    QCOMPARE(m.text,
             QStringLiteral("Your Web Browser Could Not Be Started. Your Referral Was Not Sent"));
    QCOMPARE(m.caption, QStringLiteral("Chirovel"));
    QCOMPARE(m.icon, services::MessageIcon::Error);
    QCOMPARE(m.owner, m_screen.data());
    QCOMPARE(control<QLineEdit>(m_screen, "txtName")->text(), u"Ann"_s);

    m_desktop->messages.clear();
    QTest::mouseClick(control<QPushButton>(m_screen, "Check1"), Qt::LeftButton);
    QTest::mouseClick(control<ui::LinkLabel>(m_screen, "lblGoToHome"), Qt::LeftButton, {},
                      QPoint(5, 5));
    QVERIFY(m_desktop->messages.isEmpty());
}

// Without a browser Qt says so in the log, the address with it: what the user typed for the
// referral (names, e-mail addresses, the message) stays out of it.
void TestExitScreen::typedReferralStaysOutOfTheLog()
{
    // No browser to be found: nothing on the path, none named.
    const QByteArray path = qgetenv("PATH");
    const QByteArray browser = qgetenv("BROWSER");
    const QByteArray defaultBrowser = qgetenv("DEFAULT_BROWSER");
    const auto restore = qScopeGuard([&] {
        qputenv("PATH", path);
        qputenv("BROWSER", browser);
        qputenv("DEFAULT_BROWSER", defaultBrowser);
    });
    const QTemporaryDir empty;
    qputenv("PATH", empty.path().toLocal8Bit());
    qunsetenv("BROWSER");
    qunsetenv("DEFAULT_BROWSER");
    static QStringList logged;
    logged.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &message) { logged << message; });
    const shell::Referral referral{u"Ann Secret"_s, u"ann.secret@example.org"_s, u"Private words"_s,
                                   u"Bob Hidden"_s, u"bob.hidden@example.org"_s};
    services::QtDesktop desktop;
    const bool opened = desktop.openUrl(shell::referralUrl(referral));
    qInstallMessageHandler(previous);

    QVERIFY(!opened);
    // Qt did log the failure, and the log still says which page was asked for.
    QVERIFY(!logged.isEmpty());
    QVERIFY2(logged.join(u'\n').contains(shell::siteRoot() + u"/chirovel/ssd.php"_s),
             qPrintable(logged.join(u'\n')));
    for (const QString &message : std::as_const(logged)) {
        for (const char *typed : {"Secret", "secret", "Private", "Hidden", "hidden", "example"})
            QVERIFY2(!message.contains(QLatin1StringView(typed)), qPrintable(message));
    }
    // Its own handler is back.
    QVERIFY(qInstallMessageHandler(previous) == previous);
}

void TestExitScreen::addressHandedOnWithoutTheOpenersOutput_data()
{
    QTest::addColumn<QString>("what");
    QTest::newRow("the referral") << u"referral"_s;
    QTest::newRow("a web link") << u"link"_s;
}

// An opener without a handler writes the address it was given to its output, which would land
// in the program's standard output and error, and so in the session's log. The opener here
// does just that, and notes what it was given: it must get the address, and the program's own
// output none of it.
void TestExitScreen::addressHandedOnWithoutTheOpenersOutput()
{
#ifndef Q_OS_LINUX
    QSKIP("the opener is xdg-open on Linux alone");
#else
    QFETCH(QString, what);
    QTemporaryDir bin;
    QVERIFY(bin.isValid());
    const QString opener = bin.filePath(u"xdg-open"_s);
    {
        QFile script(opener);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nprintf '%s\\n' \"$1\"\nprintf '%s\\n' \"$1\" >&2\n"
                     "printf '%s' \"$1\" >\"$OPENER_RECORD.new\" && "
                     "mv \"$OPENER_RECORD.new\" \"$OPENER_RECORD\"\n");
    }
    QVERIFY(QFile::setPermissions(opener, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString record = bin.filePath(u"given"_s);
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(u"PATH"_s, bin.path() + u':' + e.value(u"PATH"_s));
    e.insert(u"OPENER_RECORD"_s, record);
    QProcess child;
    child.setProcessEnvironment(e);
    child.start(QCoreApplication::applicationFilePath(), {u"--open"_s, what, record});
    QVERIFY(child.waitForFinished(patience::kHangMs));
    QCOMPARE(child.exitCode(), 0);

    QFile given(record);
    QVERIFY(given.open(QIODevice::ReadOnly));
    const QString address = QString::fromUtf8(given.readAll());
    QVERIFY2(address.startsWith(shell::siteRoot()), qPrintable(address));
    QCOMPARE(QString::fromLatin1(child.readAllStandardOutput()), u"opened\n"_s);
    const QString err = QString::fromLocal8Bit(child.readAllStandardError());
    QVERIFY2(!err.contains(shell::siteRoot()), qPrintable(err));
    if (what == u"referral") {
        QVERIFY2(address.contains(u"bob.hidden"_s), qPrintable(address));
        QVERIFY2(!err.contains(u"hidden"_s), qPrintable(err));
    }
#endif
}

void TestExitScreen::closingFrameShowsExitScreenOnTop()
{
    delete m_screen;
    QPointer<FrameWindow> frame = new FrameWindow;
    frame->showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(frame, patience::kHangMs));
    QVERIFY(!visibleExitScreen());

    frame->close();
    QPointer<ExitScreen> screen = visibleExitScreen();
    QVERIFY(screen);
    QTRY_VERIFY(!frame);
    QVERIFY(screen->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Active with Exit focused: Alt+X, Tab and Space need no click first.
    QVERIFY(!screen->testAttribute(Qt::WA_ShowWithoutActivating));
    QTRY_COMPARE(QApplication::activeWindow(), screen.data());
    QCOMPARE(QApplication::focusWidget(), control<QPushButton>(screen, "cmdClose"));
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY2(w == screen || !w->isVisible(), qPrintable(w->objectName()));
    QCOMPARE(m_desktop->randomizeCalls, 2);
    QVERIFY(m_desktop->messages.isEmpty());
    m_screen = screen;
}

void TestExitScreen::programEnds_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QStringList>("report");

    QTest::newRow("Exit") << "exit-button"
                          << QStringList{u"running windows=1 exit-screen-on-top=1"_s,
                                         u"ended rc=0 windows=0"_s};
    QTest::newRow("Enter on Exit")
        << "enter-on-exit"
        << QStringList{u"running windows=1 exit-screen-on-top=1"_s, u"ended rc=0 windows=0"_s};
    QTest::newRow("close box") << "close-box"
                               << QStringList{u"running windows=1 exit-screen-on-top=1"_s,
                                              u"ended rc=0 windows=0"_s};
    // Windows closed while the program ends bring up no exit screen.
    QTest::newRow("ending with the frame open")
        << "end-with-frame-open" << QStringList{u"ended rc=0 windows=0"_s};
}

void TestExitScreen::programEnds()
{
    QFETCH(QString, how);
    QFETCH(QStringList, report);

    QProcess child;
    // Text: read with plain line ends wherever the child writes CR LF.
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--run-program"), how},
                QIODevice::ReadWrite | QIODevice::Text);
    QVERIFY(child.waitForFinished(patience::kHangMs));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    const QString out = QString::fromLocal8Bit(child.readAllStandardOutput());
    QCOMPARE(out.split(u'\n', Qt::SkipEmptyParts), report);
}

// A child that hands the referral (with a name and e-mail address in it) or a web link to the
// real desktop, says "opened" when that worked, and waits until the opener notes what it got.
int openThroughTheDesktop(const char *what, const char *record)
{
    shell::Referral referral;
    referral.senderName = u"Ann Secret"_s;
    referral.senderEmail = u"ann.secret@example.org"_s;
    referral.friendName = u"Bob Hidden"_s;
    referral.friendEmail = u"bob.hidden@example.org"_s;
    const QUrl url = std::strcmp(what, "referral") == 0
                         ? shell::referralUrl(referral)
                         : shell::webPageUrl(QStringLiteral("home-page"));
    services::QtDesktop desktop;
    if (!desktop.openUrl(url))
        return 1;
    std::printf("opened\n");
    std::fflush(stdout);
    const QString noted = QFile::decodeName(record);
    const QDeadlineTimer deadline(patience::kHangMs);
    while (!QFileInfo::exists(noted) && !deadline.hasExpired())
        QThread::msleep(50);
    return 0;
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--run-program") == 0)
        return runProgram(argv[2]);
    if (argc == 4 && std::strcmp(argv[1], "--open") == 0)
        return openThroughTheDesktop(argv[2], argv[3]);
    app.setQuitOnLastWindowClosed(false);
    ui::installFontSubstitutes();
    TestExitScreen test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_exitscreen.moc"
