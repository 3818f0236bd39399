#include "wizard/wizardwindow.h"

#include "content/catalogue.h"
#include "content/identity.h"
#include "content/illustrations.h"
#include "content/pictures.h"
#include "services/language.h"
#include "ui/autosizelabel.h"
#include "ui/guarded.h"
#include "ui/look.h"
#include "ui/optionbutton.h"
#include "ui/picturebox.h"
#include "ui/style.h"
#include "ui/text.h"
#include "ui/titledframe.h"
#include "ui/twips.h"
#include "wizard/comparisonwindow.h"
#include "wizard/keepcommands.h"
#include "wizard/palmpanel.h"
#include "wizard/reportbox.h"

#include <QAction>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextEdit>
#include <algorithm>
#include <limits>

namespace
{
// Beside Start Again on the report page.
constexpr ui::TwipsRect kCompareRect{6450, 7750, 2400, 400};

// Page 0's choice of hand: opt0(0) is the right hand, opt0(1) the left.
constexpr int kRightHandIndex = 0;
constexpr int kLeftHandIndex = 1;

// A text may take more lines, or taller ones, than its box was drawn for: a translation longer
// than the English, letters taller than the design's font, or an English caption that wraps
// onto one line more than its box holds. The box then grows, downwards for a label and about
// its centre for an option, by just as much as its text needs, so that nothing is cut off.
void makeRoomForText(QWidget *control, int needed, bool aboutCentre)
{
    const QRect r = control->geometry();
    const int extra = needed - r.height();
    if (extra <= 0)
        return;
    control->setGeometry(
        r.adjusted(0, aboutCentre ? -extra / 2 : 0, 0, aboutCentre ? extra - extra / 2 : extra));
}

QLabel *textLabel(QWidget *frame, const content::Element &e)
{
    const QString text = ui::labelText(content::shownText(e));
    const bool fitsText =
        e.style == content::Style::AstrologyLabel || e.style == content::Style::NameLabel;
    QLabel *label = fitsText ? new ui::AutoSizeLabel(text, frame) : new QLabel(text, frame);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(!fitsText);
    switch (e.style) {
    case content::Style::PageText:
        ui::setRole(label, QPalette::WindowText, ui::colour::kPageText);
        break;
    case content::Style::WelcomeText:
        ui::setRole(label, QPalette::WindowText, ui::colour::kWelcome);
        break;
    case content::Style::AstrologyLabel:
        label->setFont(ui::verdana(9, true));
        ui::setRole(label, QPalette::WindowText, ui::colour::kAstrology);
        break;
    default:
        ui::setRole(label, QPalette::WindowText, ui::colour::kText);
        break;
    }
    // Room above for letters that rise over their line, then the box's height for the text.
    ui::makeRoomAbove(label);
    ui::setGeometryTwips(label, e.rect);
    if (!fitsText)
        makeRoomForText(label, label->heightForWidth(label->width()), false);
    return label;
}
} // namespace

WizardWindow::WizardWindow(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(content::windowCaption());
    setFixedSize(ui::pxSize(kWidthTwips, kHeightTwips));
    // Only the roles a control draws with are set, so the text boxes and buttons keep the
    // desktop's own colours while the pages show the window's blue.
    ui::fill(this, ui::colour::kPage);
    setFont(ui::verdana());

    // The pages share one place; the stack shows the one in front and hides the rest, so a
    // covered page takes no focus, no access key and no click, yet keeps its state.
    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("pages"));
    ui::setGeometryTwips(m_pages, content::kPageRect);
    m_beforeProposal.fill(-1);
    // Only the name page is seen at start; the others are built as they come forward.
    buildPagesUpTo(0);
    connect(m_options[0], &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (!checked)
            return;
        // The other hand's photo proposes for the pages not answered yet.
        applyProposals();
        emit handShown(handBeingRead());
    });

    // Two actions and no menu: the context menu is made when it is asked for.
    m_saveReading = new QAction(QCoreApplication::translate("Menu", "&Save Reading As…"), this);
    m_saveReading->setObjectName(QStringLiteral("mnuSaveReading"));
    m_saveReading->setShortcut(QKeySequence::Save);
    connect(m_saveReading, &QAction::triggered, this, &WizardWindow::saveReading);
    m_printReading = new QAction(QCoreApplication::translate("Menu", "&Print Reading…"), this);
    m_printReading->setObjectName(QStringLiteral("mnuPrintReading"));
    m_printReading->setShortcut(QKeySequence::Print);
    connect(m_printReading, &QAction::triggered, this, &WizardWindow::printReading);
    m_previewReading = new QAction(QCoreApplication::translate("Menu", "Print Pre&view…"), this);
    m_previewReading->setObjectName(QStringLiteral("mnuPrintPreview"));
    connect(m_previewReading, &QAction::triggered, this, &WizardWindow::previewReading);
    // Their keys work in the window itself too, wherever its menu bar is shown.
    addActions({m_saveReading, m_printReading});
    setReadingShown(false);

    m_nameBox->setFocus();
    bringToFront(0);
}

