#pragma once

#include <QPixmap>
#include <QWidget>
#include <functional>

namespace ui
{

// A flat picture box without border that shows one picture at its natural size. The picture
// is decoded the first time the box is painted (or asked for it), so pictures on pages the
// user has not reached yet cost nothing at start-up. On a high-DPI screen the picture is
// scaled smoothly rather than pixel-doubled.
class PictureBox : public QWidget
{
    Q_OBJECT
public:
    using Source = std::function<QPixmap()>;

    explicit PictureBox(Source source, QWidget *parent = nullptr);

    // The picture, decoded now if it has not been yet.
    QPixmap pixmap() const;
    bool isDecoded() const { return m_decoded; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Source m_source;
    mutable QPixmap m_pixmap;
    mutable bool m_decoded = false;
};

} // namespace ui
