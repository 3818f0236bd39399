#include "session/session.h"

#include "reading/palmphoto.h"

#include <QCoreApplication>
#include <QUndoCommand>
#include <QUndoGroup>
#include <QUndoStack>
#include <algorithm>
#include <utility>

using reading::Hand;
using reading::PalmPoint;
using reading::PalmPoints;

namespace session
{

namespace
{
// Page 0's choice of hand: opt0(0) is the right hand, opt0(1) the left.
constexpr int kRightHandIndex = 0;
constexpr int kLeftHandIndex = 1;

bool isQuestionPage(int page)
{
    return page >= content::kFirstQuestionPage && page <= content::kLastQuestionPage;
}

Hand known(Hand hand)
{
    return hand == Hand::Left ? Hand::Left : Hand::Right;
}
} // namespace

// One step of a hand's history: its photo and points before and after. A new photo starts its
// points afresh; undone, the old photo comes back with its points. A step that changes the photo
// keeps both photos encoded, so that photo after photo opened does not pile up decoded images; a
// step that moves only points keeps no photo and works on the one shown, which the order of the
// history makes the same as when the step was taken.
class Session::ChangePhoto : public QUndoCommand
{
public:
    ChangePhoto(Session *session, Hand hand, const QString &text, const QImage &photo,
                PalmPoints points)
        : QUndoCommand(text), m_session(session), m_hand(hand),
          m_beforePoints(session->points(hand)), m_afterPoints(points)
    {
        const QImage shown = session->photo(hand);
        if (photo.cacheKey() != shown.cacheKey()) {
            m_changesPhoto = true;
            m_before = reading::StoredPhoto(shown);
            m_after = reading::StoredPhoto(photo);
            m_fresh = photo;
        }
    }
    void undo() override
    {
        m_session->setHandPhoto(m_hand, m_changesPhoto ? m_before.image() : shown(),
                                m_beforePoints);
    }
    void redo() override
    {
        QImage photo = shown();
        if (m_changesPhoto)
            photo = m_fresh.isNull() ? m_after.image() : std::exchange(m_fresh, QImage());
        m_session->setHandPhoto(m_hand, photo, m_afterPoints);
    }

private:
    QImage shown() const { return m_session->photo(m_hand); }

