#pragma once

#include "reading/palmpoints.h"

#include <QGraphicsView>
#include <array>
#include <optional>

class QAction;
class QGraphicsItem;

// The photo of a palm with its marked points, zoomed and moved by wheel, keys, drag and pinch.
// A click places the point asked for, as does Enter at the cross moved by the arrow keys; a
// placed point is dragged to move it. The view only reports what the user did: the panel
// decides what changes. Zoom in and out, one photo pixel to one screen pixel, and the whole photo
// are actions with their keys, on the view's context menu.
class PalmView : public QGraphicsView
{
    Q_OBJECT
public:
    explicit PalmView(QWidget *parent = nullptr);

    void setPhoto(const QImage &photo);
    const QImage &photo() const;
    void setPoints(const reading::PalmPoints &points);
    // The point a click or Enter places; none once every point is placed.
    void setAsked(std::optional<reading::PalmPoint> point);

    // Shows the part of the photo a page asks about, as large as it fits.
    void showPart(const reading::PartShown &part);
    // The whole photo, upright as it is.
    void showWhole();
    double zoom() const;
    // Where the keyboard's cross stands, in the photo's pixels.
    QPointF cross() const;

    // "Zoom &In" (+, Ctrl++), "Zoom &Out" (−, Ctrl+−), "&Actual Size" (1), "&Fit Photo" (0,
    // Home): enabled while a photo shows. They act while the view has the keyboard.
    QAction *zoomInAction() const { return m_zoomIn; }
    QAction *zoomOutAction() const { return m_zoomOut; }
    QAction *actualSizeAction() const { return m_actualSize; }
    QAction *fitAction() const { return m_fit; }

public slots:
    void zoomIn();
    void zoomOut();
    // One photo pixel on one screen pixel, as image viewers have it.
    void showActualSize();

signals:
    void placeRequested(reading::PalmPoint point, QPointF where);
    void moveRequested(reading::PalmPoint point, QPointF from, QPointF to);

protected:
    void changeEvent(QEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void createActions();
    void retranslate();
    bool photoless() const;
    void zoomBy(double factor);
    void moveCross(QPointF byViewPixels);
    void updateCross();
    std::optional<reading::PalmPoint> markerAt(QPoint viewPos) const;

    QAction *m_zoomIn = nullptr;
    QAction *m_zoomOut = nullptr;
    QAction *m_actualSize = nullptr;
    QAction *m_fit = nullptr;
    QGraphicsItem *m_photo = nullptr;
    std::array<QGraphicsItem *, reading::kPalmPointCount> m_markers{};
    QGraphicsItem *m_cross = nullptr;
    QPointF m_crossAt;
    reading::PalmPoints m_points;
    std::optional<reading::PalmPoint> m_asked;
    bool m_whole = true; // follow the viewport's size until the user zooms or a region shows

    // One press of the mouse: on a marker it drags it, elsewhere it is a click or a pan. Our
    // own rather than Qt's movable items and drag modes, which cannot tell a click that places a
    // point from a drag that pans (tst_palmpanel dragUndoAndClear, pointsByMouse...).
    enum class Press { None, Click, Pan, Drag };
    Press m_press = Press::None;
    QPoint m_pressAt;
    QPoint m_lastAt;
    std::optional<reading::PalmPoint> m_dragged;
    QPointF m_dragFrom;
};
