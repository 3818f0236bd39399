#include "shell/mdi.h"

#include "content/identity.h"
#include "content/pictures.h"
#include "services/desktop.h"
#include "shell/endprogram.h"
#include "shell/frmnagscreen2.h"
#include "shell/modhelp.h"
#include "shell/windowmenus.h"
#include "ui/look.h"
#include "ui/style.h"
#include "ui/twips.h"
#include "wizard/frmmain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace
{
constexpr double kTopBandHeight = 975;
constexpr double kBottomBandHeight = 495;

QWidget *band(QWidget *parent, const char *name, double heightTwips)
{
    auto *w = new QWidget(parent);
    w->setObjectName(QLatin1String(name));
    w->setFixedHeight(ui::px(heightTwips));
    ui::setBackground(w, ui::colour::kWindow);
    return w;
}
} // namespace

Mdi::Mdi(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MDI"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(content::windowCaption());
    setWindowIcon(content::windowIcon());
    setFont(ui::verdana());

    auto *client = new QWidget(this);
    auto *layout = new QVBoxLayout(client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_picTop = band(client, "picTop", kTopBandHeight);
    m_mdiArea = new QMdiArea(client);
    m_mdiArea->setObjectName(QStringLiteral("mdiArea"));
    if (!ui::desktop().highContrast())
        m_mdiArea->setBackground(ui::colour::kPage);
    m_mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_picture1 = band(client, "Picture1", kBottomBandHeight);

    layout->addWidget(m_picTop);
    layout->addWidget(m_mdiArea, 1);
    layout->addWidget(m_picture1);
    setCentralWidget(client);

    buildTopBand();
    buildBottomBand();

    MDIForm_Load();

    // Restored, the client area below the menu bar is 10470 x 5985 twips, the window centred on
    // the screen; on a screen with less room it takes what there is, and the document area
    // scrolls.
    const QSize area = ui::pxSize(kClientWidthTwips, kClientHeightTwips);
    const QSize restored =
        QSize(area.width(), area.height() + menuBar()->heightForWidth(area.width()))
            .boundedTo(ui::roomOnScreen());
    setGeometry(QRect(ui::centredOnScreen(restored), restored));

    connect(qApp, &QApplication::focusChanged, this, &Mdi::showFocusedControl);
}

Mdi::~Mdi()
{
    // Children losing the focus while they are destroyed is nothing to scroll to.
    disconnect(qApp, nullptr, this, nullptr);
    // The document window may outlive this part of the frame; it must not call back into it.
    if (m_frmMainWindow)
        m_frmMainWindow->disconnect(this);
}

/* TRANSLATOR Frame
   The main window's banner link and its bottom band: the Exit button ("&" marks its access
   key) and the co-branding link, where "&&" shows one "&". */
void Mdi::buildTopBand()
{
    m_lblHeading = new QLabel(content::programName(), m_picTop);
    m_lblHeading->setObjectName(QStringLiteral("lblHeading"));
    m_lblHeading->setFont(ui::verdana(18, true));
    m_lblHeading->setAlignment(Qt::AlignCenter);
    ui::setForeground(m_lblHeading, palette().color(QPalette::ButtonText));
    m_lblHeading->adjustSize();
    ui::setTopTwips(m_lblHeading, 0);

    m_lblURL =
        ui::link(m_picTop, "lblURL",
                 QCoreApplication::translate(
                     "Frame", "Join thousands of palm and astrology lovers on the "
                              "Starloom Softwares forum: click here to visit it now"),
                 ui::verdana(8.25, false, true), ui::colour::kLink, this, &Mdi::lblURL_Click);
    m_lblURL->setAlignment(Qt::AlignCenter);
    m_lblURL->setWordWrap(true);
    ui::setGeometryTwips(m_lblURL, {0, 450, 5520, 465});
    // Two lines of taller letters (Devanagari) need more than its two English lines: it grows
    // into the band below it.
    ui::growToText(m_lblURL);
}

void Mdi::buildBottomBand()
{
    m_cmdExit = new QPushButton(QCoreApplication::translate("Frame", "&Exit"), m_picture1);
    m_cmdExit->setObjectName(QStringLiteral("cmdExit"));
    m_cmdExit->setFont(ui::verdana());
    ui::pressByKeyboard(m_cmdExit);
    ui::setGeometryTwips(m_cmdExit, {0, 60, 1000, 400});
    connect(m_cmdExit, &QPushButton::clicked, this, &Mdi::cmdExit_Click);

    m_lblCobrand = ui::link(
        m_picture1, "lblCobrand",
        QCoreApplication::translate(
            "Frame", "Co-brand this software for your site.  Increase loyalty and traffic to "
                     "your site. Put your site's name &&  link here. See \"Help\" for "
                     "details.    Click Here for more info on co-branding."),
        ui::verdana(8.25, true, true), ui::colour::kLink, this, &Mdi::lblCobrand_Click);
    ui::setBackground(m_lblCobrand, ui::colour::kWindow);
    m_lblCobrand->setWordWrap(true);
    // Its lines start at the band's top edge: centred in the taller label, the band would cut
    // the second one.
    m_lblCobrand->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ui::makeRoomAbove(m_lblCobrand);
    // Taller than its band: the band cuts off its lower part.
    ui::setGeometryTwips(m_lblCobrand, {30, 0, 8985, 615});
    m_cmdExit->raise();
}

FrmMain *Mdi::frmMain() const
{
    return m_frmMainWindow ? qobject_cast<FrmMain *>(m_frmMainWindow->widget()) : nullptr;
}

void Mdi::MDIForm_Load()
{
    auto *wizard = new FrmMain;
    m_frmMainWindow = m_mdiArea->addSubWindow(wizard, Qt::FramelessWindowHint);
    m_frmMainWindow->setAttribute(Qt::WA_DeleteOnClose);
    m_frmMainWindow->setWindowIcon(content::programIcon());
    m_frmMainWindow->setFixedSize(wizard->size());
    m_frmMainWindow->move(0, 0);
    m_frmMainWindow->show();

    // The frame shows the wizard window's menus while it is open, then its own for good.
    setMenuBar((new WizardMenus(m_frmMainWindow))->menuBar());
    connect(m_frmMainWindow, &QObject::destroyed, this, &Mdi::showOwnMenuBar);

    // Centred on the screen's width, not the frame's; the top stays at the document area's
    // top edge. On a screen narrower than the wizard its left edge stays in reach.
    const double screenWidth = ui::twips(ui::desktop().screenSize().width());
    ui::setLeftTwips(m_frmMainWindow,
                     std::max(0.0, (screenWidth - ui::outerWidthTwips(m_frmMainWindow)) / 2));
}

// Where the document area is smaller than the wizard window it scrolls, and the focus moving
// on within the wizard brings its control into view, as the scroll bars would. The window
// coming back to the front keeps whatever view the user left.
void Mdi::showFocusedControl(QWidget *old, QWidget *now)
{
    QWidget *viewport = m_mdiArea->viewport();
    if (!old || !now || !m_frmMainWindow || !m_frmMainWindow->isAncestorOf(now) ||
        old->window() != this)
        return;
    const QRect r(now->mapTo(viewport, QPoint(0, 0)), now->size());
    const auto scroll = [](QScrollBar *bar, int begin, int end, int length) {
        if (end > length)
            bar->setValue(bar->value() + std::min(end - length, begin));
        else if (begin < 0)
            bar->setValue(bar->value() + begin);
    };
    scroll(m_mdiArea->horizontalScrollBar(), r.left(), r.right() + 1, viewport->width());
    scroll(m_mdiArea->verticalScrollBar(), r.top(), r.bottom() + 1, viewport->height());
}

FrameMenus *Mdi::menus()
{
    if (!m_menus) {
        m_menus = new FrameMenus(this, [this] { cmdExit_Click(); });
        // Kept out of sight while the wizard window's bar is shown.
        m_menus->menuBar()->setParent(this);
        m_menus->menuBar()->hide();
    }
    return m_menus;
}

void Mdi::showOwnMenuBar()
{
    QMenuBar *own = menus()->menuBar();
    if (menuWidget() == own)
        return;
    setMenuBar(own); // lets go of the wizard window's bar
    own->show();
}

void Mdi::MDIForm_Resize()
{
    // The Exit button keeps to the frame's right edge; the heading and the link are centred on
    // the screen's width.
    const double screenWidth = ui::twips(ui::desktop().screenSize().width());
    ui::setLeftTwips(m_cmdExit, ui::outerWidthTwips(this) - ui::widthTwips(m_cmdExit) - 300);
    ui::setLeftTwips(m_lblHeading, (screenWidth - ui::widthTwips(m_lblHeading)) / 2);
    ui::setLeftTwips(m_lblURL, (screenWidth - ui::widthTwips(m_lblURL)) / 2);
}

void Mdi::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // The area shows or hides its scroll bars in a queued call; made now, the first paint of
    // the maximized frame does not draw the bars the restored size needed.
    QCoreApplication::sendPostedEvents(m_mdiArea, QEvent::MetaCall);
    MDIForm_Resize();
}

// Minimizing changes no size Qt reports, but the frame repositions its bands all the same.
void Mdi::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMinimized())
        MDIForm_Resize();
}

void Mdi::closeEvent(QCloseEvent *event)
{
    // The document window closes before the frame.
    if (m_frmMainWindow)
        m_frmMainWindow->close();
    MDIForm_Unload();
    event->accept();
}

void Mdi::MDIForm_Unload()
{
    // The exit screen is on the screen before the frame has finished closing, so the program
    // lives on in it. Windows closed by EndProgram end the program instead.
    if (!shell::isEnding())
        FrmNagScreen2::showExitScreen();
    if (m_frmMainWindow)
        m_frmMainWindow->close();
}

void Mdi::cmdExit_Click()
{
    close();
}

void Mdi::lblURL_Click()
{
    modHelp::OpenWebPage(QStringLiteral("home-page"));
}

void Mdi::lblCobrand_Click()
{
    modHelp::OpenWebPage(QStringLiteral("co-brand"));
}
