#include "shell/aboutbox.h"

#include "content/identity.h"
#include "content/pictures.h"
#include "shell/weblinks.h"
#include "ui/look.h"
#include "ui/style.h"
#include "ui/twips.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

namespace
{
// A label that sizes itself to its text, at a twips position.
void placeSizedToText(QLabel *l, double left, double top)
{
    l->adjustSize();
    ui::setLeftTwips(l, left);
    ui::setTopTwips(l, top);
}

QString siteHost()
{
    return QUrl(shell::siteRoot()).host();
}
} // namespace

/* TRANSLATOR About
   The About box. "Click to visit " is followed by the maker's web address. */
AboutBox::AboutBox(QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(content::windowCaption());
    setWindowIcon(content::programIcon());
    setFont(ui::msSansSerif(8.25));
    ui::setBackground(this, ui::colour::kWindow);
    // Fixed, or on a screen with less room as much as there is, scrolling.
    QWidget *client = ui::fixedClient(this, ui::pxSize(kClientWidthTwips, kClientHeightTwips));

    const QFont linkFont = ui::verdana(8.25, false, true);

    auto *picture1 = new QLabel(client);
    picture1->setObjectName(QStringLiteral("Picture1"));
    picture1->setPixmap(content::programIcon().pixmap(32, 32));
    picture1->setGeometry(ui::px(120), ui::px(150), 32, 32);

    auto *label2 = ui::label(client, "Label2", content::windowCaption(), ui::verdana(14.25, true),
                             ui::colour::kText);
    placeSizedToText(label2, 690, 285);

    auto *line1 = new QWidget(client);
    line1->setObjectName(QStringLiteral("Line1(2)"));
    ui::setBackground(line1, ui::colour::kText);
    // Two pixels wide, centred on its row.
    line1->setGeometry(ui::px(-60), ui::px(2670) - 1, ui::px(7680 - -60), 2);

    auto *label1 =
        ui::label(client, "Label1",
                  QCoreApplication::translate(
                      "About", "Chirovel is an unique software that combines the knowledge of "
                               "astrology and palmistry to add new conclusions about the lines on "
                               "your palms. Know the astrological meanings of the shape of your "
                               "hands, fingers and lines of your fingers instantly. All rights to "
                               "this software belong to Starloom Softwares."),
                  ui::verdana(), ui::colour::kPage);
    label1->setWordWrap(true);
    ui::setGeometryTwips(label1, {120, 750, 6795, 825});

    auto *lblHomePage = ui::link(
        client, "lblHomePage", QCoreApplication::translate("About", "Click to visit ") + siteHost(),
        linkFont, ui::colour::kText, this, &AboutBox::homePageClicked);
    placeSizedToText(lblHomePage, 2865, 1575);

    auto *label3 = ui::label(
        client, "Label3",
        QCoreApplication::translate("About", "Home Business Opportunity. Start your own Internet "
                                             "business and make money online. Get this software "
                                             "fully branded for your website."),
        ui::verdana(8.25, true), ui::colour::kOffer);
    label3->setWordWrap(true);
    ui::setGeometryTwips(label3, {120, 1890, 6795, 435});

    auto *lblCoBrand = ui::link(client, "lblCoBrand",
                                QCoreApplication::translate("About", "Click here for more details"),
                                linkFont, ui::colour::kText, this, &AboutBox::offerLinkClicked);
    placeSizedToText(lblCoBrand, 4620, 2325);

    // A text taller than its box (a longer translation, taller letters) grows the box
    // downwards, and what stands below it moves down as much, above the line.
    const int below = ui::growToText(label1);
    for (QWidget *w : {static_cast<QWidget *>(lblHomePage), static_cast<QWidget *>(label3)})
        w->move(w->x(), w->y() + below);
    const int belowOffer = below + ui::growToText(label3);
    lblCoBrand->move(lblCoBrand->x(), lblCoBrand->y() + belowOffer);

    // Both the default button (Enter) and the cancel button (Esc, through reject()).
    auto *cmdOK = new QPushButton(QCoreApplication::translate("About", "OK"), client);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    // The desktop's own button colour, not the box's white.
    ui::setRole(cmdOK, QPalette::Button, QApplication::palette().color(QPalette::Button));
    cmdOK->setDefault(true);
    ui::setGeometryTwips(cmdOK, {5655, 2760, 1260, 345});
    cmdOK->setFocus();
    connect(cmdOK, &QPushButton::clicked, this, &AboutBox::okClicked);

    // Where the texts above the line have grown past it, the line and the button move down
    // below them and the box grows by as much.
    constexpr int kGap = 2; // between the link's underline and the line
    const int lower = lblCoBrand->geometry().bottom() + 1 + kGap - line1->y();
    if (lower > 0) {
        for (QWidget *w : {line1, static_cast<QWidget *>(cmdOK)})
            w->move(w->x(), w->y() + lower);
        client->setFixedSize(client->width(), client->height() + lower);
        setFixedSize(client->size().boundedTo(ui::roomOnScreen()));
    }

    // Centred on the screen, whoever owns it.
    ui::centreOnScreen(this);
}

void AboutBox::showModal(QWidget *owner)
{
    auto *about = new AboutBox(owner);
    about->setAttribute(Qt::WA_DeleteOnClose);
    about->setWindowModality(Qt::ApplicationModal);
    about->exec();
}

void AboutBox::okClicked()
{
    accept();
}

void AboutBox::homePageClicked()
{
    shell::openWebPage(QStringLiteral("home-page"));
}

void AboutBox::offerLinkClicked()
{
    shell::openWebPage(QStringLiteral("fully-branded"));
}
