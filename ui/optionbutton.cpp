#include "ui/optionbutton.h"

#include "ui/look.h"
#include "ui/style.h"

#include <QFocusEvent>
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

OptionButton::OptionButton(const QString &text, QWidget *parent) : QRadioButton(text, parent)
{
    pressAtOnce(this);
}

OptionButton *OptionButton::selectedSibling() const
{
    if (isChecked() || !autoExclusive() || !parentWidget())
        return nullptr;
    // Options in one parent form one exclusive group.
    const auto siblings = parentWidget()->findChildren<OptionButton *>(Qt::FindDirectChildrenOnly);
    for (OptionButton *option : siblings) {
        if (option != this && option->isChecked())
            return option;
    }
    return nullptr;
}

void OptionButton::focusInEvent(QFocusEvent *event)
{
    QRadioButton::focusInEvent(event);
    OptionButton *selected = selectedSibling();
    if (!selected)
        return;
    switch (event->reason()) {
    case Qt::MouseFocusReason:    // the click selects it
    case Qt::ShortcutFocusReason: // so does its access key
    case Qt::PopupFocusReason:
        return;
    default:
        // Tab into the group, a page brought forward, the window activated: the focus goes to
        // the selection. Qt then keeps the group's one tab stop on it.
        selected->setFocus(event->reason());
        return;
    }
}

} // namespace ui
