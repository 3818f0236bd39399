#include "ui/optionbutton.h"

#include "ui/style.h"

#include <QStyleOptionButton>
#include <QStylePainter>
#include <cmath>
#include <limits>

namespace ui
{

QRect OptionButton::captionRect() const
{
    QStyleOptionButton opt;
    initStyleOption(&opt);
    QRect r = style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, this);
    r.setTop(0);
    r.setBottom(height() - 1);
    return r;
}

int OptionButton::captionHeight() const
{
    // Laid out from the top, so that the height is not rounded out at both ends.
    QRect caption = captionRect();
    caption.setHeight(std::numeric_limits<int>::max() / 4);
    const int flags = (kCaptionFlags & ~Qt::AlignVCenter) | Qt::AlignTop;
    // Centred: letters that rise above the first line need as much room below the last.
    const int above = int(std::ceil(inkAboveLine(text(), font())));
    return fontMetrics().boundingRect(caption, flags, text()).height() + 2 * above;
}

void OptionButton::paintEvent(QPaintEvent *)
{
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);

    QStyleOptionButton indicator = opt;
    indicator.rect = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &opt, this);
    indicator.rect.moveTop((height() - indicator.rect.height()) / 2);
    p.drawPrimitive(QStyle::PE_IndicatorRadioButton, indicator);

    const QRect caption = captionRect();
    p.drawItemText(caption, kCaptionFlags, opt.palette, isEnabled(), text(), QPalette::WindowText);

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = p.boundingRect(caption, kCaptionFlags, text()).adjusted(-1, 0, 1, 0) & rect();
        p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

bool OptionButton::hitButton(const QPoint &pos) const
{
    return rect().contains(pos);
}

} // namespace ui
