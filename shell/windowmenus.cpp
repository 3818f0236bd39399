#include "shell/windowmenus.h"

#include "shell/aboutbox.h"
#include "shell/weblinks.h"
#include "wizard/wizardwindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <utility>

namespace
{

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

/* TRANSLATOR Menu
   The menu bars of the frame and the wizard window (File, Help, Donate) and the context menus
   of the report and the comparison. "&" marks the access key: keys must stay unique within
   each menu (File: Save Reading As, Print Reading, Exit; Help: Online Help, Visit Us Online,
   Check for Software Update, About Software) and on the bar (File, Help, Donate). "E&xit" and
   "&Exit", "&Check for Software Update" and "Check for Software &Update" are the wizard's and
   the frame's own captions of the same commands. */
WindowMenus::WindowMenus(const Layout &layout, QObject *parent)
    : QObject(parent), m_bar(new QMenuBar)
{
    m_bar->setObjectName(QStringLiteral("menuBar"));

    QMenu *file = m_bar->addMenu(QCoreApplication::translate("Menu", "&File"));
    file->menuAction()->setObjectName(layout.fileMenu);
    if (layout.printItem) {
        hide(addItem(file, QStringLiteral("mnuPrint"),
                     QCoreApplication::translate("Menu", "&Print")));
        QAction *b = file->addSeparator();
        b->setObjectName(QStringLiteral("mnuB"));
        hide(b);
    }
    if (!layout.readingItems.isEmpty()) {
        file->addActions(layout.readingItems);
        file->addSeparator()->setObjectName(QStringLiteral("mnuReadingSep"));
    }
    connect(addItem(file, QStringLiteral("mnuExit"), layout.exitCaption), &QAction::triggered, this,
            &WindowMenus::exitTriggered);

    QMenu *help = m_bar->addMenu(QCoreApplication::translate("Menu", "&Help"));
    help->menuAction()->setObjectName(QStringLiteral("mnuHelp"));
    connect(addItem(help, QStringLiteral("mnuOnline"),
                    QCoreApplication::translate("Menu", "&Online Help")),
            &QAction::triggered, this, &WindowMenus::onlineHelpTriggered);
    connect(addItem(help, QStringLiteral("mnuVisit"),
                    QCoreApplication::translate("Menu", "&Visit Us Online")),
            &QAction::triggered, this, &WindowMenus::visitUsTriggered);
    help->addSeparator()->setObjectName(layout.separators[0]);
    connect(addItem(help, QStringLiteral("mnuUpdate"), layout.updateCaption), &QAction::triggered,
            this, &WindowMenus::updateTriggered);
    help->addSeparator()->setObjectName(layout.separators[1]);
    connect(addItem(help, QStringLiteral("mnuAbout"),
                    QCoreApplication::translate("Menu", "&About Software")),
            &QAction::triggered, this, &WindowMenus::aboutTriggered);

    // A command on the bar itself: no drop-down.
    connect(
        addItem(m_bar, QStringLiteral("mnuDonate"), QCoreApplication::translate("Menu", "&Donate")),
        &QAction::triggered, this, &WindowMenus::donateTriggered);
    hide(addItem(m_bar, QStringLiteral("mnuMakeMoney"),
                 QCoreApplication::translate("Menu", "Make Money &Online")));
}

WindowMenus::~WindowMenus()
{
    // A bar that no window took over is still ours.
    if (m_bar && !m_bar->parent())
        delete m_bar;
}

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

void WindowMenus::onlineHelpTriggered()
{
    shell::openWebPage(QStringLiteral("help-web-page"));
}

void WindowMenus::visitUsTriggered()
{
    shell::openWebPage(QStringLiteral("home-page"));
}

void WindowMenus::updateTriggered()
{
    shell::openWebPage(QStringLiteral("download-web-page"));
}

void WindowMenus::donateTriggered()
{
    shell::openWebPage(QStringLiteral("donate"));
}

namespace
{
// The wizard window's own commands on the reading, for its File menu.
QList<QAction *> readingItems(QMdiSubWindow *wizardWindow)
{
    const auto *wizard = qobject_cast<WizardWindow *>(wizardWindow->widget());
    if (!wizard)
        return {};
    return wizard->photoActions() + QList<QAction *>{wizard->saveReadingAction(),
                                                     wizard->printReadingAction(),
                                                     wizard->previewReadingAction()};
}
} // namespace

WizardMenus::WizardMenus(QMdiSubWindow *wizardWindow)
    : WindowMenus({QStringLiteral("nuFile"),
                   false,
                   readingItems(wizardWindow),
                   QCoreApplication::translate("Menu", "E&xit"),
                   QCoreApplication::translate("Menu", "&Check for Software Update"),
                   {QStringLiteral("mnuFileSep1"), QStringLiteral("mnuFileSep2")}},
                  wizardWindow),
      m_wizardWindow(wizardWindow)
{
}

// Closes the wizard window only; the frame stays open and shows its own bar from then on.
void WizardMenus::exitTriggered()
{
    m_wizardWindow->close();
}

void WizardMenus::aboutTriggered()
{
    AboutBox::showModal(nullptr);
}

FrameMenus::FrameMenus(QWidget *frame, std::function<void()> exit)
    : WindowMenus({QStringLiteral("mnuFile"),
                   true,
                   {},
                   QCoreApplication::translate("Menu", "&Exit"),
                   QCoreApplication::translate("Menu", "Check for Software &Update"),
                   {QStringLiteral("mnuHelpSep1"), QStringLiteral("mnuHelpSep2")}},
                  frame),
      m_frame(frame), m_exit(std::move(exit))
{
}

// Exactly as if the Exit button of the bottom band had been pressed.
void FrameMenus::exitTriggered()
{
    m_exit();
}

void FrameMenus::aboutTriggered()
{
    AboutBox::showModal(m_frame);
}