void WizardWindow::ensurePageBuilt(int page)
{
    Q_ASSERT(page >= 0 && page < content::kPageCount);
    if (page >= m_pagesBuilt)
        buildPagesUpTo(std::min(page, content::kPageCount - 1));
}

void WizardWindow::buildAllPages()
{
    ensurePageBuilt(content::kPageCount - 1);
}

void WizardWindow::buildPagesUpTo(int last)
{
    // The catalogue lists its rows page by page.
    const auto rows = content::catalogue();
    auto row = std::find_if(rows.begin(), rows.end(),
                            [this](const content::Element &e) { return e.page >= m_pagesBuilt; });
    for (; m_pagesBuilt <= last; ++m_pagesBuilt) {
        const int page = m_pagesBuilt;
        buildPage(page);
        QGroupBox *frame = m_pageFrames(page);
        for (; row != rows.end() && row->page == page; ++row)
            buildElement(frame, *row);
        if (QPushButton *next = m_nextButtons(page))
            connect(next, &QPushButton::clicked, this, [this, page] { nextClicked(page); });
        if (page == content::kReportPage && m_startAgain)
            connect(m_startAgain, &QPushButton::clicked, this, &WizardWindow::startAgainClicked);
        // A choice the user makes is never changed by a proposal.
        connect(m_options.at(std::size_t(page)), &QButtonGroup::idClicked, this,
                [this, page] { m_answered.at(std::size_t(page)) = true; });
        applyProposal(page);
    }
}

void WizardWindow::buildPage(int page)
{
    auto *frame = new ui::TitledFrame(content::shownTitle(page), ui::verdana(9, true),
                                      ui::colour::kTitle, m_pages);
    // The page's options, told apart by their Index.
    m_options.at(std::size_t(page)) = new QButtonGroup(frame);
    frame->setObjectName(QStringLiteral("fraSteps(%1)").arg(page));
    // Options, the most common control, take their white text from the page.
    ui::setRole(frame, QPalette::WindowText, ui::colour::kOption);
    frame->setAutoFillBackground(true);
    frame->setGeometry(QRect(QPoint(0, 0), content::kPageRect.toPixels().size()));
    m_pages->addWidget(frame);
    m_pageFrames.add(page, frame);
}

void WizardWindow::buildElement(QGroupBox *frame, const content::Element &e)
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
        // Named by what it shows: without a name of its own a picture is read out as the
        // frame's title.
        picture->setAccessibleName(content::pictureName(e.page, e.picture));
        ui::setGeometryTwips(picture, e.rect);
        control = picture;
        break;
    }
    case content::Kind::Option: {
        auto *option = new ui::OptionButton(content::shownText(e), frame);
        option->setChecked(e.selectedAtStart);
        ui::setGeometryTwips(option, e.rect);
        makeRoomForText(option, option->captionHeight(), true);
        m_options.at(static_cast<std::size_t>(e.page))->addButton(option, e.index);
        control = option;
        break;
    }
    case content::Kind::Button: {
        auto *button = new QPushButton(content::shownText(e), frame);
        button->setFont(ui::verdana(8.25, true));
        ui::pressByKeyboard(button);
        ui::setGeometryTwips(button, e.rect);
        if (e.index >= 0)
            m_nextButtons.add(e.index, button);
        else
            m_startAgain = button;
        control = button;
        break;
    }
    case content::Kind::TextBox:
        m_nameBox = new QLineEdit(frame);
        m_nameBox->setMaxLength(std::numeric_limits<int>::max());
        // One line: a pasted line break must not become a line of the report.
        ui::makeSingleLine(m_nameBox);
        m_nameBox->setAccessibleName(QCoreApplication::translate("Page", "Enter Name"));
        ui::setGeometryTwips(m_nameBox, e.rect);
        control = m_nameBox;
        break;
    case content::Kind::ReportBox:
        m_reportBox = new QTextEdit(frame);
        m_reportBox->setAcceptRichText(false);
        m_reportBox->setAccessibleName(QCoreApplication::translate("Report", "Chirovel Analysis"));
        ui::setRole(m_reportBox, QPalette::Base, ui::colour::kReport);
        // The user reads, selects and copies the report but cannot change it.
        m_reportBox->setReadOnly(true);
        m_reportBox->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                             Qt::TextSelectableByKeyboard);
        m_reportBox->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(m_reportBox, &QWidget::customContextMenuRequested, this,
                &WizardWindow::showReportMenu);
        ui::setGeometryTwips(m_reportBox, e.rect);
        control = m_reportBox;
        break;
    }
    control->setObjectName(content::controlName(e));
}

