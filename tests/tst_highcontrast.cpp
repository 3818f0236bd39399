#include "services/fakedesktop.h"
#include "services/qtdesktop.h"
#include "shell/aboutbox.h"
#include "shell/exitscreen.h"
#include "shell/framewindow.h"
#include "shell/startup.h"
#include "ui/look.h"
#include "ui/titledframe.h"
#include "wizard/wizardwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <cmath>

namespace
{

// The contrast of two colours as WCAG measures it, from 1 (none) to 21 (black and white).
double contrast(const QColor &a, const QColor &b)
{
    const auto luminance = [](const QColor &c) {
        const auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Windows' "High Contrast Black": white text on black, yellow links, cyan selection.
QPalette highContrastBlack()
{
    QPalette p(Qt::white, Qt::black);
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button,
                                           QPalette::AlternateBase, QPalette::ToolTipBase})
        p.setColor(role, Qt::black);
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText,
          QPalette::PlaceholderText, QPalette::BrightText})
        p.setColor(role, Qt::white);
    p.setColor(QPalette::Link, Qt::yellow);
    p.setColor(QPalette::Highlight, Qt::cyan);
    p.setColor(QPalette::HighlightedText, Qt::black);
    return p;
}

// The colour a widget's text stands on: its own ground where it paints one, else what shows
// through from below.
QColor groundOf(const QWidget *w)
{
    for (; w; w = w->parentWidget()) {
        if (const auto *area = qobject_cast<const QMdiArea *>(w))
            return area->background().color();
        if (w->autoFillBackground() || w->isWindow())
            return w->palette().color(w->backgroundRole());
    }
    return {};
}

// Each text of `window` and below, with its colour and the colour under it.
struct Seen {
    QString what;
    QColor text;
    QColor ground;
};

QList<Seen> textsOf(QWidget *window)
{
    QList<Seen> seen;
    QList<QWidget *> all = window->findChildren<QWidget *>();
    all.prepend(window);
    for (QWidget *w : std::as_const(all)) {
        const QString name = w->objectName().isEmpty()
                                 ? QString::fromLatin1(w->metaObject()->className())
                                 : w->objectName();
        const QPalette &p = w->palette();
        if (const auto *label = qobject_cast<QLabel *>(w); label && !label->text().isEmpty())
            seen.append({name, p.color(label->foregroundRole()), groundOf(label)});
        else if (qobject_cast<QLineEdit *>(w) || qobject_cast<QTextEdit *>(w) ||
                 qobject_cast<QPlainTextEdit *>(w))
            seen.append({name, p.color(QPalette::Text), p.color(QPalette::Base)});
        else if (const auto *button = qobject_cast<QPushButton *>(w);
                 button && !button->text().isEmpty())
            seen.append({name, p.color(QPalette::ButtonText), p.color(QPalette::Button)});
        else if (const auto *option = qobject_cast<QAbstractButton *>(w);
                 option && !option->text().isEmpty())
            seen.append({name, p.color(QPalette::WindowText), groundOf(option->parentWidget())});
        else if (const auto *frame = qobject_cast<ui::TitledFrame *>(w);
                 frame && !frame->title().isEmpty())
            seen.append({name, frame->titleColour(), groundOf(frame)});
    }
    return seen;
}

} // namespace

class TestHighContrast : public QObject
{
    Q_OBJECT
private slots:
    void chosenByGtkTheme_data();
    void chosenByGtkTheme();
    void everyTextReadable_data();
    void everyTextReadable();
    void ordinaryLookKeepsItsColours();
};

