#pragma once

#include "reading.h"

#include <QWidget>

class QPushButton;
class QTextEdit;

// "Chirovel - Both Hands": a person's left and right readings side by side, to read, select,
// copy, save and print. A window of its own beside the wizard window, built when first opened.
class FrmCompare : public QWidget
{
    Q_OBJECT
public:
    explicit FrmCompare(QWidget *parent = nullptr);

    // Shows the comparison of these two readings in place of what the window showed.
    void setReadings(const modChirovel::Reading &left, const modChirovel::Reading &right);
    const modChirovel::Reading &left() const { return m_left; }
    const modChirovel::Reading &right() const { return m_right; }

    // The comparison, read-only, selectable by mouse and keyboard.
    QTextEdit *txtCompare() const { return m_txtCompare; }
    QPushButton *cmdClose() const { return m_cmdClose; }

private:
    QTextEdit *m_txtCompare = nullptr;
    QPushButton *m_cmdClose = nullptr;
    modChirovel::Reading m_left;
    modChirovel::Reading m_right;
};
