#include "services/fakedesktop.h"
#include "shell/frmabout.h"
#include "shell/frmnagscreen2.h"
#include "shell/mdi.h"
#include "ui/linklabel.h"
#include "wizard/frmmain.h"
#include "wizardcontrols.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextEdit>

// Every control that takes input or acts as a link can be announced by a screen reader, and
// the whole reading can be done from the keyboard.
class TestAccessibility : public QObject
{
    Q_OBJECT
private slots:
    void everyControlHasAName_data();
    void everyControlHasAName();
    void reportBoxIsReachedByKeyboard();
};

namespace
{

QString accessibleName(QWidget *w)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// Controls a user acts on: whatever the Tab key stops on, pictures too, and every link.
QList<QWidget *> actionableControls(QWidget *window)
{
    QList<QWidget *> found;
    const QList<QWidget *> all = window->findChildren<QWidget *>();
    for (QWidget *w : all) {
        const bool link = qobject_cast<ui::LinkLabel *>(w) != nullptr;
        const bool input = (w->focusPolicy() & Qt::TabFocus) && w->isEnabled();
        if ((link || input) && !w->objectName().isEmpty())
            found << w;
    }
    return found;
}

} // namespace

void TestAccessibility::everyControlHasAName_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("textBoxes"); // name, expected accessible name, ...
    QTest::newRow("frame and wizard window")
        << QStringLiteral("MDI")
        << QStringList{QStringLiteral("txtName"), QStringLiteral("Enter Name"),
                       QStringLiteral("RTB"), QStringLiteral("Chirovel Analysis")};
    QTest::newRow("About box") << QStringLiteral("frmAbout") << QStringList{};
    QTest::newRow("exit screen")
        << QStringLiteral("frmNagScreen2")
        << QStringList{QStringLiteral("txtName"),        QStringLiteral("Your Name"),
                       QStringLiteral("txtEmail"),       QStringLiteral("Your Email Address"),
                       QStringLiteral("txtFriendName"),  QStringLiteral("Friend's Name"),
                       QStringLiteral("txtFriendEmail"), QStringLiteral("Friend's Email Address"),
                       QStringLiteral("txtMessage"),     QStringLiteral("Your Message")};
}

void TestAccessibility::everyControlHasAName()
{
    QFETCH(QString, window);
    ui::FakeDesktop desktop;
    std::unique_ptr<QWidget> w;
    if (window == QStringLiteral("MDI")) {
        auto frame = std::make_unique<Mdi>();
        frame->frmMain()->buildAllPages();
        w = std::move(frame);
    } else if (window == QStringLiteral("frmAbout"))
        w = std::make_unique<FrmAbout>();
    else
        w = std::make_unique<FrmNagScreen2>();
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));

    static const QRegularExpression accessKey(QStringLiteral("&\\w"));
    QStringList unnamed;
    QMap<QString, QString> names;
    for (QWidget *c : actionableControls(w.get())) {
        const QString name = accessibleName(c);
        names.insert(c->objectName(), name);
        // A caption's access-key marker is not read out.
        if (name.trimmed().isEmpty() || accessKey.match(name).hasMatch())
            unnamed << c->objectName() + QStringLiteral(" \"") + name + u'"';
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));

    // Text boxes are named by what they ask for, not by the frame around them.
    QFETCH(QStringList, textBoxes);
    for (qsizetype i = 0; i + 1 < textBoxes.size(); i += 2)
        QCOMPARE(names.value(textBoxes.at(i)), textBoxes.at(i + 1));
}

void TestAccessibility::reportBoxIsReachedByKeyboard()
{
    ui::FakeDesktop desktop;
    Mdi frame;
    frame.setAttribute(Qt::WA_DeleteOnClose, false);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    FrmMain *wizard = frame.frmMain();
    QVERIFY(wizard);
    QApplication::setActiveWindow(&frame);
    QTRY_VERIFY(wizardcontrols::txtName(wizard)->hasFocus());

    QTest::keyClicks(wizardcontrols::txtName(wizard), QStringLiteral("Ann"));
    // An access key clicks its button after a short animation.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::AltModifier);
    for (int page = 1; page <= 13; ++page) {
        QTRY_COMPARE(wizard->frontPage(), page);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
    }
    QTRY_COMPARE(wizard->frontPage(), 14);
    QVERIFY(wizardcontrols::RTB(wizard)->toPlainText().contains(QStringLiteral("Name Ann")));
    // With the report page in front the keyboard reaches the report and Start Again.
    QTRY_VERIFY(wizardcontrols::RTB(wizard)->hasFocus() ||
                wizardcontrols::cmdBack(wizard)->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::AltModifier);
    QTRY_COMPARE(wizard->frontPage(), 0);
    QTRY_VERIFY(wizardcontrols::txtName(wizard)->hasFocus());
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
