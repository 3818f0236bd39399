#include "content/catalogue.h"
#include "content/pictures.h"
#include "helperthreads.h"
#include "ui/optionbutton.h"
#include "ui/picturebox.h"
#include "ui/style.h"
#include "ui/titledframe.h"
#include "wizard/wizardwindow.h"
#include "wizardcontrols.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <algorithm>

using namespace Qt::StringLiterals;
using content::Element;
using content::Style;

Q_DECLARE_METATYPE(const Element *)

class TestWizardWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void window();
    void pagesDrawnWithoutHelperThreads();
    void pages_data();
    void pages();
    void controls_data();
    void controls();
    void tabOrderFollowsDisplayOrder_data();
    void tabOrderFollowsDisplayOrder();
    void longCaptionsWrap();
    void reportBoxReadOnlyButCopyable();
    void pagesBuiltAsTheyComeForward();
    void pageGroundIsThePageColour_data();
    void pageGroundIsThePageColour();

    void focusStartsInName();
    void accessKeysActOnFrontPageOnly_data();
    void accessKeysActOnFrontPageOnly();
    void tabStaysOnFrontPage_data();
    void tabStaysOnFrontPage();
    void clicksReachFrontPageOnly();
    void coveredPagesKeepState();

private:
    void goTo(int page);
    QPoint windowPoint(QWidget *w, QPoint inside) const { return w->mapTo(m_frm, inside); }

    QPointer<WizardWindow> m_frm;
};

void TestWizardWindow::initTestCase()
{
    ui::installFontSubstitutes();
}

void TestWizardWindow::init()
{
    m_frm = new WizardWindow;
    m_frm->show();
    QApplication::setActiveWindow(m_frm);
    QVERIFY(QTest::qWaitForWindowActive(m_frm, patience::kHangMs));
}

void TestWizardWindow::cleanup()
{
    delete m_frm;
}

void TestWizardWindow::goTo(int page)
{
    for (int k = m_frm->frontPage(); k < page; ++k)
        wizardcontrols::cmdNext(m_frm, k)->click();
    QCOMPARE(m_frm->frontPage(), page);
}

void TestWizardWindow::window()
{
    QCOMPARE(m_frm->objectName(), QStringLiteral("frmMain"));
    QCOMPARE(m_frm->windowTitle(), QStringLiteral("Chirovel v1.15"));
    QCOMPARE(m_frm->size(), QSize(737, 553));
    QCOMPARE(m_frm->palette().color(QPalette::Window), QColor(22, 132, 209));
    QCOMPARE(m_frm->frontPage(), 0);
}

void TestWizardWindow::pages_data()
{
    QTest::addColumn<int>("page");
    for (int page = 0; page < content::kPageCount; ++page)
        QTest::addRow("%d", page) << page;
}

void TestWizardWindow::pages()
{
    QFETCH(int, page);
    QGroupBox *frame = wizardcontrols::fraSteps(m_frm, page);
    QVERIFY(frame);
    QCOMPARE(frame->objectName(), QStringLiteral("fraSteps(%1)").arg(page));
    QCOMPARE(frame->title(), content::pageTitle(page).toString());
    // Left 60, Top 0, Width 10950, Height 8250 twips in the window.
    QCOMPARE(QRect(frame->mapTo(m_frm, QPoint(0, 0)), frame->size()), QRect(4, 0, 730, 550));
    QCOMPARE(frame->palette().color(QPalette::Window), QColor(22, 132, 209));
    QVERIFY(frame->autoFillBackground());
    auto *titled = qobject_cast<ui::TitledFrame *>(frame);
    QVERIFY(titled);
    QCOMPARE(titled->titleColour(), QColor(255, 255, 0));
    QCOMPARE(titled->titleFont().family(), QStringLiteral("Verdana"));
    QCOMPARE(titled->titleFont().pointSizeF(), 9.0);
    QVERIFY(titled->titleFont().bold());
    QCOMPARE(frame->isVisible(), page == 0);
}

void TestWizardWindow::controls_data()
{
    QTest::addColumn<const Element *>("element");
    for (const Element &e : content::catalogue())
        QTest::newRow(qPrintable(content::controlName(e))) << &e;
}

