#include "content/catalogue.h"
#include "content/interpretations.h"
#include "reading/report.h"
#include "runtool.h"
#include "services/fakedesktop.h"
#include "shell/framewindow.h"
#include "ui/optionbutton.h"
#include "ui/style.h"
#include "wizard/comparison.h"
#include "wizard/comparisonwindow.h"
#include "wizard/wizardwindow.h"
#include "wizardcontrols.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTextTable>

using namespace Qt::StringLiterals;
using reading::Hand;

// The option chosen on each of the question pages 1 to 13, in page order.
using Answers = QList<int>;

namespace
{

// The starting selections of a first pass; an Air Hand.
const Answers kFirst = {0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
// Another option than kFirst's on every page; a Fire Hand.
const Answers kOther = {1, 1, 2, 3, 0, 2, 1, 3, 1, 2, 5, 2, 4};

Answers changed(Answers answers, const QMap<int, int> &pages)
{
    for (auto it = pages.cbegin(); it != pages.cend(); ++it)
        answers[it.key() - 1] = it.value();
    return answers;
}

// One section of the comparison as the document holds it.
struct Section {
    QString heading;
    bool bold = false;
    bool marked = false;
    QString left;
    QString right;
};

QString cellText(const QTextTableCell &cell)
{
    QTextCursor c = cell.firstCursorPosition();
    c.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return c.selection().toPlainText();
}

// The sections in document order: a heading paragraph, perhaps the mark under it, then the
// table of the two columns.
QList<Section> sections(const QTextDocument *doc)
{
    QStringList titles;
    for (int page = 1; page <= content::kLastQuestionPage; ++page)
        titles << content::pageTitle(page).toString();
    QList<Section> found;
    for (auto it = doc->rootFrame()->begin(); !it.atEnd(); ++it) {
        if (auto *table = qobject_cast<QTextTable *>(it.currentFrame())) {
            if (!found.isEmpty() && table->rows() == 1 && table->columns() == 2) {
                found.last().left = cellText(table->cellAt(0, 0));
                found.last().right = cellText(table->cellAt(0, 1));
            }
            continue;
        }
        const QTextBlock block = it.currentBlock();
        if (titles.contains(block.text())) {
            Section s;
            s.heading = block.text();
            s.bold = block.begin().fragment().charFormat().fontWeight() == QFont::Bold;
            found << s;
        } else if (block.text() == u"Your hands differ here" && !found.isEmpty()) {
            found.last().marked = true;
        }
    }
    return found;
}

// What one column says for `page`: the column's name, the choice and what it means.
// A control of the comparison window found by its name, as the user's tools find it.
template <typename T> T *inCompare(const ComparisonWindow *window, const QString &name)
{
    return window->findChild<T *>(name);
}

// The text the comparison window shows.
QString shownComparison(const ComparisonWindow *window)
{
    return inCompare<QTextEdit>(window, u"txtCompare"_s)->toPlainText();
}

QString expectedColumn(WizardWindow &frm, const QString &name, const Answers &answers, int page)
{
    QString text =
        name + u"\nYou Chose: \n"_s + wizardcontrols::opt(&frm, page)(answers.at(page - 1))->text();
    QString analysis;
    if (page == 2)
        analysis = content::handTypeAnalysis(answers.at(0) == 0, answers.at(1) == 0);
    else if (page >= 3)
        analysis = content::optionAnalysis(page, answers.at(page - 1));
    if (page >= 2)
        text += u"\nChirovel Analysis: \n"_s + analysis.replace(u"\r\n"_s, u"\n"_s);
    return text;
}

// How many pictures of each size a PDF draws, as pdfimages lists them.
QMap<QString, int> pdfPictureSizes(const QString &path)
{
    QMap<QString, int> sizes;
    const QStringList lines =
        QString::fromUtf8(runTool(u"pdfimages"_s, {u"-list"_s, path})).split(u'\n');
    for (const QString &line : lines.mid(2)) {
        const QStringList columns = line.simplified().split(u' ');
        if (columns.size() > 4 && columns.at(2) == u"image")
            ++sizes[columns.at(3) + u'x' + columns.at(4)];
    }
    return sizes;
}

// A PDF's text with its blanks and line breaks run together, as PDF text is compared; with
// `half` 1 or 2 only what stands on the left or the right half of the pages.
QString pdfText(const QString &path, int half = 0)
{
    QStringList arguments = {u"-enc"_s, u"UTF-8"_s};
    if (half > 0) {
        // "Page size:       595.276 x 841.89 pts (A4)", in points, pdftotext's default unit.
        const QString info = QString::fromUtf8(runTool(u"pdfinfo"_s, {path}));
        const QRegularExpressionMatch size =
            QRegularExpression(u"Page size:\\s+([0-9.]+) x ([0-9.]+)"_s).match(info);
        const int width = int(size.captured(1).toDouble());
        const int height = int(size.captured(2).toDouble());
        arguments << u"-x"_s << QString::number(half == 1 ? 0 : width / 2) << u"-y"_s << u"0"_s
                  << u"-W"_s << QString::number(width / 2) << u"-H"_s << QString::number(height);
    }
    return QString::fromUtf8(runTool(u"pdftotext"_s, arguments << path << u"-"_s)).simplified();
}

// Whether `pieces` stand in `text` in their order.
bool inOrder(const QString &text, const QStringList &pieces, QString *missing)
{
    qsizetype at = 0;
    for (const QString &piece : pieces) {
        at = text.indexOf(piece.simplified(), at);
        if (at < 0) {
            *missing = piece;
            return false;
        }
    }
    return true;
}

} // namespace

class TestBothHands : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void handChosenOnFirstPage();
    void pairSideBySide_data();
    void pairSideBySide();
    void latestReadingOfEachHandKept();
    void anotherNameIsAnotherPerson_data();
    void anotherNameIsAnotherPerson();
    void readByKeyboardAndScreenReader();
    void copiedColumnsStayApart();
    void closesWithTheFrame();
    void savedAsTextAndPdf();
    void savedAsWebPageAndOpenDocument();
    void printedAndPreviewed();
    void failedSaveSaysWhichFile();
    void contextMenu();

private:
    // A whole pass: the name, the hand if given (else the one preselected), then every page.
    void read(const QString &name, const Answers &answers, Hand hand = Hand::Unknown);
    void startAgain() { wizardcontrols::cmdBack(m_frm)->click(); }
    ComparisonWindow *openComparison();
    // Right hand kFirst, left hand kOther, both as Ann; the comparison open.
    ComparisonWindow *openPair();

