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
    explicit OptionButton(const QString &text, QWidget *parent = nullptr);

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
    // The keyboard reaches a group at its selected option, as on Windows: Space then keeps the
    // answer instead of changing it.
    void focusInEvent(QFocusEvent *event) override;

private:
    // The selected option of this one's group, when it is another one.
    OptionButton *selectedSibling() const;
};

} // namespace ui
