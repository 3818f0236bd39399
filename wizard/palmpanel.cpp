#include "wizard/palmpanel.h"

#include "content/identity.h"
#include "reading/palmphoto.h"
#include "services/desktop.h"
#include "wizard/palmview.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QUndoGroup>
#include <QUndoStack>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using reading::Hand;
using reading::PalmPoint;
using reading::PalmPoints;

struct PalmPanel::HandPhoto {
    QImage image;
    PalmPoints points;
    QUndoStack *undo = nullptr;
};

namespace
{

reading::Hand known(reading::Hand hand)
{
    return hand == Hand::Left ? Hand::Left : Hand::Right;
}

// The guide's drawing: a typical hand, the point asked for ringed in red, those placed in
// yellow.
class HandSketch : public QWidget
{
public:
    explicit HandSketch(QWidget *parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("palmGuide"));
        setFixedSize(84, 108);
    }
    void showPoints(const PalmPoints &placed, std::optional<PalmPoint> asked, bool mirrored)
    {
        m_placed = placed;
        m_asked = asked;
        m_mirrored = mirrored;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const double s = std::min(width(), int(height() / 1.3));
        QTransform t;
        if (m_mirrored) { // a left hand, palm up, has its thumb on the other side
            t.translate(width(), 0);
            t.scale(-1, 1);
        }
        t.scale(s, s);
        const PalmPoints hand = reading::typicalHand();
        auto at = [&](PalmPoint point) { return t.map(*hand.at(point)); };
        const QColor skin = palette().color(QPalette::Mid);
        p.setPen(QPen(palette().color(QPalette::Text), 1));
        p.setBrush(skin);
        p.drawPolygon(QPolygonF{at(PalmPoint::PalmSideIndex), at(PalmPoint::IndexBase),
                                at(PalmPoint::MiddleBase), at(PalmPoint::RingBase),
                                at(PalmPoint::LittleBase), at(PalmPoint::PalmSideLittle),
                                at(PalmPoint::Wrist)});
        p.setPen(QPen(skin, 0.09 * s, Qt::SolidLine, Qt::RoundCap));
        const PalmPoint fingers[4][2] = {{PalmPoint::IndexBase, PalmPoint::IndexTip},
                                         {PalmPoint::MiddleBase, PalmPoint::MiddleTip},
                                         {PalmPoint::RingBase, PalmPoint::RingTip},
                                         {PalmPoint::LittleBase, PalmPoint::LittleTip}};
        for (const auto &f : fingers)
            p.drawLine(at(f[0]), at(f[1]));
        for (int i = 0; i < reading::kPalmPointCount; ++i) {
            const PalmPoint point = PalmPoint(i);
            const bool asked = m_asked == point;
            if (!asked && !m_placed.has(point))
                continue;
            p.setPen(QPen(asked ? QColor(Qt::red) : QColor(Qt::black), asked ? 2 : 1));
            p.setBrush(asked ? QColor(Qt::transparent) : QColor(255, 220, 0));
            const double r = asked ? 5 : 2.5;
            p.drawEllipse(at(point), r, r);
        }
    }

private:
    PalmPoints m_placed;
    std::optional<PalmPoint> m_asked;
    bool m_mirrored = false;
};

} // namespace

// One change of a hand's points: a point placed, moved or taken away, or all cleared.
class PalmPanel::SetPoints : public QUndoCommand
{
public:
    SetPoints(PalmPanel *panel, Hand hand, PalmPoints before, PalmPoints after)
        : m_panel(panel), m_hand(hand), m_before(before), m_after(after)
    {
    }
    void undo() override { m_panel->apply(m_hand, m_panel->find(m_hand)->image, m_before); }
    void redo() override { m_panel->apply(m_hand, m_panel->find(m_hand)->image, m_after); }

private:
    PalmPanel *m_panel;
    Hand m_hand;
    PalmPoints m_before, m_after;
};

// Another photo for a hand, its points starting afresh; undone, the old photo and its points
// come back. Both photos wait here encoded, never decoded.
class PalmPanel::SetPhoto : public QUndoCommand
{
public:
    SetPhoto(PalmPanel *panel, Hand hand, const QImage &photo)
        : m_panel(panel), m_hand(hand), m_before(panel->find(hand)->image),
          m_points(panel->find(hand)->points), m_after(photo), m_fresh(photo)
    {
    }
    void undo() override { m_panel->apply(m_hand, m_before.image(), m_points); }
    void redo() override
    {
        m_panel->apply(m_hand, m_fresh.isNull() ? m_after.image() : m_fresh, {});
        m_fresh = QImage();
    }

private:
    PalmPanel *m_panel;
    Hand m_hand;
    reading::StoredPhoto m_before;
    PalmPoints m_points;
    reading::StoredPhoto m_after;
    QImage m_fresh; // the photo as read, shown the first time without a second decoding
};

