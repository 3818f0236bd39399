#pragma once

#include "content/catalogue.h"
#include "reading/palmphoto.h"
#include "reading/reading.h"
#include "session/session.h"
#include "ui/controlarray.h"

#include <QPointer>
#include <QWidget>
#include <array>
#include <optional>

class ComparisonWindow;
class QAction;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QMenu;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTextEdit;
// The wizard window: the name page, thirteen question pages and the report page, stacked in
// one place. Only the page in front can be seen, focused, clicked or reached by an access
// key; the pages behind keep what was typed and selected on them. What the pages select, which
// the user answered and what a photo proposes are the session's: the window shows them and
// tells the session what the user did.
class WizardWindow : public QWidget
{
    Q_OBJECT
public:
    // A window of its own session.
    explicit WizardWindow(QWidget *parent = nullptr);
    explicit WizardWindow(session::Session *session, QWidget *parent = nullptr);
    session::Session *session() const { return m_session; }

    static constexpr double kWidthTwips = 11055;
    static constexpr double kHeightTwips = 8295;

    // What the user has answered so far; what the report shows once the last page is passed.
    const reading::Reading &reading() const { return m_session->reading(); }
    // The latest reading of each hand of the person last read.
    const session::BothHands &bothHands() const { return m_session->bothHands(); }

    // "&Save Reading As…" (Ctrl+S) and "&Print Reading…" (Ctrl+P): enabled only while the
    // report page shows a reading. The File menu and the report box's context menu show them.
    QAction *saveReadingAction() const { return m_saveReading; }
    QAction *printReadingAction() const { return m_printReading; }
    // "Print Pre&view…", for the File menu: enabled exactly when Print Reading is.
    QAction *previewReadingAction() const { return m_previewReading; }
    // The report box's context menu, made when asked for: the box's own (Copy, Select All),
    // then the two above.
    QMenu *createReportMenu(QWidget *parent);

    // The step index of the page in front.
    int frontPage() const;

    // A page is built the first time it comes to the front or one of its controls is asked
    // for, and every page before it with it: the controls are made, and tabbed, in the same
    // order however the pages are reached, and the start builds page 0 alone.
    void ensurePageBuilt(int page);
    // For whatever looks at the whole window at once.
    void buildAllPages();
    // Pages 0 to pagesBuilt() - 1 are built.
    int pagesBuilt() const { return m_pagesBuilt; }

    // Items the File menu shows above the reading's own: opening a photo of the palm.
    void setPhotoActions(const QList<QAction *> &actions);
    const QList<QAction *> &photoActions() const { return m_photoActions; }

signals:
    // The page in front changed.
    void pageShown(int page);

public slots:
    void nextClicked(int page);
    void startAgainClicked();
    void saveReading();
    void printReading();
    void previewReading();
    void compareHands();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // Page k's frame, and its option group optk (page 0's is the choice of hand); the page is
    // built first.
    QGroupBox *pageFrame(int page);
    QButtonGroup *options(int page);
    void buildPagesUpTo(int page);
    void buildPage(int page);
    void buildElement(QGroupBox *frame, const content::Element &e);
    void bringToFront(int page);
    void setReadingShown(bool shown);
    void showReportMenu(const QPoint &pos);
    // The Index of the option chosen on question page `page`; none when an option it must
    // test is gone.
    std::optional<int> chosenOption(int page);
    // Shows what keeping the reading just composed beside the other hand's allows.
    void showReadingKept();
    // The session's selection and proposal on page `page`, once it is built.
    void showSelection(int page, int option);
    void showProposal(int page);
    // The note beside a page's proposal; made when `make` and there is none yet.
    QLabel *proposalNote(int page, bool make);
    // The photo of `hand` a save or print keeps, when there is one and the user wants it.
    reading::KeptPhoto photoToKeep(reading::Hand hand);

    QStackedWidget *m_pages = nullptr;
    ui::ControlArray<QGroupBox> m_pageFrames;
    ui::ControlArray<QPushButton> m_nextButtons;
    std::array<QButtonGroup *, content::kPageCount> m_options{}; // m_options[k] is optk, by Index
    QPointer<QLineEdit> m_nameBox;
    QPointer<QTextEdit> m_reportBox;
    QPointer<QPushButton> m_startAgain;
    int m_pagesBuilt = 0;
    QPointer<QPushButton> m_compareButton;
    QPointer<ComparisonWindow> m_comparison;
    session::Session *m_session = nullptr;
    QAction *m_saveReading = nullptr;
    QAction *m_printReading = nullptr;
    QAction *m_previewReading = nullptr;
    QList<QAction *> m_photoActions;
};
