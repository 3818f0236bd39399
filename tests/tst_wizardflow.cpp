#include "content/catalogue.h"
#include "content/interpretations.h"
#include "reading/reportmodel.h"
#include "ui/optionbutton.h"
#include "ui/style.h"
#include "wizard/wizardwindow.h"
#include "wizardcontrols.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

using namespace Qt::StringLiterals;

class TestWizardFlow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void untouchedPassesAndStartAgain();
    void everyOptionRecordedByItsIndex_data();
    void everyOptionRecordedByItsIndex();
    void handType_data();
    void handType();
    void nameTrimmed_data();
    void nameTrimmed();
    void namePastedOnOneLine();
    void failingStatementIsSkipped_data();
    void failingStatementIsSkipped();
    void keyboardReachesTheSelectedOption_data();
    void keyboardReachesTheSelectedOption();
    void accessKeysTypedAheadAllCount();
    void enterPressesTheFocusedButton();

private:
    void next(int page) { wizardcontrols::cmdNext(m_frm, page)->click(); }
    const reading::Reading &reading() const { return m_frm->reading(); }
    QPointer<WizardWindow> m_frm;
};

void TestWizardFlow::initTestCase()
{
    ui::installFontSubstitutes();
}

void TestWizardFlow::init()
{
    m_frm = new WizardWindow;
    m_frm->show();
    QApplication::setActiveWindow(m_frm);
    QVERIFY(QTest::qWaitForWindowActive(m_frm, patience::kHangMs));
}

void TestWizardFlow::cleanup()
{
    delete m_frm;
}

// Answering nothing records each page's starting selection: Index 1 on pages 3 and 5 the
// first time, Index 0 everywhere after Start Again. Until a page is passed again, its old
// answer and the old report stay.
void TestWizardFlow::untouchedPassesAndStartAgain()
{
    auto checkPass = [&](const QList<int> &chosen) {
        for (int page = 1; page <= content::kLastQuestionPage; ++page)
            QCOMPARE(reading().choice(page), chosen.at(page - 1));
        QCOMPARE(reading::handTypeName(reading()), u"Air Hand"_s);
    };

    QTest::keyClicks(wizardcontrols::txtName(m_frm), u"First"_s);
    for (int page = 0; page <= content::kLastQuestionPage; ++page) {
        QCOMPARE(m_frm->frontPage(), page);
        next(page);
    }
    QCOMPARE(m_frm->frontPage(), content::kReportPage);
    QCOMPARE(reading().name, u"First"_s);
    checkPass({0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0});
    const QString firstReport = wizardcontrols::RTB(m_frm)->toPlainText();
    QVERIFY(firstReport.contains(u"First"_s));

    wizardcontrols::cmdBack(m_frm)->click();
    QCOMPARE(m_frm->frontPage(), 0);
    QCOMPARE(wizardcontrols::txtName(m_frm)->text(), QString());
    QCOMPARE(QApplication::focusWidget(), wizardcontrols::txtName(m_frm));
    for (int page = 1; page <= content::kLastQuestionPage; ++page)
        QVERIFY(wizardcontrols::opt(m_frm, page)(0)->isChecked());
    QCOMPARE(reading().name, u"First"_s);
    QCOMPARE(reading().choice(3), 1);
    QCOMPARE(wizardcontrols::RTB(m_frm)->toPlainText(), firstReport);

    QTest::keyClicks(wizardcontrols::txtName(m_frm), u"Second"_s);
    for (int page = 0; page <= 4; ++page)
        next(page);
    // Page 3 has been passed again, page 5 not yet.
    QCOMPARE(reading().choice(3), 0);
    QCOMPARE(reading().choice(5), 1);
    QCOMPARE(wizardcontrols::RTB(m_frm)->toPlainText(), firstReport);
    for (int page = 5; page <= content::kLastQuestionPage; ++page)
        next(page);
    QCOMPARE(reading().name, u"Second"_s);
    checkPass(QList<int>(13, 0));
    QVERIFY(wizardcontrols::RTB(m_frm)->toPlainText().contains(u"Second"_s));
    QVERIFY(!wizardcontrols::RTB(m_frm)->toPlainText().contains(u"First"_s));
}

