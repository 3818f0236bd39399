#include "wizard/palmpanel.h"

#include "content/identity.h"
#include "reading/palmphoto.h"
#include "services/desktop.h"
#include "session/session.h"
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

namespace
{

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

PalmPanel::PalmPanel(QWidget *parent) : PalmPanel(new session::Session, parent)
{
    m_session->setParent(this);
}

PalmPanel::PalmPanel(session::Session *session, QWidget *parent)
    : QDockWidget(parent), m_session(session)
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
    // Named by what they undo and redo: "Undo Place point 3 (Tip of the ring finger)".
    m_undoAction = m_session->undoGroup()->createUndoAction(this, tr("&Undo"));
    m_undoAction->setObjectName(QStringLiteral("mnuPalmUndo"));
    m_undoAction->setShortcuts(QKeySequence::Undo);
    m_redoAction = m_session->undoGroup()->createRedoAction(this, tr("&Redo"));
    m_redoAction->setObjectName(QStringLiteral("mnuPalmRedo"));
    m_redoAction->setShortcuts(QKeySequence::Redo);
    // Their keys work wherever the panel is, as on the File menu.
    addActions({m_undoAction, m_redoAction});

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
    connect(m_session, &session::Session::photoChanged, this, &PalmPanel::photoChanged);
    connect(m_session, &session::Session::handChanged, this, [this] {
        showHand();
        showPage();
    });
    connect(m_session, &session::Session::currentPageChanged, this, &PalmPanel::showPage);
    showHand();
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
    // Its context menu: Undo and Redo, then the view's own zoom.
    auto *separator = new QAction(m_view);
    separator->setSeparator(true);
    m_view->insertActions(m_view->actions().value(0), {m_undoAction, m_redoAction, separator});
    auto *guide = new QHBoxLayout;
    m_sketch = new HandSketch(photoPage);
    auto *side = new QVBoxLayout;
    m_prompt = new QLabel(photoPage);
    m_prompt->setObjectName(QStringLiteral("lblPalmPrompt"));
    m_prompt->setWordWrap(true);
    auto *buttons = new QHBoxLayout;
    m_undoButton = new QPushButton(photoPage);
    m_undoButton->setObjectName(QStringLiteral("cmdPalmUndo"));
    connect(m_undoButton, &QPushButton::clicked, m_undoAction, &QAction::trigger);
    m_undoButton->setEnabled(m_undoAction->isEnabled());
    connect(m_undoAction, &QAction::enabledChanged, m_undoButton, &QPushButton::setEnabled);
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

void PalmPanel::takeKeyboard()
{
    (m_session->hasPhoto() && m_view ? static_cast<QWidget *>(m_view) : m_openButton)
        ->setFocus(Qt::OtherFocusReason);
}

void PalmPanel::showPage()
{
    const Hand hand = m_session->hand();
    const PalmPoints points = m_session->points(hand);
    if (m_session->photo(hand).isNull() || !m_view)
        return;
    if (const auto part = reading::partShown(points, m_session->currentPage());
        part && points.complete())
        m_view->showPart(*part);
    else
        m_view->showWhole();
}

void PalmPanel::photoChanged(Hand hand, bool completed)
{
    if (hand != m_session->hand())
        return;
    if (!m_session->photo(hand).isNull())
        ensurePhotoPage();
    showHand();
    // The view stays as the user zoomed it while points are placed; once all are, it turns to
    // the part the page asks about.
    if (completed)
        showPage();
}

void PalmPanel::showHand()
{
    const Hand hand = m_session->hand();
    const QImage image = m_session->photo(hand);
    const PalmPoints points = m_session->points(hand);
    const int page = image.isNull() ? 0 : 1;
    const bool changed = m_stack->currentIndex() != page;
    m_stack->setCurrentIndex(page);
    if (changed)
        emit photoShownChanged(page == 1);
    if (!m_view)
        return;
    // Each hand's own photo, even where both are the same size.
    if (m_view->photo().cacheKey() != image.cacheKey())
        m_view->setPhoto(image);
    m_view->setPoints(points);
    const auto asked = points.nextMissing();
    m_view->setAsked(asked);
    static_cast<HandSketch *>(m_sketch)->showPoints(points, asked, hand == Hand::Left);
    m_clearButton->setEnabled(!points.isEmpty());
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

    QStringList measured = reading::measuredLines(points);
    // Points no hand has: say which looks wrong, above the numbers it gives.
    if (const auto wrong = reading::implausiblePoint(points))
        measured.prepend(reading::implausibleText(*wrong));
    m_measured->setText(measured.join(u'\n'));
    m_measured->setVisible(!measured.isEmpty());
}

void PalmPanel::placePoint(PalmPoint point, QPointF where)
{
    m_session->placePoint(point, where);
}

void PalmPanel::movePoint(PalmPoint point, QPointF, QPointF to)
{
    m_session->movePoint(point, to);
}

void PalmPanel::clearPoints()
{
    m_session->clearPoints();
}

void PalmPanel::setPhoto(const QImage &image)
{
    m_session->openPhoto(image);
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