QGroupBox *WizardWindow::pageFrame(int page)
{
    if (page >= 0 && page < content::kPageCount)
        ensurePageBuilt(page);
    return m_pageFrames(page);
}

QButtonGroup *WizardWindow::options(int page)
{
    ensurePageBuilt(page);
    return m_options.at(static_cast<std::size_t>(page));
}

int WizardWindow::frontPage() const
{
    return m_pages->currentIndex();
}

void WizardWindow::setReadingShown(bool shown)
{
    m_saveReading->setEnabled(shown);
    m_printReading->setEnabled(shown);
    m_previewReading->setEnabled(shown);
}

QMenu *WizardWindow::createReportMenu(QWidget *parent)
{
    // The box's own menu of a read-only box: Copy and Select All, enabled as they apply.
    QMenu *menu = m_reportBox ? m_reportBox->createStandardContextMenu() : new QMenu;
    menu->setParent(parent, menu->windowFlags());
    menu->setObjectName(QStringLiteral("RTBMenu"));
    // Its items under the names and words the menus of this program give them: Qt has no Hindi
    // for its own.
    const auto name = [](QAction *item, const char *objectName, const char *text,
                         QKeySequence::StandardKey key) {
        item->setObjectName(QLatin1StringView(objectName));
        item->setText(QCoreApplication::translate("Menu", text) + u'\t' +
                      QKeySequence(key).toString(QKeySequence::NativeText));
    };
    for (QAction *item : menu->actions()) {
        if (item->objectName() == u"edit-copy")
            name(item, "mnuCopy", "&Copy", QKeySequence::Copy);
        else if (item->objectName() == u"select-all")
            name(item, "mnuSelectAll", "Select &All", QKeySequence::SelectAll);
    }
    menu->addSeparator();
    menu->addAction(m_saveReading);
    menu->addAction(m_printReading);
    return menu;
}

void WizardWindow::showReportMenu(const QPoint &pos)
{
    QMenu *menu = createReportMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(m_reportBox->viewport()->mapToGlobal(pos));
}

void WizardWindow::saveReading()
{
    // A shortcut may still arrive in the instant the action is being switched off.
    if (!m_saveReading->isEnabled())
        return;
    ui::guarded("saving the reading",
                [&] { wizard::saveReadingAs(window(), m_reading, photoToKeep(m_reading.hand)); });
}

void WizardWindow::printReading()
{
    if (!m_printReading->isEnabled())
        return;
    ui::guarded("printing the reading",
                [&] { wizard::printReading(window(), m_reading, photoToKeep(m_reading.hand)); });
}

void WizardWindow::previewReading()
{
    if (!m_previewReading->isEnabled())
        return;
    ui::guarded("previewing the reading",
                [&] { wizard::previewReading(window(), m_reading, photoToKeep(m_reading.hand)); });
}

void WizardWindow::bringToFront(int page)
{
    ensurePageBuilt(page);
    Q_ASSERT(m_pageFrames(page));
    m_pages->setCurrentWidget(m_pageFrames(page));
    emit pageShown(page);
}

