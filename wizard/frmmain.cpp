#include "frmmain.h"

#include "style.h"
#include "twips.h"

FrmMain::FrmMain(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Chirovel v1.15"));
    setFixedSize(ui::pxSize(kWidthTwips, kHeightTwips));
    ui::setBackground(this, ui::rgb(22, 132, 209));
    setFont(ui::verdana());
}
