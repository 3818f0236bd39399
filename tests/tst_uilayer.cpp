#include "services/desktop.h"
#include "ui/controlarray.h"
#include "ui/guarded.h"
#include "ui/linklabel.h"
#include "ui/multilinetextbox.h"
#include "ui/style.h"
#include "ui/twips.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLoggingCategory>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <stdexcept>

class TestUiLayer : public QObject
{
    Q_OBJECT
private slots:
    void twipsToPixels_data();
    void twipsToPixels();
    void fractionalLeftOnNearestPixel();
    void labelText_data();
    void labelText();
    void controlArrayFindsByIndex();
    void linkLabelClicksOnReleaseInside();
    void multiLineTextUsesCrLf_data();
    void multiLineTextUsesCrLf();
    void multiLineTypedBreaks();
    void missingFacesAreSubstituted();
    void failedStepIsSkippedAndLoggedWhenAsked();
};

void TestUiLayer::twipsToPixels_data()
{
    QTest::addColumn<double>("twips");
    QTest::addColumn<int>("pixels");
    QTest::newRow("zero") << 0.0 << 0;
    QTest::newRow("one pixel") << 15.0 << 1;
    QTest::newRow("window width") << 11055.0 << 737;
    QTest::newRow("half rounds away") << 2152.5 << 144;
    QTest::newRow("negative") << -60.0 << -4;
}

void TestUiLayer::twipsToPixels()
{
    QFETCH(double, twips);
    QFETCH(int, pixels);
    QCOMPARE(ui::px(twips), pixels);
}

// A left with a fraction of a pixel (a centred window's 2152.5 twips) lands on the nearest
// pixel, its top where it was.
void TestUiLayer::fractionalLeftOnNearestPixel()
{
    QWidget parent;
    auto *child = new QWidget(&parent);
    child->move(0, 7);
    ui::setLeftTwips(child, 2152.5);
    QCOMPARE(child->pos(), QPoint(144, 7));

    ui::setGeometryTwips(child, {30, 450, 5520, 465});
    QCOMPARE(child->geometry(), QRect(2, 30, 368, 31));
}

void TestUiLayer::labelText_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain") << "Enter Name"
                           << "Enter Name";
    QTest::newRow("double ampersand") << "name &&  link"
                                      << "name &  link";
    QTest::newRow("access key dropped") << "&Next"
                                        << "Next";
    QTest::newRow("trailing ampersand") << "a&"
                                        << "a";
    QTest::newRow("three ampersands") << "a&&&b"
                                      << "a&b";
}

void TestUiLayer::labelText()
{
    QFETCH(QString, caption);
    QFETCH(QString, shown);
    QCOMPARE(ui::labelText(caption), shown);
}

void TestUiLayer::controlArrayFindsByIndex()
{
    QWidget parent;
    ui::ControlArray<QPushButton> buttons;
    for (int i : {0, 3, 7})
        buttons.add(i, new QPushButton(QString::number(i), &parent));
    QCOMPARE(buttons(7)->text(), u"7");
    QCOMPARE(buttons(0)->text(), u"0");
    QCOMPARE(buttons(5), nullptr);
    QCOMPARE(buttons.size(), 3);
    // A control deleted elsewhere is gone from the array too.
    delete buttons(3);
    QCOMPARE(buttons(3), nullptr);
    QVERIFY(buttons.contains(7) && !buttons.contains(5));
}

void TestUiLayer::linkLabelClicksOnReleaseInside()
{
    ui::LinkLabel label(QStringLiteral("Visit &&  see"));
    label.resize(200, 20);
    QCOMPARE(label.text(), QStringLiteral("Visit &  see"));
    QCOMPARE(label.cursor().shape(), Qt::PointingHandCursor);

    QSignalSpy spy(&label, &ui::LinkLabel::clicked);
    QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(spy.count(), 1);

    // Pressed inside, released outside: no click.
    QTest::mousePress(&label, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(500, 10));
    QCOMPARE(spy.count(), 1);

    QTest::mouseClick(&label, Qt::RightButton, {}, QPoint(10, 10));
    QCOMPARE(spy.count(), 1);
}

void TestUiLayer::multiLineTextUsesCrLf_data()
{
    QTest::addColumn<QString>("set");
    QTest::addColumn<QString>("read");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("trailing line end") << "Your Message\r\n"
                                       << "Your Message\r\n";
    QTest::newRow("bare line feed") << "a\nb\n\n"
                                    << "a\r\nb\r\n\r\n";
    QTest::newRow("bare carriage return") << "a\rb"
                                          << "a\r\nb";
    QTest::newRow("kept as typed")
        << QStringLiteral("\t\u00a0é 李 ") << QStringLiteral("\t\u00a0é 李 ");
}

void TestUiLayer::multiLineTextUsesCrLf()
{
    QFETCH(QString, set);
    QFETCH(QString, read);
    ui::MultiLineTextBox box;
    box.setText(set);
    QCOMPARE(box.text(), read);
}

void TestUiLayer::multiLineTypedBreaks()
{
    QWidget window;
    auto *box = new ui::MultiLineTextBox(&window);
    auto *next = new QPushButton(&window);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window, patience::kHangMs));
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("a"));
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClicks(box, QStringLiteral("b"));
    QTest::keyClick(box, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(box, QStringLiteral("c"));
    QCOMPARE(box->text(), QStringLiteral("a\r\nb\r\nc"));
    // Tab leaves the box instead of typing a tab.
    QTest::keyClick(box, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), next);
    QCOMPARE(box->text(), QStringLiteral("a\r\nb\r\nc"));
}

void TestUiLayer::missingFacesAreSubstituted()
{
    ui::installFontSubstitutes();
    for (const QFont &f : {ui::verdana(9, true), ui::msSansSerif(18)}) {
        const QString family = QFontInfo(f).family();
        QVERIFY2(!family.isEmpty(), qPrintable(f.family()));
        if (!QFontDatabase::families().contains(f.family()))
            QVERIFY2(QFont::substitutes(f.family())
                         .contains(QStringLiteral("DejaVu Sans"), Qt::CaseInsensitive),
                     qPrintable(f.family()));
    }
    QVERIFY(ui::verdana(9, true).bold());
    QCOMPARE(ui::verdana(8.25, false, true).pointSizeF(), 8.25);
    QVERIFY(ui::verdana(8.25, false, true).underline());
}

// A step the desktop fails is skipped without leaving the handler; what was skipped is logged,
// but only where the log is asked for.
void TestUiLayer::failedStepIsSkippedAndLoggedWhenAsked()
{
    QVERIFY(!services::lcSkipped().isInfoEnabled());
    int stepsAfter = 0;
    ui::guarded("opening a web page", [] { throw std::runtime_error("no browser"); });
    ++stepsAfter;
    QCOMPARE(stepsAfter, 1);

    QLoggingCategory::setFilterRules(QStringLiteral("chirovel.skipped.info=true"));
    QTest::ignoreMessage(QtInfoMsg, "opening a web page skipped: no browser");
    ui::guarded("opening a web page", [] { throw std::runtime_error("no browser"); });
    QTest::ignoreMessage(QtInfoMsg, "the update reminder skipped");
    ui::guarded("the update reminder", [] { throw 1; });
    QLoggingCategory::setFilterRules(QString());
    QVERIFY(!services::lcSkipped().isInfoEnabled());
}

QTEST_MAIN(TestUiLayer)
#include "tst_uilayer.moc"
