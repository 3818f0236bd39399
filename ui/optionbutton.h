#pragma once

#include <QRadioButton>

// An option button whose caption wraps inside its box, so a long caption runs over two or
// three lines instead of being cut off. The indicator and the text stand centred on the
// box's height; a click anywhere in the box selects it, like the caption of a plain one.
namespace ui
{

class OptionButton : public QRadioButton
{
    Q_OBJECT
public:
    using QRadioButton::QRadioButton;

    // The height the caption takes when wrapped inside the box as it is drawn, with room for
    // letters that rise above its lines.
    int captionHeight() const;

    // Where the caption is drawn, beside the indicator over the box's whole height, and how.
    QRect captionRect() const;
    static constexpr int kCaptionFlags =
        Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;
};

} // namespace ui
