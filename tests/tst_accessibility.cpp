#include "content/catalogue.h"
#include "content/illustrations.h"
#include "services/fakedesktop.h"
#include "shell/aboutbox.h"
#include "shell/exitscreen.h"
#include "shell/framewindow.h"
#include "shell/language.h"
#include "ui/linklabel.h"
#include "ui/picturebox.h"
#include "wizard/wizardwindow.h"
#include "wizardcontrols.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextEdit>

using namespace Qt::StringLiterals;

// Every control that takes input or acts as a link can be announced by a screen reader, and
// the whole reading can be done from the keyboard.
class TestAccessibility : public QObject
{
    Q_OBJECT
private slots:
    void everyControlHasAName_data();
    void everyControlHasAName();
    void reportBoxIsReachedByKeyboard();
    void picturesNamedByWhatTheyShow_data();
    void picturesNamedByWhatTheyShow();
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
    services::FakeDesktop desktop;
    std::unique_ptr<QWidget> w;
    if (window == QStringLiteral("MDI")) {
        auto frame = std::make_unique<FrameWindow>();
        frame->wizardWindow()->buildAllPages();
        w = std::move(frame);
    } else if (window == QStringLiteral("frmAbout"))
        w = std::make_unique<AboutBox>();
    else
        w = std::make_unique<ExitScreen>();
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get(), patience::kHangMs));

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
    services::FakeDesktop desktop;
    FrameWindow frame;
    frame.setAttribute(Qt::WA_DeleteOnClose, false);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame, patience::kHangMs));
    WizardWindow *wizard = frame.wizardWindow();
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

void TestAccessibility::picturesNamedByWhatTheyShow_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : QStringList{u"en"_s} + shell::translatedLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

// Every picture of the pages is read out as a picture named by what it shows, in the screen's
// language: an option's own picture by its option, the others by their sign, planet or hand;
// never by its page's title, and no two pictures of a page alike.
void TestAccessibility::picturesNamedByWhatTheyShow()
{
    QFETCH(QString, language);
    QVERIFY(shell::useLanguage(language));
    WizardWindow wizard;
    wizard.buildAllPages();
    int pictures = 0;
    for (const content::Element &e : content::catalogue()) {
        if (e.kind != content::Kind::Picture)
            continue;
        ++pictures;
        auto *picture = wizard.findChild<ui::PictureBox *>(content::controlName(e));
        QVERIFY(picture);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(picture);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::Graphic);
        const QString name = iface->text(QAccessible::Name);
        const QString where = content::controlName(e) + u": "_s + name;
        QVERIFY2(!name.trimmed().isEmpty(), qPrintable(where));
        QVERIFY2(name != content::shownTitle(e.page), qPrintable(where));
        if (language != u"en")
            QVERIFY2(!name.startsWith(u"Symbol of"_s), qPrintable(where));
        const int option = content::optionIndex(e.page, name);
        if (option >= 0)
            QCOMPARE(content::optionPicture(e.page, option), e.picture);
        else
            QVERIFY2(content::optionPicture(e.page, 0).isEmpty() || e.page == 8 ||
                         e.picture == u"hand-diagram.jpg",
                     qPrintable(where));
        for (const content::Element &other : content::catalogue()) {
            if (other.page == e.page && other.kind == content::Kind::Picture &&
                other.picture != e.picture)
                QVERIFY2(content::pictureName(other.page, other.picture) != name,
                         qPrintable(where));
        }
    }
    QVERIFY(pictures > 40);
    shell::useLanguage(u"en"_s);
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
