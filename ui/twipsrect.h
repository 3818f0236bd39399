#pragma once

#include <QRect>
#include <QSize>
#include <cmath>

// Window geometry is designed in twips (1/1440 inch). At 96 dpi one pixel is 15 twips;
// Qt's high-DPI scaling takes it from device-independent pixels to the screen. No widget here:
// the page catalogue describes its rectangles with it.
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

} // namespace ui
