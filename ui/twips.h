#pragma once

#include "ui/twipsrect.h"

class QWidget;

// Placing widgets at twips positions.
namespace ui
{

// Places a widget at a twips rectangle relative to its parent.
void setGeometryTwips(QWidget *w, const TwipsRect &r);

// The widget moves to the nearest pixel (a centred window may sit at 2152.5 twips).
void setLeftTwips(QWidget *w, double left);
void setTopTwips(QWidget *w, double top);

// Size of the widget in twips (its design size while it has not been resized), and its outer
// width (frame included) for top-level windows.
double widthTwips(const QWidget *w);
double outerWidthTwips(const QWidget *w);

} // namespace ui