void TestWizardWindow::controls()
{
    QFETCH(const Element *, element);
    const Element &e = *element;
    const QString name = content::controlName(e);
    m_frm->buildAllPages();
    auto *w = m_frm->findChild<QWidget *>(name);
    QVERIFY2(w, qPrintable(name));
    QCOMPARE(w->parentWidget(), wizardcontrols::fraSteps(m_frm, e.page));

    const bool fitsText = e.style == Style::AstrologyLabel || e.style == Style::NameLabel;
    if (fitsText) {
        // Fitted to the text once its page has been shown.
        goTo(e.page);
        QCOMPARE(w->pos(), e.rect.toPixels().topLeft());
        QCOMPARE(w->size(), w->sizeHint());
    } else {
        QCOMPARE(w->geometry(), wizardcontrols::placeOf(e, w));
    }

    struct Look {
        double points;
        bool bold;
        QColor text;
    };
    const QColor none;
    Look look{8.25, false, none};
    switch (e.style) {
    case Style::PageText:
        look.text = QColor(0, 255, 0);
        break;
    case Style::WelcomeText:
        look.text = QColor(224, 224, 224);
        break;
    case Style::AstrologyLabel:
        look = {9, true, QColor(192, 255, 255)};
        break;
    case Style::NameLabel:
        look.text = QColor(0, 0, 0);
        break;
    case Style::Option:
        look.text = QColor(255, 255, 255);
        break;
    case Style::Button:
        look.bold = true;
        break;
    default:
        break;
    }
    if (e.style != Style::Picture) {
        QCOMPARE(w->font().family(), QStringLiteral("Verdana"));
        QCOMPARE(w->font().pointSizeF(), look.points);
        QCOMPARE(w->font().bold(), look.bold);
    }
    if (look.text.isValid())
        QCOMPARE(w->palette().color(QPalette::WindowText), look.text);

    const QString text = e.text.toString();
    if (auto *picture = qobject_cast<ui::PictureBox *>(w)) {
        // Page 0 is in front and has no pictures: none has been decoded yet.
        QVERIFY(!picture->isDecoded());
        const QPixmap pixmap = picture->pixmap();
        QCOMPARE(pixmap.cacheKey(), content::picture(e.picture.toString()).cacheKey());
        // The box is exactly the size of its picture.
        QCOMPARE(pixmap.deviceIndependentSize().toSize(), w->size());
    } else if (auto *label = qobject_cast<QLabel *>(w)) {
        QVERIFY(!label->autoFillBackground());
        QCOMPARE(label->text(), text);
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(label->wordWrap(), !fitsText);
    } else if (auto *option = qobject_cast<ui::OptionButton *>(w)) {
        QCOMPARE(option->text(), text);
        QCOMPARE(option->isChecked(), e.selectedAtStart);
        QCOMPARE(w, wizardcontrols::opt(m_frm, e.page)(e.index));
    } else if (auto *button = qobject_cast<QPushButton *>(w)) {
        QCOMPARE(button->text(), text);
        QCOMPARE(w, e.index >= 0 ? wizardcontrols::cmdNext(m_frm, e.index)
                                 : wizardcontrols::cmdBack(m_frm));
    } else if (auto *box = qobject_cast<QLineEdit *>(w)) {
        QCOMPARE(w, wizardcontrols::txtName(m_frm));
        QCOMPARE(box->text(), QString());
        QVERIFY(box->maxLength() > 1'000'000);
    } else if (auto *report = qobject_cast<QTextEdit *>(w)) {
        QCOMPARE(w, wizardcontrols::RTB(m_frm));
        QVERIFY(report->document()->isEmpty());
        QCOMPARE(report->palette().color(QPalette::Base), QColor(192, 255, 255));
    } else {
        QFAIL("a control of an unknown kind");
    }
}

// Within a page the controls take the focus in the order they stand, which differs from
// the Index order on pages 3, 5 and 8, however the pages came to be built.
void TestWizardWindow::tabOrderFollowsDisplayOrder_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("all at once") << u"all"_s;
    QTest::newRow("page by page, as the user goes") << u"walk"_s;
    QTest::newRow("a late page asked for first") << u"late"_s;
}

