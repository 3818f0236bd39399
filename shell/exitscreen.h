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
class ExitScreen : public QWidget
{
    Q_OBJECT
public:
    explicit ExitScreen(QWidget *parent = nullptr);
    ~ExitScreen() override;

    static constexpr double kClientWidthTwips = 11115;
    static constexpr double kClientHeightTwips = 4725;

    // Loads the exit screen unless it is loaded already and shows it without blocking.
    static ExitScreen *showExitScreen();

    // The four invitations, one of which is drawn at random when the window loads.
    static QStringList invitations();

public slots:
    void exitClicked();
    void openForum();
    void makerLinkClicked();
    void referFriend();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildInvitation();
    void buildReferral();
    void buildAdvert();
    void finishLoading();

    void focusChanged(QWidget *now);
    bool refuseSpace(QWidget *box, const QString &typed);

    QWidget *m_client = nullptr; // what holds the controls
    QPushButton *m_exitButton = nullptr;
    QPushButton *m_forumButton = nullptr;
    QLabel *m_icon = nullptr;
    QLabel *m_caption = nullptr;
    QLabel *m_invitation = nullptr;
    QLineEdit *m_senderName = nullptr;
    QLineEdit *m_senderEmail = nullptr;
    QLineEdit *m_friendName = nullptr;
    QLineEdit *m_friendEmail = nullptr;
    QPushButton *m_referButton = nullptr;
    ui::MultiLineTextBox *m_message = nullptr;
    ui::LinkLabel *m_makerLink = nullptr;

    // The control of this window that had the focus last; the focus handlers run only when
    // it changes, not when the window itself is deactivated and activated again.
    QPointer<QWidget> m_focused;
};