    services::FakeDesktop *m_desktop = nullptr;
    QPointer<WizardWindow> m_frm;
};

void TestBothHands::initTestCase()
{
    ui::installFontSubstitutes();
}

void TestBothHands::init()
{
    m_desktop = new services::FakeDesktop;
    m_frm = new WizardWindow;
    m_frm->show();
    QApplication::setActiveWindow(m_frm);
    QVERIFY(QTest::qWaitForWindowActive(m_frm, patience::kHangMs));
}

void TestBothHands::cleanup()
{
    delete m_frm;
    delete m_desktop;
}

void TestBothHands::read(const QString &name, const Answers &answers, Hand hand)
{
    QCOMPARE(m_frm->frontPage(), 0);
    wizardcontrols::txtName(m_frm)->setText(name);
    if (hand != Hand::Unknown)
        wizardcontrols::opt(m_frm, 0)(hand == Hand::Right ? 0 : 1)->click();
    wizardcontrols::cmdNext(m_frm, 0)->click();
    for (int page = 1; page <= content::kLastQuestionPage; ++page) {
        wizardcontrols::opt(m_frm, page)(answers.at(page - 1))->click();
        wizardcontrols::cmdNext(m_frm, page)->click();
    }
    QCOMPARE(m_frm->frontPage(), content::kReportPage);
}

ComparisonWindow *TestBothHands::openComparison()
{
    QPushButton *compare = wizardcontrols::cmdCompare(m_frm);
    if (!compare || !compare->isVisible())
        return nullptr;
    compare->click();
    ComparisonWindow *window = wizardcontrols::frmCompare(m_frm);
    if (window && !QTest::qWaitForWindowExposed(window, patience::kHangMs))
        return nullptr;
    return window;
}

