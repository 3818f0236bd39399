#include "wizard/palmview.h"

#include <QAction>
#include <QApplication>
#include <QGestureEvent>
#include <QGraphicsEllipseItem>
#include <QGraphicsScene>
#include <QKeyEvent>
#include <QNativeGestureEvent>
#include <QPinchGesture>
#include <QScrollBar>
#include <QWheelEvent>
#include <cmath>

using reading::PalmPoint;

namespace
{

// The photo itself, drawn from the image the panel holds: a pixmap would be a second copy of it.
class PhotoItem : public QGraphicsItem
{
public:
    void setImage(const QImage &image)
    {
        prepareGeometryChange();
        m_image = image;
    }
    const QImage &image() const { return m_image; }
    QRectF boundingRect() const override { return QRectF(m_image.rect()); }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawImage(QPointF(0, 0), m_image);
    }

private:
    QImage m_image;
};

constexpr double kMarkerRadius = 6; // screen pixels, whatever the zoom
constexpr double kCrossStep = 3;    // screen pixels an arrow key moves the cross; Shift: × 10
constexpr double kMaxZoom = 8;      // photo pixels shown this many times larger at most

// A numbered ring that keeps its size on the screen.
QGraphicsItem *makeMarker(QGraphicsScene *scene, int number)
{
    auto *ring = new QGraphicsEllipseItem(-kMarkerRadius, -kMarkerRadius, 2 * kMarkerRadius,
                                          2 * kMarkerRadius);
    ring->setPen(QPen(Qt::black, 1.5));
    ring->setBrush(QColor(255, 220, 0, 200));
    ring->setFlag(QGraphicsItem::ItemIgnoresTransformations);
    ring->setZValue(2);
    auto *label = new QGraphicsSimpleTextItem(QString::number(number), ring);
    QFont font = label->font();
    font.setPixelSize(11);
    font.setBold(true);
    label->setFont(font);
    label->setBrush(Qt::white);
    label->setPen(QPen(Qt::black, 0.6));
    label->setPos(kMarkerRadius, -kMarkerRadius - 10);
    scene->addItem(ring);
    ring->hide();
    return ring;
}

QGraphicsItem *makeCross(QGraphicsScene *scene)
{
    auto *cross = new QGraphicsItemGroup;
    for (const QColor &colour : {QColor(Qt::black), QColor(Qt::white)}) {
        const double w = colour == Qt::black ? 3 : 1;
        const QPen pen(colour, w);
        auto *h = new QGraphicsLineItem(-14, 0, 14, 0);
        auto *v = new QGraphicsLineItem(0, -14, 0, 14);
        h->setPen(pen);
        v->setPen(pen);
        cross->addToGroup(h);
        cross->addToGroup(v);
    }
    cross->setFlag(QGraphicsItem::ItemIgnoresTransformations);
    cross->setZValue(3);
    scene->addItem(cross);
    cross->hide();
    return cross;
}

} // namespace

PalmView::PalmView(QWidget *parent) : QGraphicsView(parent)
{
    setObjectName(QStringLiteral("palmView"));
    setScene(new QGraphicsScene(this));
    setBackgroundBrush(QColor(48, 48, 48));
    setRenderHint(QPainter::SmoothPixmapTransform);
    setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    setResizeAnchor(QGraphicsView::AnchorViewCenter);
    setDragMode(QGraphicsView::NoDrag);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->grabGesture(Qt::PinchGesture);
    m_photo = new PhotoItem;
    scene()->addItem(m_photo);
    for (int i = 0; i < reading::kPalmPointCount; ++i)
        m_markers[std::size_t(i)] = makeMarker(scene(), i + 1);
    m_cross = makeCross(scene());
    createActions();
}

void PalmView::createActions()
{
    const auto make = [this](const char *name, QList<QKeySequence> keys, void (PalmView::*slot)()) {
        auto *action = new QAction(this);
        action->setObjectName(QLatin1StringView(name));
        action->setShortcuts(keys);
        // Only while the photo has the keyboard: elsewhere + and 1 are typed.
        action->setShortcutContext(Qt::WidgetShortcut);
        action->setEnabled(false);
        connect(action, &QAction::triggered, this, slot);
        addAction(action);
        return action;
    };
    m_zoomIn = make("mnuZoomIn", QKeySequence::keyBindings(QKeySequence::ZoomIn) << Qt::Key_Plus,
                    &PalmView::zoomIn);
    m_zoomOut =
        make("mnuZoomOut", QKeySequence::keyBindings(QKeySequence::ZoomOut) << Qt::Key_Minus,
             &PalmView::zoomOut);
    m_actualSize = make("mnuActualSize", {Qt::Key_1}, &PalmView::showActualSize);
    m_fit = make("mnuFitPhoto", {Qt::Key_0, Qt::Key_Home}, &PalmView::showWhole);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    retranslate();
}