std::optional<int> WizardWindow::chosenOption(int page)
{
    // Every option but the last is tested in Index order; when none of them is selected the
    // last one is the choice without being tested.
    const QButtonGroup *group = options(page);
    const int count = content::optionCount(page);
    for (int index = 0; index < count - 1; ++index) {
        const QAbstractButton *option = group->button(index);
        if (!option)
            return std::nullopt;
        if (option->isChecked())
            return index;
    }
    return count - 1;
}

// A control deleted from outside the window leaves its step undone; the others still run and
// nothing recorded before is lost.
void WizardWindow::nextClicked(int page)
{
    Q_ASSERT(page >= 0 && page <= content::kLastQuestionPage);
    m_answered.at(std::size_t(page)) = true;
    if (page == 0) {
        if (m_nameBox)
            m_reading.name = ui::trimSpaces(m_nameBox->text());
        if (const std::optional<int> hand = chosenOption(0))
            m_reading.hand = *hand == kLeftHandIndex ? reading::Hand::Left : reading::Hand::Right;
        bringToFront(1);
        return;
    }

    if (const std::optional<int> chosen = chosenOption(page))
        m_reading.setChoice(page, *chosen);
    bringToFront(page + 1);
    if (page == content::kLastQuestionPage) {
        // The report page is already in front when the report is written into it.
        if (m_reportBox) {
            wizard::showReport(m_reading, *m_reportBox);
            setReadingShown(true);
            // The report itself never names the hand; a screen reader hears it with the box.
            m_reportBox->setAccessibleDescription(reading::handName(m_reading.hand));
        }
        keepReading();
    }
}

void WizardWindow::keepReading()
{
    m_bothHands.keep(m_reading);
    const reading::Reading *left = m_bothHands.reading(reading::Hand::Left);
    const reading::Reading *right = m_bothHands.reading(reading::Hand::Right);
    if (!m_compareButton) {
        m_compareButton =
            //: On the report page, beside "Start &Again": its access key must differ from it.
            new QPushButton(QCoreApplication::translate("Page", "Compare &Both Hands"),
                            pageFrame(content::kReportPage));
        m_compareButton->setObjectName(QStringLiteral("cmdCompare"));
        m_compareButton->setFont(ui::verdana(8.25, true));
        ui::pressByKeyboard(m_compareButton);
        ui::setGeometryTwips(m_compareButton, kCompareRect);
        connect(m_compareButton, &QPushButton::clicked, this, &WizardWindow::compareHands);
    }
    m_compareButton->setVisible(m_bothHands.paired());
    // An open comparison follows the readings it shows, and goes when they no longer pair.
    if (m_comparison) {
        if (left && right)
            m_comparison->setReadings(*left, *right);
        else
            m_comparison->close();
    }
}

void WizardWindow::compareHands()
{
    const reading::Reading *left = m_bothHands.reading(reading::Hand::Left);
    const reading::Reading *right = m_bothHands.reading(reading::Hand::Right);
    if (!left || !right)
        return;
    if (!m_comparison) {
        m_comparison = new ComparisonWindow(this);
        m_comparison->setAttribute(Qt::WA_DeleteOnClose);
        // Both photos side by side, when both hands have one and the user wants them kept.
        m_comparison->photosToKeep = [this](QWidget *owner) {
            std::array<reading::KeptPhoto, 2> photos;
            if (!m_palmPanel || m_palmPanel->photo(reading::Hand::Left).isNull() ||
                m_palmPanel->photo(reading::Hand::Right).isNull() || !wizard::askToKeepPhoto(owner))
                return photos;
            for (reading::Hand hand : {reading::Hand::Left, reading::Hand::Right})
                photos[hand == reading::Hand::Left ? 0 : 1] =
                    reading::keptPhoto(m_palmPanel->photo(hand), m_palmPanel->points(hand));
            return photos;
        };
    }
    m_comparison->setReadings(*left, *right);
    m_comparison->show();
    m_comparison->raise();
    m_comparison->activateWindow();
}

void WizardWindow::closeEvent(QCloseEvent *event)
{
    // The comparison belongs to this window and does not outlive it on the screen.
    if (m_comparison)
        m_comparison->close();
    QWidget::closeEvent(event);
}

