// Not the style's border, which shades the page's blue: tst_wizardwindow pageGroundIsThePageColour
#include "ui/titledframe.h"

#include "services/desktop.h"

#include <QPainter>
#include <QStyleOptionGroupBox>
#include <QStylePainter>

namespace ui
{

namespace
{
// The border's line and the faint shadow inside it, both see-through over the frame's ground.
constexpr QColor kBorderLine(117, 117, 117, 50);
constexpr QColor kBorderShadow(0, 0, 0, 7);

// `top` laid over `ground`, as one opaque colour. Qt blends a see-through fill of a hundred
// rows or more on helper threads; an opaque one it fills on this one.
QColor over(const QColor &top, const QColor &ground)
{
    const int a = top.alpha();
    const auto mix = [a](int t, int g) { return (t * a + g * (255 - a) + 127) / 255; };
    return QColor(mix(top.red(), ground.red()), mix(top.green(), ground.green()),
                  mix(top.blue(), ground.blue()));
}
// Between the frame's top edge and its border when it has no title.
constexpr int kTopGap = 3;
} // namespace

TitledFrame::TitledFrame(const QString &title, const QFont &titleFont, const QColor &titleColour,
                         QWidget *parent)
    : QGroupBox(title, parent), m_titleFont(titleFont), m_titleColour(titleColour)
{
}

QColor TitledFrame::titleColour() const
{
    return services::desktop().highContrast() ? palette().color(QPalette::WindowText)
                                              : m_titleColour;
}

void drawFrameBorder(QPainter &painter, const QRect &r, const QColor &ground)
{
    // A line just inside the left and top edges and on the right and bottom ones, its corners
    // left open so they look rounded, and a faint shadow just inside it. The ground within
    // stays the frame's own colour.
    const int left = r.left() + 1, top = r.top() + 1, right = r.right(), bottom = r.bottom();
    if (right - left < 4 || bottom - top < 4)
        return;
    const QColor border = over(kBorderLine, ground);
    const QColor shadow = over(kBorderShadow, ground);
    const auto line = [&painter](int x1, int y1, int x2, int y2, const QColor &c) {
        painter.fillRect(QRect(QPoint(x1, y1), QPoint(x2, y2)), c);
    };
    line(left + 1, top, right - 1, top, border);
    line(left + 1, bottom, right - 1, bottom, border);
    line(left, top + 1, left, bottom - 1, border);
    line(right, top + 1, right, bottom - 1, border);
    line(left + 1, top + 1, right - 1, top + 1, shadow);
    line(left + 1, bottom - 1, right - 1, bottom - 1, shadow);
    line(left + 1, top + 2, left + 1, bottom - 2, shadow);
    line(right - 1, top + 2, right - 1, bottom - 2, shadow);
}

QStyleOptionGroupBox TitledFrame::titleOption() const
{
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    // The style places the title by these metrics and draws it with the painter's font and
    // the option's text colour. A frame without a title keeps the widget's own metrics, so
    // the title font is not loaded for the frames that never use it.
    if (!option.text.isEmpty()) {
        option.fontMetrics = QFontMetrics(m_titleFont, this);
        option.textColor = titleColour();
        option.palette.setColor(QPalette::WindowText, option.textColor);
    }
    return option;
}

void TitledFrame::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionGroupBox option = titleOption();
    int top = kTopGap;
    if (!option.text.isEmpty()) {
        painter.setFont(m_titleFont);
        // The border runs below the title, clear of it.
        top += std::max(style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, &option, this),
                        option.fontMetrics.height());
    }
    drawFrameBorder(painter, rect().adjusted(0, top, 0, 0), palette().color(backgroundRole()));
    // The style draws only the title: its border is a picture scaled over the whole frame,
    // which shades the ground and is drawn by helper threads.
    option.subControls &= ~QStyle::SC_GroupBoxFrame;
    painter.drawComplexControl(QStyle::CC_GroupBox, option);
}

} // namespace ui