void TestWizardFlow::everyOptionRecordedByItsIndex_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("caption");
    const QList<QStringList> captions = {
        {u"I have a Square Hand"_s, u"I have an Oblong Hand"_s},
        {u"I have Long Fingers"_s, u"I have Short Fingers"_s},
        {u"I have a high set pointer finger"_s, u"I have a short pointer finger"_s,
         u"I have a large pointer finger"_s},
        {u"My ring finger is longer than the index finger"_s,
         u"My ring finger is nearly as long as the middle finger"_s,
         u"My ring finger and index finger are nearly of the same size"_s,
         u"I have short Apollo finger"_s, u"I have a star on the Mount of Apollo"_s},
        {u"I have a well developed Mount of Moon"_s, u"My Mount of Moon is not that pronounced"_s},
        {u"I have a long little finger"_s, u"I have a low set little finger"_s,
         u"My little finger is bent"_s,
         u"The tip of my little finger reaches the last joint of my ring finger"_s,
         u"My little finger is bent away from the ring finger"_s},
        {u"I have a normal Mount of Venus"_s, u"I have a large Mount of Venus"_s,
         u"My Mount of Venus is underdeveloped"_s},
        {u"My upper mount of Mars is underdeveloped"_s,
         u"My upper mount of Mars is overdeveloped"_s,
         u"My lower mount of Mars is underdeveloped"_s,
         u"My lower mount of Mars is overdeveloped"_s},
        {u"I have a long middle finger"_s, u"My middle finger is short"_s},
        {u"I have many Whorls on my hands"_s, u"I have Tented Arches on the fingertips"_s,
         u"I have many Arches on the fingertips"_s, u"I have many Loops on my hands"_s},
        {u"My Saturn Line rises from my line of Life"_s,
         u"My Saturn Line is marked low down near the wrist and tied down by the Life Line"_s,
         u"My Saturn Line rises nearer to base of my thumb inside my Life Line"_s,
         u"My Saturn Line starts from the Mount of Luna or base of hand"_s,
         u"My Saturn Line is broken at the Head Line"_s, u"My Saturn Line ends with a star"_s,
         u"I have breaks and islands in my Saturn Line "_s,
         u"There are numerous other lines crossing my Saturn Line"_s},
        {u"Both the lines of Sun and Saturn are strong on my hand"_s, u"I have a broken Sun Line"_s,
         u"My Sun Line has multiple beginnings"_s, u"There is a fork at the end of the Sun Line"_s,
         u"My Sun Line ends in a star or a triangle under the ring finger"_s,
         u"I don't have a Sun Line"_s},
        {u"The Mercury Line is strong and without breaks"_s, u"The Mercury Line is wavy"_s,
         u"The Mercury Line is poor and broken "_s,
         u"The Mercury Line is crossed with many lines"_s,
         u"There is a branch from the Mercury touching the Life Line"_s,
         u"There is an island on the Mercury Line"_s, u"The Mercury Line is missing"_s},
    };
    for (int page = 1; page <= captions.size(); ++page) {
        for (int index = 0; index < captions.at(page - 1).size(); ++index)
            QTest::addRow("opt%d(%d)", page, index)
                << page << index << captions.at(page - 1).at(index);
    }
}

// The option is picked with the mouse on its page, at the right end of its box, where a
// wrapped caption may have no text; the reading records its Index, the report its caption.
void TestWizardFlow::everyOptionRecordedByItsIndex()
{
    QFETCH(int, page);
    QFETCH(int, index);
    QFETCH(QString, caption);
    QCOMPARE(content::optionCount(page), wizardcontrols::opt(m_frm, page).size());
    for (int k = 0; k < page; ++k)
        next(k);
    ui::OptionButton *option = wizardcontrols::opt(m_frm, page)(index);
    QTest::mouseClick(option, Qt::LeftButton, {},
                      QPoint(option->width() - 2, option->height() / 2));
    QVERIFY(option->isChecked());
    next(page);

    QCOMPARE(m_frm->frontPage(), page + 1);
    QCOMPARE(reading().choice(page), index);
    const reading::Section section = reading::ReportModel(reading()).section(page - 1);
    QCOMPARE(section.caption, caption);
    QCOMPARE(option->text(), caption);
    QCOMPARE(section.analysis.isEmpty(), page < 2);
}

void TestWizardFlow::handType_data()
{
    QTest::addColumn<int>("hand");
    QTest::addColumn<int>("fingers");
    QTest::addColumn<QString>("type");
    QTest::newRow("square, long") << 0 << 0 << u"Air Hand"_s;
    QTest::newRow("square, short") << 0 << 1 << u"Earth Hand"_s;
    QTest::newRow("oblong, long") << 1 << 0 << u"Water hand"_s;
    QTest::newRow("oblong, short") << 1 << 1 << u"Fire Hand"_s;
}

void TestWizardFlow::handType()
{
    QFETCH(int, hand);
    QFETCH(int, fingers);
    QFETCH(QString, type);
    next(0);
    wizardcontrols::opt(m_frm, 1)(hand)->click();
    next(1);
    wizardcontrols::opt(m_frm, 2)(fingers)->click();
    next(2);
    QCOMPARE(reading().choice(1), hand);
    QCOMPARE(reading().choice(2), fingers);
    QVERIFY(reading::handTypeAnalysis(reading()).startsWith(type + u"\r\n"_s));
    QCOMPARE(m_frm->frontPage(), 3);
}

