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

WizardWindow::WizardWindow(QWidget *parent) : WizardWindow(new session::Session, parent)
{
    m_session->setParent(this);
}

WizardWindow::WizardWindow(session::Session *session, QWidget *parent)
    : QWidget(parent), m_session(session)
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
    // Only the name page is seen at start; the others are built as they come forward.
    buildPagesUpTo(0);
    connect(m_session, &session::Session::selectionChanged, this, &WizardWindow::showSelection);
    connect(m_session, &session::Session::shownProposalChanged, this, &WizardWindow::showProposal);
    connect(m_session, &session::Session::findingChanged, this, &WizardWindow::showProposal);
    connect(m_session, &session::Session::readingKept, this, &WizardWindow::showReadingKept);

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
        // The session learns what the page selects, and which choices are the user's: those
        // a proposal never changes.
        QButtonGroup *group = m_options.at(std::size_t(page));
        connect(group, &QButtonGroup::idToggled, this, [this, page](int id, bool checked) {
            if (checked)
                m_session->select(page, id);
        });
        connect(group, &QButtonGroup::idClicked, this,
                [this, page](int id) { m_session->choose(page, id); });
        showSelection(page, m_session->selected(page));
        if (m_session->shownProposal(page) || m_session->finding(page))
            showProposal(page);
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
    const reading::Reading &r = m_session->reading();
    ui::guarded("saving the reading",
                [&] { wizard::saveReadingAs(window(), r, photoToKeep(r.hand)); });
}

void WizardWindow::printReading()
{
    if (!m_printReading->isEnabled())
        return;
    const reading::Reading &r = m_session->reading();
    ui::guarded("printing the reading",
                [&] { wizard::printReading(window(), r, photoToKeep(r.hand)); });
}

void WizardWindow::previewReading()
{
    if (!m_previewReading->isEnabled())
        return;
    const reading::Reading &r = m_session->reading();
    ui::guarded("previewing the reading",
                [&] { wizard::previewReading(window(), r, photoToKeep(r.hand)); });
}

void WizardWindow::bringToFront(int page)
{
    ensurePageBuilt(page);
    Q_ASSERT(m_pageFrames(page));
    m_pages->setCurrentWidget(m_pageFrames(page));
    m_session->setCurrentPage(page);
    emit pageShown(page);
}

std::optional<int> WizardWindow::chosenOption(int page)
{
    // Every option but the last is tested in Index order; when none of them is selected the
    // last one is the choice without being tested. A test of an option that is gone fails, and
    // the page's choice with it.
    const QButtonGroup *group = options(page);
    const int count = content::optionCount(page);
    const int selected = m_session->selected(page);
    for (int index = 0; index < count - 1; ++index) {
        if (!group->button(index))
            return std::nullopt;
        if (index == selected)
            return index;
    }
    return count - 1;
}

// A control deleted from outside the window leaves its step undone; the others still run and
// nothing recorded before is lost.
void WizardWindow::nextClicked(int page)
{
    Q_ASSERT(page >= 0 && page <= content::kLastQuestionPage);
    if (page == 0 && m_nameBox)
        m_session->setName(ui::trimSpaces(m_nameBox->text()));
    m_session->pass(page, chosenOption(page));
    bringToFront(page + 1);
    if (page == content::kLastQuestionPage) {
        const reading::Reading &r = m_session->reading();
        // The report page is already in front when the report is written into it.
        if (m_reportBox) {
            wizard::showReport(r, *m_reportBox);
            setReadingShown(true);
            // The report itself never names the hand; a screen reader hears it with the box.
            m_reportBox->setAccessibleDescription(reading::handName(r.hand));
        }
        m_session->keepReading();
    }
}

void WizardWindow::showReadingKept()
{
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
    m_compareButton->setVisible(m_session->bothHands().paired());
}

void WizardWindow::compareHands()
{
    if (!m_session->bothHands().paired())
        return;
    if (!m_comparison) {
        m_comparison = new ComparisonWindow(m_session, this);
        m_comparison->setAttribute(Qt::WA_DeleteOnClose);
    }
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
    // A new pass: the pages wait for answers again, a photo's proposals among them, and the
    // other hand comes next, as the first page suggests.
    buildAllPages();
    m_session->startAgain();
    if (m_nameBox)
        m_nameBox->clear();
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

reading::KeptPhoto WizardWindow::photoToKeep(reading::Hand hand)
{
    const QImage photo = m_session->photo(hand);
    if (photo.isNull() || !wizard::askToKeepPhoto(window()))
        return {};
    return reading::keptPhoto(photo, m_session->points(hand));
}

void WizardWindow::showSelection(int page, int option)
{
    // A page takes its selection as it is built.
    if (page > m_pagesBuilt || !m_pageFrames(page))
        return;
    if (QAbstractButton *button = m_options.at(std::size_t(page))->button(option))
        button->setChecked(true);
}

QLabel *WizardWindow::proposalNote(int page, bool make)
{
    const QString name = QStringLiteral("lblProposal(%1)").arg(page);
    QGroupBox *frame = m_pageFrames(page);
    if (auto *note = frame->findChild<QLabel *>(name, Qt::FindDirectChildrenOnly); note || !make)
        return note;
    // Under the page's options, from the left edge of the leftmost to the page's right edge.
    double left = content::kPageRect.width, bottom = 0;
    for (const content::Element &e : content::catalogue()) {
        if (e.page == page && e.kind == content::Kind::Option) {
            left = std::min(left, e.rect.left);
            bottom = std::max(bottom, e.rect.top + e.rect.height);
        }
    }
    auto *note = new QLabel(frame);
    note->setObjectName(name);
    note->setTextFormat(Qt::PlainText);
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    note->setFont(ui::verdana(8.25, true));
    ui::setRole(note, QPalette::WindowText, ui::colour::kTitle);
    ui::setGeometryTwips(note, {left, bottom + 240, content::kPageRect.width - left - 120, 720});
    return note;
}

// A proposal says why beside the option it selected, and is heard with it. Where the photo
// proposes nothing, the page says why in the same place (it cannot decide, no answer says it,
// a point looks wrong), heard with every option, so that the option the page starts with never
// passes for a measurement.
void WizardWindow::showProposal(int page)
{
    if (page > m_pagesBuilt || !m_pageFrames(page) || page < content::kFirstQuestionPage ||
        page > content::kLastQuestionPage)
        return;
    const std::optional<reading::Proposal> proposal = m_session->shownProposal(page);
    const std::optional<reading::Finding> finding = m_session->finding(page);
    const bool unproposed = !proposal && finding && finding->verdict != reading::Verdict::Proposed;
    QButtonGroup *group = m_options.at(std::size_t(page));
    for (QAbstractButton *option : group->buttons())
        option->setAccessibleDescription({});
    QLabel *note = proposalNote(page, proposal || unproposed);
    if (!proposal && !unproposed) {
        if (note)
            note->hide();
        return;
    }
    note->setText(proposal ? proposal->text() : finding->text());
    note->show();
    if (proposal) {
        if (QAbstractButton *proposed = group->button(proposal->option))
            proposed->setAccessibleDescription(note->text());
        return;
    }
    for (QAbstractButton *option : group->buttons())
        option->setAccessibleDescription(note->text());
}
