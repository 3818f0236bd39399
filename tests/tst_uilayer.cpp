#include "helperthreads.h"
#include "ui/bandedstyle.h"
#include "ui/controlarray.h"
#include "ui/desktop.h"
#include "ui/guarded.h"
#include "ui/linklabel.h"
#include "ui/multilinetextbox.h"
#include "ui/printdialog.h"
#include "ui/qtdesktop.h"
#include "ui/style.h"
#include "ui/twips.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QPageSize>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <stdexcept>

class TestUiLayer : public QObject
{
    Q_OBJECT
private slots:
    // First, before anything else has drawn.
    void tallScrollBarsDrawnOnOneThreadAlike();
    void twipsToPixels_data();
    void twipsToPixels();
    void fractionalLeftIsKept();
    void labelText_data();
    void labelText();
    void controlArrayHandlerGetsIndex();
    void linkLabelClicksOnReleaseInside();
    void multiLineTextUsesCrLf_data();
    void multiLineTextUsesCrLf();
    void multiLineTypedBreaks();
    void missingFacesAreSubstituted();
    void failedStepIsSkippedAndLoggedWhenAsked();
    void printDialogLoadedWhenFirstAskedFor();
    void printWithoutItsModuleSaysSo();
    void printWithoutItsModuleChild();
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

void TestUiLayer::fractionalLeftIsKept()
{
    QWidget parent;
    auto *child = new QWidget(&parent);
    ui::setLeftTwips(child, 2152.5);
    QCOMPARE(child->x(), 144);
    QCOMPARE(ui::leftTwips(child), 2152.5);

    // Moved by other means, the widget reports where it really is.
    child->move(10, 0);
    QCOMPARE(ui::leftTwips(child), 150.0);

    ui::setGeometryTwips(child, {30, 450, 5520, 465});
    QCOMPARE(child->geometry(), QRect(2, 30, 368, 31));
    QCOMPARE(ui::leftTwips(child), 30.0);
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

void TestUiLayer::controlArrayHandlerGetsIndex()
{
    QWidget parent;
    ui::ControlArray<QPushButton> buttons;
    for (int i : {0, 3, 7})
        buttons.add(i, new QPushButton(&parent));
    QList<int> received;
    buttons.connectAll(&QPushButton::clicked, &parent, [&](int index) { received << index; });

    buttons(7)->click();
    buttons(0)->click();
    buttons(3)->click();
    QCOMPARE(received, (QList<int>{7, 0, 3}));
    QCOMPARE(buttons(5), nullptr);
    QCOMPARE(buttons.indexes(), (QList<int>{0, 3, 7}));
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
    QVERIFY(QTest::qWaitForWindowActive(&window));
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
    QVERIFY(!ui::lcSkipped().isInfoEnabled());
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
    QVERIFY(!ui::lcSkipped().isInfoEnabled());
}

// A tall scroll bar drawn a band at a time starts none of Qt's helper threads, and looks as
// the style draws it whole.
void TestUiLayer::tallScrollBarsDrawnOnOneThreadAlike()
{
    ui::MultiLineTextBox box;
    box.resize(200, 420);
    box.setPlainText(QStringLiteral("line\n").repeated(200));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QScrollBar *bar = box.verticalScrollBar();
    QVERIFY(bar->isVisible());
    QVERIFY(bar->height() > 300);
    bar->setValue(bar->maximum() / 3); // the handle away from both ends
    const QImage banded = bar->grab().toImage();
    QCOMPARE(helperThreads(), 0);

    bar->setStyle(QApplication::style());
    const QImage whole = bar->grab().toImage();
    QCOMPARE(banded.size(), whole.size());
    for (int y = 0; y < whole.height(); ++y) {
        for (int x = 0; x < whole.width(); ++x) {
            const QRgb a = banded.pixel(x, y), b = whole.pixel(x, y);
            const int d = std::max(
                {qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b)), qAbs(qBlue(a) - qBlue(b))});
            if (d > 2)
                QFAIL(qPrintable(QStringLiteral("(%1, %2) is %3, drawn whole %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(a, 8, 16)
                                     .arg(b, 8, 16)));
        }
    }
}

// Qt's printing library is loaded with the print dialog's module, not with the program.
void TestUiLayer::printDialogLoadedWhenFirstAskedFor()
{
    [[maybe_unused]] const auto printingLoaded = [] {
        QFile maps(QStringLiteral("/proc/self/maps"));
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6PrintSupport");
    };
#ifdef Q_OS_LINUX
    QVERIFY(!printingLoaded());
#endif
    QString error;
    const ui::PrintDialog dialog = ui::printDialog(&error);
    QVERIFY2(dialog, qPrintable(error));
#ifdef Q_OS_LINUX
    QVERIFY(printingLoaded());
#endif
    // Loaded once.
    QVERIFY(ui::printDialog() == dialog);
}

// A copy of this test program in a folder of its own finds no print module beside it: Print
// must then say so in a message box, not do nothing.
void TestUiLayer::printWithoutItsModuleSaysSo()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString copy = dir.filePath(QStringLiteral("tst_uilayer"));
    QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), copy));
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("CHIROVEL_PRINT_CHILD"), QStringLiteral("1"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(env);
    child.start(copy, {QStringLiteral("printWithoutItsModuleChild")});
    QVERIFY(child.waitForFinished(30000));
    const QByteArray out = child.readAllStandardOutput();
    QVERIFY2(child.exitCode() == 0, out.constData());
    QVERIFY2(out.contains("message: Printing is not available: "), out.constData());
    QVERIFY2(out.contains("printed: false"), out.constData());
}

void TestUiLayer::printWithoutItsModuleChild()
{
    if (qEnvironmentVariableIsEmpty("CHIROVEL_PRINT_CHILD"))
        QSKIP("runs only in the copy started by printWithoutItsModuleSaysSo");
    QString shown;
    QTimer::singleShot(0, [&] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible()) {
                shown = box->text();
                box->accept();
            }
        }
    });
    ui::QtDesktop desktop;
    bool painted = false;
    const bool printed = desktop.print(nullptr, QStringLiteral("doc"), QPageSize(QPageSize::A4),
                                       [&](QPagedPaintDevice &) { painted = true; });
    printf("message: %s\nprinted: %s\n", qPrintable(shown), printed ? "true" : "false");
    fflush(stdout);
    QVERIFY(!painted);
}

QTEST_MAIN(TestUiLayer)
#include "tst_uilayer.moc"
