#pragma once

#include <QProxyStyle>

class QAbstractScrollArea;

namespace ui
{

// The program's style, drawing tall scroll bars a band at a time. Qt draws a shaded or
// see-through fill of about a hundred pixel rows or more on helper threads; drawn a band at a
// time into a picture of its own, a scroll bar comes out the same on the program's one thread.
class BandedStyle : public QProxyStyle
{
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget = nullptr) const override;
};

// The scroll bars of `area` drawn by one BandedStyle that the whole program shares.
void drawScrollBarsInBands(QAbstractScrollArea *area);

} // namespace ui
