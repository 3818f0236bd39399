#pragma once

#include <QWidget>

class QAction;
class QMenu;
class QPushButton;
class QTextEdit;
namespace session
{
class Session;
}

// "Chirovel - Both Hands": a person's left and right readings side by side, to read, select,
// copy, save, preview and print. A window of its own beside the wizard window, built when first
// opened. It follows the session's latest readings, and closes when they no longer pair.
class ComparisonWindow : public QWidget
{
    Q_OBJECT
public:
    explicit ComparisonWindow(session::Session *session, QWidget *parent = nullptr);

    // The comparison's context menu, made when asked for: Copy, Select All, then "&Save
    // Comparison As…" and "&Print Comparison…".
    QMenu *createContextMenu(QWidget *parent);

public slots:
    void saveComparison();
    void printComparison();
    void previewComparison();

private:
    // Shows the session's pair of readings in place of what the window showed.
    void showReadings();
    // The photos of both palms a save or print keeps, left hand's first: when both hands have
    // one and the user wants them kept.
    struct KeptPhotos;
    KeptPhotos photosToKeep();

    session::Session *m_session;
    QTextEdit *m_text = nullptr;
    QPushButton *m_saveButton = nullptr;
    QPushButton *m_printButton = nullptr;
    QPushButton *m_previewButton = nullptr;
    QPushButton *m_closeButton = nullptr;
    QAction *m_saveAction = nullptr;
    QAction *m_printAction = nullptr;
};
