#pragma once

#include "reading/palmmeasure.h"
#include "reading/palmpoints.h"
#include "reading/reading.h"

#include <QDockWidget>
#include <QImage>
#include <QList>
#include <map>

class PalmView;
class QAction;
class QLabel;
class QMimeData;
class QPushButton;
class QStackedWidget;
class QUndoGroup;
class QUndoStack;

// The photo of the user's own palm beside the wizard: opened, dropped or pasted for the hand
// being read, its points marked in the order a short guide asks for them, and the answers they
// propose. Each hand keeps its photo and points while the program runs; nothing of them is
// written anywhere unless the user keeps a reading with them.
class PalmPanel : public QDockWidget
{
    Q_OBJECT
public:
    explicit PalmPanel(QWidget *parent = nullptr);
    ~PalmPanel() override;

    // "Open Palm Photo…" (Ctrl+O) and "Paste Palm Photo" (Ctrl+V), for the File menu.
    QAction *openAction() const { return m_open; }
    QAction *pasteAction() const { return m_paste; }

    // The hand being read: its photo and points show.
    void setHand(reading::Hand hand);
    reading::Hand hand() const { return m_hand; }
    // The wizard's page in front: the photo turns to the part it asks about.
    void showPage(int page);

    // Gives the keyboard to the photo, or to the button that opens one.
    void takeKeyboard();
    // Whether the hand being read has a photo.
    bool hasPhoto() const;
    // Each hand's photo (null when none) and points.
    QImage photo(reading::Hand hand) const;
    reading::PalmPoints points(reading::Hand hand) const;
    QList<reading::Proposal> proposals(reading::Hand hand) const;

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
    // The points of `hand` changed what they propose.
    void proposalsChanged(reading::Hand hand, const QList<reading::Proposal> &proposals);

public slots:
    void openPhoto();
    void pastePhoto();
    void undo();
    void clearPoints();

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    struct HandPhoto;
    class SetPoints;
    class SetPhoto;
    HandPhoto &current();
    const HandPhoto *find(reading::Hand hand) const;
    void setPhoto(const QImage &image);
    void apply(reading::Hand hand, const QImage &image, const reading::PalmPoints &points);
    void placePoint(reading::PalmPoint point, QPointF where);
    void movePoint(reading::PalmPoint point, QPointF from, QPointF to);
    void showHand();
    void ensurePhotoPage();
    void retranslate();
    void refuse(const QString &why);

    reading::Hand m_hand = reading::Hand::Right;
    int m_page = 0;
    std::map<reading::Hand, HandPhoto> m_hands;
    QUndoGroup *m_undo = nullptr;
    QString m_folder; // where the last photo came from, for this run only

    QAction *m_open = nullptr;
    QAction *m_paste = nullptr;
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