void TestWizardFlow::nameTrimmed_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown"); // null: as typed
    QTest::addColumn<QString>("name");
    QTest::newRow("blanks around") << u"  Mary  Ann  "_s << QString() << u"Mary  Ann"_s;
    QTest::newRow("empty") << QString() << QString() << QString();
    QTest::newRow("only blanks") << u"    "_s << QString() << QString();
    QTest::newRow("only blanks are trimmed")
        << u"\u00a0Ann \u00a0 "_s << QString() << u"\u00a0Ann \u00a0"_s;
    QTest::newRow("very long") << QString(100'000, u'x') << QString() << QString(100'000, u'x');
    // The box holds one line: line breaks and other control characters become one space each
    // run, and then count as blanks.
    QTest::newRow("tab") << u"\tAnn \u00a0 "_s << u" Ann \u00a0 "_s << u"Ann \u00a0"_s;
    QTest::newRow("forged report lines")
        << u"Ann\r\n\r\nHand Shapes\r\nYou Chose: \r\nI have a forged hand"_s
        << u"Ann Hand Shapes You Chose:  I have a forged hand"_s
        << u"Ann Hand Shapes You Chose:  I have a forged hand"_s;
    QTest::newRow("separators and controls") << u"A\u2028B\u2029C\x1b[1mD\u0085E\x7f\0F\n"_s
                                             << u"A B C [1mD E F "_s << u"A B C [1mD E F"_s;
    // What Qt's documents mark a frame's beginning and end with breaks a paragraph there.
    QTest::newRow("frame markers") << u"Ann\ufdd0Hand Shapes\ufdd1Lee\ufdd0\ufdd1"_s
                                   << u"Ann Hand Shapes Lee "_s << u"Ann Hand Shapes Lee"_s;
}

void TestWizardFlow::nameTrimmed()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, name);
    wizardcontrols::txtName(m_frm)->setText(typed);
    QCOMPARE(wizardcontrols::txtName(m_frm)->text(), shown.isNull() ? typed : shown);
    next(0);
    QCOMPARE(reading().name, name);
    QCOMPARE(m_frm->frontPage(), 1);
}

// Pasted into what is typed, a text of several lines joins the line where the caret is, and
// the report shows the name on its one line.
void TestWizardFlow::namePastedOnOneLine()
{
    QLineEdit *box = wizardcontrols::txtName(m_frm);
    QTest::keyClicks(box, u"AnnLee"_s);
    box->setCursorPosition(3);
    QApplication::clipboard()->setText(u"\r\nHand Shapes\r\nYou Chose: \r\n"_s);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box->text(), u"Ann Hand Shapes You Chose:  Lee"_s);
    QCOMPARE(box->cursorPosition(), 28);
    for (int page = 0; page <= 13; ++page)
        next(page);
    const QStringList lines = wizardcontrols::RTB(m_frm)->toPlainText().split(u'\n');
    QVERIFY(lines.contains(u"Name Ann Hand Shapes You Chose:  Lee"_s));
    QCOMPARE(lines.count(u"Hand Shapes"_s), 1);
    QCOMPARE(lines.count(u"You Chose: "_s), 13);
}

// A statement that fails (here: its control is gone) is skipped; the handler goes on and
// what was recorded before stays.
void TestWizardFlow::failingStatementIsSkipped_data()
{
    QTest::addColumn<QString>("gone");
    QTest::addColumn<int>("page");
    QTest::newRow("name box, page 0") << u"txtName"_s << 0;
    QTest::newRow("first option of page 5") << u"opt5(0)"_s << 5;
    QTest::newRow("report box, page 13") << u"RTB"_s << 13;
    QTest::newRow("first option of page 1, at page 2") << u"opt1(0)"_s << 2;
}

void TestWizardFlow::failingStatementIsSkipped()
{
    QFETCH(QString, gone);
    QFETCH(int, page);
    // A first pass as "kept", Index 1 everywhere, then Start Again and on to `page`.
    wizardcontrols::txtName(m_frm)->setText(u"kept"_s);
    next(0);
    for (int k = 1; k <= content::kLastQuestionPage; ++k) {
        wizardcontrols::opt(m_frm, k)(1)->click();
        next(k);
    }
    wizardcontrols::cmdBack(m_frm)->click();
    for (int k = 0; k < page; ++k)
        next(k);
    m_frm->buildAllPages();
    QWidget *control = m_frm->findChild<QWidget *>(gone);
    QVERIFY2(control, qPrintable(gone));
    delete control;

    next(page);
    QCOMPARE(m_frm->frontPage(), page + 1);
    if (page == 0)
        QCOMPARE(reading().name, u"kept"_s);
    if (page == 5)
        QCOMPARE(reading().choice(5), 1);
    if (page == 2) {
        // Page 2's choice is still recorded, and with page 1's passed before, the hand type.
        QCOMPARE(reading().choice(1), 0);
        QCOMPARE(reading().choice(2), 0);
        QCOMPARE(reading::handTypeName(reading()), u"Air Hand"_s);
    }
    if (page == 13)
        QCOMPARE(reading().choice(13), 0);

    // Start Again goes through every statement it still can.
    wizardcontrols::opt(m_frm, 9)(1)->click();
    wizardcontrols::cmdBack(m_frm)->click();
    QCOMPARE(m_frm->frontPage(), 0);
    QVERIFY(wizardcontrols::opt(m_frm, 9)(0)->isChecked());
}