PalmPanel::PalmPanel(QWidget *parent) : QDockWidget(parent), m_undo(new QUndoGroup(this))
{
    setObjectName(QStringLiteral("dockPalm"));
    setAcceptDrops(true);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);

    m_open = new QAction(this);
    m_open->setObjectName(QStringLiteral("mnuOpenPalmPhoto"));
    m_open->setShortcut(QKeySequence::Open);
    connect(m_open, &QAction::triggered, this, &PalmPanel::openPhoto);
    m_paste = new QAction(this);
    m_paste->setObjectName(QStringLiteral("mnuPastePalmPhoto"));
    m_paste->setShortcut(QKeySequence::Paste);
    connect(m_paste, &QAction::triggered, this, &PalmPanel::pastePhoto);

    m_stack = new QStackedWidget(this);

    // Without a photo: one line that invites one, and the button that opens it.
    auto *invitePage = new QWidget(m_stack);
    auto *inviteLayout = new QVBoxLayout(invitePage);
    m_invite = new QLabel(invitePage);
    m_invite->setObjectName(QStringLiteral("lblPalmInvite"));
    m_invite->setWordWrap(true);
    m_openButton = new QPushButton(invitePage);
    m_openButton->setObjectName(QStringLiteral("cmdOpenPalmPhoto"));
    connect(m_openButton, &QPushButton::clicked, this, &PalmPanel::openPhoto);
    inviteLayout->addWidget(m_invite);
    inviteLayout->addWidget(m_openButton, 0, Qt::AlignLeft);
    inviteLayout->addStretch();
    m_stack->addWidget(invitePage);

    setWidget(m_stack);
    retranslate();
    setHand(Hand::Right);
}

PalmPanel::~PalmPanel() = default;

// The photo's page is made when the first photo comes: a start without one pays only for the
// line that invites it.
void PalmPanel::ensurePhotoPage()
{
    if (m_view)
        return;
    // With a photo: the photo, the guide, and what the points measure.
    auto *photoPage = new QWidget(m_stack);
    auto *photoLayout = new QVBoxLayout(photoPage);
    photoLayout->setContentsMargins(4, 4, 4, 4);
    m_view = new PalmView(photoPage);
    connect(m_view, &PalmView::placeRequested, this, &PalmPanel::placePoint);
    connect(m_view, &PalmView::moveRequested, this, &PalmPanel::movePoint);
    auto *guide = new QHBoxLayout;
    m_sketch = new HandSketch(photoPage);
    auto *side = new QVBoxLayout;
    m_prompt = new QLabel(photoPage);
    m_prompt->setObjectName(QStringLiteral("lblPalmPrompt"));
    m_prompt->setWordWrap(true);
    auto *buttons = new QHBoxLayout;
    m_undoButton = new QPushButton(photoPage);
    m_undoButton->setObjectName(QStringLiteral("cmdPalmUndo"));
    connect(m_undoButton, &QPushButton::clicked, this, &PalmPanel::undo);
    connect(m_undo, &QUndoGroup::canUndoChanged, m_undoButton, &QPushButton::setEnabled);
    m_clearButton = new QPushButton(photoPage);
    m_clearButton->setObjectName(QStringLiteral("cmdPalmClear"));
    connect(m_clearButton, &QPushButton::clicked, this, &PalmPanel::clearPoints);
    buttons->addWidget(m_undoButton);
    buttons->addWidget(m_clearButton);
    buttons->addStretch();
    side->addWidget(m_prompt);
    side->addLayout(buttons);
    side->addStretch();
    guide->addWidget(m_sketch, 0, Qt::AlignTop);
    guide->addLayout(side, 1);
    m_measured = new QLabel(photoPage);
    m_measured->setObjectName(QStringLiteral("lblPalmMeasured"));
    m_measured->setWordWrap(true);
    m_measured->setTextInteractionFlags(Qt::TextSelectableByMouse);
    photoLayout->addWidget(m_view, 1);
    photoLayout->addLayout(guide);
    photoLayout->addWidget(m_measured);
    m_stack->addWidget(photoPage);
    m_undoButton->setText(tr("&Undo"));
    m_clearButton->setText(tr("Clear &Points"));
}

