#include "answersets.h"
#include "documentruns.h"
#include "runtool.h"
#include "services/fakedesktop.h"
#include "shell/language.h"
#include "ui/style.h"
#include "wizardcontrols.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHashSeed>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

using namespace Qt::StringLiterals;

// Every output of a reading, made through the window as a user makes it, against the copy
// kept under tests/golden/: the report on screen (text and how each run of it looks), the
// reading saved in the four formats, and the comparison of both hands on screen and saved.
// CHIROVEL_WRITE_GOLDEN=1 writes the copies instead of comparing.
namespace
{

QString goldenDir()
{
    return QStringLiteral(CHIROVEL_GOLDEN_DIR);
}

bool writing()
{
    return qEnvironmentVariableIntValue("CHIROVEL_WRITE_GOLDEN") == 1;
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The pictures a web page carries by their digests: the copies stay small, and a changed
// picture still shows.
QByteArray webPage(const QByteArray &html)
{
    static const QRegularExpression data(u"data:([a-z/]+);base64,([A-Za-z0-9+/=]+)"_s);
    QString page = QString::fromUtf8(html);
    QString out;
    qsizetype at = 0;
    for (auto it = data.globalMatch(page); it.hasNext();) {
        const auto m = it.next();
        out += QStringView(page).mid(at, m.capturedStart() - at);
        out += u"data:"_s + m.captured(1) + u";sha1,"_s +
               QString::fromLatin1(
                   QCryptographicHash::hash(m.captured(2).toLatin1(), QCryptographicHash::Sha1)
                       .toHex());
        at = m.capturedEnd();
    }
    out += QStringView(page).mid(at);
    return out.toUtf8();
}

} // namespace

class TestOutputs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void sameAsKept_data();
    void sameAsKept();

private:
    // Against tests/golden/<language>/<file>, or written there.
    void check(const QString &language, const QString &file, const QByteArray &made);
    void read(WizardWindow *frm, const answersets::AnswerSet &set);
    // Saved through the save dialog in each format; `save` presses the command.
    void saveAll(const QString &language, const QString &stem, const std::function<void()> &save);

    services::FakeDesktop *m_desktop = nullptr;
    QTemporaryDir m_dir;
    int m_compared = 0;
    int m_differed = 0;
};

void TestOutputs::initTestCase()
{
    ui::installFontSubstitutes();
    QVERIFY(m_dir.isValid());
    // The OpenDocument writer names its styles in the order of a hash: the same order each run.
    QHashSeed::setDeterministicGlobalSeed();
}

void TestOutputs::cleanupTestCase()
{
    qInfo("%d outputs compared, %d differed", m_compared, m_differed);
    shell::useLanguage(u"en"_s);
}

void TestOutputs::check(const QString &language, const QString &file, const QByteArray &made)
{
    const QString path = goldenDir() + u'/' + language + u'/' + file;
    if (writing()) {
        QDir().mkpath(QFileInfo(path).path());
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(made);
        return;
    }
    ++m_compared;
    const QByteArray kept = readAll(path);
    if (kept != made) {
        ++m_differed;
        // Kept beside the test program, for a look at what changed.
        QDir().mkpath(u"outputs"_s);
        QFile out(u"outputs/"_s + language + u'-' + file);
        if (out.open(QIODevice::WriteOnly))
            out.write(made);
        QFAIL(qPrintable(
            u"%1/%2 differs; the output is in %3"_s.arg(language, file, out.fileName())));
    }
}

void TestOutputs::read(WizardWindow *frm, const answersets::AnswerSet &set)
{
    QCOMPARE(frm->frontPage(), 0);
    wizardcontrols::txtName(frm)->setText(QString::fromUtf8(set.name));
    wizardcontrols::opt(frm, 0)(set.hand)->click();
    wizardcontrols::cmdNext(frm, 0)->click();
    for (int page = 1; page <= content::kLastQuestionPage; ++page) {
        wizardcontrols::opt(frm, page)(set.answers[page - 1])->click();
        wizardcontrols::cmdNext(frm, page)->click();
    }
    QCOMPARE(frm->frontPage(), content::kReportPage);
}

void TestOutputs::saveAll(const QString &language, const QString &stem,
                          const std::function<void()> &save)
{
    for (const QString &suffix : {u"html"_s, u"txt"_s, u"odt"_s, u"pdf"_s}) {
        const QString path = m_dir.filePath(stem + u'.' + suffix);
        QFile::remove(path);
        m_desktop->saveAnswers.append({path, QString()});
        save();
        QVERIFY2(QFile::exists(path), qPrintable(path));
        if (suffix == u"html")
            check(language, stem + u".html"_s, webPage(readAll(path)));
        else if (suffix == u"txt")
            check(language, stem + u".txt"_s, readAll(path));
        else if (suffix == u"odt")
            check(language, stem + u".odt-content.xml"_s,
                  runTool(u"unzip"_s, {u"-p"_s, path, u"content.xml"_s}));
        else
            check(language, stem + u".pdf.txt"_s, runTool(u"pdftotext"_s, {path, u"-"_s}));
    }
}

void TestOutputs::sameAsKept_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : {"en", "es", "de", "hi"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

// All the sets in one window, one after the other, as one person after another would.
void TestOutputs::sameAsKept()
{
    SKIP_WITHOUT_BUILD_TOOLS();
    QFETCH(QString, language);
    QVERIFY(shell::useLanguage(language));
    services::FakeDesktop desktop;
    m_desktop = &desktop;
    desktop.documents = m_dir.path();
    desktop.todayDate = QDate(2026, 6, 15);
    desktop.dateLocale = QLocale(language);
    WizardWindow frm;
    frm.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frm, patience::kHangMs));
    for (int k = 0; k < answersets::kSetCount; ++k) {
        read(&frm, answersets::kSets[k]);
        const QString stem = u"set%1"_s.arg(k);
        QTextEdit *rtb = wizardcontrols::RTB(&frm);
        check(language, stem + u"-report.txt"_s,
              (rtb->toPlainText() + u"\n----\n"_s + documentruns::runs(*rtb->document())).toUtf8());
        saveAll(language, stem, [&] { frm.saveReadingAction()->trigger(); });
        if (k % 2 == 1) {
            wizardcontrols::cmdCompare(&frm)->click();
            ComparisonWindow *compare = wizardcontrols::frmCompare(&frm);
            QVERIFY(compare);
            auto *box = compare->findChild<QTextEdit *>(u"txtCompare"_s);
            const QString pair = u"pair%1"_s.arg(k / 2);
            check(language, pair + u"-comparison.txt"_s,
                  (box->toPlainText() + u"\n----\n"_s + documentruns::runs(*box->document()))
                      .toUtf8());
            auto *cmdSave = compare->findChild<QPushButton *>(u"cmdSave"_s);
            saveAll(language, pair, [&] { cmdSave->click(); });
            delete compare; // the next pair opens a window of its own
        }
        wizardcontrols::cmdBack(&frm)->click();
    }
    m_desktop = nullptr;
}

QTEST_MAIN(TestOutputs)
#include "tst_outputs.moc"