void TestWizardWindow::tabOrderFollowsDisplayOrder()
{
    QFETCH(QString, how);
    if (how == u"walk") {
        goTo(content::kReportPage);
    } else if (how == u"late") {
        QVERIFY(wizardcontrols::opt(m_frm, 8)(3));
        m_frm->buildAllPages();
    } else {
        m_frm->buildAllPages();
    }
    QStringList expected;
    for (const Element &e : content::catalogue()) {
        if (e.kind == content::Kind::Option)
            expected << content::controlName(e);
    }
    QStringList chain;
    for (QWidget *w = m_frm->nextInFocusChain(); w != m_frm; w = w->nextInFocusChain()) {
        if (qobject_cast<ui::OptionButton *>(w))
            chain << w->objectName();
    }
    QCOMPARE(chain, expected);
    QCOMPARE(chain.mid(chain.indexOf(QStringLiteral("opt3(1)")), 3),
             QStringList({u"opt3(1)"_s, u"opt3(2)"_s, u"opt3(0)"_s}));
}

// A long caption runs over several lines of its box, where a plain option would show one.
void TestWizardWindow::longCaptionsWrap()
{
    goTo(11);
    ui::OptionButton *option = wizardcontrols::opt(m_frm, 11)(1);
    const QImage image = option->grab().toImage();
    const QColor white = QColor(255, 255, 255);
    // Rows of the caption (right of the indicator) that hold white text pixels, in bands.
    int bands = 0;
    bool inBand = false;
    for (int y = 0; y < image.height(); ++y) {
        bool ink = false;
        for (int x = image.width() / 4; x < image.width() && !ink; ++x)
            ink = image.pixelColor(x, y) == white;
        if (ink && !inBand)
            ++bands;
        inBand = ink;
    }
    QVERIFY2(bands >= 2, qPrintable(QString::number(bands)));
}

void TestWizardWindow::reportBoxReadOnlyButCopyable()
{
    goTo(content::kReportPage);
    QTextEdit *rtb = wizardcontrols::RTB(m_frm);
    const QString report = rtb->toPlainText();
    QVERIFY(!report.isEmpty());
    rtb->setFocus();
    QTest::keyClicks(rtb, QStringLiteral("typed"));
    QTest::keyClick(rtb, Qt::Key_Delete);
    QTest::keyClick(rtb, Qt::Key_Backspace);
    QCOMPARE(rtb->toPlainText(), report);

    QApplication::clipboard()->clear();
    QTest::keyClick(rtb, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(rtb, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), report);
}

// The start builds the name page alone; each other page, and every page before it, is built
// when it first comes to the front, with its options at their starting selection.
void TestWizardWindow::pagesBuiltAsTheyComeForward()
{
    auto builtFrames = [&] { return m_frm->findChildren<ui::TitledFrame *>().size(); };
    QCOMPARE(builtFrames(), 1);
    QVERIFY(!m_frm->findChild<QWidget *>(u"opt1(0)"_s));
    QVERIFY(!m_frm->findChild<QWidget *>(u"RTB"_s));

    goTo(3);
    QCOMPARE(builtFrames(), 4);
    QVERIFY(!m_frm->findChild<QWidget *>(u"opt4(0)"_s));
    auto *shown = m_frm->findChild<ui::OptionButton *>(u"opt3(1)"_s);
    QVERIFY(shown);
    QVERIFY(shown->isChecked());
    QVERIFY(shown->isVisible());
    QCOMPARE(QApplication::focusWidget()->parentWidget(), wizardcontrols::fraSteps(m_frm, 3));

    // Asking for a control of a later page builds the pages up to it, none of them shown.
    QVERIFY(wizardcontrols::opt(m_frm, 5)(1)->isChecked());
    QCOMPARE(builtFrames(), 6);
    QCOMPARE(m_frm->frontPage(), 3);
    QVERIFY(!wizardcontrols::fraSteps(m_frm, 5)->isVisible());
    QVERIFY(!wizardcontrols::opt(m_frm, 5)(1)->isVisible());
}

