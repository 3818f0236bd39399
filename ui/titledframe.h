#pragma once

#include <QColor>
#include <QFont>
#include <QGroupBox>
#include <QStyleOptionGroupBox>

class QPainter;

// A frame whose title in its border has a font and colour of its own. The controls inside
// keep the frame's ordinary font and colours, as they would in a plain frame.
namespace ui
{

class TitledFrame : public QGroupBox
{
    Q_OBJECT
public:
    TitledFrame(const QString &title, const QFont &titleFont, const QColor &titleColour,
                QWidget *parent = nullptr);

    QFont titleFont() const { return m_titleFont; }
    // The colour the title is drawn in: the desktop's text colour in a high-contrast look.
    QColor titleColour() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The style's description of the frame, with the title's own font and colour.
    QStyleOptionGroupBox titleOption() const;

    QFont m_titleFont;
    QColor m_titleColour;
};

// The border of a frame whose outer edges are `r`, drawn in lines on its `ground` colour.
void drawFrameBorder(QPainter &painter, const QRect &r, const QColor &ground);

} // namespace ui
