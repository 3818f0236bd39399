#pragma once

#include "reading/reading.h"

#include <QWidget>

class QAction;
class QMenu;
class QPushButton;
class QTextEdit;

// "Chirovel - Both Hands": a person's left and right readings side by side, to read, select,
// copy, save, preview and print. A window of its own beside the wizard window, built when first
// opened.
class ComparisonWindow : public QWidget
{
    Q_OBJECT
public:
    explicit ComparisonWindow(QWidget *parent = nullptr);

    // Shows the comparison of these two readings in place of what the window showed.
    void setReadings(const reading::Reading &left, const reading::Reading &right);
    // The comparison's context menu, made when asked for: Copy, Select All, then "&Save
    // Comparison As…" and "&Print Comparison…".
    QMenu *createContextMenu(QWidget *parent);

public slots:
    void saveComparison();
    void printComparison();
    void previewComparison();

private:
    QTextEdit *m_text = nullptr;
    QPushButton *m_saveButton = nullptr;
    QPushButton *m_printButton = nullptr;
    QPushButton *m_previewButton = nullptr;
    QPushButton *m_closeButton = nullptr;
    QAction *m_saveAction = nullptr;
    QAction *m_printAction = nullptr;
    reading::Reading m_left;
    reading::Reading m_right;
};
