#include "frmmain.h"

#include "autosizelabel.h"
#include "catalogue.h"
#include "composer.h"
#include "desktop.h"
#include "frmcompare.h"
#include "identity.h"
#include "interpretations.h"
#include "optionbutton.h"
#include "picturebox.h"
#include "pictures.h"
#include "savereading.h"
#include "style.h"
#include "text.h"
#include "titledframe.h"
#include "twips.h"

#include <QAction>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextEdit>
#include <algorithm>
#include <limits>
#include <stdexcept>

namespace
{
const QColor kPageColour = ui::rgb(22, 132, 209);
const QColor kTitleColour = ui::rgb(255, 255, 0);
const QColor kPageTextColour = ui::rgb(0, 255, 0);
const QColor kAstrologyColour = ui::rgb(192, 255, 255);
const QColor kWelcomeColour = ui::rgb(224, 224, 224);
const QColor kNameLabelColour = ui::rgb(0, 0, 0);
const QColor kOptionColour = ui::rgb(255, 255, 255);
const QColor kReportBackground = ui::rgb(192, 255, 255);

// Beside Start Again on the report page.
constexpr ui::TwipsRect kCompareRect{6450, 7750, 2400, 400};

// Page 0's choice of hand: opt0(0) is the right hand, opt0(1) the left.
constexpr int kRightHandIndex = 0;
constexpr int kLeftHandIndex = 1;

// A control the next statement works on; a missing one fails that statement only.
template <typename T> T &need(const QPointer<T> &control)
{
    if (!control)
        throw std::logic_error("control is gone");
    return *control;
}

// Only the roles a control draws with are set, so the text boxes and buttons keep the
// desktop's own colours while the pages show the window's blue.
void setRole(QWidget *w, QPalette::ColorRole role, const QColor &c)
{
    QPalette p = w->palette();
    p.setColor(role, c);
    w->setPalette(p);
}

QLabel *textLabel(QWidget *frame, const content::Element &e)
{
    const QString text = ui::labelText(e.text.toString());
    const bool fitsText =
        e.style == content::Style::AstrologyLabel || e.style == content::Style::NameLabel;
    QLabel *label = fitsText ? new ui::AutoSizeLabel(text, frame) : new QLabel(text, frame);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(!fitsText);
    switch (e.style) {
    case content::Style::PageText:
        setRole(label, QPalette::WindowText, kPageTextColour);
        break;
    case content::Style::WelcomeText:
        setRole(label, QPalette::WindowText, kWelcomeColour);
        break;
    case content::Style::AstrologyLabel:
        label->setFont(ui::verdana(9, true));
        setRole(label, QPalette::WindowText, kAstrologyColour);
        break;
    default:
        setRole(label, QPalette::WindowText, kNameLabelColour);
        break;
    }
    ui::setGeometryTwips(label, e.rect);
    return label;
}
} // namespace

FrmMain::FrmMain(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(content::windowCaption());
    setFixedSize(ui::pxSize(kWidthTwips, kHeightTwips));
    setRole(this, QPalette::Window, kPageColour);
    setAutoFillBackground(true);
    setFont(ui::verdana());

    // The pages share one place; the stack shows the one in front and hides the rest, so a
    // covered page takes no focus, no access key and no click, yet keeps its state.
    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("pages"));
    ui::setGeometryTwips(m_pages, content::kPageRect);
    // Only the name page is seen at start; the others are built as they come forward.
    buildPagesUpTo(0);

    // Two actions and no menu: the context menu is made when it is asked for.
    m_mnuSaveReading = new QAction(QStringLiteral("&Save Reading As\u2026"), this);
    m_mnuSaveReading->setObjectName(QStringLiteral("mnuSaveReading"));
    m_mnuSaveReading->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    connect(m_mnuSaveReading, &QAction::triggered, this, &FrmMain::mnuSaveReading_Click);
    m_mnuPrintReading = new QAction(QStringLiteral("&Print Reading\u2026"), this);
    m_mnuPrintReading->setObjectName(QStringLiteral("mnuPrintReading"));
    m_mnuPrintReading->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    connect(m_mnuPrintReading, &QAction::triggered, this, &FrmMain::mnuPrintReading_Click);
    // Their keys work in the window itself too, wherever its menu bar is shown.
    addActions({m_mnuSaveReading, m_mnuPrintReading});
    setReadingShown(false);

    m_txtName->setFocus();
    Form_Load();
}

