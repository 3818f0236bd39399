#pragma once

#include <QMainWindow>
#include <QMdiSubWindow>
#include <QPointer>

class FrameMenus;
class PalmPanel;
class WizardWindow;
class QLabel;
class QMdiArea;
class QPushButton;
namespace ui
{
class LinkLabel;
}
namespace session
{
class Session;
}

// The main frame window: the banner band on top, the wizard window as its one document
// window, and the bottom band with the Exit button and the co-branding link.
class FrameWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit FrameWindow(QWidget *parent = nullptr);
    ~FrameWindow() override;

    static constexpr double kClientWidthTwips = 10470;
    static constexpr double kClientHeightTwips = 5985;

    // The wizard window and the document window that holds it; null once it is closed.
    WizardWindow *wizardWindow() const;
    QMdiSubWindow *wizardSubWindow() const { return m_wizardSubWindow; }

    // The frame's own menus, shown once the wizard window has closed; built when first needed.
    FrameMenus *menus();
    // The photo of the user's palm, beside the wizard window.
    PalmPanel *palmPanel() const { return m_palmPanel; }
    // The reading session the wizard and the panel show.
    session::Session *session() const { return m_session; }

public slots:
    void exitClicked();
    void bannerLinkClicked();
    void coBrandLinkClicked();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void buildTopBand();
    void buildBottomBand();
    void openWizard();
    void placeBands();
    void placePalmPanel();
    // The wizard's left edge, in twips, when it stands where it always has.
    double centredWizardLeft() const;
    void switchPane();
    void handOverToExitScreen();
    void showOwnMenuBar();
    void showFocusedControl(QWidget *old, QWidget *now);

    QWidget *m_topBand = nullptr;
    QLabel *m_heading = nullptr;
    ui::LinkLabel *m_bannerLink = nullptr;
    QWidget *m_bottomBand = nullptr;
    QPushButton *m_exitButton = nullptr;
    ui::LinkLabel *m_coBrandLink = nullptr;
    QMdiArea *m_mdiArea = nullptr;
    session::Session *m_session = nullptr;
    // The document area and, docked at its right, the palm photo panel.
    QMainWindow *m_middle = nullptr;
    PalmPanel *m_palmPanel = nullptr;
    bool m_panelPlacedByUser = false;
    FrameMenus *m_menus = nullptr;
    QPointer<QMdiSubWindow> m_wizardSubWindow;
};
