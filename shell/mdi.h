#pragma once

#include <QMainWindow>
#include <QMdiSubWindow>
#include <QPointer>

class FrameMenus;
class FrmMain;
class QLabel;
class QMdiArea;
class QPushButton;
namespace ui
{
class LinkLabel;
}

// The main frame window: the banner band on top, the wizard window as its one document
// window, and the bottom band with the Exit button and the co-branding link.
class Mdi : public QMainWindow
{
    Q_OBJECT
public:
    explicit Mdi(QWidget *parent = nullptr);
    ~Mdi() override;

    static constexpr double kClientWidthTwips = 10470;
    static constexpr double kClientHeightTwips = 5985;

    // The wizard window and the document window that holds it; null once it is closed.
    FrmMain *frmMain() const;
    QMdiSubWindow *frmMainWindow() const { return m_frmMainWindow; }

    // The frame's own menus, shown once the wizard window has closed; built when first needed.
    FrameMenus *menus();

public slots:
    void cmdExit_Click();
    void lblURL_Click();
    void lblCobrand_Click();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildTopBand();
    void buildBottomBand();
    void MDIForm_Load();
    void MDIForm_Resize();
    void MDIForm_Unload();
    void showOwnMenuBar();
    void showFocusedControl(QWidget *old, QWidget *now);

    QWidget *m_picTop = nullptr;
    QLabel *m_lblHeading = nullptr;
    ui::LinkLabel *m_lblURL = nullptr;
    QWidget *m_picture1 = nullptr;
    QPushButton *m_cmdExit = nullptr;
    ui::LinkLabel *m_lblCobrand = nullptr;
    QMdiArea *m_mdiArea = nullptr;
    FrameMenus *m_menus = nullptr;
    QPointer<QMdiSubWindow> m_frmMainWindow;
};