ComparisonWindow *TestBothHands::openPair()
{
    read(u"Ann"_s, kFirst);
    startAgain();
    read(u"Ann"_s, kOther);
    return openComparison();
}

// Right is chosen for the first reading, the other hand after each Start Again; the report
// on screen never names the hand, its box's description does.
void TestBothHands::handChosenOnFirstPage()
{
    ui::OptionButton *right = wizardcontrols::opt(m_frm, 0)(0);
    ui::OptionButton *left = wizardcontrols::opt(m_frm, 0)(1);
    QCOMPARE(right->text(), u"&Right Hand"_s);
    QCOMPARE(left->text(), u"&Left Hand"_s);
    QVERIFY(right->isChecked());
    QVERIFY(!left->isChecked());
    // Between the name box and the button, on the page in front.
    QVERIFY(right->isVisible() && left->isVisible());
    QVERIFY(right->y() > wizardcontrols::txtName(m_frm)->geometry().bottom());
    QVERIFY(right->geometry().bottom() < wizardcontrols::cmdNext(m_frm, 0)->y());

    // The access keys choose the hand.
    QTest::keyClick(m_frm, Qt::Key_L, Qt::AltModifier);
    QTRY_VERIFY(left->isChecked());
    QTest::keyClick(m_frm, Qt::Key_R, Qt::AltModifier);
    QTRY_VERIFY(right->isChecked());

    const struct {
        Hand hand;
        const char *name;
        bool leftNext;
    } passes[] = {{Hand::Right, "Right hand", true},
                  {Hand::Left, "Left hand", false},
                  {Hand::Right, "Right hand", true}};
    for (const auto &pass : passes) {
        read(u"Ann"_s, kFirst);
        QCOMPARE(m_frm->reading().hand, pass.hand);
        QCOMPARE(wizardcontrols::RTB(m_frm)->accessibleDescription(),
                 QString::fromLatin1(pass.name));
        reading::Reading handless = m_frm->reading();
        handless.hand = Hand::Unknown;
        QCOMPARE(wizardcontrols::RTB(m_frm)->toPlainText(),
                 reading::reportDocument(reading::ReportModel(handless))->toPlainText());
        startAgain();
        QCOMPARE(left->isChecked(), pass.leftNext);
        QCOMPARE(right->isChecked(), !pass.leftNext);
    }
}

void TestBothHands::pairSideBySide_data()
{
    QTest::addColumn<Answers>("right");
    QTest::addColumn<Answers>("left");
    QTest::addColumn<QList<int>>("differ"); // sections, 0 to 12
    QTest::addColumn<QStringList>("summary");

    QTest::newRow("identical hands") << kOther << kOther << QList<int>{}
                                     << QStringList{u"Your hands are alike in all 13 features."_s,
                                                    u"Hand type of the left hand: Fire Hand"_s,
                                                    u"Hand type of the right hand: Fire Hand"_s};
    QTest::newRow("all different")
        << kFirst << kOther << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}
        << QStringList{u"Your hands differ in 13 of the 13 features: Hand Shapes, Finger Shapes, "
                       u"Finger of  Jupiter, Finger of Sun (Apollo), Finger of Moon, Finger of "
                       u"Mercury, Finger of Venus, Finger of Mars, Finger of Saturn, Skin Ridges, "
                       u"Line of Saturn, Line of Apollo (Sun), Line of Mercury."_s,
                       u"Hand type of the left hand: Fire Hand"_s,
                       u"Hand type of the right hand: Air Hand"_s};
    QTest::newRow("only the hand type")
        << kFirst << changed(kFirst, {{1, 1}}) << QList<int>{0}
        << QStringList{u"Your hands differ in 1 of the 13 features: Hand Shapes."_s,
                       u"Hand type of the left hand: Water hand"_s,
                       u"Hand type of the right hand: Air Hand"_s};
    QTest::newRow("some answers changed")
        << kFirst << changed(kFirst, {{3, 0}, {8, 2}, {11, 6}}) << QList<int>{2, 7, 10}
        << QStringList{u"Your hands differ in 3 of the 13 features: Finger of  Jupiter, Finger "
                       u"of Mars, Line of Saturn."_s,
                       u"Hand type of the left hand: Air Hand"_s,
                       u"Hand type of the right hand: Air Hand"_s};
}

