#include "shell/exitscreen.h"

#include "content/identity.h"
#include "content/pictures.h"
#include "services/desktop.h"
#include "shell/endprogram.h"
#include "shell/referral.h"
#include "shell/weblinks.h"
#include "ui/look.h"
#include "ui/multilinetextbox.h"
#include "ui/style.h"
#include "ui/text.h"
#include "ui/titledframe.h"
#include "ui/twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <limits>

namespace
{
using shell::ReferralBox;
using shell::referralPlaceholder;

// A frame with a white bold caption on navy, its border drawn on the navy itself.
QGroupBox *navyFrame(const QString &caption, QWidget *parent, const char *name,
                     const ui::TwipsRect &r)
{
    auto *frame =
        new ui::TitledFrame(caption, ui::verdana(9.75, true), ui::colour::kWindow, parent);
    frame->setObjectName(QLatin1String(name));
    frame->setFont(ui::verdana(9.75, true));
    ui::fill(frame, ui::colour::kPanel);
    ui::setForeground(frame, ui::colour::kWindow);
    ui::setGeometryTwips(frame, r);
    return frame;
}

QLineEdit *textBox(const QString &text, QWidget *parent, const char *name, const ui::TwipsRect &r)
{
    auto *box = new QLineEdit(text, parent);
    box->setObjectName(QLatin1String(name));
    // Qt would cut at 32767 units, even inside a character; what is typed goes whole.
    box->setMaxLength(std::numeric_limits<int>::max());
    // Its placeholder says what it asks for, also to a screen reader once it is typed over.
    box->setAccessibleName(text);
    box->setFont(ui::verdana());
    ui::setForeground(box, ui::colour::kText);
    ui::setGeometryTwips(box, r);
    return box;
}

template <typename Box> void clearPlaceholder(Box *box, const QString &placeholder)
{
    if (ui::trimSpaces(box->text()) == placeholder)
        box->setText(QString());
}

template <typename Box> void restorePlaceholder(Box *box, const QString &placeholder)
{
    if (ui::trimSpaces(box->text()).isEmpty())
        box->setText(placeholder);
}
} // namespace

ExitScreen::ExitScreen(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmNagScreen2"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(ui::verdana());
    ui::fill(this, ui::colour::kWindow);
    // The controls sit at fixed places, so the window keeps its size; on a screen with less
    // room it takes what there is and scrolls.
    m_client = ui::fixedClient(this, ui::pxSize(kClientWidthTwips, kClientHeightTwips));
    ui::centreOnScreen(this);

    buildInvitation();
    buildReferral();
    buildAdvert();

    const QList<QWidget *> tabOrder{m_exitButton,  m_forumButton, m_icon,
                                    m_senderName,  m_referButton, m_senderEmail,
                                    m_friendEmail, m_friendName,  m_message};
    for (qsizetype i = 0; i + 1 < tabOrder.size(); ++i)
        setTabOrder(tabOrder.at(i), tabOrder.at(i + 1));
    m_exitButton->setFocus();

    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget *, QWidget *now) { focusChanged(now); });
    m_senderEmail->installEventFilter(this);
    m_friendEmail->installEventFilter(this);

    finishLoading();
}

ExitScreen::~ExitScreen()
{
    // Closing the window while it is destroyed moves the focus; by then this is no longer an
    // exit screen, so it must not hear of it.
    disconnect(qApp, nullptr, this, nullptr);
}

ExitScreen *ExitScreen::showExitScreen()
{
    static QPointer<ExitScreen> loaded;
    if (!loaded)
        loaded = new ExitScreen;
    loaded->show();
    // Active, so that Alt+X, Tab and Space reach its Exit button without a click first,
    // also where the desktop would not hand the focus to a window of its own accord.
    loaded->raise();
    loaded->activateWindow();
    return loaded;
}

/* TRANSLATOR ExitScreen
   The screen shown when the program ends: one of four invitations to visit the maker's forum,
   the "Refer A Friend" boxes and the maker's other programs. "&" marks an access key; "E&xit"
   and "Refer A Friend &Now" are on the same screen and need different keys. Starloom Softwares
   is the maker's name and stays as it is. */
QStringList ExitScreen::invitations()
{
    return {
        QCoreApplication::translate(
            "ExitScreen", "Programs like Chirovel can only be made and kept up with your support. "
                          "The best support you can give is to visit the Starloom Softwares forum "
                          "regularly and take part in its discussions."),
        QCoreApplication::translate(
            "ExitScreen",
            "Please visit the Starloom Softwares forum regularly and take part in its "
            "discussions and activities. Without your visits we cannot keep up "
            "programs like Chirovel."),
        QCoreApplication::translate(
            "ExitScreen", "The Starloom Softwares forum is a free online discussion forum on "
                          "palmistry, astrology, tarot and other esoteric subjects. Visiting it "
                          "regularly helps us develop and maintain Chirovel."),
        QCoreApplication::translate(
            "ExitScreen", "Our forum needs your help! Visit the Starloom Softwares forum regularly "
                          "and take part, so that we can maintain Chirovel and develop more "
                          "programs like it."),
    };
}

