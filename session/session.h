#pragma once

#include "content/catalogue.h"
#include "reading/palmmeasure.h"
#include "reading/palmpoints.h"
#include "reading/reading.h"
#include "session/bothhands.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <array>
#include <optional>

class QUndoGroup;
class QUndoStack;

// One reading session, without a window: what every page has selected and which pages the user
// answered, the hand being read, the reading of this pass and the latest of each hand, and for
// each hand its photo, its points and their undo history. The photo's proposals select options
// here, by the rules below; the wizard, the photo panel and the comparison show this model and
// change it only through it.
namespace session
{

class Session : public QObject
{
    Q_OBJECT
public:
    explicit Session(QObject *parent = nullptr);
    ~Session() override;

    // --- The pages ---

    // The Index of the option page `page` selects (page 0: the hand, 0 right and 1 left).
    int selected(int page) const;
    // Whether the user answered the page in this pass: chose an option on it, or passed it.
    bool answered(int page) const;
    // The page selects `option`, as the window shows it, without the user's choosing it.
    void select(int page, int option);
    // The user chose `option` on the page: a proposal never changes it in this pass.
    void choose(int page, int option);
    // The user passed the page with Next, which chose `option` (none when the window could not
    // tell): the reading of this pass records it.
    void pass(int page, std::optional<int> option);
    // The name the reading of this pass is for.
    void setName(const QString &name);
    // The page in front of the wizard.
    int currentPage() const { return m_page; }
    void setCurrentPage(int page);
    // A new pass: no page answered, every question page back at its first option, the other
    // hand chosen, the photo's proposals selected afresh.
    void startAgain();

    // --- The hand and the readings ---

    // The hand being read: the one page 0 selects. Its photo and undo history are the active
    // ones.
    reading::Hand hand() const;
    void setHand(reading::Hand hand);
    // What the user answered in this pass, as the report shows it once the last page is passed.
    const reading::Reading &reading() const { return m_reading; }
    // Keeps the reading of this pass as the latest of its hand.
    void keepReading();
    const BothHands &bothHands() const { return m_bothHands; }

    // --- Each hand's photo ---

    QImage photo(reading::Hand hand) const;
    reading::PalmPoints points(reading::Hand hand) const;
    QList<reading::Proposal> proposals(reading::Hand hand) const;
    bool hasPhoto() const { return !photo(hand()).isNull(); }
    // Both hands' undo histories; the hand being read's is the active one.
    QUndoGroup *undoGroup() const { return m_undo; }
    QUndoStack *undoStack(reading::Hand hand) const;

    // Changes to the hand being read, each one step of its undo history.
    void openPhoto(const QImage &photo);
    void placePoint(reading::PalmPoint point, QPointF where);
    void movePoint(reading::PalmPoint point, QPointF to);
    void clearPoints();

    // --- The proposals ---

    // The proposal question page `page` shows now: the one that selected its option.
    std::optional<reading::Proposal> shownProposal(int page) const;
    // What the photo of the hand being read says of page `page`, answered or not: a proposal,
    // that it cannot decide (with the value, the cut and the photo's error), that no answer says
    // it, or that a point looks wrong. Nothing without the points the page measures.
    std::optional<reading::Finding> finding(int page) const;

signals:
    // Page `page` now selects `option`.
    void selectionChanged(int page, int option);
    // The proposal page `page` shows came, changed or went.
    void shownProposalChanged(int page);
    // What the photo says of page `page` came, changed or went.
    void findingChanged(int page);
    void handChanged(reading::Hand hand);
    void currentPageChanged(int page);
    // The reading of this pass was kept as the latest of its hand.
    void readingKept();
    // The photo or the points of `hand` changed; `completed`: its last point was just placed.
    void photoChanged(reading::Hand hand, bool completed);
    // The points of `hand` changed what they propose.
    void proposalsChanged(reading::Hand hand, const QList<reading::Proposal> &proposals);

private:
    class ChangePhoto;
    struct HandPhoto {
        QImage image;
        reading::PalmPoints points;
        QUndoStack *undo = nullptr;
    };
    HandPhoto &handPhoto(reading::Hand hand);
    const HandPhoto &handPhoto(reading::Hand hand) const;
    void setHandPhoto(reading::Hand hand, const QImage &image, const reading::PalmPoints &points);
    void changePoints(const QString &text, const reading::PalmPoints &after);
    void putPoint(const char *step, reading::PalmPoint point, QPointF where);
    void setSelected(int page, int option);
    void applyProposals();
    void applyProposal(int page);

    std::array<int, content::kPageCount> m_selected{};
    std::array<bool, content::kPageCount> m_answered{};
    // The option a page had before a proposal changed it (-1: none changed), and the proposal.
    std::array<int, content::kPageCount> m_beforeProposal{};
    std::array<std::optional<reading::Proposal>, content::kPageCount> m_shown;
    std::array<std::optional<reading::Finding>, content::kPageCount> m_findings;
    int m_page = 0;
    reading::Reading m_reading;
    BothHands m_bothHands;
    HandPhoto m_right;
    HandPhoto m_left;
    QUndoGroup *m_undo = nullptr;
};

} // namespace session