void FrmMain::ensurePageBuilt(int page) const
{
    if (page < 0 || page >= content::kPageCount)
        throw std::out_of_range("no such page");
    // Building changes when the controls are made, not what the window is.
    if (page >= m_pagesBuilt)
        const_cast<FrmMain *>(this)->buildPagesUpTo(page);
}

void FrmMain::buildAllPages() const
{
    ensurePageBuilt(content::kPageCount - 1);
}

void FrmMain::buildPagesUpTo(int last)
{
    // The catalogue lists its rows page by page.
    const auto rows = content::catalogue();
    auto row = std::find_if(rows.begin(), rows.end(),
                            [this](const content::Element &e) { return e.page >= m_pagesBuilt; });
    for (; m_pagesBuilt <= last; ++m_pagesBuilt) {
        const int page = m_pagesBuilt;
        buildPage(page);
        QGroupBox *frame = m_fraSteps(page);
        for (; row != rows.end() && row->page == page; ++row)
            buildElement(frame, *row);
        if (QPushButton *next = m_cmdNext(page))
            connect(next, &QPushButton::clicked, this, [this, page] { cmdNext_Click(page); });
        if (page == content::kReportPage && m_cmdBack)
            connect(m_cmdBack, &QPushButton::clicked, this, &FrmMain::cmdBack_Click);
    }
}

void FrmMain::buildPage(int page)
{
    auto *frame = new ui::TitledFrame(content::pageTitle(page).toString(), ui::verdana(9, true),
                                      kTitleColour, m_pages);
    frame->setObjectName(QStringLiteral("fraSteps(%1)").arg(page));
    // Options, the most common control, take their white text from the page.
    setRole(frame, QPalette::WindowText, kOptionColour);
    frame->setAutoFillBackground(true);
    frame->setGeometry(QRect(QPoint(0, 0), content::kPageRect.toPixels().size()));
    m_pages->addWidget(frame);
    m_fraSteps.add(page, frame);
}

void FrmMain::buildElement(QGroupBox *frame, const content::Element &e)
{
    QWidget *control = nullptr;
    switch (e.kind) {
    case content::Kind::Text:
        control = textLabel(frame, e);
        break;
    case content::Kind::Picture: {
        // Decoded when its page is first shown, not while the window is built.
        auto *picture = new ui::PictureBox(
            [file = e.picture.toString()] { return content::picture(file); }, frame);
        ui::setGeometryTwips(picture, e.rect);
        control = picture;
        break;
    }
    case content::Kind::Option: {
        auto *option = new ui::OptionButton(e.text.toString(), frame);
        option->setChecked(e.selectedAtStart);
        ui::setGeometryTwips(option, e.rect);
        m_opt.at(static_cast<std::size_t>(e.page)).add(e.index, option);
        control = option;
        break;
    }
    case content::Kind::Button: {
        auto *button = new QPushButton(e.text.toString(), frame);
        button->setFont(ui::verdana(8.25, true));
        ui::setGeometryTwips(button, e.rect);
        if (e.index >= 0)
            m_cmdNext.add(e.index, button);
        else
            m_cmdBack = button;
        control = button;
        break;
    }
    case content::Kind::TextBox:
        m_txtName = new QLineEdit(frame);
        m_txtName->setMaxLength(std::numeric_limits<int>::max());
        // One line: a pasted line break must not become a line of the report.
        ui::makeSingleLine(m_txtName);
        m_txtName->setAccessibleName(QStringLiteral("Enter Name"));
        ui::setGeometryTwips(m_txtName, e.rect);
        control = m_txtName;
        break;
    case content::Kind::ReportBox:
        m_rtb = new QTextEdit(frame);
        m_rtb->setAcceptRichText(false);
        m_rtb->setAccessibleName(QStringLiteral("Chirovel Analysis"));
        setRole(m_rtb, QPalette::Base, kReportBackground);
        // The user reads, selects and copies the report but cannot change it.
        m_rtb->setReadOnly(true);
        m_rtb->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        m_rtb->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(m_rtb, &QWidget::customContextMenuRequested, this, &FrmMain::RTB_ContextMenu);
        ui::setGeometryTwips(m_rtb, e.rect);
        control = m_rtb;
        break;
    }
    control->setObjectName(content::controlName(e));
}

QGroupBox *FrmMain::fraSteps(int page) const
{
    if (page >= 0 && page < content::kPageCount)
        ensurePageBuilt(page);
    return m_fraSteps(page);
}

