/*
 * Sizes the label to its text's size hint once, on its first show, and leaves any later size to
 * its owner.
 */
#include "ui/autosizelabel.h"

namespace ui
{

void AutoSizeLabel::showEvent(QShowEvent *event)
{
    if (!m_fitted) {
        m_fitted = true;
        resize(sizeHint());
    }
    QLabel::showEvent(event);
}

} // namespace ui
