#include "ui/twips.h"

#include <QVariant>
#include <QWidget>

namespace ui
{

namespace
{
constexpr const char *kWidthProperty = "chirovelWidthTwips";

// Keeps a twips width that its pixel does not give back exactly (a 1000-twip width sits on 67
// pixels); a whole number of pixels needs nothing kept, which spares most controls a dynamic
// property.
void remember(QWidget *w, const char *name, double value)
{
    if (twips(px(value)) != value)
        w->setProperty(name, value);
    else if (w->property(name).isValid())
        w->setProperty(name, QVariant());
}

// A kept twips value counts only while the widget still sits on the pixel it gave.
double keptOr(const QWidget *w, const char *name, int pixels)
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
    remember(w, kWidthProperty, r.width);
}

void setLeftTwips(QWidget *w, double left)
{
    w->move(px(left), w->y());
}

void setTopTwips(QWidget *w, double top)
{
    w->move(w->x(), px(top));
}

double widthTwips(const QWidget *w)
{
    return keptOr(w, kWidthProperty, w->width());
}

double outerWidthTwips(const QWidget *w)
{
    return twips(w->isWindow() ? w->frameGeometry().width() : w->width());
}

} // namespace ui