QPushButton *FrmMain::cmdNext(int page) const
{
    if (page >= 0 && page < content::kPageCount)
        ensurePageBuilt(page);
    return m_cmdNext(page);
}

QPushButton *FrmMain::cmdBack() const
{
    ensurePageBuilt(content::kReportPage);
    return m_cmdBack;
}

QPushButton *FrmMain::cmdCompare() const
{
    return m_cmdCompare;
}

FrmCompare *FrmMain::frmCompare() const
{
    return m_frmCompare;
}

QLineEdit *FrmMain::txtName() const
{
    return m_txtName;
}

QTextEdit *FrmMain::RTB() const
{
    ensurePageBuilt(content::kReportPage);
    return m_rtb;
}

const ui::ControlArray<ui::OptionButton> &FrmMain::opt(int page) const
{
    if (page >= 0 && page < content::kPageCount)
        ensurePageBuilt(page);
    return m_opt.at(static_cast<std::size_t>(page));
}

const modChirovel::Reading &FrmMain::reading() const
{
    return m_reading;
}

void FrmMain::setReading(const modChirovel::Reading &reading)
{
    m_reading = reading;
}

int FrmMain::frontPage() const
{
    return m_pages->currentIndex();
}

void FrmMain::setReadingShown(bool shown)
{
    m_mnuSaveReading->setEnabled(shown);
    m_mnuPrintReading->setEnabled(shown);
}

QMenu *FrmMain::createReportMenu(QWidget *parent)
{
    auto *menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("RTBMenu"));
    QAction *copy = menu->addAction(QStringLiteral("&Copy"));
    copy->setObjectName(QStringLiteral("mnuCopy"));
    copy->setShortcut(QKeySequence::Copy);
    QAction *selectAll = menu->addAction(QStringLiteral("Select &All"));
    selectAll->setObjectName(QStringLiteral("mnuSelectAll"));
    selectAll->setShortcut(QKeySequence::SelectAll);
    if (m_rtb) {
        copy->setEnabled(m_rtb->textCursor().hasSelection());
        selectAll->setEnabled(!m_rtb->document()->isEmpty());
        connect(copy, &QAction::triggered, m_rtb, &QTextEdit::copy);
        connect(selectAll, &QAction::triggered, m_rtb, &QTextEdit::selectAll);
    }
    menu->addSeparator();
    menu->addAction(m_mnuSaveReading);
    menu->addAction(m_mnuPrintReading);
    return menu;
}

void FrmMain::RTB_ContextMenu(const QPoint &pos)
{
    ui::guarded([&] {
        QMenu *menu = createReportMenu(this);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(need(m_rtb).viewport()->mapToGlobal(pos));
    });
}

void FrmMain::mnuSaveReading_Click()
{
    // A shortcut may still arrive in the instant the action is being switched off.
    if (!m_mnuSaveReading->isEnabled())
        return;
    ui::guarded([&] { modChirovel::SaveReadingAs(window(), m_reading); });
}

void FrmMain::mnuPrintReading_Click()
{
    if (!m_mnuPrintReading->isEnabled())
        return;
    ui::guarded([&] { modChirovel::PrintReading(window(), m_reading); });
}

void FrmMain::bringToFront(int page)
{
    ensurePageBuilt(page);
    m_pages->setCurrentWidget(&m_fraSteps.need(page));
}

int FrmMain::chosenOption(int page) const
{
    // Every option but the last is tested in Index order; when none of them is selected the
    // last one is the choice without being tested.
    const auto &options = opt(page);
    const int count = content::optionCount(page);
    for (int index = 0; index < count - 1; ++index) {
        if (options.need(index).isChecked())
            return index;
    }
    return count - 1;
}

void FrmMain::Form_Load()
{
    ui::guarded([&] { bringToFront(0); });
}

