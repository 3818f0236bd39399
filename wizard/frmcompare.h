#pragma once

#include "reading/reading.h"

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
    void setReadings(const reading::Reading &left, const reading::Reading &right);
    // The comparison's context menu, made when asked for: Copy, Select All, then "&Save
    // Comparison As…" and "&Print Comparison…".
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
    reading::Reading m_left;
    reading::Reading m_right;
};
