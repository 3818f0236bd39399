#include "hand.h"

#include <QTransform>
#include <QtMath>

namespace drawing
{

QPointF Finger::along(double t) const
{
    const double a = qDegreesToRadians(angle);
    return base + QPointF(std::sin(a), -std::cos(a)) * (length * t);
}

QLineF Finger::crease(double t) const
{
    const double a = qDegreesToRadians(angle);
    const QPointF across(std::cos(a), std::sin(a));
    // The finger narrows towards the tip; a crease spans most of its width there.
    const double half = width * (0.5 - (1 - taper) * 0.5 * t) * 0.62;
    const QPointF c = along(t);
    return QLineF(c - across * half, c + across * half);
}

QPainterPath Finger::shape() const
{
    const double tip = width * taper;
    const double r = tip / 2;
    // The root reaches into the palm so that the union with it leaves no seam.
    const double root = width * 0.7;
    QPainterPath p;
    p.moveTo(-width / 2, root);
    p.cubicTo(-width / 2, -length * 0.4, -tip / 2, -length * 0.7, -tip / 2, -length + r);
    p.arcTo(QRectF(-r, -length, 2 * r, 2 * r), 180, -180);
    p.cubicTo(tip / 2, -length * 0.7, width / 2, -length * 0.4, width / 2, root);
    p.closeSubpath();
    return QTransform().translate(base.x(), base.y()).rotate(angle).map(p);
}

QPointF Hand::at(double fx, double fy) const
{
    return QPointF(palm.left() + fx * palm.width(), palm.top() + fy * palm.height());
}

QPainterPath Hand::palmShape() const
{
    QPainterPath p;
    p.moveTo(at(0.03, 0.08));
    p.cubicTo(at(0.30, -0.04), at(0.70, -0.06), at(0.955, -0.01));
    // The thumb side, down past where the thumb leaves the palm.
    p.cubicTo(at(0.99, 0.15), at(1.00, 0.40), at(1.00, 0.56));
    // The ball of the thumb, round to the wrist.
    p.cubicTo(at(1.04, 0.78), at(0.96, 0.98), at(0.80, 1.00));
    p.cubicTo(at(0.60, 1.03), at(0.38, 1.03), at(0.20, 1.00));
    // The outer edge, swelling over the Mount of Luna.
    p.cubicTo(at(0.04, 0.97), at(-0.05, 0.75), at(-0.03, 0.50));
    p.cubicTo(at(-0.02, 0.30), at(0.00, 0.18), at(0.03, 0.10));
    p.closeSubpath();
    return p;
}

QPainterPath Hand::thumbShape() const
{
    const double a = qDegreesToRadians(thumb.angle);
    const QPointF d(std::sin(a), -std::cos(a)); // towards the tip
    const QPointF n(std::cos(a), std::sin(a));  // across, to the outer edge
    const double r = thumb.width * thumb.taper / 2;
    const double reach = thumb.length - r;
    const QPointF tip = thumb.base + d * reach;
    // The web between thumb and index finger, on the palm's edge a little above the root.
    const QPointF web(at(0.99, 0).x(), thumb.base.y() - 0.84 * thumb.width);
    const QPointF heel = at(1.005, 0.748); // where the outer edge meets the ball of the thumb

    QPainterPath p(web);
    p.cubicTo(web + d * (reach * 0.35), tip - n * r - d * (reach * 0.3), tip - n * r);
    p.arcTo(QRectF(tip.x() - r, tip.y() - r, 2 * r, 2 * r),
            qRadiansToDegrees(std::atan2(n.y(), -n.x())), -180);
    p.cubicTo(tip + n * r - d * (reach * 0.45), at(1.02, 0.65), heel);
    p.lineTo(at(0.75, 0.70));
    p.closeSubpath();
    return p;
}

QPainterPath Hand::outline() const
{
    QPainterPath hand = palmShape();
    for (const Finger &f : fingers)
        hand = hand.united(f.shape());
    hand = hand.united(thumbShape());
    return hand.simplified();
}

QPainterPath Hand::creases() const
{
    QPainterPath p;
    for (const Finger &f : fingers) {
        for (double t : {0.36, 0.66}) {
            const QLineF l = f.crease(t);
            p.moveTo(l.p1());
            p.lineTo(l.p2());
        }
    }
    const QLineF l = thumb.crease(0.62);
    p.moveTo(l.p1());
    p.lineTo(l.p2());
    return p;
}

Hand makeHand(HandKind kind)
{
    struct Proportions {
        double palmWidth, palmHeight;
        std::array<double, 4> length; // little, ring, middle, index, as fractions of the palm
        double fingerWidth;           // scales the finger widths
        double thumbLength;
    };
    Proportions p{540, 620, {0.50, 0.66, 0.72, 0.63}, 1.0, 0.56};
    if (kind == HandKind::Square)
        p = {600, 600, {0.42, 0.54, 0.60, 0.53}, 1.05, 0.50};
    else if (kind == HandKind::Oblong)
        p = {450, 700, {0.50, 0.66, 0.73, 0.63}, 0.95, 0.62};

    Hand h;
    h.palm = QRectF(170, 520, p.palmWidth, p.palmHeight);
    const double w = p.palmWidth;
    const double unit = p.palmHeight; // finger lengths follow the palm's length
    const std::array<double, 4> x{0.125, 0.36, 0.602, 0.842};
    const std::array<double, 4> y{0.07, 0.0, -0.02, 0.005};
    const std::array<double, 4> width{0.20, 0.232, 0.242, 0.228};
    const std::array<double, 4> angle{-9, -3, 0, 4};
    for (size_t i = 0; i < 4; ++i) {
        Finger &f = h.fingers[i];
        f.base = h.at(x[i], y[i]);
        f.angle = angle[i];
        f.length = p.length[i] * unit;
        f.width = width[i] * w * p.fingerWidth;
    }
    // A thumb broad at its root, so that it grows out of the ball of the thumb.
    h.thumb.base = h.at(0.97, 0.52);
    h.thumb.angle = 44;
    h.thumb.length = p.thumbLength * w * 1.1;
    h.thumb.width = 0.30 * w * p.fingerWidth;
    h.thumb.taper = 0.66;
    return h;
}

PalmLines palmLines(const Hand &h)
{
    PalmLines l;
    l.life.moveTo(h.at(0.985, 0.22));
    l.life.cubicTo(h.at(0.72, 0.28), h.at(0.56, 0.68), h.at(0.68, 0.98));
    l.head.moveTo(h.at(0.985, 0.22));
    l.head.cubicTo(h.at(0.75, 0.28), h.at(0.40, 0.30), h.at(0.07, 0.44));
    l.heart.moveTo(h.at(-0.005, 0.20));
    l.heart.cubicTo(h.at(0.30, 0.14), h.at(0.58, 0.18), h.at(0.72, 0.04));
    l.fate.moveTo(h.at(0.50, 0.99));
    l.fate.cubicTo(h.at(0.50, 0.70), h.at(0.57, 0.40), h.at(0.58, 0.05));
    l.sun.moveTo(h.at(0.37, 0.72));
    l.sun.cubicTo(h.at(0.36, 0.50), h.at(0.36, 0.30), h.at(0.36, 0.07));
    l.mercury.moveTo(h.at(0.22, 0.24));
    l.mercury.cubicTo(h.at(0.32, 0.45), h.at(0.48, 0.68), h.at(0.62, 0.86));
    return l;
}

Mounts mounts(const Hand &h)
{
    return {h.at(0.12, 0.33), h.at(0.885, 0.42), h.at(0.17, 0.78), h.at(0.84, 0.74)};
}

} // namespace drawing