void ExitScreen::buildInvitation()
{
    m_exitButton = new QPushButton(QCoreApplication::translate("ExitScreen", "E&xit"), m_client);
    m_exitButton->setObjectName(QStringLiteral("cmdClose"));
    ui::pressByKeyboard(m_exitButton);
    ui::setGeometryTwips(m_exitButton, {6000, 2760, 1245, 375});
    connect(m_exitButton, &QPushButton::clicked, this, &ExitScreen::exitClicked);

    // A check box drawn as a push button: pressed in while set.
    m_forumButton = new QPushButton(
        QCoreApplication::translate("ExitScreen", "Click Here To Visit Our Forum Now!"), m_client);
    m_forumButton->setObjectName(QStringLiteral("Check1"));
    m_forumButton->setCheckable(true);
    ui::pressByKeyboard(m_forumButton);
    m_forumButton->setFont(ui::verdana(14.25));
    ui::setForeground(m_forumButton, ui::colour::kOffer);
    m_forumButton->setCursor(Qt::PointingHandCursor);
    ui::setGeometryTwips(m_forumButton, {30, 2040, 7185, 555});
    connect(m_forumButton, &QPushButton::toggled, this, &ExitScreen::openForum);

    m_icon = new QLabel(m_client);
    m_icon->setObjectName(QStringLiteral("picNagscreen2Icon"));
    m_icon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_icon->setFocusPolicy(Qt::TabFocus);
    // The tab order stops on it, so a screen reader must have something to say.
    m_icon->setAccessibleName(content::programName());
    ui::setGeometryTwips(m_icon, {360, 120, 540, 540});

    m_caption = ui::label(m_client, "lblNagScreen2Caption", content::windowCaption(),
                          ui::msSansSerif(18), ui::colour::kText);
    ui::setGeometryTwips(m_caption, {1080, 240, 0, 0});
    m_caption->adjustSize();

    m_invitation = ui::label(m_client, "Label2", invitations().at(1), ui::verdana(9.75, true),
                             ui::colour::kText);
    m_invitation->setWordWrap(true);
    m_invitation->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ui::setGeometryTwips(m_invitation, {120, 840, 6975, 1095});
}

void ExitScreen::buildReferral()
{
    QGroupBox *frame2 = navyFrame(QCoreApplication::translate("ExitScreen", "Refer A Friend"),
                                  m_client, "Frame2", {120, 3240, 7065, 1455});
    m_senderName = textBox(referralPlaceholder(ReferralBox::SenderName), frame2, "txtName",
                           {85, 360, 3375, 285});
    m_senderEmail = textBox(referralPlaceholder(ReferralBox::SenderEmail), frame2, "txtEmail",
                            {3600, 360, 3375, 285});
    m_friendName = textBox(referralPlaceholder(ReferralBox::FriendName), frame2, "txtFriendName",
                           {85, 720, 3375, 285});
    m_friendEmail = textBox(referralPlaceholder(ReferralBox::FriendEmail), frame2, "txtFriendEmail",
                            {3600, 720, 3375, 285});

    m_referButton =
        new QPushButton(QCoreApplication::translate("ExitScreen", "Refer A Friend &Now"), frame2);
    m_referButton->setObjectName(QStringLiteral("cmdSubmit"));
    ui::pressByKeyboard(m_referButton);
    m_referButton->setFont(ui::verdana(8.25, true));
    ui::setForeground(m_referButton, ui::colour::kText);
    ui::setGeometryTwips(m_referButton, {1920, 1080, 3375, 285});
    connect(m_referButton, &QPushButton::clicked, this, &ExitScreen::referFriend);

    // Lies below the frame's visible part: unseen, yet its text goes with every referral.
    m_message = new ui::MultiLineTextBox(frame2);
    m_message->setObjectName(QStringLiteral("txtMessage"));
    m_message->setAccessibleName(referralPlaceholder(ReferralBox::Message));
    m_message->setFont(ui::verdana());
    ui::setForeground(m_message, ui::colour::kText);
    m_message->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_message->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_message->setText(referralPlaceholder(ReferralBox::Message) + QStringLiteral("\r\n"));
    ui::setGeometryTwips(m_message, {4800, 3600, 1815, 495});
}