void TestWizardWindow::pageGroundIsThePageColour_data()
{
    pages_data();
}

// Wherever no control covers it, inside the border and below any title, a page shows its own
// blue, unshaded.
void TestWizardWindow::pageGroundIsThePageColour()
{
    QFETCH(int, page);
    goTo(page);
    QGroupBox *frame = wizardcontrols::fraSteps(m_frm, page);
    const QImage drawn = frame->grab().toImage();
    QCOMPARE(drawn.size(), frame->size());
    QRegion ground(frame->rect().adjusted(4, 24, -4, -4));
    for (const QWidget *control : frame->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (control->isVisible())
            ground -= control->geometry();
    }
    const QColor blue = QColor(22, 132, 209);
    qint64 seen = 0;
    for (const QRect &r : ground) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x) {
                if (drawn.pixelColor(x, y) != blue)
                    QFAIL(qPrintable(
                        u"(%1, %2) is %3"_s.arg(x).arg(y).arg(drawn.pixelColor(x, y).name())));
                ++seen;
            }
        }
    }
    // Most of a page is ground, even the report page's.
    QVERIFY2(seen > frame->width() * frame->height() / 20, qPrintable(QString::number(seen)));
}

// The pages, their borders drawn in opaque lines, start none of the helper threads Qt draws
// tall shaded fills with: the start and each page's first showing never wait on them.
void TestWizardWindow::pagesDrawnWithoutHelperThreads()
{
#ifndef Q_OS_LINUX
    QSKIP("threads are counted through /proc");
#else
    // Run alone (see CMakeLists.txt), this sees what drawing the window at start began.
    QCOMPARE(helperThreads(), 0);
    for (int page = 0; page < content::kPageCount; ++page) {
        wizardcontrols::fraSteps(m_frm, page)->grab();
        QCOMPARE(helperThreads(), 0);
    }
#endif
}

void TestWizardWindow::focusStartsInName()
{
    QCOMPARE(QApplication::focusWidget(), wizardcontrols::txtName(m_frm));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), wizardcontrols::cmdNext(m_frm, 0));
}

void TestWizardWindow::accessKeysActOnFrontPageOnly_data()
{
    QTest::addColumn<int>("front");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("newFront");
    QTest::newRow("Alt+G on the name page") << 0 << int(Qt::Key_G) << 1;
    QTest::newRow("Alt+G with the name page covered") << 5 << int(Qt::Key_G) << 5;
    QTest::newRow("Alt+N on the name page") << 0 << int(Qt::Key_N) << 0;
    QTest::newRow("Alt+N on page 1") << 1 << int(Qt::Key_N) << 2;
    QTest::newRow("Alt+N on page 7") << 7 << int(Qt::Key_N) << 8;
    QTest::newRow("Alt+N on page 13") << 13 << int(Qt::Key_N) << 14;
    QTest::newRow("Alt+N on the report page") << 14 << int(Qt::Key_N) << 14;
    QTest::newRow("Alt+A on the report page") << 14 << int(Qt::Key_A) << 0;
    QTest::newRow("Alt+A with the report page covered") << 3 << int(Qt::Key_A) << 3;
}

void TestWizardWindow::accessKeysActOnFrontPageOnly()
{
    QFETCH(int, front);
    QFETCH(int, key);
    QFETCH(int, newFront);
    goTo(front);
    wizardcontrols::opt(m_frm, 3)(2)->setChecked(true);
    const auto before = m_frm->reading().choices;
    // Recorded only if page 0's button is pressed.
    wizardcontrols::txtName(m_frm)->setText(QStringLiteral("typed"));

    // An access key clicks its button after a short animation.
    QTest::keyClick(m_frm, Qt::Key(key), Qt::AltModifier);
    // A button the key reached stays down until it clicks: once none is down, any click has
    // happened.
    const auto buttons = m_frm->findChildren<QAbstractButton *>();
    QTRY_VERIFY(std::none_of(buttons.begin(), buttons.end(),
                             [](const QAbstractButton *b) { return b->isDown(); }));
    QTRY_COMPARE(m_frm->frontPage(), newFront);

    // Only the front page's button acted: it recorded its own page and nothing else.
    QCOMPARE(m_frm->reading().name == u"typed", front == 0 && newFront == 1);
    for (int k = 1; k <= content::kLastQuestionPage; ++k) {
        const bool pressedHere = k == front && newFront == k + 1;
        QCOMPARE(m_frm->reading().choice(k) != before.at(std::size_t(k - 1)), pressedHere);
    }
    // Start Again resets the options; no other key does.
    QCOMPARE(wizardcontrols::opt(m_frm, 3)(0)->isChecked(), front == 14 && newFront == 0);
}