void PalmView::retranslate()
{
    m_zoomIn->setText(tr("Zoom &In"));
    m_zoomOut->setText(tr("Zoom &Out"));
    m_actualSize->setText(tr("&Actual Size"));
    m_fit->setText(tr("&Fit Photo"));
}

void PalmView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QGraphicsView::changeEvent(event);
}

void PalmView::setPhoto(const QImage &photo)
{
    static_cast<PhotoItem *>(m_photo)->setImage(photo);
    scene()->setSceneRect(m_photo->boundingRect());
    m_crossAt = m_photo->boundingRect().center();
    for (QAction *action : {m_zoomIn, m_zoomOut, m_actualSize, m_fit})
        action->setEnabled(!photo.isNull());
    showWhole();
    updateCross();
}

const QImage &PalmView::photo() const
{
    return static_cast<PhotoItem *>(m_photo)->image();
}

bool PalmView::photoless() const
{
    return photo().isNull();
}

void PalmView::setPoints(const reading::PalmPoints &points)
{
    m_points = points;
    for (int i = 0; i < reading::kPalmPointCount; ++i) {
        QGraphicsItem *marker = m_markers[std::size_t(i)];
        const auto at = points.at(PalmPoint(i));
        marker->setVisible(at.has_value());
        if (at)
            marker->setPos(*at);
    }
}

void PalmView::setAsked(std::optional<PalmPoint> point)
{
    m_asked = point;
    updateCross();
}

void PalmView::showPart(const reading::PartShown &part)
{
    QTransform turn;
    turn.rotate(part.degrees);
    const QRectF turned = QPolygonF(turn.map(QPolygonF(part.points)))
                              .boundingRect()
                              .adjusted(-part.margin, -part.margin, part.margin, part.margin);
    const QSizeF room = viewport()->size();
    if (turned.isEmpty() || room.isEmpty())
        return;
    m_whole = false;
    const double scale =
        std::min({room.width() / turned.width(), room.height() / turned.height(), kMaxZoom});
    setTransform(QTransform().rotate(part.degrees).scale(scale, scale));
    // The turned box's centre, back in the photo's pixels.
    centerOn(turn.inverted().map(turned.center()));
}

void PalmView::showWhole()
{
    resetTransform();
    if (!photoless())
        fitInView(m_photo, Qt::KeepAspectRatio);
    m_whole = true;
}

double PalmView::zoom() const
{
    // The length on the screen of one photo pixel, whatever the turn.
    const QTransform t = transform();
    return std::sqrt(std::abs(t.determinant()));
}

QPointF PalmView::cross() const
{
    return m_crossAt;
}

void PalmView::zoomIn()
{
    zoomBy(1.25);
}

void PalmView::zoomOut()
{
    zoomBy(0.8);
}

void PalmView::showActualSize()
{
    m_whole = false;
    resetTransform();
    if (!photoless())
        centerOn(m_crossAt);
}

void PalmView::zoomBy(double factor)
{
    if (photoless())
        return;
    // Never smaller than the whole photo at a quarter of the view, never larger than kMaxZoom.
    const QSizeF photo = m_photo->boundingRect().size();
    const double least =
        0.25 * std::min(viewport()->width() / photo.width(), viewport()->height() / photo.height());
    const double now = zoom();
    factor = std::clamp(now * factor, std::min(least, now), std::max(kMaxZoom, now)) / now;
    m_whole = false;
    scale(factor, factor);
}

void PalmView::wheelEvent(QWheelEvent *event)
{
    // Every notch of the wheel, or its share from a touchpad, zooms by about a fifth.
    const double notches = event->angleDelta().y() / 120.0;
    if (notches != 0)
        zoomBy(std::pow(1.2, notches));
    event->accept();
}

void PalmView::moveCross(QPointF byViewPixels)
{
    // In the photo's pixels, whatever the zoom and turn, so that presses add up exactly.
    const QTransform back = transform().inverted();
    QPointF to = m_crossAt + back.map(byViewPixels) - back.map(QPointF(0, 0));
    const QRectF photo = m_photo->boundingRect();
    to.setX(std::clamp(to.x(), photo.left(), photo.right()));
    to.setY(std::clamp(to.y(), photo.top(), photo.bottom()));
    m_crossAt = to;
    updateCross();
    ensureVisible(QRectF(m_crossAt, QSizeF(1, 1)), 20, 20);
}