void TestWizardFlow::keyboardReachesTheSelectedOption_data()
{
    QTest::addColumn<QList<int>>("clicked"); // in the first pass: page, Index, ...
    QTest::newRow("nothing clicked") << QList<int>{};
    QTest::newRow("options clicked") << QList<int>{1, 1, 4, 3, 11, 6, 13, 2};
}

// A whole reading with Alt+N, a first pass with or without options clicked, then Start Again
// and a second pass: on every page the focus is never on an option that is not selected, so
// Space keeps the answer. On the first page, Tab reaches the hand that is selected.
void TestWizardFlow::keyboardReachesTheSelectedOption()
{
    QFETCH(QList<int>, clicked);
    const auto pass = [&](bool clicking) {
        QTest::keyClick(wizardcontrols::txtName(m_frm), Qt::Key_G, Qt::AltModifier);
        for (int page = 1; page <= content::kLastQuestionPage; ++page) {
            QTRY_COMPARE(m_frm->frontPage(), page);
            for (qsizetype i = 0; clicking && i + 1 < clicked.size(); i += 2) {
                if (clicked[i] == page)
                    QTest::mouseClick(wizardcontrols::opt(m_frm, page)(clicked[i + 1]),
                                      Qt::LeftButton);
            }
            QWidget *focus = QApplication::focusWidget();
            QVERIFY(focus);
            if (auto *option = qobject_cast<ui::OptionButton *>(focus))
                QVERIFY2(option->isChecked(), qPrintable(option->objectName()));
            // Space on whatever has the focus keeps the page's answer.
            const int before = *wizardcontrols::checkedIndex(m_frm, page);
            QTest::keyClick(focus, Qt::Key_Space);
            QCOMPARE(*wizardcontrols::checkedIndex(m_frm, page), before);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
        }
        QTRY_COMPARE(m_frm->frontPage(), content::kReportPage);
    };
    pass(true);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::AltModifier);
    QTRY_COMPARE(m_frm->frontPage(), 0);
    // The other hand is selected now; Tab from the button reaches it, and passes on from it.
    QTRY_COMPARE(QApplication::focusWidget(), wizardcontrols::txtName(m_frm));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), wizardcontrols::cmdNext(m_frm, 0));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), wizardcontrols::opt(m_frm, 0)(1));
    QVERIFY(wizardcontrols::opt(m_frm, 0)(1)->isChecked());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), wizardcontrols::txtName(m_frm));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), wizardcontrols::opt(m_frm, 0)(1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), wizardcontrols::cmdNext(m_frm, 0));
    wizardcontrols::txtName(m_frm)->setFocus();
    pass(false);
    for (int page = 1; page <= content::kLastQuestionPage; ++page)
        QCOMPARE(reading().choice(page), 0);
}

// Alt+N pressed thirteen times as fast as keys come, without waiting for a page to show: every
// press counts, and the report comes; the hand chosen by its access key just before the first
// Next is the one read.
void TestWizardFlow::accessKeysTypedAheadAllCount()
{
    QWidget *name = wizardcontrols::txtName(m_frm);
    QTest::keyClick(name, Qt::Key_L, Qt::AltModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::AltModifier);
    for (int i = 0; i < content::kLastQuestionPage; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
    QCOMPARE(m_frm->frontPage(), content::kReportPage);
    QCOMPARE(reading().hand, reading::Hand::Left);
    QVERIFY(!wizardcontrols::RTB(m_frm)->toPlainText().isEmpty());
}

// Enter presses the button that has the focus, as Space does.
void TestWizardFlow::enterPressesTheFocusedButton()
{
    QPushButton *get = wizardcontrols::cmdNext(m_frm, 0);
    get->setFocus();
    QTest::keyClick(get, Qt::Key_Return);
    QCOMPARE(m_frm->frontPage(), 1);
    QPushButton *next = wizardcontrols::cmdNext(m_frm, 1);
    next->setFocus();
    QTest::keyClick(next, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(m_frm->frontPage(), 2);
}

QTEST_MAIN(TestWizardFlow)
#include "tst_wizardflow.moc"
