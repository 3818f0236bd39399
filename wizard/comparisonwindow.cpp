#include "wizard/comparisonwindow.h"

#include "content/pictures.h"
#include "reading/palmphoto.h"
#include "services/desktop.h"
#include "session/session.h"
#include "ui/guarded.h"
#include "ui/look.h"
#include "ui/style.h"
#include "wizard/comparison.h"
#include "wizard/keepcommands.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>

struct ComparisonWindow::KeptPhotos {
    reading::KeptPhoto left;
    reading::KeptPhoto right;
};

ComparisonWindow::ComparisonWindow(session::Session *session, QWidget *parent)
    : QWidget(parent, Qt::Window), m_session(session)
{
    setObjectName(QStringLiteral("frmCompare"));
    setWindowTitle(QCoreApplication::translate("Comparison", "Chirovel - Both Hands"));
    setWindowIcon(content::programIcon());
    setFont(ui::verdana());

    m_text = new QTextEdit(this);
    m_text->setObjectName(QStringLiteral("txtCompare"));
    m_text->setAccessibleName(QCoreApplication::translate("Comparison", "Both Hands"));
    m_text->setAccessibleDescription(QCoreApplication::translate(
        "Comparison", "Each section in two columns: Left hand: born with, then Right hand: made"));
    m_text->setAcceptRichText(false);
    m_text->setReadOnly(true);
    // Read, selected and copied with the keyboard as well as the mouse; Tab leaves it.
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_text->setTabChangesFocus(true);
    ui::setRole(m_text, QPalette::Base, ui::colour::kReport);

    m_saveAction = new QAction(QCoreApplication::translate("Menu", "&Save Comparison As…"), this);
    m_saveAction->setObjectName(QStringLiteral("mnuSave"));
    m_saveAction->setShortcut(QKeySequence::Save);
    connect(m_saveAction, &QAction::triggered, this, &ComparisonWindow::saveComparison);
    m_printAction = new QAction(QCoreApplication::translate("Menu", "&Print Comparison…"), this);
    m_printAction->setObjectName(QStringLiteral("mnuPrint"));
    m_printAction->setShortcut(QKeySequence::Print);
    connect(m_printAction, &QAction::triggered, this, &ComparisonWindow::printComparison);
    addAction(m_saveAction);
    addAction(m_printAction);
    m_text->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_text, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        QMenu *menu = createContextMenu(this);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(m_text->viewport()->mapToGlobal(pos));
    });

    m_saveButton = new QPushButton(m_saveAction->text(), this);
    m_saveButton->setObjectName(QStringLiteral("cmdSave"));
    connect(m_saveButton, &QPushButton::clicked, this, &ComparisonWindow::saveComparison);
    m_printButton = new QPushButton(m_printAction->text(), this);
    m_printButton->setObjectName(QStringLiteral("cmdPrint"));
    connect(m_printButton, &QPushButton::clicked, this, &ComparisonWindow::printComparison);
    m_previewButton = new QPushButton(QCoreApplication::translate("Menu", "Print Pre&view…"), this);
    m_previewButton->setObjectName(QStringLiteral("cmdPreview"));
    connect(m_previewButton, &QPushButton::clicked, this, &ComparisonWindow::previewComparison);
    m_closeButton = new QPushButton(QCoreApplication::translate("Comparison", "&Close"), this);
    m_closeButton->setObjectName(QStringLiteral("cmdClose"));
    for (QPushButton *button : {m_saveButton, m_printButton, m_previewButton, m_closeButton})
        ui::pressByKeyboard(button);
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::close);
    auto *escape = new QShortcut(QKeySequence::Cancel, this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_saveButton);
    buttons->addWidget(m_printButton);
    buttons->addWidget(m_previewButton);
    buttons->addStretch(1);
    buttons->addWidget(m_closeButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_text, 1);
    layout->addLayout(buttons);

    // About the wizard window's size, never more than the screen holds.
    const QSize screen = services::desktop().screenSize();
    resize(std::min(760, screen.width()), std::min(600, screen.height()));
    m_text->setFocus();

    showReadings();
    connect(m_session, &session::Session::readingKept, this, [this] {
        if (m_session->bothHands().paired())
            showReadings();
        else
            close();
    });
}

void ComparisonWindow::showReadings()
{
    const session::BothHands &both = m_session->bothHands();
    if (!both.paired())
        return;
    std::unique_ptr<QTextDocument> comparison = wizard::comparisonDocument(
        *both.reading(reading::Hand::Left), *both.reading(reading::Hand::Right));
    comparison->setDefaultFont(m_text->document()->defaultFont());
    QTextDocument *old = m_text->document();
    const bool oldIsOurs = old->parent() == m_text;
    comparison->setParent(m_text);
    m_text->setDocument(comparison.release());
    if (oldIsOurs)
        delete old;
    // Read from the top.
    m_text->moveCursor(QTextCursor::Start);
}

QMenu *ComparisonWindow::createContextMenu(QWidget *parent)
{
    auto *menu = new QMenu(parent);
    QAction *copy =
        menu->addAction(QCoreApplication::translate("Menu", "&Copy"), m_text, &QTextEdit::copy);
    copy->setShortcut(QKeySequence::Copy);
    copy->setEnabled(m_text->textCursor().hasSelection());
    QAction *all = menu->addAction(QCoreApplication::translate("Menu", "Select &All"), m_text,
                                   &QTextEdit::selectAll);
    all->setShortcut(QKeySequence::SelectAll);
    menu->addSeparator();
    menu->addAction(m_saveAction);
    menu->addAction(m_printAction);
    return menu;
}

ComparisonWindow::KeptPhotos ComparisonWindow::photosToKeep()
{
    const QImage left = m_session->photo(reading::Hand::Left);
    const QImage right = m_session->photo(reading::Hand::Right);
    if (left.isNull() || right.isNull() || !wizard::askToKeepPhoto(this))
        return {};
    return {reading::keptPhoto(left, m_session->points(reading::Hand::Left)),
            reading::keptPhoto(right, m_session->points(reading::Hand::Right))};
}

// Each command keeps the pair the window shows: the session's latest, which it follows.
void ComparisonWindow::saveComparison()
{
    const session::BothHands &both = m_session->bothHands();
    if (!both.paired())
        return;
    ui::guarded("saving the comparison", [&] {
        const KeptPhotos photos = photosToKeep();
        wizard::saveComparisonAs(this, *both.reading(reading::Hand::Left),
                                 *both.reading(reading::Hand::Right), photos.left, photos.right);
    });
}

void ComparisonWindow::printComparison()
{
    const session::BothHands &both = m_session->bothHands();
    if (!both.paired())
        return;
    ui::guarded("printing the comparison", [&] {
        const KeptPhotos photos = photosToKeep();
        wizard::printComparison(this, *both.reading(reading::Hand::Left),
                                *both.reading(reading::Hand::Right), photos.left, photos.right);
    });
}

void ComparisonWindow::previewComparison()
{
    const session::BothHands &both = m_session->bothHands();
    if (!both.paired())
        return;
    ui::guarded("previewing the comparison", [&] {
        const KeptPhotos photos = photosToKeep();
        wizard::previewComparison(this, *both.reading(reading::Hand::Left),
                                  *both.reading(reading::Hand::Right), photos.left, photos.right);
    });
}
