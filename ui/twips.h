#pragma once

#include <QRect>
#include <QSize>
#include <cmath>

class QWidget;

// Window geometry is designed in twips (1/1440 inch). At 96 dpi one pixel is 15 twips;
// Qt's high-DPI scaling takes it from device-independent pixels to the screen.
namespace ui
{

inline constexpr double kTwipsPerPixel = 15.0;

inline int px(double twips)
{
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}
constexpr double twips(int pixels)
{
    return pixels * kTwipsPerPixel;
}

struct TwipsRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    QRect toPixels() const { return QRect(px(left), px(top), px(width), px(height)); }
    friend bool operator==(const TwipsRect &, const TwipsRect &) = default;
};

inline QSize pxSize(double widthTwips, double heightTwips)
{
    return QSize(px(widthTwips), px(heightTwips));
}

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
