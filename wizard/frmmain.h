#pragma once

#include <QWidget>

// The wizard window: the reading's pages, shown inside the frame as its document window.
class FrmMain : public QWidget
{
    Q_OBJECT
public:
    explicit FrmMain(QWidget *parent = nullptr);

    static constexpr double kWidthTwips = 11055;
    static constexpr double kHeightTwips = 8295;
};
