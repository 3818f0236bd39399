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

struct Shape {
    double palmWidth = 0.83; // the palm's length over this: 1.2, an average adult's
    double index = 0.68;     // finger lengths, base crease to tip
    double middle = 0.78;
    double ring = 0.72;
    double little = 0.56;
    double indexRaise = 0.0;  // the index finger's base above the ring finger's
    double littleDrop = 0.10; // the little finger's base below the ring finger's
    double ringJoint = 0.72;  // the ring finger's top joint, as a share of its length
    double turn = 0;          // degrees, clockwise on the screen
    double palmPixels = 400;  // the palm's length in the photo
    QPointF wrist = {500, 900};
};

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
