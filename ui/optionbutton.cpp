#include "ui/optionbutton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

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
    const QRect caption = captionRect();
    return fontMetrics().boundingRect(caption, kCaptionFlags, text()).height();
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
