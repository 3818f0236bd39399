#include "shell/frmnagscreen2.h"

#include "content/identity.h"
#include "content/pictures.h"
#include "services/desktop.h"
#include "shell/endprogram.h"
#include "shell/modhelp.h"
#include "shell/modtellafriend.h"
#include "ui/look.h"
#include "ui/multilinetextbox.h"
#include "ui/style.h"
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
using modTellAFriend::Field;
using modTellAFriend::placeholder;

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
    if (modTellAFriend::trimSpaces(box->text()) == placeholder)
        box->setText(QString());
}

template <typename Box> void restorePlaceholder(Box *box, const QString &placeholder)
{
    if (modTellAFriend::trimSpaces(box->text()).isEmpty())
        box->setText(placeholder);
}
} // namespace

FrmNagScreen2::FrmNagScreen2(QWidget *parent)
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

    const QList<QWidget *> tabOrder{m_cmdClose,       m_check1,        m_picNagscreen2Icon,
                                    m_txtName,        m_cmdSubmit,     m_txtEmail,
                                    m_txtFriendEmail, m_txtFriendName, m_txtMessage};
    for (qsizetype i = 0; i + 1 < tabOrder.size(); ++i)
        setTabOrder(tabOrder.at(i), tabOrder.at(i + 1));
    m_cmdClose->setFocus();

    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget *, QWidget *now) { focusChanged(now); });
    m_txtEmail->installEventFilter(this);
    m_txtFriendEmail->installEventFilter(this);

    Form_Load();
}

FrmNagScreen2::~FrmNagScreen2()
{
    // Closing the window while it is destroyed moves the focus; by then this is no longer an
    // exit screen, so it must not hear of it.
    disconnect(qApp, nullptr, this, nullptr);
}

FrmNagScreen2 *FrmNagScreen2::showExitScreen()
{
    static QPointer<FrmNagScreen2> loaded;
    if (!loaded)
        loaded = new FrmNagScreen2;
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
QStringList FrmNagScreen2::invitations()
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

void FrmNagScreen2::buildInvitation()
{
    m_cmdClose = new QPushButton(QCoreApplication::translate("ExitScreen", "E&xit"), m_client);
    m_cmdClose->setObjectName(QStringLiteral("cmdClose"));
    ui::pressByKeyboard(m_cmdClose);
    ui::setGeometryTwips(m_cmdClose, {6000, 2760, 1245, 375});
    connect(m_cmdClose, &QPushButton::clicked, this, &FrmNagScreen2::cmdClose_Click);

    // A check box drawn as a push button: pressed in while set.
    m_check1 = new QPushButton(
        QCoreApplication::translate("ExitScreen", "Click Here To Visit Our Forum Now!"), m_client);
    m_check1->setObjectName(QStringLiteral("Check1"));
    m_check1->setCheckable(true);
    ui::pressByKeyboard(m_check1);
    m_check1->setFont(ui::verdana(14.25));
    ui::setForeground(m_check1, ui::colour::kOffer);
    m_check1->setCursor(Qt::PointingHandCursor);
    ui::setGeometryTwips(m_check1, {30, 2040, 7185, 555});
    connect(m_check1, &QPushButton::toggled, this, &FrmNagScreen2::Check1_Click);

    m_picNagscreen2Icon = new QLabel(m_client);
    m_picNagscreen2Icon->setObjectName(QStringLiteral("picNagscreen2Icon"));
    m_picNagscreen2Icon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_picNagscreen2Icon->setFocusPolicy(Qt::TabFocus);
    // The tab order stops on it, so a screen reader must have something to say.
    m_picNagscreen2Icon->setAccessibleName(content::programName());
    ui::setGeometryTwips(m_picNagscreen2Icon, {360, 120, 540, 540});

    m_lblNagScreen2Caption = ui::label(m_client, "lblNagScreen2Caption", content::windowCaption(),
                                       ui::msSansSerif(18), ui::colour::kText);
    ui::setGeometryTwips(m_lblNagScreen2Caption, {1080, 240, 0, 0});
    m_lblNagScreen2Caption->adjustSize();

    m_label2 = ui::label(m_client, "Label2", invitations().at(1), ui::verdana(9.75, true),
                         ui::colour::kText);
    m_label2->setWordWrap(true);
    m_label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ui::setGeometryTwips(m_label2, {120, 840, 6975, 1095});
}

void FrmNagScreen2::buildReferral()
{
    QGroupBox *frame2 = navyFrame(QCoreApplication::translate("ExitScreen", "Refer A Friend"),
                                  m_client, "Frame2", {120, 3240, 7065, 1455});
    m_txtName = textBox(placeholder(Field::SenderName), frame2, "txtName", {85, 360, 3375, 285});
    m_txtEmail =
        textBox(placeholder(Field::SenderEmail), frame2, "txtEmail", {3600, 360, 3375, 285});
    m_txtFriendName =
        textBox(placeholder(Field::FriendName), frame2, "txtFriendName", {85, 720, 3375, 285});
    m_txtFriendEmail =
        textBox(placeholder(Field::FriendEmail), frame2, "txtFriendEmail", {3600, 720, 3375, 285});

    m_cmdSubmit =
        new QPushButton(QCoreApplication::translate("ExitScreen", "Refer A Friend &Now"), frame2);
    m_cmdSubmit->setObjectName(QStringLiteral("cmdSubmit"));
    ui::pressByKeyboard(m_cmdSubmit);
    m_cmdSubmit->setFont(ui::verdana(8.25, true));
    ui::setForeground(m_cmdSubmit, ui::colour::kText);
    ui::setGeometryTwips(m_cmdSubmit, {1920, 1080, 3375, 285});
    connect(m_cmdSubmit, &QPushButton::clicked, this, &FrmNagScreen2::cmdSubmit_Click);

    // Lies below the frame's visible part: unseen, yet its text goes with every referral.
    m_txtMessage = new ui::MultiLineTextBox(frame2);
    m_txtMessage->setObjectName(QStringLiteral("txtMessage"));
    m_txtMessage->setAccessibleName(placeholder(Field::Message));
    m_txtMessage->setFont(ui::verdana());
    ui::setForeground(m_txtMessage, ui::colour::kText);
    m_txtMessage->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_txtMessage->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_txtMessage->setText(placeholder(Field::Message) + QStringLiteral("\r\n"));
    ui::setGeometryTwips(m_txtMessage, {4800, 3600, 1815, 495});
}

void FrmNagScreen2::buildAdvert()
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

    m_lblGoToHome = ui::link(
        frame6, "lblGoToHome",
        QCoreApplication::translate("ExitScreen", "Click Here To Visit Starloom Softwares"),
        ui::verdana(9, true, true), ui::colour::kTitle, this, &FrmNagScreen2::lblGoToHome_Click);
    ui::setGeometryTwips(m_lblGoToHome, {75, 4250, 0, 0});
    m_lblGoToHome->adjustSize();
    // Sized to its text, the link is wider than the panel: it wraps within the panel instead,
    // keeping its bottom edge, and the advert above it ends where it begins.
    const int room = frame6->width() - 2 * m_lblGoToHome->x();
    if (m_lblGoToHome->width() > room) {
        m_lblGoToHome->setWordWrap(true);
        const int height = m_lblGoToHome->heightForWidth(room);
        const int bottom = m_lblGoToHome->geometry().bottom();
        m_lblGoToHome->setGeometry(m_lblGoToHome->x(), bottom + 1 - height, room, height);
        label3->resize(label3->width(),
                       std::min(label3->height(), m_lblGoToHome->y() - label3->y()));
    }
}

