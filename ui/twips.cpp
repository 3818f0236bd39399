#include "twips.h"

#include <QVariant>
#include <QWidget>

namespace ui
{

namespace
{
constexpr const char *kLeftProperty = "chirovelLeftTwips";
constexpr const char *kTopProperty = "chirovelTopTwips";
constexpr const char *kWidthProperty = "chirovelWidthTwips";
constexpr const char *kHeightProperty = "chirovelHeightTwips";

// A stored twips value counts only while the widget still sits on the pixel it gave; the
// design value (1000 twips) survives its rounding to pixels (67 px).
double storedOr(const QWidget *w, const char *name, int pixels)
{
    const QVariant v = w->property(name);
    if (v.isValid()) {
        const double t = v.toDouble();
        if (px(t) == pixels)
            return t;
    }
    return twips(pixels);
}
} // namespace

void setGeometryTwips(QWidget *w, const TwipsRect &r)
{
    w->setGeometry(r.toPixels());
    w->setProperty(kLeftProperty, r.left);
    w->setProperty(kTopProperty, r.top);
    w->setProperty(kWidthProperty, r.width);
    w->setProperty(kHeightProperty, r.height);
}

void setLeftTwips(QWidget *w, double left)
{
    w->move(px(left), w->y());
    w->setProperty(kLeftProperty, left);
}

double leftTwips(const QWidget *w)
{
    return storedOr(w, kLeftProperty, w->x());
}

void setTopTwips(QWidget *w, double top)
{
    w->move(w->x(), px(top));
    w->setProperty(kTopProperty, top);
}

double topTwips(const QWidget *w)
{
    return storedOr(w, kTopProperty, w->y());
}

double widthTwips(const QWidget *w)
{
    return storedOr(w, kWidthProperty, w->width());
}
double heightTwips(const QWidget *w)
{
    return storedOr(w, kHeightProperty, w->height());
}

double outerWidthTwips(const QWidget *w)
{
    return twips(w->isWindow() ? w->frameGeometry().width() : w->width());
}

} // namespace ui
