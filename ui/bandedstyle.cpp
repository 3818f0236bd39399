#include "ui/bandedstyle.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOption>
#include <algorithm>
#include <cmath>

namespace ui
{

namespace
{
// Qt hands a fill of 96 spans or more to its helper threads, and an outline has two or three
// spans in each pixel row.
constexpr int kRowsAtOnce = 32;
} // namespace

void BandedStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                     QPainter *painter, const QWidget *widget) const
{
    const QRect r = option->rect;
    const double ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    const int band = std::max(1, int(kRowsAtOnce / std::ceil(std::max(1.0, ratio))));
    if (control != CC_ScrollBar || r.height() <= band || r.width() <= 0) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // The style sets clips of its own, so each band is drawn whole into a picture as high as
    // the band, then laid over the ground as the style would have drawn it there.
    for (int top = r.top(); top <= r.bottom(); top += band) {
        const int rows = std::min(band, r.bottom() + 1 - top);
        QImage part(QSize(r.width(), rows) * ratio, QImage::Format_ARGB32_Premultiplied);
        part.setDevicePixelRatio(ratio);
        part.fill(Qt::transparent);
        QPainter onPart(&part);
        onPart.translate(-r.left(), -top);
        QProxyStyle::drawComplexControl(control, option, &onPart, widget);
        onPart.end();
        painter->drawImage(QPoint(r.left(), top), part);
    }
}

void drawScrollBarsInBands(QAbstractScrollArea *area)
{
    static QPointer<BandedStyle> shared;
    if (!shared) {
        // A style of the program's own kind, which the proxy owns.
        shared = new BandedStyle(QStyleFactory::create(QApplication::style()->name()));
        shared->setParent(qApp);
    }
    area->verticalScrollBar()->setStyle(shared);
}

} // namespace ui