void FrmNagScreen2::Form_Load()
{
    setWindowTitle(content::windowCaption());
    m_lblNagScreen2Caption->setText(content::windowCaption());
    m_lblNagScreen2Caption->adjustSize();

    setWindowIcon(content::programIcon());
    m_picNagscreen2Icon->setPixmap(content::programIcon().pixmap(32, 32));

    // One of the four invitations, drawn at random.
    ui::desktop().randomize();
    const int drawn = static_cast<int>(ui::desktop().random() * 4);
    m_label2->setText(invitations().value(drawn, m_label2->text()));

    // Above every other window, without moving or resizing.
    setWindowFlag(Qt::WindowStaysOnTopHint);
}

void FrmNagScreen2::closeEvent(QCloseEvent *event)
{
    // Form_Unload: the user closing this window ends the program.
    event->accept();
    if (!shell::isEnding())
        shell::EndProgram();
}

void FrmNagScreen2::cmdClose_Click()
{
    shell::EndProgram();
}

void FrmNagScreen2::Check1_Click()
{
    if (!m_check1->isChecked())
        return;
    // Clearing the box runs this handler again; finding it clear, that run does nothing.
    m_check1->setChecked(false);
    modHelp::OpenWebPage(QStringLiteral("home-page"));
}

void FrmNagScreen2::lblGoToHome_Click()
{
    modHelp::OpenWebPage(QStringLiteral("starloomsoftwares"));
}

