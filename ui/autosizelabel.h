#pragma once

#include <QLabel>

// A label whose box fits its text, from its top-left corner. The text is measured when the
// label is first shown, so labels on pages not yet seen cost no font work at start-up.
namespace ui
{

class AutoSizeLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool m_fitted = false;
};

} // namespace ui
