#pragma once

#include "reading/palmpoints.h"
#include "reading/reading.h"

#include <QDockWidget>
#include <QImage>

class PalmView;
class QAction;
class QLabel;
class QMimeData;
class QPushButton;
class QStackedWidget;
namespace session
{
class Session;
}

// The photo of the user's own palm beside the wizard: opened, dropped or pasted for the hand
// being read, its points marked in the order a short guide asks for them, and what they
// measure. The photos, points and their undo history are the session's: the panel shows the
// hand being read and turns to the part the wizard's page asks about. Nothing of them is written
// anywhere unless the user keeps a reading with them.
class PalmPanel : public QDockWidget
{
    Q_OBJECT
public:
    // A panel of its own session.
    explicit PalmPanel(QWidget *parent = nullptr);
    explicit PalmPanel(session::Session *session, QWidget *parent = nullptr);
    ~PalmPanel() override;
    session::Session *session() const { return m_session; }

    // "Open Palm Photo…" (Ctrl+O) and "Paste Palm Photo" (Ctrl+V), for the File menu.
    QAction *openAction() const { return m_open; }
    QAction *pasteAction() const { return m_paste; }
    // "&Undo" (Ctrl+Z) and "&Redo" (Ctrl+Shift+Z or Ctrl+Y) of the hand being read, each
    // followed by the step it undoes or redoes, enabled when there is one: for the File menu.
    QAction *undoAction() const { return m_undoAction; }
    QAction *redoAction() const { return m_redoAction; }

    // Gives the keyboard to the photo, or to the button that opens one.
    void takeKeyboard();

    // Opens the photo at `path` for the hand being read; tells the user and keeps the photo
    // shown before when it cannot be read.
    bool openFile(const QString &path);
    // A dropped or pasted image file or image; false, and nothing said, when it holds neither.
    static bool holdsPhoto(const QMimeData *data);
    bool take(const QMimeData *data);

signals:
    // The user closed the panel.
    void closedByUser();
    // The panel came to show a photo, or the invitation to open one.
    void photoShownChanged(bool shown);

public slots:
    void openPhoto();
    void pastePhoto();
    void clearPoints();

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void setPhoto(const QImage &image);
    void photoChanged(reading::Hand hand, bool completed);
    void placePoint(reading::PalmPoint point, QPointF where);
    void movePoint(reading::PalmPoint point, QPointF from, QPointF to);
    // The photo and points of the hand being read, and the part the page in front asks about.
    void showHand();
    void showPage();
    void ensurePhotoPage();
    void retranslate();
    void refuse(const QString &why);

    session::Session *m_session;
    QString m_folder; // where the last photo came from, for this run only

    QAction *m_open = nullptr;
    QAction *m_paste = nullptr;
    QAction *m_undoAction = nullptr;
    QAction *m_redoAction = nullptr;
    QStackedWidget *m_stack = nullptr;
    QLabel *m_invite = nullptr;
    QPushButton *m_openButton = nullptr;
    PalmView *m_view = nullptr;
    QWidget *m_sketch = nullptr;
    QLabel *m_prompt = nullptr;
    QLabel *m_measured = nullptr;
    QPushButton *m_undoButton = nullptr;
    QPushButton *m_clearButton = nullptr;
};