    Session *m_session;
    Hand m_hand;
    bool m_changesPhoto = false;
    reading::StoredPhoto m_before;
    reading::StoredPhoto m_after;
    QImage m_fresh; // the photo as read, shown the first time without a second decoding
    PalmPoints m_beforePoints;
    PalmPoints m_afterPoints;
};

Session::Session(QObject *parent) : QObject(parent), m_undo(new QUndoGroup(this))
{
    m_beforeProposal.fill(-1);
    for (const content::Element &e : content::catalogue())
        if (e.kind == content::Kind::Option && e.selectedAtStart)
            m_selected.at(std::size_t(e.page)) = e.index;
    m_right.undo = new QUndoStack(m_undo);
    m_left.undo = new QUndoStack(m_undo);
    m_undo->setActiveStack(m_right.undo);
}

Session::~Session() = default;

int Session::selected(int page) const
{
    return m_selected.at(std::size_t(page));
}

bool Session::answered(int page) const
{
    return m_answered.at(std::size_t(page));
}

void Session::setSelected(int page, int option)
{
    int &now = m_selected.at(std::size_t(page));
    if (now == option)
        return;
    const Hand handBefore = hand();
    now = option;
    emit selectionChanged(page, option);
    if (page == 0 && hand() != handBefore) {
        m_undo->setActiveStack(handPhoto(hand()).undo);
        // The other hand's photo proposes for the pages not answered yet.
        applyProposals();
        emit handChanged(hand());
    }
}

void Session::select(int page, int option)
{
    setSelected(page, option);
}

void Session::choose(int page, int option)
{
    m_answered.at(std::size_t(page)) = true;
    setSelected(page, option);
}

void Session::pass(int page, std::optional<int> option)
{
    m_answered.at(std::size_t(page)) = true;
    if (!option)
        return;
    if (page == 0)
        m_reading.hand = *option == kLeftHandIndex ? Hand::Left : Hand::Right;
    else
        m_reading.setChoice(page, *option);
}

void Session::setName(const QString &name)
{
    m_reading.name = name;
}

void Session::setCurrentPage(int page)
{
    if (m_page == page)
        return;
    m_page = page;
    emit currentPageChanged(page);
}

void Session::startAgain()
{
    m_answered.fill(false);
    m_beforeProposal.fill(-1);
    for (int page = 0; page < content::kPageCount; ++page) {
        if (m_shown.at(std::size_t(page))) {
            m_shown.at(std::size_t(page)).reset();
            emit shownProposalChanged(page);
        }
    }
    for (int page = content::kFirstQuestionPage; page <= content::kLastQuestionPage; ++page)
        setSelected(page, 0);
    // The other hand comes next.
    setHand(m_reading.hand == Hand::Left ? Hand::Right : Hand::Left);
    applyProposals();
}

Hand Session::hand() const
{
    return m_selected[0] == kLeftHandIndex ? Hand::Left : Hand::Right;
}

void Session::setHand(Hand hand)
{
    setSelected(0, known(hand) == Hand::Left ? kLeftHandIndex : kRightHandIndex);
}

void Session::keepReading()
{
    m_bothHands.keep(m_reading);
    emit readingKept();
}

Session::HandPhoto &Session::handPhoto(Hand hand)
{
    return known(hand) == Hand::Left ? m_left : m_right;
}

const Session::HandPhoto &Session::handPhoto(Hand hand) const
{
    return known(hand) == Hand::Left ? m_left : m_right;
}

QImage Session::photo(Hand hand) const
{
    return handPhoto(hand).image;
}

PalmPoints Session::points(Hand hand) const
{
    return handPhoto(hand).points;
}

QList<reading::Proposal> Session::proposals(Hand hand) const
{
    return reading::proposals(points(hand));
}

QUndoStack *Session::undoStack(Hand hand) const
{
    return handPhoto(hand).undo;
}

void Session::setHandPhoto(Hand hand, const QImage &image, const PalmPoints &points)
{
    HandPhoto &h = handPhoto(hand);
    const bool completed = !h.points.complete() && points.complete();
    const auto before = reading::proposals(h.points);
    h.image = image;
    h.points = points;
    emit photoChanged(known(hand), completed);
    // A value moving inside a band changes what the pages say, if not what they propose.
    if (known(hand) == this->hand())
        applyProposals();
    const auto after = reading::proposals(points);
    if (before != after)
        emit proposalsChanged(known(hand), after);
}

void Session::openPhoto(const QImage &photo)
{
    handPhoto(hand()).undo->push(new ChangePhoto(
        this, hand(), QCoreApplication::translate("Session", "Open photo"), photo, {}));
}

void Session::changePoints(const QString &text, const PalmPoints &after)
{
    const HandPhoto &h = handPhoto(hand());
    h.undo->push(new ChangePhoto(this, hand(), text, h.image, after));
}

// One step that puts a point somewhere, placed for the first time or moved.
void Session::putPoint(const char *step, PalmPoint point, QPointF where)
{
    PalmPoints after = points(hand());
    after.set(point, where);
    changePoints(QCoreApplication::translate("Session", step)
                     .arg(int(point) + 1)
                     .arg(reading::palmPointName(point)),
                 after);
}

void Session::placePoint(PalmPoint point, QPointF where)
{
    //: An undo step: point 1 to 12 and its name, "Tip of the index finger".
    putPoint(QT_TRANSLATE_NOOP("Session", "Place point %1 (%2)"), point, where);
}

void Session::movePoint(PalmPoint point, QPointF to)
{
    //: An undo step: point 1 to 12 and its name, "Tip of the index finger".
    putPoint(QT_TRANSLATE_NOOP("Session", "Move point %1 (%2)"), point, to);
}

void Session::clearPoints()
{
    if (!points(hand()).isEmpty())
        changePoints(QCoreApplication::translate("Session", "Clear points"), {});
}

std::optional<reading::Proposal> Session::shownProposal(int page) const
{
    return m_shown.at(std::size_t(page));
}

std::optional<reading::Finding> Session::finding(int page) const
{
    return m_findings.at(std::size_t(page));
}

void Session::applyProposals()
{
    const PalmPoints now = points(hand());
    for (int page = content::kFirstQuestionPage; page <= content::kLastQuestionPage; ++page) {
        std::optional<reading::Finding> &finding = m_findings.at(std::size_t(page));
        const auto found = reading::assess(now, page);
        if (found != finding) {
            finding = found;
            emit findingChanged(page);
        }
        applyProposal(page);
    }
}

// A proposal selects its option like a click would, on a page the user has not answered in
// this pass; when it goes, the page gets back the option it had before.
void Session::applyProposal(int page)
{
    if (!isQuestionPage(page) || answered(page))
        return;
    const auto list = proposals(hand());
    const auto proposal = std::find_if(
        list.begin(), list.end(), [page](const reading::Proposal &p) { return p.page == page; });
    int &before = m_beforeProposal.at(std::size_t(page));
    std::optional<reading::Proposal> &shown = m_shown.at(std::size_t(page));
    const std::optional<reading::Proposal> was = shown;
    if (proposal != list.end()) {
        if (before < 0)
            before = selected(page);
        shown = *proposal;
        setSelected(page, proposal->option);
    } else {
        if (before >= 0)
            setSelected(page, before);
        before = -1;
        shown.reset();
    }
    if (shown != was)
        emit shownProposalChanged(page);
}

} // namespace session
