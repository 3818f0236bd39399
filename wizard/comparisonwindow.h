#pragma once

#include "reading/palmphoto.h"
#include "reading/reading.h"

#include <QWidget>
#include <array>
#include <functional>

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
    // The photos of both palms a save or print keeps, left hand's first, asking the user when
    // there are photos; none (empty photos) unless set.
    std::function<std::array<reading::KeptPhoto, 2>(QWidget *owner)> photosToKeep;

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