void TestBothHands::pairSideBySide()
{
    QFETCH(Answers, right);
    QFETCH(Answers, left);
    QFETCH(QList<int>, differ);
    QFETCH(QStringList, summary);

    read(u"Ann"_s, right);
    // One hand alone has nothing to be compared with.
    QVERIFY(!wizardcontrols::cmdCompare(m_frm) || !wizardcontrols::cmdCompare(m_frm)->isVisible());
    startAgain();
    QVERIFY(wizardcontrols::opt(m_frm, 0)(1)->isChecked());
    read(u"Ann"_s, left);
    QCOMPARE(m_frm->reading().hand, Hand::Left);

    QPushButton *compare = wizardcontrols::cmdCompare(m_frm);
    QVERIFY(compare && compare->isVisible());
    QCOMPARE(compare->text(), u"Compare &Both Hands"_s);
    // Beside Start Again, on the same line.
    QCOMPARE(compare->y(), wizardcontrols::cmdBack(m_frm)->y());
    QVERIFY(compare->x() > wizardcontrols::cmdBack(m_frm)->geometry().right());
    QVERIFY(wizardcontrols::fraSteps(m_frm, content::kReportPage)
                ->rect()
                .contains(compare->geometry()));

    ComparisonWindow *window = openComparison();
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), u"Chirovel - Both Hands"_s);
    const QTextDocument *doc = inCompare<QTextEdit>(window, u"txtCompare"_s)->document();
    const QString text = doc->toPlainText();
    for (const QString &line : summary)
        QVERIFY2(text.split(u'\n').contains(line), qPrintable(line));

    const QList<Section> found = sections(doc);
    QCOMPARE(found.size(), 13);
    for (int i = 0; i < found.size(); ++i) {
        const int page = i + 1;
        const Section &s = found.at(i);
        QCOMPARE(s.heading, content::pageTitle(page).toString());
        QCOMPARE(s.bold, differ.contains(i));
        QCOMPARE(s.marked, differ.contains(i));
        QCOMPARE(s.left, expectedColumn(*m_frm, u"Left hand: born with"_s, left, page));
        QCOMPARE(s.right, expectedColumn(*m_frm, u"Right hand: made"_s, right, page));
    }
}

// A third reading replaces the earlier one of its own hand only, and an open comparison
// follows it.
void TestBothHands::latestReadingOfEachHandKept()
{
    read(u"Ann"_s, kFirst);
    const reading::Reading firstRight = m_frm->reading();
    startAgain();
    read(u"Ann"_s, kOther);
    const reading::Reading left = m_frm->reading();
    ComparisonWindow *window = openComparison();
    QVERIFY(window);
    QCOMPARE(shownComparison(window), wizard::comparisonDocument(left, firstRight)->toPlainText());

    startAgain();
    QVERIFY(wizardcontrols::opt(m_frm, 0)(0)->isChecked());
    const Answers third = changed(kFirst, {{13, 6}});
    read(u"Ann"_s, third);
    const reading::Reading secondRight = m_frm->reading();
    QCOMPARE(secondRight.hand, Hand::Right);
    QVERIFY(secondRight != firstRight);
    QCOMPARE(*m_frm->bothHands().reading(Hand::Right), secondRight);
    QCOMPARE(*m_frm->bothHands().reading(Hand::Left), left);
    QVERIFY(wizardcontrols::cmdCompare(m_frm)->isVisible());

    QCOMPARE(wizardcontrols::frmCompare(m_frm), window);
    QCOMPARE(shownComparison(window), wizard::comparisonDocument(left, secondRight)->toPlainText());
    const QList<Section> found =
        sections(inCompare<QTextEdit>(window, u"txtCompare"_s)->document());
    QCOMPARE(found.size(), 13);
    QVERIFY(found.at(12).right.contains(u"The Mercury Line is missing"_s));
    QVERIFY(found.at(12).marked);
}