void PalmView::updateCross()
{
    m_cross->setPos(m_crossAt);
    m_cross->setVisible(m_asked.has_value() && hasFocus() && !photoless());
}

void PalmView::keyPressEvent(QKeyEvent *event)
{
    if (m_asked && !photoless()) {
        const double step = kCrossStep * (event->modifiers() & Qt::ShiftModifier ? 10 : 1);
        switch (event->key()) {
        case Qt::Key_Left:
            moveCross({-step, 0});
            return;
        case Qt::Key_Right:
            moveCross({step, 0});
            return;
        case Qt::Key_Up:
            moveCross({0, -step});
            return;
        case Qt::Key_Down:
            moveCross({0, step});
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            emit placeRequested(*m_asked, m_crossAt);
            return;
        default:
            break;
        }
    }
    // Without a point to place, the arrows move the photo.
    QGraphicsView::keyPressEvent(event);
}

std::optional<PalmPoint> PalmView::markerAt(QPoint viewPos) const
{
    // The nearest marker within its ring, on the screen.
    std::optional<PalmPoint> best;
    double bestDistance = kMarkerRadius + 3;
    for (int i = 0; i < reading::kPalmPointCount; ++i) {
        const auto at = m_points.at(PalmPoint(i));
        if (!at)
            continue;
        const double d = QLineF(mapFromScene(*at), viewPos).length();
        if (d <= bestDistance) {
            bestDistance = d;
            best = PalmPoint(i);
        }
    }
    return best;
}

void PalmView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || photoless()) {
        QGraphicsView::mousePressEvent(event);
        return;
    }
    m_pressAt = m_lastAt = event->position().toPoint();
    m_dragged = markerAt(m_pressAt);
    if (m_dragged) {
        m_press = Press::Drag;
        m_dragFrom = *m_points.at(*m_dragged);
    } else {
        m_press = Press::Click;
    }
    event->accept();
}

void PalmView::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    switch (m_press) {
    case Press::Drag:
        m_markers[std::size_t(*m_dragged)]->setPos(mapToScene(at));
        break;
    case Press::Click:
        if ((at - m_pressAt).manhattanLength() < QApplication::startDragDistance())
            break;
        m_press = Press::Pan;
        viewport()->setCursor(Qt::ClosedHandCursor);
        [[fallthrough]];
    case Press::Pan: {
        const QPoint by = at - m_lastAt;
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - by.x());
        verticalScrollBar()->setValue(verticalScrollBar()->value() - by.y());
        m_whole = false;
        break;
    }
    case Press::None:
        QGraphicsView::mouseMoveEvent(event);
        break;
    }
    m_lastAt = at;
}

void PalmView::mouseReleaseEvent(QMouseEvent *event)
{
    const Press press = std::exchange(m_press, Press::None);
    viewport()->unsetCursor();
    const QPointF where = mapToScene(event->position().toPoint());
    const QRectF photo = m_photo->boundingRect();
    if (press == Press::Drag) {
        const QPointF to(std::clamp(where.x(), photo.left(), photo.right()),
                         std::clamp(where.y(), photo.top(), photo.bottom()));
        if ((event->position().toPoint() - m_pressAt).manhattanLength() > 0)
            emit moveRequested(*m_dragged, m_dragFrom, to);
        else
            m_markers[std::size_t(*m_dragged)]->setPos(m_dragFrom);
        return;
    }
    if (press == Press::Click && m_asked && photo.contains(where)) {
        m_crossAt = where;
        emit placeRequested(*m_asked, where);
        return;
    }
    if (press == Press::None)
        QGraphicsView::mouseReleaseEvent(event);
}

void PalmView::focusInEvent(QFocusEvent *event)
{
    QGraphicsView::focusInEvent(event);
    updateCross();
}

void PalmView::focusOutEvent(QFocusEvent *event)
{
    QGraphicsView::focusOutEvent(event);
    updateCross();
}

bool PalmView::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::Gesture) {
        auto *gesture = static_cast<QGestureEvent *>(event);
        if (auto *pinch = static_cast<QPinchGesture *>(gesture->gesture(Qt::PinchGesture))) {
            if (pinch->changeFlags() & QPinchGesture::ScaleFactorChanged)
                zoomBy(pinch->scaleFactor());
            return true;
        }
    }
    if (event->type() == QEvent::NativeGesture) {
        auto *gesture = static_cast<QNativeGestureEvent *>(event);
        if (gesture->gestureType() == Qt::ZoomNativeGesture) {
            zoomBy(1 + gesture->value());
            return true;
        }
    }
    return QGraphicsView::viewportEvent(event);
}

void PalmView::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    if (m_whole)
        showWhole();
}
