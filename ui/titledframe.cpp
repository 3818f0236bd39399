#include "ui/titledframe.h"

#include <QStyleOptionGroupBox>
#include <QStylePainter>

namespace ui
{

TitledFrame::TitledFrame(const QString &title, const QFont &titleFont, const QColor &titleColour,
                         QWidget *parent)
    : QGroupBox(title, parent), m_titleFont(titleFont), m_titleColour(titleColour)
{
}

void TitledFrame::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    // The style places the title and the border by these metrics and draws the title with
    // the painter's font and the option's text colour. A frame without a title keeps the
    // widget's own metrics, so the title font is not loaded for the frames that never use it.
    if (!option.text.isEmpty()) {
        option.fontMetrics = QFontMetrics(m_titleFont, this);
        option.textColor = m_titleColour;
        option.palette.setColor(QPalette::WindowText, m_titleColour);
        painter.setFont(m_titleFont);
    }
    painter.drawComplexControl(QStyle::CC_GroupBox, option);
}

} // namespace ui
