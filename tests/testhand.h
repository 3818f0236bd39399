#pragma once

#include "reading/palmpoints.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

// A hand of known proportions, for tests: its twelve points, and a photo of it drawn with
// QPainter. Lengths are in palm lengths; the hand stands upright (fingers up) before `turn`.
namespace testhand
{

// Its defaults are the published adults' means, men's and women's halfway (docs/palm-photo.md).
struct Shape {
    double palmWidth = 1 / 1.318; // across the knuckles: the palm 1.318 times as long
    double index = 0.633;         // finger lengths, base crease to tip
    double middle = 0.71;
    double ring = 0.657;
    double little = 0.53;
    double indexRaise = 0.0;      // the index finger's base above the ring finger's
    double littleDrop = 0.13;     // the little finger's base below the ring finger's
    double ringJoint = 2.0 / 3.0; // the ring finger's top joint, as a share of its length
    double turn = 0;              // degrees, clockwise on the screen
    double palmPixels = 400;      // the palm's length in the photo
    QPointF wrist = {500, 900};
};

// A hand every adult could have whose photo decides most pages, well clear of every band:
// an oblong palm (1.45), short fingers (middle 0.62 of the palm), a large index finger (1.045 ×
// the ring finger) and a low set little finger. Page 4 cannot decide: the ring finger is
// 0.957 × the index finger, inside the band of equal length.
inline Shape decidedHand()
{
    Shape s;
    s.palmWidth = 1 / 1.45;
    s.middle = 0.62;
    s.ring = 0.575;
    s.index = 0.575 * 1.045;
    s.littleDrop = 0.22;
    s.little = 0.5;
    return s;
}

// Where each point of `shape` lies in the photo.
inline reading::PalmPoints points(const Shape &s)
{
    using reading::PalmPoint;
    const double w = s.palmWidth;
    // Upright, in palm lengths: x to the thumb's side is left, y grows downward as on screen.
    auto base = [&](double x, double up) { return QPointF(x, -1.0 - up); };
    const QPointF idxBase = base(-0.36 * w, s.indexRaise);
    const QPointF midBase = base(-0.12 * w, 0);
    const QPointF ringBase = base(0.12 * w, 0);
    const QPointF litBase = base(0.36 * w, -s.littleDrop);
    QTransform t;
    t.translate(s.wrist.x(), s.wrist.y());
    t.rotate(s.turn);
    t.scale(s.palmPixels, s.palmPixels);
    // The hand's axis runs from the wrist to the middle finger's base: put the wrist under it.
    t.translate(-midBase.x(), 0);
    reading::PalmPoints p;
    auto put = [&](PalmPoint point, QPointF at) { p.set(point, t.map(at)); };
    put(PalmPoint::IndexBase, idxBase);
    put(PalmPoint::MiddleBase, midBase);
    put(PalmPoint::RingBase, ringBase);
    put(PalmPoint::LittleBase, litBase);
    put(PalmPoint::IndexTip, idxBase - QPointF(0, s.index));
    put(PalmPoint::MiddleTip, midBase - QPointF(0, s.middle));
    put(PalmPoint::RingTip, ringBase - QPointF(0, s.ring));
    put(PalmPoint::LittleTip, litBase - QPointF(0, s.little));
    put(PalmPoint::RingTopJoint, ringBase - QPointF(0, s.ring * s.ringJoint));
    put(PalmPoint::Wrist, QPointF(midBase.x(), 0));
    put(PalmPoint::PalmSideIndex, QPointF(-0.5 * w, -0.92));
    put(PalmPoint::PalmSideLittle, QPointF(0.5 * w, -0.92));
    return p;
}

// A photo of a hand with these points: skin on a dark ground, a finger for each tip and base,
// `palmPixels` the palm's length.
inline QImage photo(const reading::PalmPoints &p, double palmPixels, QSize size = {1000, 1000})
{
    using reading::PalmPoint;
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(40, 40, 60));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor skin(225, 180, 150);
    painter.setPen(QPen(skin.darker(130), 2));
    painter.setBrush(skin);
    QPolygonF palm;
    palm << *p.at(PalmPoint::PalmSideIndex) << *p.at(PalmPoint::IndexBase)
         << *p.at(PalmPoint::MiddleBase) << *p.at(PalmPoint::RingBase)
         << *p.at(PalmPoint::LittleBase) << *p.at(PalmPoint::PalmSideLittle)
         << *p.at(PalmPoint::Wrist);
    painter.drawPolygon(palm);
    const double thick = 0.16 * palmPixels;
    painter.setPen(QPen(skin, thick, Qt::SolidLine, Qt::RoundCap));
    const PalmPoint fingers[4][2] = {{PalmPoint::IndexBase, PalmPoint::IndexTip},
                                     {PalmPoint::MiddleBase, PalmPoint::MiddleTip},
                                     {PalmPoint::RingBase, PalmPoint::RingTip},
                                     {PalmPoint::LittleBase, PalmPoint::LittleTip}};
    for (const auto &f : fingers)
        painter.drawLine(*p.at(f[0]), *p.at(f[1]));
    return image;
}

// A photo of the hand of `shape`.
inline QImage photo(const Shape &s, QSize size = {1000, 1000})
{
    return photo(points(s), s.palmPixels, size);
}

} // namespace testhand