void FrmMain::cmdNext_Click(int index)
{
    const int page = index;
    if (page == 0) {
        ui::guarded([&] { m_reading.UserName = ui::trimSpaces(need(m_txtName).text()); });
        ui::guarded([&] {
            m_reading.hand = chosenOption(0) == kLeftHandIndex ? modChirovel::Hand::Left
                                                               : modChirovel::Hand::Right;
        });
        ui::guarded([&] { bringToFront(1); });
        return;
    }
    if (page < content::kFirstQuestionPage || page > content::kLastQuestionPage)
        return;

    int chosen = -1;
    ui::guarded([&] { chosen = chosenOption(page); });
    ui::guarded([&] { m_reading.ChoiceCaption.at(page - 1) = opt(page).need(chosen).text(); });
    if (page == 2) {
        ui::guarded([&] {
            m_reading.ChoiceAnalysis.at(0) =
                content::handTypeAnalysis(opt(1).need(0).isChecked(), opt(2).need(0).isChecked());
        });
    } else if (page >= 3) {
        ui::guarded([&] {
            if (chosen < 0)
                throw std::logic_error("no option chosen");
            m_reading.ChoiceAnalysis.at(page - 2) = content::optionAnalysis(page, chosen);
        });
    }
    ui::guarded([&] { bringToFront(page + 1); });
    // The report page is already in front when the report is written into it.
    if (page == content::kLastQuestionPage)
        ui::guarded([&] {
            modChirovel::ComposeAnalysis(m_reading, need(m_rtb));
            setReadingShown(true);
        });
    if (page == content::kLastQuestionPage) {
        ui::guarded([&] {
            modChirovel::ComposeAnalysis(m_reading, need(m_rtb));
            setReadingShown(true);
        });
        // The report itself never names the hand; a screen reader hears it with the box.
        ui::guarded(
            [&] { need(m_rtb).setAccessibleDescription(modChirovel::handName(m_reading.hand)); });
        ui::guarded([&] { keepReading(); });
    }
}

void FrmMain::keepReading()
{
    m_bothHands.keep(m_reading);
    const modChirovel::Reading *left = m_bothHands.reading(modChirovel::Hand::Left);
    const modChirovel::Reading *right = m_bothHands.reading(modChirovel::Hand::Right);
    if (!m_cmdCompare) {
        m_cmdCompare =
            new QPushButton(QStringLiteral("Compare &Both Hands"), fraSteps(content::kReportPage));
        m_cmdCompare->setObjectName(QStringLiteral("cmdCompare"));
        m_cmdCompare->setFont(ui::verdana(8.25, true));
        ui::setGeometryTwips(m_cmdCompare, kCompareRect);
        connect(m_cmdCompare, &QPushButton::clicked, this, &FrmMain::cmdCompare_Click);
    }
    m_cmdCompare->setVisible(m_bothHands.paired());
    // An open comparison follows the readings it shows, and goes when they no longer pair.
    if (m_frmCompare) {
        if (left && right)
            m_frmCompare->setReadings(*left, *right);
        else
            m_frmCompare->close();
    }
}

void FrmMain::cmdCompare_Click()
{
    const modChirovel::Reading *left = m_bothHands.reading(modChirovel::Hand::Left);
    const modChirovel::Reading *right = m_bothHands.reading(modChirovel::Hand::Right);
    if (!left || !right)
        return;
    ui::guarded([&] {
        if (!m_frmCompare) {
            m_frmCompare = new FrmCompare(this);
            m_frmCompare->setAttribute(Qt::WA_DeleteOnClose);
        }
        m_frmCompare->setReadings(*left, *right);
    });
    ui::guarded([&] {
        need(m_frmCompare).show();
        m_frmCompare->raise();
        m_frmCompare->activateWindow();
    });
}

void FrmMain::closeEvent(QCloseEvent *event)
{
    // The comparison belongs to this window and does not outlive it on the screen.
    ui::guarded([&] {
        if (m_frmCompare)
            m_frmCompare->close();
    });
    QWidget::closeEvent(event);
}

void FrmMain::cmdBack_Click()
{
    // The reading is kept, but the report page no longer shows it.
    ui::guarded([&] { setReadingShown(false); });
    for (int page = content::kFirstQuestionPage; page <= content::kLastQuestionPage; ++page)
        ui::guarded([&] { opt(page).need(0).setChecked(true); });
    // The other hand comes next, as the first page suggests.
    ui::guarded([&] {
        const bool wasLeft = m_reading.hand == modChirovel::Hand::Left;
        opt(0).need(wasLeft ? kRightHandIndex : kLeftHandIndex).setChecked(true);
    });
    ui::guarded([&] { need(m_txtName).clear(); });
    // A covered page cannot take the focus, so page 0 comes forward before its name box
    // takes it.
    ui::guarded([&] { bringToFront(0); });
    ui::guarded([&] { need(m_txtName).setFocus(); });
}