void TestBothHands::anotherNameIsAnotherPerson_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("paired");
    QTest::newRow("another name") << u"Ann"_s << u"Bob"_s << false;
    QTest::newRow("a name after none") << u""_s << u"Ann"_s << false;
    QTest::newRow("no name twice") << u""_s << u""_s << true;
    QTest::newRow("same name in other case and blanks") << u"Ann  Lee"_s << u"ann lee"_s << true;
}

void TestBothHands::anotherNameIsAnotherPerson()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, paired);
    read(first, kFirst);
    startAgain();
    read(second, kOther);
    QCOMPARE(wizardcontrols::cmdCompare(m_frm)->isVisible(), paired);
    QCOMPARE(m_frm->bothHands().paired(), paired);
    QCOMPARE(m_frm->bothHands().reading(Hand::Right) != nullptr, paired);
    QCOMPARE(*m_frm->bothHands().reading(Hand::Left), m_frm->reading());

    // A third person's reading drops an open comparison of the pair before.
    if (!paired)
        return;
    QPointer<ComparisonWindow> window = openComparison();
    QVERIFY(window);
    startAgain();
    read(u"Someone else"_s, kFirst);
    QTRY_VERIFY(!window || !window->isVisible());
    QVERIFY(!wizardcontrols::cmdCompare(m_frm)->isVisible());
    QVERIFY(!m_frm->bothHands().reading(Hand::Left));
}

// Alt+B opens the window with the focus in the comparison, whose whole text a screen reader
// can read, every cell of both columns included; Tab reaches the buttons, Escape closes.
void TestBothHands::readByKeyboardAndScreenReader()
{
    read(u"Ann"_s, kFirst);
    startAgain();
    read(u"Ann"_s, kOther);
    QTest::keyClick(m_frm, Qt::Key_B, Qt::AltModifier);
    QTRY_VERIFY(wizardcontrols::frmCompare(m_frm) &&
                wizardcontrols::frmCompare(m_frm)->isVisible());
    ComparisonWindow *window = wizardcontrols::frmCompare(m_frm);
    QTRY_COMPARE(QApplication::activeWindow(), window);
    QTextEdit *box = inCompare<QTextEdit>(window, u"txtCompare"_s);
    QCOMPARE(QApplication::focusWidget(), box);

    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(box);
    QVERIFY(iface && iface->textInterface());
    QCOMPARE(iface->text(QAccessible::Name), u"Both Hands"_s);
    QVERIFY(iface->text(QAccessible::Description).contains(u"Left hand: born with"_s));
    QVERIFY(iface->text(QAccessible::Description).contains(u"Right hand: made"_s));
    const QString read = iface->textInterface()->text(0, iface->textInterface()->characterCount());
    for (int page = 1; page <= content::kLastQuestionPage; ++page) {
        QVERIFY(read.contains(wizardcontrols::opt(m_frm, page)(kFirst.at(page - 1))->text()));
        QVERIFY(read.contains(wizardcontrols::opt(m_frm, page)(kOther.at(page - 1))->text()));
    }

    // The caret walks the text from the keyboard, down into the last cell.
    QCOMPARE(box->textCursor().position(), 0);
    QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
    QVERIFY(box->textCursor().position() > 0);
    QTest::keyClick(box, Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(box->textCursor().selection().toPlainText(), box->toPlainText());
    // Nothing typed changes it.
    const QString before = box->toPlainText();
    QTest::keyClicks(box, u"typed"_s);
    QTest::keyClick(box, Qt::Key_Delete);
    QCOMPARE(box->toPlainText(), before);

    // Tab goes on to the buttons: Save, Print, Print Preview, Close.
    QTest::keyClick(box, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), inCompare<QPushButton>(window, u"cmdSave"_s));
    QTest::keyClick(inCompare<QPushButton>(window, u"cmdSave"_s), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), inCompare<QPushButton>(window, u"cmdPrint"_s));
    QTest::keyClick(inCompare<QPushButton>(window, u"cmdPrint"_s), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), inCompare<QPushButton>(window, u"cmdPreview"_s));
    QTest::keyClick(inCompare<QPushButton>(window, u"cmdPreview"_s), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), inCompare<QPushButton>(window, u"cmdClose"_s));
    QPointer<ComparisonWindow> guard = window;
    QTest::keyClick(inCompare<QPushButton>(window, u"cmdClose"_s), Qt::Key_Escape);
    QTRY_VERIFY(!guard);
}

