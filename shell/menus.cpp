/*
 * Builds the program's menu bars. WindowMenus lays out a File menu, a Help menu and two items on
 * the bar itself from a Layout, wiring the web-page commands it shares. WizardMenus and FrameMenus
 * supply the layout and their own Exit and About commands. The wizard's bar, parented to its
 * document window, borrows the wizard's save and print reading actions, and its Exit closes only
 * that window. The frame's bar routes Exit through the frame's Exit button handler. The bar starts
 * with no parent and stays owned here until a window takes it.
 */
#include "menus.h"

#include "desktop.h"
#include "frmabout.h"
#include "frmmain.h"
#include "mdi.h"
#include "modhelp.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

namespace
{

// Takes a QWidget so the same helper fills both a drop-down QMenu and the bar itself. The new
// action is parented to that widget, so it is freed with it.
QAction *addItem(QWidget *menu, const QString &name, const QString &caption)
{
    auto *action = new QAction(caption, menu);
    action->setObjectName(name);
    menu->addAction(action);
    return action;
}

// Hidden items never show and have no command; disabled as well, their access keys do
// nothing either.
void hide(QAction *item)
{
    item->setVisible(false);
    item->setEnabled(false);
}

} // namespace

// The layout decides the File menu's object name, whether the hidden print item and its hidden
// separator exist, the Exit and update captions, and the names of the two Help separators.
WindowMenus::WindowMenus(const Layout &layout, QObject *parent)
    : QObject(parent), m_bar(new QMenuBar)
{
    m_bar->setObjectName(QStringLiteral("menuBar"));

    QMenu *file = m_bar->addMenu(QStringLiteral("&File"));
    file->menuAction()->setObjectName(layout.fileMenu);
    if (layout.printItem) {
        hide(addItem(file, QStringLiteral("mnuPrint"), QStringLiteral("&Print")));
        QAction *b = file->addSeparator();
        b->setObjectName(QStringLiteral("mnuB"));
        hide(b);
    }
    if (!layout.readingItems.isEmpty()) {
        // The lent actions are added but not reparented, so they stay owned by whoever made them;
        // item() searches menu actions for this reason. An empty list adds no separator either.
        file->addActions(layout.readingItems);
        file->addSeparator()->setObjectName(QStringLiteral("mnuReadingSep"));
    }
    connect(addItem(file, QStringLiteral("mnuExit"), layout.exitCaption), &QAction::triggered, this,
            &WindowMenus::mnuExit_Click);

    QMenu *help = m_bar->addMenu(QStringLiteral("&Help"));
    help->menuAction()->setObjectName(QStringLiteral("mnuHelp"));
    connect(addItem(help, QStringLiteral("mnuOnline"), QStringLiteral("&Online Help")),
            &QAction::triggered, this, &WindowMenus::mnuOnline_Click);
    connect(addItem(help, QStringLiteral("mnuVisit"), QStringLiteral("&Visit Us Online")),
            &QAction::triggered, this, &WindowMenus::mnuVisit_Click);
    help->addSeparator()->setObjectName(layout.separators[0]);
    connect(addItem(help, QStringLiteral("mnuUpdate"), layout.updateCaption), &QAction::triggered,
            this, &WindowMenus::mnuUpdate_Click);
    help->addSeparator()->setObjectName(layout.separators[1]);
    connect(addItem(help, QStringLiteral("mnuAbout"), QStringLiteral("&About Software")),
            &QAction::triggered, this, &WindowMenus::mnuAbout_Click);

    // A command on the bar itself: no drop-down.
    connect(addItem(m_bar, QStringLiteral("mnuDonate"), QStringLiteral("&Donate")),
            &QAction::triggered, this, &WindowMenus::mnuDonate_Click);
    hide(addItem(m_bar, QStringLiteral("mnuMakeMoney"), QStringLiteral("Make Money &Online")));
}

WindowMenus::~WindowMenus()
{
    // A bar that no window took over is still ours.
    if (m_bar && !m_bar->parent())
        delete m_bar;
}

// The search first looks for actions owned by the bar or its menus, since findChild searches
// recursively. It then looks for actions that a menu shows but does not own, matched by object
// name. It returns null when there is no bar or no match.
QAction *WindowMenus::item(const QString &name) const
{
    if (!m_bar)
        return nullptr;
    if (QAction *own = m_bar->findChild<QAction *>(name))
        return own;
    // Items the window lends its menus belong to the window.
    for (const QMenu *menu : m_bar->findChildren<QMenu *>()) {
        for (QAction *lent : menu->actions()) {
            if (lent->objectName() == name)
                return lent;
        }
    }
    return nullptr;
}

void WindowMenus::mnuOnline_Click()
{
    modHelp::OpenWebPage(QStringLiteral("help-web-page"));
}

void WindowMenus::mnuVisit_Click()
{
    modHelp::OpenWebPage(QStringLiteral("home-page"));
}

void WindowMenus::mnuUpdate_Click()
{
    modHelp::OpenWebPage(QStringLiteral("download-web-page"));
}

void WindowMenus::mnuDonate_Click()
{
    modHelp::OpenWebPage(QStringLiteral("donate"));
}

namespace
{
// The wizard window's own commands on the reading, for its File menu.
QList<QAction *> readingItems(QMdiSubWindow *wizardWindow)
{
    // The cast yields null when the window holds no FrmMain; the File menu then gets no reading
    // items and no reading separator.
    const auto *wizard = qobject_cast<FrmMain *>(wizardWindow->widget());
    if (!wizard)
        return {};
    return {wizard->mnuSaveReading(), wizard->mnuPrintReading()};
}
} // namespace

// The window must be non-null: readingItems dereferences it while the base is still being built.
// The window is also the QObject parent, so these menus go away with it.
WizardMenus::WizardMenus(QMdiSubWindow *wizardWindow)
    : WindowMenus({QStringLiteral("nuFile"),
                   false,
                   readingItems(wizardWindow),
                   QStringLiteral("E&xit"),
                   QStringLiteral("&Check for Software Update"),
                   {QStringLiteral("mnuFileSep1"), QStringLiteral("mnuFileSep2")}},
                  wizardWindow),
      m_wizardWindow(wizardWindow)
{
}

// Closes the wizard window only; the frame stays open and shows its own bar from then on.
void WizardMenus::mnuExit_Click()
{
    ui::guarded([&] { m_wizardWindow->close(); });
}

void WizardMenus::mnuAbout_Click()
{
    ui::guarded([] { FrmAbout::showModal(nullptr); });
}

FrameMenus::FrameMenus(Mdi *frame)
    : WindowMenus({QStringLiteral("mnuFile"),
                   true,
                   {},
                   QStringLiteral("&Exit"),
                   QStringLiteral("Check for Software &Update"),
                   {QStringLiteral("mnuHelpSep1"), QStringLiteral("mnuHelpSep2")}},
                  frame),
      m_frame(frame)
{
}

// Exactly as if the Exit button of the bottom band had been pressed.
void FrameMenus::mnuExit_Click()
{
    m_frame->cmdExit_Click();
}

void FrameMenus::mnuAbout_Click()
{
    // Unlike the wizard's About, this dialog is owned by the frame.
    ui::guarded([&] { FrmAbout::showModal(m_frame); });
}