// Where no platform says it, the GTK theme the user chose does: by GTK's own variable first,
// else by its settings file.
void TestHighContrast::chosenByGtkTheme_data()
{
    QTest::addColumn<QByteArray>("variable"); // GTK_THEME; empty: unset
    QTest::addColumn<QByteArray>("settings"); // gtk-3.0/settings.ini; empty: none
    QTest::addColumn<bool>("high");
    QTest::newRow("nothing set") << QByteArray() << QByteArray() << false;
    QTest::newRow("variable HighContrast") << QByteArray("HighContrast") << QByteArray() << true;
    QTest::newRow("variable inverse, dark variant")
        << QByteArray("HighContrastInverse:dark") << QByteArray() << true;
    QTest::newRow("variable Adwaita") << QByteArray("Adwaita:dark") << QByteArray() << false;
    QTest::newRow("file HighContrast")
        << QByteArray() << QByteArray("[Settings]\ngtk-theme-name=HighContrast\n") << true;
    QTest::newRow("file Adwaita") << QByteArray()
                                  << QByteArray("[Settings]\ngtk-theme-name=Adwaita\n") << false;
    QTest::newRow("variable before file")
        << QByteArray("Adwaita") << QByteArray("[Settings]\ngtk-theme-name=HighContrast\n")
        << false;
}

void TestHighContrast::chosenByGtkTheme()
{
#ifdef Q_OS_WIN
    QSKIP("Windows says it by its own accessibility switch");
#else
    QFETCH(QByteArray, variable);
    QFETCH(QByteArray, settings);
    QFETCH(bool, high);
    QTemporaryDir config;
    if (!settings.isEmpty()) {
        QVERIFY(QDir(config.path()).mkdir(QStringLiteral("gtk-3.0")));
        QFile file(config.filePath(QStringLiteral("gtk-3.0/settings.ini")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(settings);
    }
    const QByteArray oldVariable = qgetenv("GTK_THEME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    if (variable.isEmpty())
        qunsetenv("GTK_THEME");
    else
        qputenv("GTK_THEME", variable);
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    const bool found = services::QtDesktop().highContrast();
    qputenv("GTK_THEME", oldVariable);
    qputenv("XDG_CONFIG_HOME", oldConfig);
    QCOMPARE(found, high);
#endif
}

// With a high-contrast look chosen, every text of every window stands out from its ground as
// well as the desktop's own do, wherever the program otherwise sets colours of its own.
void TestHighContrast::everyTextReadable_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("frame and wizard") << QStringLiteral("frame");
    QTest::newRow("exit screen") << QStringLiteral("exit");
    QTest::newRow("About box") << QStringLiteral("about");
}

void TestHighContrast::everyTextReadable()
{
    QFETCH(QString, window);
    services::FakeDesktop desktop;
    desktop.highContrastChosen = true;
    const QPalette before = QApplication::palette();
    QApplication::setPalette(highContrastBlack());
    QPointer<QWidget> shown;
    if (window == u"frame") {
        auto *frame = shell::startUp();
        if (frame && frame->wizardWindow())
            frame->wizardWindow()->buildAllPages(); // the report box among them
        shown = frame;
    } else if (window == u"exit")
        shown = new ExitScreen;
    else
        shown = new AboutBox;
    QVERIFY(shown);
    shown->show();
    const QList<Seen> seen = textsOf(shown);
    delete shown;
    QApplication::setPalette(before);

    QVERIFY(seen.size() > 3);
    for (const Seen &s : seen) {
        QVERIFY2(
            contrast(s.text, s.ground) >= 4.5,
            qPrintable(QStringLiteral("%1: %2 on %3").arg(s.what, s.text.name(), s.ground.name())));
    }
}

// Without it, the program's colours are its own: the page blue behind the wizard and the
// light report box.
void TestHighContrast::ordinaryLookKeepsItsColours()
{
    services::FakeDesktop desktop;
    QPointer<FrameWindow> frame = shell::startUp();
    QVERIFY(frame && frame->wizardWindow());
    frame->wizardWindow()->buildAllPages();
    const auto *area = frame->findChild<QMdiArea *>(QStringLiteral("mdiArea"));
    QVERIFY(area);
    QCOMPARE(area->background().color(), ui::colour::kPage);
    const auto *report = frame->findChild<QTextEdit *>();
    QVERIFY(report);
    QCOMPARE(report->palette().color(QPalette::Base), ui::colour::kReport);
    const auto *heading = frame->findChild<QLabel *>(QStringLiteral("lblHeading"));
    QVERIFY(heading);
    QCOMPARE(groundOf(heading), ui::colour::kWindow);
    delete frame;
}

QTEST_MAIN(TestHighContrast)
#include "tst_highcontrast.moc"