// Copied as plain text, each section reads heading, then the left column, then the right.
void TestBothHands::copiedColumnsStayApart()
{
    read(u"Ann"_s, kFirst);
    startAgain();
    read(u"Ann"_s, changed(kFirst, {{10, 3}}));
    ComparisonWindow *window = openComparison();
    QVERIFY(window);
    QTextEdit *box = inCompare<QTextEdit>(window, u"txtCompare"_s);
    QApplication::clipboard()->clear();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    const QStringList lines = QApplication::clipboard()->text().split(u'\n');
    QCOMPARE(lines.value(0), u"Both Hands"_s);
    QCOMPARE(lines.value(2), u"Name Ann"_s);

    const qsizetype heading = lines.indexOf(u"Skin Ridges"_s);
    QVERIFY(heading > 0);
    const QStringList expected = {
        u"Skin Ridges"_s,
        u"Your hands differ here"_s,
        u"Left hand: born with"_s,
        u"You Chose: "_s,
        u"I have many Loops on my hands"_s,
        u"Chirovel Analysis: "_s,
        u"This is associated with the element Fire. You are very authoritative and very rigid."_s,
        u"Right hand: made"_s,
        u"You Chose: "_s,
        u"I have many Whorls on my hands"_s,
        u"Chirovel Analysis: "_s,
        u"This is associated with the element Water. You are very accommodating and hate "
        u"sticking to routines."_s,
        u""_s,
        u"Line of Saturn"_s,
        u"Left hand: born with"_s,
    };
    QCOMPARE(lines.mid(heading, expected.size()), expected);
}

// Closing the frame leaves the exit screen alone on the screen, the comparison gone with the
// wizard window.
void TestBothHands::closesWithTheFrame()
{
    delete m_frm;
    FrameWindow *frame = new FrameWindow;
    frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(frame, patience::kHangMs));
    m_frm = frame->wizardWindow();
    QVERIFY(m_frm);
    read(u"Ann"_s, kFirst);
    startAgain();
    read(u"Ann"_s, kOther);
    QPointer<ComparisonWindow> window = openComparison();
    QVERIFY(window);
    frame->close();
    QTRY_VERIFY(!window || !window->isVisible());
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible())
            QCOMPARE(w->objectName(), u"frmNagScreen2"_s);
    }
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() == u"frmNagScreen2")
            delete w;
    }
}