PalmPanel::HandPhoto &PalmPanel::current()
{
    HandPhoto &h = m_hands[m_hand];
    if (!h.undo) {
        h.undo = new QUndoStack(m_undo);
        // Cleared, placed and moved points, and photos replaced, all come back one by one.
    }
    return h;
}

const PalmPanel::HandPhoto *PalmPanel::find(Hand hand) const
{
    const auto it = m_hands.find(known(hand));
    return it == m_hands.end() ? nullptr : &it->second;
}

void PalmPanel::takeKeyboard()
{
    (hasPhoto() && m_view ? static_cast<QWidget *>(m_view) : m_openButton)
        ->setFocus(Qt::OtherFocusReason);
}

bool PalmPanel::hasPhoto() const
{
    return !photo(m_hand).isNull();
}

QImage PalmPanel::photo(Hand hand) const
{
    const HandPhoto *h = find(hand);
    return h ? h->image : QImage();
}

PalmPoints PalmPanel::points(Hand hand) const
{
    const HandPhoto *h = find(hand);
    return h ? h->points : PalmPoints();
}

QList<reading::Proposal> PalmPanel::proposals(Hand hand) const
{
    return reading::proposals(points(hand));
}

void PalmPanel::setHand(Hand hand)
{
    m_hand = known(hand);
    m_undo->setActiveStack(current().undo);
    showHand();
    showPage(m_page);
}

void PalmPanel::showPage(int page)
{
    m_page = page;
    const HandPhoto &h = current();
    if (h.image.isNull() || !m_view)
        return;
    if (const auto part = reading::partShown(h.points, page); part && h.points.complete())
        m_view->showPart(*part);
    else
        m_view->showWhole();
}

void PalmPanel::apply(Hand hand, const QImage &image, const PalmPoints &points)
{
    HandPhoto &h = m_hands[hand];
    const bool newPhoto = h.image.cacheKey() != image.cacheKey();
    const bool completed = !h.points.complete() && points.complete();
    const auto before = reading::proposals(h.points);
    h.image = image;
    h.points = points;
    if (hand == m_hand) {
        if (newPhoto && !image.isNull())
            ensurePhotoPage();
        showHand();
        // The view stays as the user zoomed it while points are placed; once all are, it turns
        // to the part the page asks about.
        if (completed)
            showPage(m_page);
    }
    const auto after = reading::proposals(points);
    if (before != after)
        emit proposalsChanged(hand, after);
}

void PalmPanel::showHand()
{
    const HandPhoto &h = current();
    const int page = h.image.isNull() ? 0 : 1;
    const bool changed = m_stack->currentIndex() != page;
    m_stack->setCurrentIndex(page);
    if (changed)
        emit photoShownChanged(page == 1);
    if (!m_view)
        return;
    // Each hand's own photo, even where both are the same size.
    if (m_view->photo().cacheKey() != h.image.cacheKey())
        m_view->setPhoto(h.image);
    m_view->setPoints(h.points);
    const auto asked = h.points.nextMissing();
    m_view->setAsked(asked);
    static_cast<HandSketch *>(m_sketch)->showPoints(h.points, asked, m_hand == Hand::Left);
    m_clearButton->setEnabled(!h.points.isEmpty());
    m_undoButton->setEnabled(h.undo->canUndo());
    if (asked) {
        m_prompt->setText(tr("Mark point %1 of %2: %3. Click it on the photo, or move the "
                             "cross with the arrow keys and press Enter.")
                              .arg(int(*asked) + 1)
                              .arg(reading::kPalmPointCount)
                              .arg(reading::palmPointName(*asked)));
    } else {
        m_prompt->setText(
            tr("All %1 points are marked. Drag a point to move it.").arg(reading::kPalmPointCount));
    }
    // What a screen reader says on reaching the photo: the point asked for.
    m_view->setAccessibleName(asked ? reading::palmPointName(*asked) : tr("Your palm"));
    m_view->setAccessibleDescription(m_prompt->text());

    const QStringList measured = reading::measuredLines(h.points);
    m_measured->setText(measured.join(u'\n'));
    m_measured->setVisible(!measured.isEmpty());
}

