#include "frmcompare.h"

#include "comparison.h"
#include "desktop.h"
#include "pictures.h"
#include "style.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>

namespace
{
const QColor kReportBackground = ui::rgb(192, 255, 255);
}

FrmCompare::FrmCompare(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmCompare"));
    setWindowTitle(QStringLiteral("Chirovel - Both Hands"));
    setWindowIcon(content::programIcon());
    setFont(ui::verdana());

    m_txtCompare = new QTextEdit(this);
    m_txtCompare->setObjectName(QStringLiteral("txtCompare"));
    m_txtCompare->setAccessibleName(QStringLiteral("Both Hands"));
    m_txtCompare->setAccessibleDescription(
        QStringLiteral("Each section in two columns: Left hand: born with, then Right hand: made"));
    m_txtCompare->setAcceptRichText(false);
    m_txtCompare->setReadOnly(true);
    // Read, selected and copied with the keyboard as well as the mouse; Tab leaves it.
    m_txtCompare->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_txtCompare->setTabChangesFocus(true);
    QPalette palette = m_txtCompare->palette();
    palette.setColor(QPalette::Base, kReportBackground);
    m_txtCompare->setPalette(palette);

    m_cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    m_cmdClose->setObjectName(QStringLiteral("cmdClose"));
    connect(m_cmdClose, &QPushButton::clicked, this, [this] { ui::guarded([&] { close(); }); });
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this] { ui::guarded([&] { close(); }); });

    auto *buttons = new QHBoxLayout;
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

void FrmCompare::setReadings(const modChirovel::Reading &left, const modChirovel::Reading &right)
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
