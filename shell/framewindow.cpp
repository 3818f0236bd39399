#include "shell/framewindow.h"

#include "content/identity.h"
#include "content/pictures.h"
#include "services/desktop.h"
#include "session/session.h"
#include "shell/endprogram.h"
#include "shell/exitscreen.h"
#include "shell/weblinks.h"
#include "shell/windowmenus.h"
#include "ui/look.h"
#include "ui/style.h"
#include "ui/twips.h"
#include "wizard/palmpanel.h"
#include "wizard/wizardwindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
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

FrameWindow::FrameWindow(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MDI"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(content::windowCaption());
    setWindowIcon(content::windowIcon());
    setFont(ui::verdana());
    // One session for the frame's windows: the wizard and the panel show it.
    m_session = new session::Session(this);

    auto *client = new QWidget(this);
    auto *layout = new QVBoxLayout(client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_topBand = band(client, "picTop", kTopBandHeight);
    m_mdiArea = new QMdiArea(client);
    m_mdiArea->setObjectName(QStringLiteral("mdiArea"));
    if (!services::desktop().highContrast())
        m_mdiArea->setBackground(ui::colour::kPage);
    m_mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_bottomBand = band(client, "Picture1", kBottomBandHeight);

    // The document area and the photo panel share the middle band.
    m_middle = new QMainWindow(client);
    m_middle->setObjectName(QStringLiteral("middle"));
    m_middle->setWindowFlags(Qt::Widget);
    m_middle->setCentralWidget(m_mdiArea);
    m_palmPanel = new PalmPanel(m_session, m_middle);
    m_middle->addDockWidget(Qt::RightDockWidgetArea, m_palmPanel);
    // Shown once the frame knows its size, where there is room beside the wizard.
    m_palmPanel->hide();
    connect(m_palmPanel, &PalmPanel::photoShownChanged, this, &FrameWindow::placePalmPanel);
    // Closed or floated by the user, the panel stays where the user put it.
    connect(m_palmPanel, &QDockWidget::topLevelChanged, this, [this](bool floating) {
        if (floating)
            m_panelPlacedByUser = true;
    });
    connect(m_palmPanel, &PalmPanel::closedByUser, this, [this] { m_panelPlacedByUser = true; });
    setAcceptDrops(true);
    // F6 moves the keyboard between the wizard and the photo panel, as desktop programs move it
    // between their panes.
    auto *nextPane = new QShortcut(QKeySequence(Qt::Key_F6), this);
    connect(nextPane, &QShortcut::activated, this, &FrameWindow::switchPane);

    layout->addWidget(m_topBand);
    layout->addWidget(m_middle, 1);
    layout->addWidget(m_bottomBand);
    setCentralWidget(client);

    buildTopBand();
    buildBottomBand();

    openWizard();

    // Restored, the client area below the menu bar is 10470 x 5985 twips, the window centred on
    // the screen; on a screen with less room it takes what there is, and the document area
    // scrolls.
    const QSize area = ui::pxSize(kClientWidthTwips, kClientHeightTwips);
    const QSize restored =
        QSize(area.width(), area.height() + menuBar()->heightForWidth(area.width()))
            .boundedTo(ui::roomOnScreen());
    setGeometry(QRect(ui::centredOnScreen(restored), restored));

    connect(qApp, &QApplication::focusChanged, this, &FrameWindow::showFocusedControl);
}

FrameWindow::~FrameWindow()
{
    // Children losing the focus while they are destroyed is nothing to scroll to.
    disconnect(qApp, nullptr, this, nullptr);
    // The document window may outlive this part of the frame; it must not call back into it.
    if (m_wizardSubWindow)
        m_wizardSubWindow->disconnect(this);
}

/* TRANSLATOR Frame
   The main window's banner link and its bottom band: the Exit button ("&" marks its access
   key) and the co-branding link, where "&&" shows one "&". */
void FrameWindow::buildTopBand()
{
    m_heading = new QLabel(content::programName(), m_topBand);
    m_heading->setObjectName(QStringLiteral("lblHeading"));
    m_heading->setFont(ui::verdana(18, true));
    m_heading->setAlignment(Qt::AlignCenter);
    ui::setForeground(m_heading, palette().color(QPalette::ButtonText));
    m_heading->adjustSize();
    ui::setTopTwips(m_heading, 0);

    m_bannerLink = ui::link(m_topBand, "lblURL",
                            QCoreApplication::translate(
                                "Frame", "Join thousands of palm and astrology lovers on the "
                                         "Starloom Softwares forum: click here to visit it now"),
                            ui::verdana(8.25, false, true), ui::colour::kLink, this,
                            &FrameWindow::bannerLinkClicked);
    m_bannerLink->setAlignment(Qt::AlignCenter);
    m_bannerLink->setWordWrap(true);
    ui::setGeometryTwips(m_bannerLink, {0, 450, 5520, 465});
    // Two lines of taller letters (Devanagari) need more than its two English lines: it grows
    // into the band below it.
    ui::growToText(m_bannerLink);
}

void FrameWindow::buildBottomBand()
{
    m_exitButton = new QPushButton(QCoreApplication::translate("Frame", "&Exit"), m_bottomBand);
    m_exitButton->setObjectName(QStringLiteral("cmdExit"));
    m_exitButton->setFont(ui::verdana());
    ui::pressByKeyboard(m_exitButton);
    ui::setGeometryTwips(m_exitButton, {0, 60, 1000, 400});
    connect(m_exitButton, &QPushButton::clicked, this, &FrameWindow::exitClicked);

    m_coBrandLink = ui::link(
        m_bottomBand, "lblCobrand",
        QCoreApplication::translate(
            "Frame", "Co-brand this software for your site.  Increase loyalty and traffic to "
                     "your site. Put your site's name &&  link here. See \"Help\" for "
                     "details.    Click Here for more info on co-branding."),
        ui::verdana(8.25, true, true), ui::colour::kLink, this, &FrameWindow::coBrandLinkClicked);
    ui::setBackground(m_coBrandLink, ui::colour::kWindow);
    m_coBrandLink->setWordWrap(true);
    // Its lines start at the band's top edge: centred in the taller label, the band would cut
    // the second one.
    m_coBrandLink->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ui::makeRoomAbove(m_coBrandLink);
    // Taller than its band: the band cuts off its lower part.
    ui::setGeometryTwips(m_coBrandLink, {30, 0, 8985, 615});
    m_exitButton->raise();
}

WizardWindow *FrameWindow::wizardWindow() const
{
    return m_wizardSubWindow ? qobject_cast<WizardWindow *>(m_wizardSubWindow->widget()) : nullptr;
}

void FrameWindow::openWizard()
{
    auto *wizard = new WizardWindow(m_session);
    m_wizardSubWindow = m_mdiArea->addSubWindow(wizard, Qt::FramelessWindowHint);
    m_wizardSubWindow->setAttribute(Qt::WA_DeleteOnClose);
    m_wizardSubWindow->setWindowIcon(content::programIcon());
    m_wizardSubWindow->setFixedSize(wizard->size());
    m_wizardSubWindow->move(0, 0);
    m_wizardSubWindow->show();

    wizard->setPhotoActions({m_palmPanel->openAction(), m_palmPanel->pasteAction(),
                             m_palmPanel->undoAction(), m_palmPanel->redoAction()});

    // The frame shows the wizard window's menus while it is open, then its own for good.
    setMenuBar((new WizardMenus(m_wizardSubWindow))->menuBar());
    connect(m_wizardSubWindow, &QObject::destroyed, this, &FrameWindow::showOwnMenuBar);

    ui::setLeftTwips(m_wizardSubWindow, centredWizardLeft());
}

// Centred on the screen's width, not the frame's; the top stays at the document area's top
// edge. On a screen narrower than the wizard its left edge stays in reach.
double FrameWindow::centredWizardLeft() const
{
    const double screenWidth = ui::twips(services::desktop().screenSize().width());
    return std::max(0.0, (screenWidth - ui::outerWidthTwips(m_wizardSubWindow)) / 2);
}

// Where the document area is smaller than the wizard window it scrolls, and the focus moving
// on within the wizard brings its control into view, as the scroll bars would. The window
// coming back to the front keeps whatever view the user left.
void FrameWindow::showFocusedControl(QWidget *old, QWidget *now)
{
    QWidget *viewport = m_mdiArea->viewport();
    if (!old || !now || !m_wizardSubWindow || !m_wizardSubWindow->isAncestorOf(now) ||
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

FrameMenus *FrameWindow::menus()
{
    if (!m_menus) {
        m_menus = new FrameMenus(this, [this] { exitClicked(); });
        // Kept out of sight while the wizard window's bar is shown.
        m_menus->menuBar()->setParent(this);
        m_menus->menuBar()->hide();
    }
    return m_menus;
}

void FrameWindow::showOwnMenuBar()
{
    QMenuBar *own = menus()->menuBar();
    if (menuWidget() == own)
        return;
    setMenuBar(own); // lets go of the wizard window's bar
    own->show();
}

void FrameWindow::placeBands()
{
    // The Exit button keeps to the frame's right edge; the heading and the link are centred on
    // the screen's width.
    const double screenWidth = ui::twips(services::desktop().screenSize().width());
    ui::setLeftTwips(m_exitButton, ui::outerWidthTwips(this) - ui::widthTwips(m_exitButton) - 300);
    ui::setLeftTwips(m_heading, (screenWidth - ui::widthTwips(m_heading)) / 2);
    ui::setLeftTwips(m_bannerLink, (screenWidth - ui::widthTwips(m_bannerLink)) / 2);
}

// The photo panel takes the blue margin right of the wizard window. Without a photo the wizard
// stays centred on the screen as ever and the panel invites a photo where the margin has room
// for it; with a photo the wizard moves to the left edge and the panel takes the rest.
void FrameWindow::placePalmPanel()
{
    constexpr int kLeastWidth = 220; // pixels: narrower, a photo shows too little
    if (!m_wizardSubWindow || !m_middle || m_palmPanel->isFloating())
        return;
    const bool photo = m_session->hasPhoto();
    ui::setLeftTwips(m_wizardSubWindow, photo ? 0 : centredWizardLeft());
    // What is left right of the wizard, less the area's frame and the dock's separator.
    const int wizardRight =
        m_mdiArea->viewport()->mapTo(m_middle, m_wizardSubWindow->geometry().topRight()).x();
    const int room = m_middle->width() - wizardRight -
                     m_middle->style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent) -
                     m_mdiArea->frameWidth() - 1;
    if (!m_panelPlacedByUser)
        m_palmPanel->setVisible(photo || room >= kLeastWidth);
    if (m_palmPanel->isVisible() && !m_palmPanel->isFloating())
        m_middle->resizeDocks({m_palmPanel}, {std::max(room, kLeastWidth)}, Qt::Horizontal);
}

void FrameWindow::switchPane()
{
    QWidget *focus = QApplication::focusWidget();
    if (m_palmPanel->isVisible() && !(focus && m_palmPanel->isAncestorOf(focus))) {
        m_palmPanel->takeKeyboard();
        return;
    }
    if (!m_wizardSubWindow)
        return;
    m_mdiArea->setActiveSubWindow(m_wizardSubWindow);
    if (QWidget *wizard = m_wizardSubWindow->widget()) {
        QWidget *last = wizard->focusWidget();
        (last && last->isVisible() ? last : wizard)->setFocus(Qt::OtherFocusReason);
    }
}

void FrameWindow::dragEnterEvent(QDragEnterEvent *event)
{
    if (PalmPanel::holdsPhoto(event->mimeData()))
        event->acceptProposedAction();
}

void FrameWindow::dropEvent(QDropEvent *event)
{
    event->acceptProposedAction();
    m_palmPanel->take(event->mimeData());
}

void FrameWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // The area shows or hides its scroll bars in a queued call; made now, the first paint of
    // the maximized frame does not draw the bars the restored size needed.
    QCoreApplication::sendPostedEvents(m_mdiArea, QEvent::MetaCall);
    placeBands();
    placePalmPanel();
}

// Minimizing changes no size Qt reports, but the frame repositions its bands all the same.
void FrameWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMinimized())
        placeBands();
}

void FrameWindow::closeEvent(QCloseEvent *event)
{
    // The document window closes before the frame.
    if (m_wizardSubWindow)
        m_wizardSubWindow->close();
    handOverToExitScreen();
    event->accept();
}

void FrameWindow::handOverToExitScreen()
{
    // The exit screen is on the screen before the frame has finished closing, so the program
    // lives on in it. Windows closed by endProgram end the program instead.
    if (!shell::isEnding())
        ExitScreen::showExitScreen();
    if (m_wizardSubWindow)
        m_wizardSubWindow->close();
}

void FrameWindow::exitClicked()
{
    close();
}

void FrameWindow::bannerLinkClicked()
{
    shell::openWebPage(QStringLiteral("home-page"));
}

void FrameWindow::coBrandLinkClicked()
{
    shell::openWebPage(QStringLiteral("co-brand"));
}