void FrmNagScreen2::cmdSubmit_Click()
{
    using namespace modTellAFriend;
    const Referral referral{trimSpaces(m_txtName->text()), trimSpaces(m_txtEmail->text()),
                            trimSpaces(m_txtMessage->text()), trimSpaces(m_txtFriendName->text()),
                            trimSpaces(m_txtFriendEmail->text())};
    const QString &senderEmail = referral.senderEmail;
    const QString &friendEmail = referral.friendEmail;
    if (senderEmail == friendEmail)
        return showProblem(
            this, QCoreApplication::translate("Referral", "Please Enter Distinct Email Addresses"));
    if (!senderEmail.contains(u'@') || !friendEmail.contains(u'@'))
        return showProblem(
            this, QCoreApplication::translate("Referral", "Please Enter Proper Email Address"));
    if (!senderEmail.contains(u'.') || !friendEmail.contains(u'.'))
        return showProblem(
            this, QCoreApplication::translate("Referral", "Please Enter Proper Email Address"));
    SendReferral(this, referral);
}

// Focus leaving for another window (a message box, another program) and coming back is no
// change of focus within this window, so it runs no handler.
void FrmNagScreen2::focusChanged(QWidget *now)
{
    if (!now || now->window() != this || now == m_focused)
        return;
    QWidget *previous = m_focused;
    m_focused = now;

    struct Handlers {
        QWidget *box;
        void (FrmNagScreen2::*gotFocus)();
        void (FrmNagScreen2::*lostFocus)();
    };
    const Handlers boxes[] = {
        {m_txtName, &FrmNagScreen2::txtName_GotFocus, &FrmNagScreen2::txtName_LostFocus},
        {m_txtEmail, &FrmNagScreen2::txtEmail_GotFocus, &FrmNagScreen2::txtEmail_LostFocus},
        {m_txtFriendName, &FrmNagScreen2::txtFriendName_GotFocus,
         &FrmNagScreen2::txtFriendName_LostFocus},
        {m_txtFriendEmail, &FrmNagScreen2::txtFriendEmail_GotFocus,
         &FrmNagScreen2::txtFriendEmail_LostFocus},
        {m_txtMessage, &FrmNagScreen2::txtMessage_GotFocus, &FrmNagScreen2::txtMessage_LostFocus},
    };
    for (const Handlers &h : boxes) {
        if (previous && h.box == previous)
            (this->*h.lostFocus)();
    }
    for (const Handlers &h : boxes) {
        if (h.box == now)
            (this->*h.gotFocus)();
    }
}

void FrmNagScreen2::txtName_GotFocus()
{
    clearPlaceholder(m_txtName, placeholder(Field::SenderName));
}
void FrmNagScreen2::txtName_LostFocus()
{
    restorePlaceholder(m_txtName, placeholder(Field::SenderName));
}
void FrmNagScreen2::txtEmail_GotFocus()
{
    clearPlaceholder(m_txtEmail, placeholder(Field::SenderEmail));
}
void FrmNagScreen2::txtEmail_LostFocus()
{
    restorePlaceholder(m_txtEmail, placeholder(Field::SenderEmail));
}
void FrmNagScreen2::txtFriendName_GotFocus()
{
    clearPlaceholder(m_txtFriendName, placeholder(Field::FriendName));
}
void FrmNagScreen2::txtFriendName_LostFocus()
{
    restorePlaceholder(m_txtFriendName, placeholder(Field::FriendName));
}
void FrmNagScreen2::txtFriendEmail_GotFocus()
{
    clearPlaceholder(m_txtFriendEmail, placeholder(Field::FriendEmail));
}
void FrmNagScreen2::txtFriendEmail_LostFocus()
{
    restorePlaceholder(m_txtFriendEmail, placeholder(Field::FriendEmail));
}
void FrmNagScreen2::txtMessage_GotFocus()
{
    clearPlaceholder(m_txtMessage, placeholder(Field::Message));
}
void FrmNagScreen2::txtMessage_LostFocus()
{
    restorePlaceholder(m_txtMessage, placeholder(Field::Message));
}

bool FrmNagScreen2::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const QString typed = static_cast<QKeyEvent *>(event)->text();
        if (watched == m_txtEmail)
            return txtEmail_KeyPress(typed);
        if (watched == m_txtFriendEmail)
            return txtFriendEmail_KeyPress(typed);
    }
    return QWidget::eventFilter(watched, event);
}

bool FrmNagScreen2::txtEmail_KeyPress(const QString &typed)
{
    return refuseSpace(m_txtEmail, typed);
}

bool FrmNagScreen2::txtFriendEmail_KeyPress(const QString &typed)
{
    return refuseSpace(m_txtFriendEmail, typed);
}

// True when the key is discarded.
bool FrmNagScreen2::refuseSpace(QWidget *box, const QString &typed)
{
    if (typed != u" ")
        return false;
    modTellAFriend::showProblem(
        this, QCoreApplication::translate("Referral", "Email Address Cannot Contain Space"));
    box->setFocus(Qt::OtherFocusReason);
    return true;
}
