#pragma once

#include <QMenuBar>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QAction;
class QMdiSubWindow;
class QWidget;

// The menu bar of one window with the handlers of its commands, each named after its item.
// The wizard window and the frame carry one each; they differ in the File menu, the caption of
// the update item and the owner of the About box. None of the commands touches the reading.
class WindowMenus : public QObject
{
    Q_OBJECT
public:
    ~WindowMenus() override;

    // The bar. The window that shows it owns it; until then these menus do.
    QMenuBar *menuBar() const { return m_bar; }

    // An item or top-level menu by its name ("mnuHelp", "mnuAbout"); null when there is none.
    QAction *item(const QString &name) const;

public slots:
    virtual void exitTriggered() = 0;
    void onlineHelpTriggered();
    void visitUsTriggered();
    void updateTriggered();
    virtual void aboutTriggered() = 0;
    void donateTriggered();

protected:
    // What sets the two bars apart.
    struct Layout {
        QString fileMenu;              // name of the File menu
        bool printItem = false;        // the hidden Print item and its hidden separator
        QList<QAction *> readingItems; // above Exit, then a separator; owned by their window
        QString exitCaption;
        QString updateCaption;
        QString separators[2]; // names of the Help menu's two separators
    };
    WindowMenus(const Layout &layout, QObject *parent);

private:
    QPointer<QMenuBar> m_bar;
};

// The wizard window's bar, shown by the frame while the wizard window is open. Its Exit closes
// the wizard window only.
class WizardMenus final : public WindowMenus
{
    Q_OBJECT
public:
    // Lives as long as the wizard window's document window.
    explicit WizardMenus(QMdiSubWindow *wizardWindow);

    void exitTriggered() override;
    void aboutTriggered() override;

private:
    QMdiSubWindow *m_wizardWindow;
};

// The frame's own bar, shown once the wizard window has closed. Its Exit ends the program.
class FrameMenus final : public WindowMenus
{
    Q_OBJECT
public:
    // `exit` is what the frame's Exit button does.
    FrameMenus(QWidget *frame, std::function<void()> exit);

    void exitTriggered() override;
    void aboutTriggered() override;

private:
    QWidget *m_frame;
    std::function<void()> m_exit;
};