void PalmPanel::placePoint(PalmPoint point, QPointF where)
{
    HandPhoto &h = current();
    PalmPoints after = h.points;
    after.set(point, where);
    h.undo->push(new SetPoints(this, m_hand, h.points, after));
}

void PalmPanel::movePoint(PalmPoint point, QPointF, QPointF to)
{
    HandPhoto &h = current();
    PalmPoints after = h.points;
    after.set(point, to);
    h.undo->push(new SetPoints(this, m_hand, h.points, after));
}

void PalmPanel::clearPoints()
{
    HandPhoto &h = current();
    if (!h.points.isEmpty())
        h.undo->push(new SetPoints(this, m_hand, h.points, {}));
}

void PalmPanel::undo()
{
    current().undo->undo();
}

void PalmPanel::setPhoto(const QImage &image)
{
    current().undo->push(new SetPhoto(this, m_hand, image));
    show();
    if (m_view)
        m_view->setFocus();
}

void PalmPanel::refuse(const QString &why)
{
    services::desktop().showMessage(window(), content::programName(), why,
                                    services::MessageIcon::Error, services::MessageButtons::Ok);
}

bool PalmPanel::openFile(const QString &path)
{
    const auto read = reading::readPalmPhoto(path);
    if (read.image.isNull()) {
        refuse(read.error);
        return false;
    }
    m_folder = QFileInfo(path).absolutePath();
    setPhoto(read.image);
    return true;
}

void PalmPanel::openPhoto()
{
    QStringList patterns;
    for (const QByteArray &format : QImageReader::supportedImageFormats())
        patterns << QStringLiteral("*.") + QString::fromLatin1(format);
    const QString folder = m_folder.isEmpty()
                               ? QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)
                               : m_folder;
    const QString path = services::desktop().openFileName(
        window(), tr("Open Palm Photo"), folder,
        {tr("Photos (%1)").arg(patterns.join(u' ')), tr("All files (*)")});
    if (!path.isEmpty())
        openFile(path);
}

bool PalmPanel::holdsPhoto(const QMimeData *data)
{
    if (!data)
        return false;
    if (data->hasImage() || !data->formats().filter(QRegularExpression(u"^image/"_s)).isEmpty())
        return true;
    const auto urls = data->urls();
    return !urls.isEmpty() && urls.constFirst().isLocalFile();
}

bool PalmPanel::take(const QMimeData *data)
{
    if (!holdsPhoto(data))
        return false;
    const auto urls = data->urls();
    if (!urls.isEmpty() && urls.constFirst().isLocalFile())
        return openFile(urls.constFirst().toLocalFile());
    const auto read = reading::readPastedPhoto(data);
    if (read.image.isNull()) {
        refuse(read.error);
        return false;
    }
    setPhoto(read.image);
    return true;
}

void PalmPanel::pastePhoto()
{
    const QMimeData *data = QApplication::clipboard()->mimeData();
    if (!holdsPhoto(data))
        refuse(tr("There is no picture on the clipboard to paste."));
    else
        take(data); // which says itself what is wrong with what it holds
}

void PalmPanel::closeEvent(QCloseEvent *event)
{
    QDockWidget::closeEvent(event);
    if (event->isAccepted())
        emit closedByUser();
}

void PalmPanel::dragEnterEvent(QDragEnterEvent *event)
{
    if (holdsPhoto(event->mimeData()))
        event->acceptProposedAction();
}

void PalmPanel::dropEvent(QDropEvent *event)
{
    event->acceptProposedAction();
    take(event->mimeData());
}

void PalmPanel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDockWidget::changeEvent(event);
}

void PalmPanel::retranslate()
{
    setWindowTitle(tr("Your Palm"));
    m_open->setText(tr("&Open Palm Photo…"));
    m_paste->setText(tr("P&aste Palm Photo"));
    m_invite->setText(tr("Open a photo of your palm (%1), or drop or paste one here (%2), to "
                         "measure your hand.")
                          .arg(m_open->shortcut().toString(QKeySequence::NativeText),
                               m_paste->shortcut().toString(QKeySequence::NativeText)));
    m_openButton->setText(tr("Open Palm Photo…"));
    if (m_view) {
        m_undoButton->setText(tr("&Undo"));
        m_clearButton->setText(tr("Clear &Points"));
    }
    showHand();
}
