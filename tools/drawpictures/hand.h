#pragma once

#include <QLineF>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <array>

// A right hand seen from the palm side, as the reader sees his or her own: the thumb is on the
// right, the little finger on the left. Model units, y grows downwards.
namespace drawing
{

struct Finger {
    QPointF base;        // middle of the finger's root, on the palm's upper edge
    double angle = 0;    // degrees, clockwise from straight up
    double length = 0;   // from the root to the tip
    double width = 0;    // at the root
    double taper = 0.86; // the tip's width as a fraction of the root's

    // The point at `t` of the way from the root (0) to the tip (1), on the finger's middle.
    QPointF along(double t) const;
    // A short line across the finger at `t`, for the joint creases.
    QLineF crease(double t) const;
    QPainterPath shape() const;
};

enum class HandKind { Standard, Square, Oblong };

struct Hand {
    QRectF palm;                   // the palm's box: lines and mounts are placed in it
    std::array<Finger, 4> fingers; // little, ring, middle, index
    Finger thumb;                  // its root, angle and length; its shape is its own

    // A point of the palm given as fractions of its box.
    QPointF at(double fx, double fy) const;
    QPainterPath palmShape() const;
    // The thumb grows out of the ball of the thumb, so its outer edge runs on into the palm's.
    QPainterPath thumbShape() const;
    // The whole hand as one closed shape.
    QPainterPath outline() const;
    // The joint creases of the fingers and the thumb.
    QPainterPath creases() const;
};

Hand makeHand(HandKind kind);

// The main lines of the palm, each drawn from its start to its end.
struct PalmLines {
    QPainterPath life;    // from the edge above the thumb, round the ball of the thumb
    QPainterPath head;    // from the start of the life line across the palm
    QPainterPath heart;   // from below the little finger to between middle and index finger
    QPainterPath fate;    // from the wrist up to the middle finger (Saturn)
    QPainterPath sun;     // parallel to it, up to the ring finger (Apollo)
    QPainterPath mercury; // from below the ring finger down towards the life line
};
PalmLines palmLines(const Hand &hand);

// Where the mounts lie that the pictures mark.
struct Mounts {
    QPointF upperMars; // below the Mount of Mercury, on the outer edge
    QPointF lowerMars; // above the Mount of Venus, inside the start of the life line
    QPointF luna;      // the lower outer side of the hand
    QPointF venus;     // the ball of the thumb
};
Mounts mounts(const Hand &hand);

} // namespace drawing
