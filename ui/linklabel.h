#pragma once

#include <QLabel>

namespace ui
{

// A label that acts as a link: pointing-hand cursor, clicked on a mouse release inside it
// after a press inside it. Its caption follows label rules ("&&" shows as "&").
class LinkLabel : public QLabel
{
    Q_OBJECT
public:
    explicit LinkLabel(const QString &caption, QWidget *parent = nullptr);

    void setCaption(const QString &caption);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_pressed = false;
};

} // namespace ui
