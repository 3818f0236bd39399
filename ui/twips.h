#pragma once

#include "ui/twipsrect.h"

class QWidget;

// Placing widgets at twips positions.
namespace ui
{

// Places a widget at a twips rectangle relative to its parent.
void setGeometryTwips(QWidget *w, const TwipsRect &r);

// Left is kept in twips with its fractions (a centred window may sit at 2152.5 twips); the
// widget itself moves to the nearest pixel, as it does for Top.
void setLeftTwips(QWidget *w, double left);
double leftTwips(const QWidget *w);
void setTopTwips(QWidget *w, double top);

// Size of the widget in twips (its design size while it has not been resized), and its outer
// width (frame included) for top-level windows.
double widthTwips(const QWidget *w);
double outerWidthTwips(const QWidget *w);

} // namespace ui