void TestWizardWindow::tabStaysOnFrontPage_data()
{
    QTest::addColumn<int>("page");
    for (int page : {0, 3, 8, 11, 14})
        QTest::addRow("%d", page) << page;
}

void TestWizardWindow::tabStaysOnFrontPage()
{
    QFETCH(int, page);
    goTo(page);
    QGroupBox *front = wizardcontrols::fraSteps(m_frm, page);
    QSet<QWidget *> reached;
    for (int i = 0; i < 40; ++i) {
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        QVERIFY2(front->isAncestorOf(focus), qPrintable(focus->objectName()));
        reached.insert(focus);
        // Twenty steps forward, then twenty back.
        if (i < 20)
            QTest::keyClick(focus, Qt::Key_Tab);
        else
            QTest::keyClick(focus, Qt::Key_Backtab, Qt::ShiftModifier);
    }
    // Tab does go round the page: its own button and, on a question page, its options.
    QVERIFY(reached.contains(page == 14 ? wizardcontrols::cmdBack(m_frm)
                                        : wizardcontrols::cmdNext(m_frm, page)));
    if (page >= 1 && page <= 13)
        QVERIFY(reached.contains(wizardcontrols::opt(m_frm, page)(0)) ||
                reached.contains(wizardcontrols::opt(m_frm, page)(1)));
}

void TestWizardWindow::clicksReachFrontPageOnly()
{
    goTo(1);
    QWindow *window = m_frm->windowHandle();
    auto click = [&](QWidget *w) {
        QTest::mouseClick(window, Qt::LeftButton, {}, windowPoint(w, w->rect().center()));
    };

    // Where page 0's button and page 3's last option lie, page 1 shows nothing that acts.
    wizardcontrols::txtName(m_frm)->setText(QStringLiteral("typed"));
    click(wizardcontrols::cmdNext(m_frm, 0));
    click(wizardcontrols::opt(m_frm, 3)(0));
    QCOMPARE(m_frm->frontPage(), 1);
    QCOMPARE(m_frm->reading().name, QString());
    QVERIFY(wizardcontrols::opt(m_frm, 3)(1)->isChecked());
    QVERIFY(!wizardcontrols::opt(m_frm, 3)(0)->isChecked());

    // The same clicks do reach page 1's own controls.
    click(wizardcontrols::opt(m_frm, 1)(1));
    QVERIFY(wizardcontrols::opt(m_frm, 1)(1)->isChecked());
    click(wizardcontrols::cmdNext(m_frm, 1));
    QCOMPARE(m_frm->frontPage(), 2);
    QCOMPARE(m_frm->reading().choice(1), 1);
}

void TestWizardWindow::coveredPagesKeepState()
{
    QTest::keyClicks(wizardcontrols::txtName(m_frm), QStringLiteral("Ann"));
    goTo(3);
    wizardcontrols::opt(m_frm, 3)(2)->click();
    goTo(6);
    QVERIFY(!wizardcontrols::fraSteps(m_frm, 3)->isVisible());
    QCOMPARE(wizardcontrols::txtName(m_frm)->text(), QStringLiteral("Ann"));
    QVERIFY(wizardcontrols::opt(m_frm, 3)(2)->isChecked());
    QVERIFY(!wizardcontrols::opt(m_frm, 3)(1)->isChecked());
}

QTEST_MAIN(TestWizardWindow)
#include "tst_wizardwindow.moc"
