#pragma once

#include "wizard/reading.h"

#include <QWidget>

class QAction;
class QMenu;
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
    QPushButton *cmdSave() const { return m_cmdSave; }
    QPushButton *cmdPrint() const { return m_cmdPrint; }
    QPushButton *cmdClose() const { return m_cmdClose; }
    // "&Save Comparison As…" (Ctrl+S) and "&Print Comparison…" (Ctrl+P), as the buttons and the
    // comparison's context menu offer them.
    QAction *mnuSave() const { return m_mnuSave; }
    QAction *mnuPrint() const { return m_mnuPrint; }
    // The comparison's context menu, made when asked for: Copy, Select All, then the two above.
    QMenu *createContextMenu(QWidget *parent);

public slots:
    void cmdSave_Click();
    void cmdPrint_Click();

private:
    QTextEdit *m_txtCompare = nullptr;
    QPushButton *m_cmdSave = nullptr;
    QPushButton *m_cmdPrint = nullptr;
    QPushButton *m_cmdClose = nullptr;
    QAction *m_mnuSave = nullptr;
    QAction *m_mnuPrint = nullptr;
    modChirovel::Reading m_left;
    modChirovel::Reading m_right;
};