// The plain text is exactly what Copy takes from the window; the PDF has every heading, both
// columns, the marks and the pictures of what each hand chose.
void TestBothHands::savedAsTextAndPdf()
{
    SKIP_WITHOUT_BUILD_TOOLS();
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    m_desktop->documents = dir.path();
    ComparisonWindow *window = openPair();
    QVERIFY(window);

    const QString text = dir.filePath(u"both.txt"_s);
    m_desktop->saveAnswers.append({text, u"Plain text (*.txt)"_s});
    inCompare<QPushButton>(window, u"cmdSave"_s)->click();
    QCOMPARE(m_desktop->saveDialogs.size(), 1);
    QCOMPARE(m_desktop->saveDialogs.at(0).caption, u"Save Comparison As"_s);
    QCOMPARE(m_desktop->saveDialogs.at(0).suggestedPath,
             dir.filePath(u"Chirovel both hands - Ann.pdf"_s));
    QApplication::clipboard()->clear();
    QTest::keyClick(inCompare<QTextEdit>(window, u"txtCompare"_s), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(inCompare<QTextEdit>(window, u"txtCompare"_s), Qt::Key_C, Qt::ControlModifier);
    QFile saved(text);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(saved.readAll()), QApplication::clipboard()->text());

    // Ctrl+S in the window, a name typed without its extension and the PDF filter.
    m_desktop->saveAnswers.append({dir.filePath(u"both"_s), u"PDF (*.pdf)"_s});
    QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(m_desktop->saveDialogs.size(), 2);
    const QString pdf = dir.filePath(u"both.pdf"_s);
    QVERIFY(QFile::exists(pdf));
    const QString read = pdfText(pdf);
    QStringList expected = {u"Chirovel Analysis"_s,
                            u"Name Ann"_s,
                            u"Monday, 15 June 2026"_s,
                            u"Both Hands"_s,
                            u"Your hands differ in 13 of the 13 features:"_s,
                            u"Hand type of the left hand: Fire Hand"_s,
                            u"Hand type of the right hand: Air Hand"_s};
    for (int page = 1; page <= content::kLastQuestionPage; ++page)
        expected << content::pageTitle(page).toString();
    QString missing;
    QVERIFY2(inOrder(read, expected, &missing), qPrintable(missing));
    QCOMPARE(read.count(u"Your hands differ here"_s), 13);
    // Each column on its own half of the page, with each hand's choices in page order.
    QStringList leftColumn;
    QStringList rightColumn;
    for (int page = 1; page <= content::kLastQuestionPage; ++page) {
        leftColumn << u"Left hand: born with"_s
                   << wizardcontrols::opt(m_frm, page)(kOther.at(page - 1))->text();
        rightColumn << u"Right hand: made"_s
                    << wizardcontrols::opt(m_frm, page)(kFirst.at(page - 1))->text();
    }
    const QString left = pdfText(pdf, 1);
    const QString right = pdfText(pdf, 2);
    QVERIFY2(inOrder(left, leftColumn, &missing), qPrintable(missing));
    QVERIFY2(inOrder(right, rightColumn, &missing), qPrintable(missing));
    QVERIFY(!left.contains(u"Right hand: made"_s));
    QVERIFY(!right.contains(u"Left hand: born with"_s));

    // Each hand's own pictures: the square and the oblong hand, the long and the short finger,
    // and three palms each from the pages of the lines.
    const QMap<QString, int> pictures = pdfPictureSizes(pdf);
    QCOMPARE(pictures.value(u"154x180"_s), 2);
    QCOMPARE(pictures.value(u"52x148"_s), 1);
    QCOMPARE(pictures.value(u"52x147"_s), 1);
    QCOMPARE(pictures.value(u"137x169"_s), 6);
}

// The web page stands alone with every picture in it; the OpenDocument text is a whole package.
void TestBothHands::savedAsWebPageAndOpenDocument()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    ComparisonWindow *window = openPair();
    QVERIFY(window);
    m_desktop->saveAnswers.append({dir.filePath(u"both.html"_s), QString()});
    m_desktop->saveAnswers.append({dir.filePath(u"both.odt"_s), QString()});
    inCompare<QPushButton>(window, u"cmdSave"_s)->click();
    inCompare<QPushButton>(window, u"cmdSave"_s)->click();
    QVERIFY2(m_desktop->messages.isEmpty(), qPrintable(m_desktop->messages.value(0).text));

    QFile html(dir.filePath(u"both.html"_s));
    QVERIFY(html.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(html.readAll());
    QVERIFY(!page.contains(u"qrc:"_s) && !page.contains(u":/pictures"_s));
    // Both hands' own pictures of pages 1, 2 and 10 to 13, and the symbols of pages 3 to 9.
    QCOMPARE(page.count(u"src=\"data:image/"_s), 12 + 15);
    QTextDocument loaded;
    loaded.setHtml(page);
    QCOMPARE(loaded.toPlainText().count(u"Your hands differ here"_s), 13);
    QCOMPARE(loaded.toPlainText().count(u"Right hand: made"_s), 13);

    QFile odt(dir.filePath(u"both.odt"_s));
    QVERIFY(odt.open(QIODevice::ReadOnly));
    QCOMPARE(odt.read(2), QByteArray("PK"));
    QVERIFY(odt.readAll().contains("content.xml"));
}