void ExitScreen::buildAdvert()
{
    QGroupBox *frame6 =
        navyFrame(QCoreApplication::translate("ExitScreen", "Download Starloom Softwares"),
                  m_client, "Frame6", {7320, 120, 3735, 4575});

    QLabel *label3 =
        ui::label(frame6, "Label3",
                  QCoreApplication::translate(
                      "ExitScreen", "Enjoyed Chirovel? Then try our other programs too! "
                                    "Starloom Softwares makes astrology, psychic, tarot, "
                                    "numerology and occult software for everyone who wants to "
                                    "know more about themselves and the people around them.\n\n"
                                    "Every one of our programs is simple to use, fun and "
                                    "informative. Download them from our web site and "
                                    "discover what the stars, the cards and the numbers have "
                                    "to say about you."),
                  ui::verdana(9), ui::colour::kWindow);
    label3->setWordWrap(true);
    label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ui::setGeometryTwips(label3, {120, 360, 3495, 3855});

    m_makerLink = ui::link(
        frame6, "lblGoToHome",
        QCoreApplication::translate("ExitScreen", "Click Here To Visit Starloom Softwares"),
        ui::verdana(9, true, true), ui::colour::kTitle, this, &ExitScreen::makerLinkClicked);
    ui::setGeometryTwips(m_makerLink, {75, 4250, 0, 0});
    m_makerLink->adjustSize();
    // Sized to its text, the link is wider than the panel: it wraps within the panel instead,
    // keeping its bottom edge, and the advert above it ends where it begins.
    const int room = frame6->width() - 2 * m_makerLink->x();
    if (m_makerLink->width() > room) {
        m_makerLink->setWordWrap(true);
        const int height = m_makerLink->heightForWidth(room);
        const int bottom = m_makerLink->geometry().bottom();
        m_makerLink->setGeometry(m_makerLink->x(), bottom + 1 - height, room, height);
        label3->resize(label3->width(), std::min(label3->height(), m_makerLink->y() - label3->y()));
    }
}

void ExitScreen::finishLoading()
{
    setWindowTitle(content::windowCaption());
    m_caption->setText(content::windowCaption());
    m_caption->adjustSize();

    setWindowIcon(content::programIcon());
    m_icon->setPixmap(content::programIcon().pixmap(32, 32));

    // One of the four invitations, drawn at random.
    services::desktop().randomize();
    const int drawn = static_cast<int>(services::desktop().random() * 4);
    m_invitation->setText(invitations().value(drawn, m_invitation->text()));

    // Above every other window, without moving or resizing.
    setWindowFlag(Qt::WindowStaysOnTopHint);
}

void ExitScreen::closeEvent(QCloseEvent *event)
{
    // Form_Unload: the user closing this window ends the program.
    event->accept();
    if (!shell::isEnding())
        shell::endProgram();
}

void ExitScreen::exitClicked()
{
    shell::endProgram();
}

void ExitScreen::openForum()
{
    if (!m_forumButton->isChecked())
        return;
    // Clearing the box runs this handler again; finding it clear, that run does nothing.
    m_forumButton->setChecked(false);
    shell::openWebPage(QStringLiteral("home-page"));
}

void ExitScreen::makerLinkClicked()
{
    shell::openWebPage(QStringLiteral("starloomsoftwares"));
}

void ExitScreen::referFriend()
{
    using ui::trimSpaces;
    const shell::Referral referral{trimSpaces(m_senderName->text()),
                                   trimSpaces(m_senderEmail->text()), trimSpaces(m_message->text()),
                                   trimSpaces(m_friendName->text()),
                                   trimSpaces(m_friendEmail->text())};
    const QString &senderEmail = referral.senderEmail;
    const QString &friendEmail = referral.friendEmail;
    if (senderEmail == friendEmail)
        return shell::showReferralProblem(
            this, QCoreApplication::translate("Referral", "Please Enter Distinct Email Addresses"));
    if (!senderEmail.contains(u'@') || !friendEmail.contains(u'@'))
        return shell::showReferralProblem(
            this, QCoreApplication::translate("Referral", "Please Enter Proper Email Address"));
    if (!senderEmail.contains(u'.') || !friendEmail.contains(u'.'))
        return shell::showReferralProblem(
            this, QCoreApplication::translate("Referral", "Please Enter Proper Email Address"));
    shell::sendReferral(this, referral);
}

// Focus leaving for another window (a message box, another program) and coming back is no
// change of focus within this window, so it runs no handler.
void ExitScreen::focusChanged(QWidget *now)
{
    if (!now || now->window() != this || now == m_focused)
        return;
    QWidget *previous = m_focused;
    m_focused = now;

    // Leaving a box empty puts its placeholder back; entering one that shows it clears it.
    const auto follow = [&](auto *box, ReferralBox which) {
        if (box == previous)
            restorePlaceholder(box, referralPlaceholder(which));
        if (box == now)
            clearPlaceholder(box, referralPlaceholder(which));
    };
    follow(m_senderName, ReferralBox::SenderName);
    follow(m_senderEmail, ReferralBox::SenderEmail);
    follow(m_friendName, ReferralBox::FriendName);
    follow(m_friendEmail, ReferralBox::FriendEmail);
    follow(m_message, ReferralBox::Message);
}

bool ExitScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const QString typed = static_cast<QKeyEvent *>(event)->text();
        if (watched == m_senderEmail || watched == m_friendEmail)
            return refuseSpace(static_cast<QWidget *>(watched), typed);
    }
    return QWidget::eventFilter(watched, event);
}

// True when the key is discarded.
bool ExitScreen::refuseSpace(QWidget *box, const QString &typed)
{
    if (typed != u" ")
        return false;
    shell::showReferralProblem(
        this, QCoreApplication::translate("Referral", "Email Address Cannot Contain Space"));
    box->setFocus(Qt::OtherFocusReason);
    return true;
}