void WizardWindow::startAgainClicked()
{
    // The reading is kept, but the report page no longer shows it.
    setReadingShown(false);
    // A new pass: the pages wait for answers again, a photo's proposals among them.
    m_answered.fill(false);
    m_beforeProposal.fill(-1);
    for (QLabel *note : m_proposalNotes)
        if (note)
            note->hide();
    for (int page = content::kFirstQuestionPage; page <= content::kLastQuestionPage; ++page) {
        if (QAbstractButton *first = options(page)->button(0))
            first->setChecked(true);
    }
    // The other hand comes next, as the first page suggests.
    const bool wasLeft = m_reading.hand == reading::Hand::Left;
    if (QAbstractButton *other = options(0)->button(wasLeft ? kRightHandIndex : kLeftHandIndex))
        other->setChecked(true);
    if (m_nameBox)
        m_nameBox->clear();
    applyProposals();
    // A covered page cannot take the focus, so page 0 comes forward before its name box
    // takes it.
    bringToFront(0);
    if (m_nameBox)
        m_nameBox->setFocus();
}

void WizardWindow::setPhotoActions(const QList<QAction *> &actions)
{
    m_photoActions = actions;
    // Set apart from the reading's own items.
    auto *separator = new QAction(this);
    separator->setSeparator(true);
    m_photoActions << separator;
}

void WizardWindow::setPalmPanel(PalmPanel *panel)
{
    m_palmPanel = panel;
}

reading::KeptPhoto WizardWindow::photoToKeep(reading::Hand hand)
{
    if (!m_palmPanel || m_palmPanel->photo(hand).isNull() || !wizard::askToKeepPhoto(window()))
        return {};
    return reading::keptPhoto(m_palmPanel->photo(hand), m_palmPanel->points(hand));
}

reading::Hand WizardWindow::handBeingRead()
{
    return chosenOption(0) == kLeftHandIndex ? reading::Hand::Left : reading::Hand::Right;
}

void WizardWindow::setProposals(reading::Hand hand, const QList<reading::Proposal> &proposals)
{
    m_proposals[hand] = proposals;
    applyProposals();
}

void WizardWindow::applyProposals()
{
    for (int page = content::kFirstQuestionPage; page <= content::kLastQuestionPage; ++page)
        applyProposal(page);
}

QLabel *WizardWindow::proposalNote(int page)
{
    QPointer<QLabel> &note = m_proposalNotes.at(std::size_t(page));
    if (note)
        return note;
    // Under the page's options, from the left edge of the leftmost to the page's right edge.
    double left = content::kPageRect.width, bottom = 0;
    for (const content::Element &e : content::catalogue()) {
        if (e.page == page && e.kind == content::Kind::Option) {
            left = std::min(left, e.rect.left);
            bottom = std::max(bottom, e.rect.top + e.rect.height);
        }
    }
    note = new QLabel(m_pageFrames(page));
    note->setObjectName(QStringLiteral("lblProposal(%1)").arg(page));
    note->setTextFormat(Qt::PlainText);
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    note->setFont(ui::verdana(8.25, true));
    ui::setRole(note, QPalette::WindowText, ui::colour::kTitle);
    ui::setGeometryTwips(note, {left, bottom + 240, content::kPageRect.width - left - 120, 720});
    return note;
}

void WizardWindow::applyProposal(int page)
{
    // A page not built yet takes its proposal as it is built.
    if (page < content::kFirstQuestionPage || page > content::kLastQuestionPage ||
        !m_pageFrames(page) || m_answered.at(std::size_t(page)))
        return;
    QButtonGroup *group = m_options.at(std::size_t(page));
    int &before = m_beforeProposal.at(std::size_t(page));
    const auto &proposals = m_proposals[handBeingRead()];
    const auto proposal = std::find_if(proposals.begin(), proposals.end(),
                                       [page](const auto &p) { return p.page == page; });
    QAbstractButton *proposed =
        proposal == proposals.end() ? nullptr : group->button(proposal->option);
    for (QAbstractButton *option : group->buttons())
        option->setAccessibleDescription({});
    if (proposed) {
        if (before < 0)
            before = group->checkedId();
        proposed->setChecked(true);
        QLabel *note = proposalNote(page);
        note->setText(proposal->text());
        note->show();
        // Heard with the option it selected.
        proposed->setAccessibleDescription(note->text());
        return;
    }
    if (before >= 0) {
        if (QAbstractButton *old = group->button(before))
            old->setChecked(true);
        before = -1;
    }
    if (QLabel *note = m_proposalNotes.at(std::size_t(page)))
        note->hide();
}