void TestBothHands::printedAndPreviewed()
{
    SKIP_WITHOUT_BUILD_TOOLS();
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    ComparisonWindow *window = openPair();
    QVERIFY(window);

    // Cancelled: nothing is printed.
    inCompare<QPushButton>(window, u"cmdPrint"_s)->click();
    QCOMPARE(m_desktop->printDialogs.size(), 1);
    QCOMPARE(m_desktop->printDialogs.at(0).documentName, u"Chirovel both hands - Ann"_s);

    const QString printout = dir.filePath(u"printed.pdf"_s);
    m_desktop->printAnswers.append(printout);
    QTest::keyClick(window, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(m_desktop->printDialogs.size(), 2);
    const QString read = pdfText(printout);
    for (int page = 1; page <= content::kLastQuestionPage; ++page)
        QVERIFY(read.contains(content::pageTitle(page).toString().simplified()));
    QCOMPARE(read.count(u"Your hands differ here"_s), 13);
    QCOMPARE(pdfPictureSizes(printout).value(u"137x169"_s), 6);

    // The preview shows those pages: closed, nothing more is printed; its Print goes on as
    // Print does.
    const QString previewed = dir.filePath(u"previewed.pdf"_s);
    m_desktop->previewAnswers = {false, true};
    m_desktop->printAnswers.append(previewed);
    inCompare<QPushButton>(window, u"cmdPreview"_s)->click();
    QCOMPARE(m_desktop->previews.size(), 1);
    QCOMPARE(m_desktop->printDialogs.size(), 2);
    inCompare<QPushButton>(window, u"cmdPreview"_s)->click();
    QCOMPARE(m_desktop->previews.size(), 2);
    QCOMPARE(m_desktop->printDialogs.size(), 3);
    QCOMPARE(m_desktop->previews.at(1).documentName, u"Chirovel both hands - Ann"_s);
    QCOMPARE(m_desktop->printDialogs.at(2).documentName, u"Chirovel both hands - Ann"_s);
    QVERIFY(m_desktop->previews.at(1).owner == window);
    QVERIFY(m_desktop->printDialogs.at(2).owner == window);
    QCOMPARE(pdfText(previewed), read);
    const QString pages = dir.filePath(u"preview pages.pdf"_s);
    QFile file(pages);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(m_desktop->previews.at(1).pages);
    file.close();
    QCOMPARE(pdfText(pages), read);
    QVERIFY(m_desktop->messages.isEmpty());
}

void TestBothHands::failedSaveSaysWhichFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    ComparisonWindow *window = openPair();
    QVERIFY(window);
    // A folder where a file is expected, and a path under a regular file.
    QFile blocker(dir.filePath(u"file"_s));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QVERIFY(QDir(dir.path()).mkdir(u"folder.pdf"_s));
    for (const QString &name : {u"folder.pdf"_s, u"file/both.txt"_s}) {
        const QString path = dir.filePath(name);
        m_desktop->messages.clear();
        m_desktop->saveAnswers.append({path, QString()});
        inCompare<QPushButton>(window, u"cmdSave"_s)->click();
        QCOMPARE(m_desktop->messages.size(), 1);
        QCOMPARE(m_desktop->messages.at(0).icon, services::MessageIcon::Error);
        QVERIFY2(m_desktop->messages.at(0).text.contains(QDir::toNativeSeparators(path)),
                 qPrintable(m_desktop->messages.at(0).text));
    }
    QVERIFY(QFileInfo(dir.filePath(u"folder.pdf"_s)).isDir());
    QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList({u"file"_s, u"folder.pdf"_s}));
}

void TestBothHands::contextMenu()
{
    ComparisonWindow *window = openPair();
    QVERIFY(window);
    std::unique_ptr<QMenu> menu(window->createContextMenu(window));
    QStringList items;
    for (QAction *a : menu->actions())
        items << (a->isSeparator() ? u"-"_s : a->text());
    QCOMPARE(items, QStringList({u"&Copy"_s, u"Select &All"_s, u"-"_s, u"&Save Comparison As…"_s,
                                 u"&Print Comparison…"_s}));
    QCOMPARE(inCompare<QAction>(window, u"mnuSave"_s)->shortcut(), QKeySequence(u"Ctrl+S"_s));
    QCOMPARE(inCompare<QAction>(window, u"mnuPrint"_s)->shortcut(), QKeySequence(u"Ctrl+P"_s));
}

QTEST_MAIN(TestBothHands)
#include "tst_bothhands.moc"
