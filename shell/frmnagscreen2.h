#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
namespace ui
{
class LinkLabel;
class MultiLineTextBox;
} // namespace ui

// The exit screen: shown when the frame closes and from then on the program's only window.
// It asks the user to visit the forum, advertises the maker's other programs and lets the
// user refer a friend. Closing it ends the program.
class FrmNagScreen2 : public QWidget
{
    Q_OBJECT
public:
    explicit FrmNagScreen2(QWidget *parent = nullptr);
    ~FrmNagScreen2() override;

    static constexpr double kClientWidthTwips = 11115;
    static constexpr double kClientHeightTwips = 4725;

    // Loads the exit screen unless it is loaded already and shows it without blocking.
    static FrmNagScreen2 *showExitScreen();

    // The four invitations, one of which is drawn at random when the window loads.
    static QStringList invitations();

public slots:
    void cmdClose_Click();
    void Check1_Click();
    void lblGoToHome_Click();
    void cmdSubmit_Click();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildInvitation();
    void buildReferral();
    void buildAdvert();
    void Form_Load();

    void focusChanged(QWidget *now);
    void txtName_GotFocus();
    void txtName_LostFocus();
    void txtEmail_GotFocus();
    void txtEmail_LostFocus();
    void txtFriendName_GotFocus();
    void txtFriendName_LostFocus();
    void txtFriendEmail_GotFocus();
    void txtFriendEmail_LostFocus();
    void txtMessage_GotFocus();
    void txtMessage_LostFocus();
    bool txtEmail_KeyPress(const QString &typed);
    bool txtFriendEmail_KeyPress(const QString &typed);
    bool refuseSpace(QWidget *box, const QString &typed);

    QWidget *m_client = nullptr; // what holds the controls
    QPushButton *m_cmdClose = nullptr;
    QPushButton *m_check1 = nullptr;
    QLabel *m_picNagscreen2Icon = nullptr;
    QLabel *m_lblNagScreen2Caption = nullptr;
    QLabel *m_label2 = nullptr;
    QLineEdit *m_txtName = nullptr;
    QLineEdit *m_txtEmail = nullptr;
    QLineEdit *m_txtFriendName = nullptr;
    QLineEdit *m_txtFriendEmail = nullptr;
    QPushButton *m_cmdSubmit = nullptr;
    ui::MultiLineTextBox *m_txtMessage = nullptr;
    ui::LinkLabel *m_lblGoToHome = nullptr;

    // The control of this window that had the focus last; the focus handlers run only when
    // it changes, not when the window itself is deactivated and activated again.
    QPointer<QWidget> m_focused;
};
