#include "wizard/frmcompare.h"

#include "content/pictures.h"
#include "services/desktop.h"
#include "ui/guarded.h"
#include "ui/look.h"
#include "ui/style.h"
#include "wizard/comparison.h"
#include "wizard/savecomparison.h"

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

FrmCompare::FrmCompare(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmCompare"));
    setWindowTitle(QCoreApplication::translate("Comparison", "Chirovel - Both Hands"));
    setWindowIcon(content::programIcon());
    setFont(ui::verdana());

    m_txtCompare = new QTextEdit(this);
    m_txtCompare->setObjectName(QStringLiteral("txtCompare"));
    m_txtCompare->setAccessibleName(QCoreApplication::translate("Comparison", "Both Hands"));
    m_txtCompare->setAccessibleDescription(QCoreApplication::translate(
        "Comparison", "Each section in two columns: Left hand: born with, then Right hand: made"));
    m_txtCompare->setAcceptRichText(false);
    m_txtCompare->setReadOnly(true);
    // Read, selected and copied with the keyboard as well as the mouse; Tab leaves it.
    m_txtCompare->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_txtCompare->setTabChangesFocus(true);
    ui::setRole(m_txtCompare, QPalette::Base, ui::colour::kReport);

    m_mnuSave = new QAction(QCoreApplication::translate("Menu", "&Save Comparison As…"), this);
    m_mnuSave->setObjectName(QStringLiteral("mnuSave"));
    m_mnuSave->setShortcut(QKeySequence::Save);
    connect(m_mnuSave, &QAction::triggered, this, &FrmCompare::cmdSave_Click);
    m_mnuPrint = new QAction(QCoreApplication::translate("Menu", "&Print Comparison…"), this);
    m_mnuPrint->setObjectName(QStringLiteral("mnuPrint"));
    m_mnuPrint->setShortcut(QKeySequence::Print);
    connect(m_mnuPrint, &QAction::triggered, this, &FrmCompare::cmdPrint_Click);
    addAction(m_mnuSave);
    addAction(m_mnuPrint);
    m_txtCompare->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_txtCompare, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        QMenu *menu = createContextMenu(this);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(m_txtCompare->viewport()->mapToGlobal(pos));
    });

    m_cmdSave = new QPushButton(m_mnuSave->text(), this);
    m_cmdSave->setObjectName(QStringLiteral("cmdSave"));
    connect(m_cmdSave, &QPushButton::clicked, this, &FrmCompare::cmdSave_Click);
    m_cmdPrint = new QPushButton(m_mnuPrint->text(), this);
    m_cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    connect(m_cmdPrint, &QPushButton::clicked, this, &FrmCompare::cmdPrint_Click);
    m_cmdClose = new QPushButton(QCoreApplication::translate("Comparison", "&Close"), this);
    m_cmdClose->setObjectName(QStringLiteral("cmdClose"));
    for (QPushButton *button : {m_cmdSave, m_cmdPrint, m_cmdClose})
        ui::pressByKeyboard(button);
    connect(m_cmdClose, &QPushButton::clicked, this, &QWidget::close);
    auto *escape = new QShortcut(QKeySequence::Cancel, this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_cmdSave);
    buttons->addWidget(m_cmdPrint);
    buttons->addStretch(1);
    buttons->addWidget(m_cmdClose);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_txtCompare, 1);
    layout->addLayout(buttons);

    // About the wizard window's size, never more than the screen holds.
    const QSize screen = ui::desktop().screenSize();
    resize(std::min(760, screen.width()), std::min(600, screen.height()));
    m_txtCompare->setFocus();
}

void FrmCompare::setReadings(const reading::Reading &left, const reading::Reading &right)
{
    m_left = left;
    m_right = right;
    std::unique_ptr<QTextDocument> comparison = modChirovel::ComposeComparison(left, right);
    comparison->setDefaultFont(m_txtCompare->document()->defaultFont());
    QTextDocument *old = m_txtCompare->document();
    const bool oldIsOurs = old->parent() == m_txtCompare;
    comparison->setParent(m_txtCompare);
    m_txtCompare->setDocument(comparison.release());
    if (oldIsOurs)
        delete old;
    // Read from the top.
    m_txtCompare->moveCursor(QTextCursor::Start);
}

QMenu *FrmCompare::createContextMenu(QWidget *parent)
{
    auto *menu = new QMenu(parent);
    QAction *copy = menu->addAction(QCoreApplication::translate("Menu", "&Copy"), m_txtCompare,
                                    &QTextEdit::copy);
    copy->setShortcut(QKeySequence::Copy);
    copy->setEnabled(m_txtCompare->textCursor().hasSelection());
    QAction *all = menu->addAction(QCoreApplication::translate("Menu", "Select &All"), m_txtCompare,
                                   &QTextEdit::selectAll);
    all->setShortcut(QKeySequence::SelectAll);
    menu->addSeparator();
    menu->addAction(m_mnuSave);
    menu->addAction(m_mnuPrint);
    return menu;
}

void FrmCompare::cmdSave_Click()
{
    ui::guarded("saving the comparison",
                [&] { modChirovel::SaveComparisonAs(this, m_left, m_right); });
}

void FrmCompare::cmdPrint_Click()
{
    ui::guarded("printing the comparison",
                [&] { modChirovel::PrintComparison(this, m_left, m_right); });
}
