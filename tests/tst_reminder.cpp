#include "content/identity.h"
#include "services/fakedesktop.h"
#include "services/qtdesktop.h"
#include "shell/framewindow.h"
#include "shell/startup.h"
#include "shell/updatereminder.h"
#include "shell/weblinks.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QScopeGuard>
#include <QSettings>
#include <QStorageInfo>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

using shell::decodeValue;
using shell::encodeValue;

namespace
{

// Every settings folder and lock of this test lives here, never in the user's own.
QTemporaryDir *g_scratch = nullptr;

constexpr QLatin1StringView kQuestion("There maybe an update to this software available\r"
                                      "Do you want to check for an update?");
constexpr QLatin1StringView kSection("Settings");
constexpr QLatin1StringView kKey("Gxudwlrq"); // "Duration", encoded

QString storeKey()
{
    return services::FakeDesktop::storeKey(content::applicationName(), kSection, kKey);
}

QString codes(int from, int to)
{
    QString text;
    for (int code = from; code <= to; ++code)
        text.append(QChar(char16_t(code)));
    return text;
}

// Points the program's settings at a fresh folder of this test and returns the file that they
// then live in: <folder>/<program>.conf, where QSettings keeps them too.
// On Windows they live in the registry instead: the key is emptied and its address returned.
QString freshStore(const QString &folder)
{
#ifdef Q_OS_WIN
    Q_UNUSED(folder);
    const QString key =
        QStringLiteral("HKEY_CURRENT_USER\\Software\\") + content::applicationName();
    QSettings(key, QSettings::NativeFormat).clear();
    return key;
#else
    const QString dir = g_scratch->filePath(folder);
    QDir().mkpath(dir);
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir));
    return dir + u'/' + content::applicationName() + QStringLiteral(".conf");
#endif
}

// The settings at what freshStore returned, read as the platform keeps them.
std::unique_ptr<QSettings> openStore(const QString &where)
{
#ifdef Q_OS_WIN
    return std::make_unique<QSettings>(where, QSettings::NativeFormat);
#else
    return std::make_unique<QSettings>(where, QSettings::IniFormat);
#endif
}

// Every key of an INI file as QSettings reads it, one "key = value" line each, in order.
QStringList keysAndValues(const QString &path)
{
    const QSettings settings(path, QSettings::IniFormat);
    QStringList lines;
    for (const QString &key : settings.allKeys()) {
        QString line;
        QDebug(&line) << key << "=" << settings.value(key);
        lines << line;
    }
    lines.sort();
    return lines;
}

// The real desktop, installed for the lifetime of this object.
struct RealDesktop {
    services::QtDesktop qt;
    RealDesktop() { services::setDesktop(&qt); }
    ~RealDesktop() { services::setDesktop(nullptr); }
};

// Answers every real message box that comes up with No, noting what it showed and whether the
// frame was on screen at that moment.
class BoxWatch : public QObject
{
public:
    struct Seen {
        QString title;
        QString text;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
        bool frameShown;
        int lines; // the text's lines as drawn, with room for any line
    };
    QList<Seen> seen;

    BoxWatch()
    {
        connect(&m_timer, &QTimer::timeout, this, &BoxWatch::poll);
        m_timer.start(10);
    }

private:
    void poll()
    {
        const QWidgetList windows = QApplication::topLevelWidgets();
        bool frameShown = false;
        for (QWidget *w : windows)
            frameShown = frameShown || (qobject_cast<FrameWindow *>(w) && w->isVisible());
        for (QWidget *w : windows) {
            auto *box = qobject_cast<QMessageBox *>(w);
            if (!box || !box->isVisible())
                continue;
            const auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
            const int lines =
                label ? label->heightForWidth(10000) / label->fontMetrics().lineSpacing() : 0;
            seen.append({box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
                         frameShown, lines});
            if (QAbstractButton *no = box->button(QMessageBox::No))
                no->click();
            else
                box->reject();
        }
    }

    QTimer m_timer;
};

} // namespace

class TestReminder : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();

    void encode_data();
    void encode();
    void decode_data();
    void decode();
    void everyCodeInRangeRoundTrips();

    void reminder_data();
    void reminder();
    void unusableStoreStillShowsFrame_data();
    void unusableStoreStillShowsFrame();

    void dateRoundTrip_data();
    void dateRoundTrip();
    void customFormatsReadBack_data();
    void customFormatsReadBack();
    void everyLocaleReadsBackTheSameDay();

    void realStoreAddressAndEveryCode();
    void realStoreQuestionComesBeforeFrame();
    void questionShowsTwoLines_data();
    void questionShowsTwoLines();
    void realStoreDamaged_data();
    void realStoreDamaged();
    void realStoreKeepsTheRestOfTheFile_data();
    void realStoreKeepsTheRestOfTheFile();
    void realStoreAgreesWithQSettings_data();
    void realStoreAgreesWithQSettings();
    void realStoreLeftAlone_data();
    void realStoreLeftAlone();
    void realStoreOnAFullDisk_data();
    void realStoreOnAFullDisk();
};

// A frame left by a failed check must not be taken for the next test's frame.
void TestReminder::cleanup()
{
    QList<QPointer<FrameWindow>> frames;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *frame = qobject_cast<FrameWindow *>(w))
            frames.append(frame);
    }
    qDeleteAll(frames);
}

void TestReminder::encode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("encoded");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("key name") << QStringLiteral("Duration") << QString(kKey);
    QTest::newRow("date") << QStringLiteral("6/15/26") << QStringLiteral("9248259");
    QTest::newRow("highest codes dropped") << codes(252, 255) << codes(255, 255);
    QTest::newRow("no single-byte code, dropped")
        << QStringLiteral("a\u0100\u20ac\U0001F600b") << QStringLiteral("de");
}

void TestReminder::encode()
{
    QFETCH(QString, text);
    QFETCH(QString, encoded);
    QCOMPARE(encodeValue(text), encoded);
}

void TestReminder::decode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("decoded");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("key name") << QString(kKey) << QStringLiteral("Duration");
    QTest::newRow("lowest codes dropped") << codes(0, 3) << codes(0, 0);
    // U+0102 less the offset would be 255: still not a single-byte code to begin with.
    QTest::newRow("no single-byte code, dropped")
        << QStringLiteral("d\u0102\u0103e") << QStringLiteral("ab");
    QTest::newRow("not trimmed, case kept") << QStringLiteral("#Gx#") << QStringLiteral(" Du ");
}

void TestReminder::decode()
{
    QFETCH(QString, text);
    QFETCH(QString, decoded);
    QCOMPARE(decodeValue(text), decoded);
}

void TestReminder::everyCodeInRangeRoundTrips()
{
    const QString low = codes(0, 255 - shell::codecOffset);
    QCOMPARE(encodeValue(low), codes(shell::codecOffset, 255));
    QCOMPARE(decodeValue(encodeValue(low)), low);
    const QString high = codes(shell::codecOffset, 255);
    QCOMPARE(encodeValue(decodeValue(high)), high);
}

// Today is 15 June 2026 in a locale whose short format is M/d/yy.
void TestReminder::reminder_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("answerYes");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("opened");

    const QString today = encodeValue(QStringLiteral("6/15/26"));
    const auto date = [](const char *text) { return encodeValue(QString::fromLatin1(text)); };
    QTest::newRow("first start") << QString() << false << false << today << false;
    QTest::newRow("today") << today << false << false << today << false;
    QTest::newRow("14 days ago") << date("6/1/26") << true << false << date("6/1/26") << false;
    QTest::newRow("15 days ago, No") << date("5/31/26") << false << true << today << false;
    QTest::newRow("15 days ago, Yes") << date("5/31/26") << true << true << today << true;
    QTest::newRow("a year ago, Yes") << date("6/15/25") << true << true << today << true;
    QTest::newRow("14 days ahead") << date("6/29/26") << true << false << date("6/29/26") << false;
    QTest::newRow("15 days ahead, No") << date("6/30/26") << false << true << today << false;
    QTest::newRow("20 days ahead, Yes") << date("7/5/26") << true << true << today << true;
    // What does not read as a date is mended as on a first start, without a question.
    QTest::newRow("not a date") << date("soon") << true << false << today << false;
    QTest::newRow("decodes to nothing") << codes(0, 2) << true << false << today << false;
    const QString garbage = codes(0, 0) + QStringLiteral("\u00ff\u4e00\uffff") + date("5/31/26");
    QTest::newRow("garbage bytes") << garbage << true << false << today << false;
    const QString longValue = date("5/31/26") + QString(1 << 20, u'x');
    QTest::newRow("very long") << longValue << true << false << today << false;
    // Written under another language: German, a month ago.
    QTest::newRow("another language's date") << date("15.05.26") << true << false << today << false;
    // ISO 8601 reads under any language.
    QTest::newRow("ISO date 15 days ago, Yes")
        << date("2026-05-31") << true << true << today << true;
    QTest::newRow("ISO date 14 days ago")
        << date("2026-06-01") << true << false << date("2026-06-01") << false;
}

void TestReminder::reminder()
{
    QFETCH(QString, stored);
    QFETCH(bool, answerYes);
    QFETCH(bool, asked);
    QFETCH(QString, after);
    QFETCH(bool, opened);

    services::FakeDesktop desktop;
    desktop.todayDate = QDate(2026, 6, 15);
    desktop.dateLocale = QLocale(QLocale::English, QLocale::UnitedStates);
    if (!stored.isEmpty())
        desktop.store.insert(storeKey(), stored);
    desktop.answers = {answerYes ? services::MessageAnswer::Yes : services::MessageAnswer::No};

    shell::showUpdateReminder();

    QCOMPARE(desktop.messages.size(), asked ? 1 : 0);
    if (asked) {
        const auto &m = desktop.messages.first();
        QCOMPARE(m.text, kQuestion);
        QCOMPARE(m.caption, QStringLiteral("Chirovel"));
        QCOMPARE(m.icon, services::MessageIcon::Information);
        QCOMPARE(m.buttons, services::MessageButtons::YesNo);
        QCOMPARE(m.owner, nullptr);
    }
    QCOMPARE(desktop.store.value(storeKey()), after);
    QCOMPARE(desktop.store.size(), 1);
    QCOMPARE(desktop.storeWrites, after == stored ? 0 : 1);
    QCOMPARE(desktop.openedUrls,
             opened ? QList<QUrl>{shell::webPageUrl(QStringLiteral("download-web-page"))}
                    : QList<QUrl>{});
}

void TestReminder::unusableStoreStillShowsFrame_data()
{
    QTest::addColumn<bool>("readable");
    QTest::addColumn<bool>("writable");
    QTest::addColumn<QString>("stored");
    const QString old = encodeValue(QStringLiteral("1 May 2026"));
    QTest::newRow("cannot be read") << false << true << old;
    QTest::newRow("cannot be written, first start") << true << false << QString();
    // Asking when today cannot be stored would ask again at every start.
    QTest::newRow("cannot be written, date long past") << true << false << old;
}

void TestReminder::unusableStoreStillShowsFrame()
{
    QFETCH(bool, readable);
    QFETCH(bool, writable);
    QFETCH(QString, stored);

    services::FakeDesktop desktop;
    desktop.todayDate = QDate(2026, 6, 15);
    if (!stored.isEmpty())
        desktop.store.insert(storeKey(), stored);
    desktop.storeReadable = readable;
    desktop.storeWritable = writable;

    QPointer<FrameWindow> frame = shell::startUp();
    QVERIFY(frame);
    QVERIFY(frame->isVisible());
    QVERIFY(desktop.messages.isEmpty());
    QVERIFY(desktop.openedUrls.isEmpty());
    QCOMPARE(desktop.store.value(storeKey()), stored);
}

void TestReminder::dateRoundTrip_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<bool>("shortText");

    struct Case {
        QLocale locale;
        bool codecCarries; // its short date text holds only single-byte codes
        bool twoDigitYear;
    };
    const Case cases[] = {
        {QLocale::c(), true, false}, // d MMM yyyy: names the month
        {QLocale(QLocale::English, QLocale::UnitedStates), true, true},   // M/d/yy
        {QLocale(QLocale::English, QLocale::UnitedKingdom), true, false}, // dd/MM/yyyy
        {QLocale(QLocale::German, QLocale::Germany), true, true},         // dd.MM.yy
        {QLocale(QLocale::Korean, QLocale::SouthKorea), true, true},      // yy. M. d.
        {QLocale(QLocale::Swedish, QLocale::Sweden), true, false},        // yyyy-MM-dd
        {QLocale(QLocale::Japanese, QLocale::Japan), true, false},        // yyyy/MM/dd
        {QLocale(QLocale::Bulgarian, QLocale::Bulgaria), false, true},    // Cyrillic literal
        {QLocale(QLocale::Arabic, QLocale::Egypt), false, false},         // Arabic digits
        {QLocale(QLocale::Persian, QLocale::Iran), false, false},         // Persian digits
    };
    const QDate dates[] = {QDate::currentDate(), QDate(2026, 3, 4),   QDate(2026, 4, 3),
                           QDate(2026, 12, 11),  QDate(1999, 12, 31), QDate(2000, 2, 29),
                           QDate(2068, 7, 4)};
    for (const Case &c : cases) {
        for (const QDate &d : dates) {
            // 29 February 2000 printed with a two-digit year reads as 1900, which had none.
            const bool shortText = c.codecCarries && !(c.twoDigitYear && d == QDate(2000, 2, 29));
            QTest::addRow("%s %s", qPrintable(c.locale.name()), qPrintable(d.toString(Qt::ISODate)))
                << c.locale << d << shortText;
        }
    }
}

// Stores the date at a first start, then checks through the reminder that it reads back as that
// very day: quiet 14 days either side of it, asking 15 days after.
void TestReminder::dateRoundTrip()
{
    QFETCH(QLocale, locale);
    QFETCH(QDate, date);
    QFETCH(bool, shortText);

    services::FakeDesktop desktop;
    desktop.dateLocale = locale;
    desktop.todayDate = date;
    shell::showUpdateReminder();
    const QString stored = desktop.store.value(storeKey());
    QCOMPARE(decodeValue(stored),
             shortText ? locale.toString(date, QLocale::ShortFormat) : date.toString(Qt::ISODate));

    for (int days : {14, -14}) {
        desktop.todayDate = date.addDays(days);
        shell::showUpdateReminder();
        QVERIFY2(desktop.messages.isEmpty(), qPrintable(QString::number(days)));
    }
    QCOMPARE(desktop.storeWrites, 1);
    desktop.todayDate = date.addDays(15);
    shell::showUpdateReminder();
    QCOMPARE(desktop.messages.size(), 1);
}

// Short formats set by the user may name the month with a two-digit year or show the weekday.
void TestReminder::customFormatsReadBack_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<bool>("shortText");
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale fr(QLocale::French, QLocale::France);
    QTest::newRow("dd-MMM-yy") << us << QStringLiteral("dd-MMM-yy") << QDate(2026, 3, 4) << true;
    QTest::newRow("dd-MMM-yy, 2099")
        << us << QStringLiteral("dd-MMM-yy") << QDate(2099, 12, 31) << true;
    QTest::newRow("French month name")
        << fr << QStringLiteral("d MMMM yyyy") << QDate(2026, 8, 4) << true;
    // Read as 1926 first, the text names the wrong weekday and does not parse at all.
    QTest::newRow("weekday and yy")
        << us << QStringLiteral("ddd d/M/yy") << QDate(2026, 6, 15) << false;
}

void TestReminder::customFormatsReadBack()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, format);
    QFETCH(QDate, date);
    QFETCH(bool, shortText);
    const QString text = shell::reminderDateText(date, locale, format);
    QCOMPARE(text, shortText ? locale.toString(date, format) : date.toString(Qt::ISODate));
    QCOMPARE(decodeValue(encodeValue(text)), text);
    QCOMPARE(shell::readReminderDate(text, locale, format, date.addDays(15)), date);
}

void TestReminder::everyLocaleReadsBackTheSameDay()
{
    const QDate dates[] = {QDate::currentDate(), QDate(2026, 3, 4),   QDate(2026, 12, 11),
                           QDate(2000, 2, 29),   QDate(1999, 12, 31), QDate(2050, 1, 1)};
    const QList<QLocale> locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    QVERIFY(locales.size() > 100);
    for (const QLocale &locale : locales) {
        const QString format = locale.dateFormat(QLocale::ShortFormat);
        for (const QDate &date : dates) {
            const QString text = shell::reminderDateText(date, locale, format);
            const QString what = locale.name() + u' ' + text;
            QVERIFY2(decodeValue(encodeValue(text)) == text, qPrintable(what));
            // Read on a later day, as the next start does.
            QVERIFY2(shell::readReminderDate(text, locale, format, date.addDays(15)) == date,
                     qPrintable(what));
        }
    }
}

void TestReminder::realStoreAddressAndEveryCode()
{
    const QString file = freshStore(QStringLiteral("address"));
#ifdef Q_OS_WIN
    QCOMPARE(file, QStringLiteral("HKEY_CURRENT_USER\\Software\\tst_reminder"));
#else
    QCOMPARE(file, g_scratch->filePath(QStringLiteral("address/tst_reminder.conf")));
#endif
    RealDesktop desktop;

    shell::showUpdateReminder(); // first start
#ifndef Q_OS_WIN
    QVERIFY(QFileInfo(file).isFile());
#endif
    const QString text =
        decodeValue(openStore(file)->value(QStringLiteral("Settings/Gxudwlrq")).toString());
    QCOMPARE(shell::readReminderDate(text, QLocale::system(),
                                     QLocale::system().dateFormat(QLocale::ShortFormat),
                                     QDate::currentDate()),
             QDate::currentDate());

    // Whatever the codec can produce comes back from the file unchanged.
    const QString every = codes(0, 255);
    QVERIFY(desktop.qt.writeSetting(content::applicationName(), kSection, kKey, every));
    QString read;
    QVERIFY(desktop.qt.readSetting(content::applicationName(), kSection, kKey, &read));
    QCOMPARE(read, every);
    // and QSettings reads the store the same.
    QCOMPARE(openStore(file)->value(QStringLiteral("Settings/Gxudwlrq")), QVariant(every));
}

void TestReminder::realStoreQuestionComesBeforeFrame()
{
    freshStore(QStringLiteral("question"));
    const QLocale locale = QLocale::system();
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    const QDate today = QDate::currentDate();
    RealDesktop desktop;
    QVERIFY(desktop.qt.writeSetting(
        content::applicationName(), kSection, kKey,
        encodeValue(shell::reminderDateText(today.addDays(-30), locale, format))));

    BoxWatch watch;
    QPointer<FrameWindow> frame = shell::startUp();
    QVERIFY(frame);
    QVERIFY(frame->isVisible());
    QCOMPARE(watch.seen.size(), 1);
    const BoxWatch::Seen &box = watch.seen.first();
    QCOMPARE(box.title, QStringLiteral("Chirovel"));
    QCOMPARE(box.text, QString(kQuestion).replace(u'\r', u'\n'));
    QCOMPARE(box.icon, QMessageBox::Information);
    QCOMPARE(box.buttons, QMessageBox::Yes | QMessageBox::No);
    QVERIFY(!box.frameShown);

    QString stored;
    QVERIFY(desktop.qt.readSetting(content::applicationName(), kSection, kKey, &stored));
    QCOMPARE(shell::readReminderDate(decodeValue(stored), locale, format, today), today);
}

// The question's two sentences stand on two lines whatever the style: Windows' style draws a
// plain text's "\r" as a space, where Linux's breaks the line.
void TestReminder::questionShowsTwoLines_data()
{
    QTest::addColumn<QString>("style");
    QTest::newRow("Fusion") << QStringLiteral("Fusion");
    QTest::newRow("Windows") << QStringLiteral("Windows");
}

void TestReminder::questionShowsTwoLines()
{
    QFETCH(QString, style);
    const QString before = QApplication::style()->name();
    QApplication::setStyle(style);
    RealDesktop desktop;
    BoxWatch watch;
    desktop.qt.showMessage(nullptr, content::programName(), kQuestion,
                           services::MessageIcon::Information, services::MessageButtons::YesNo);
    QApplication::setStyle(before);
    QCOMPARE(watch.seen.size(), 1);
    QCOMPARE(watch.seen.first().lines, 2);
}

void TestReminder::realStoreDamaged_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("repaired");
    // A key whose value "1" the repair keeps.
    QTest::addColumn<QString>("kept");
    const QByteArray section = "[Other]\nkept=1\n[Settings]\nGxudwlrq=";
    const auto row = [&](const char *name, const QByteArray &content, bool repaired = true,
                         const char *kept = "Other/kept", const char *setup = "file") {
        QTest::newRow(name) << QString::fromLatin1(setup) << content << repaired
                            << QString::fromLatin1(kept);
    };
    row("garbage bytes", section + QByteArray("\x00\xff\xfe\x01\"\\x@\xc3(\n", 12));
    row("not a date", section + "vrrq\n");
    row("very long", section + QByteArray(1 << 20, '4'));
    // A list or a typed value is no date either.
    row("a list", section + "4257247, 9\n");
    row("a byte array", section + "@ByteArray(xyz)\n");
    row("a variant", section + "@Variant(\\0\\0\\0\\x7f\\0)\n");
    row("a date and time", section + "@DateTime(x)\n");
    // Its quote never closed: what was added after it by hand stays.
    row("open quote, a section added after it",
        "[Settings]\nGxudwlrq=\"unterminated\n[Keep]\nmine=1\n", true, "Keep/mine");
    row("a folder in its place", {}, false, "", "folder");
    row("folder cannot be created", {}, false, "", "blocked");
}

// A value that is not a date is mended without a word; a store that cannot be used is left as it
// is; either way the frame comes up as usual.
void TestReminder::realStoreDamaged()
{
#ifdef Q_OS_WIN
    QSKIP("the store is the registry here, not a file");
#endif
    QFETCH(QString, setup);
    QFETCH(QByteArray, content);
    QFETCH(bool, repaired);
    QFETCH(QString, kept);

    const QString folder = QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-');
    if (setup == QStringLiteral("blocked")) {
        // The store's folder would have to be made inside a plain file.
        QFile blocker(g_scratch->filePath(folder));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    const QString file =
        freshStore(setup == QStringLiteral("blocked") ? folder + QStringLiteral("/store") : folder);
    QVERIFY(file.startsWith(g_scratch->path()));
    if (setup == QStringLiteral("file")) {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(content), content.size());
    } else if (setup == QStringLiteral("folder")) {
        QVERIFY(QDir().mkpath(file));
    }

    RealDesktop desktop;
    BoxWatch watch;
    QPointer<FrameWindow> frame = shell::startUp();
    QVERIFY(frame);
    QVERIFY(frame->isVisible());
    QVERIFY(watch.seen.isEmpty());
    if (repaired) {
        const QSettings after(file, QSettings::IniFormat);
        QCOMPARE(after.status(), QSettings::NoError);
        const QLocale locale = QLocale::system();
        QCOMPARE(shell::readReminderDate(
                     decodeValue(after.value(QStringLiteral("Settings/Gxudwlrq")).toString()),
                     locale, locale.dateFormat(QLocale::ShortFormat), QDate::currentDate()),
                 QDate::currentDate());
        QCOMPARE(after.value(kept), QVariant(QStringLiteral("1")));
    } else if (setup == QStringLiteral("folder"))
        QVERIFY(QFileInfo(file).isDir());
    else
        QVERIFY(!QFileInfo::exists(file));
}

// Files made by hand: the program reads the key as QSettings does, and a write changes that key
// alone, in a file QSettings still reads.
void TestReminder::realStoreKeepsTheRestOfTheFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("comments and other sections")
        << QByteArray("; made by hand\n[General]\ntop=1\n\n[Other]\na=x ; note\n[Settings]\n"
                      "; the key\nGxudwlrq=old\nkeep=\"q, r\"\n");
    QTest::newRow("no such section, no last line end") << QByteArray("[Other]\nb=2");
    QTest::newRow("section header last") << QByteArray("[Other]\nb=2\n[Settings]");
    QTest::newRow("CRLF") << QByteArray("[Settings]\r\nGxudwlrq=old\r\nx=1\r\n");
    QTest::newRow("byte-order mark") << QByteArray("\xef\xbb\xbf[Settings]\nGxudwlrq=old\nx=1\n");
    QTest::newRow("defined three times")
        << QByteArray("[General]\nSettings\\Gxudwlrq=first\n[Settings]\nGxudwlrq=second\n"
                      "[Other]\nc=3\n[Settings]\nGxudwlrq=third\n");
    QTest::newRow("quoted over two lines") << QByteArray("[Settings]\nGxudwlrq=\"a\nb\"\nnext=1\n");
    QTest::newRow("continued line") << QByteArray("[Settings]\nGxudwlrq=a\\\nb\nnext=1\n");
    QTest::newRow("escaped names") << QByteArray("[%53ettings]\n%47xudwlrq = \" old \" \nx=1\n");
    QTest::newRow("escapes") << QByteArray("[Settings]\nGxudwlrq=a\\x41\\101\\t\\q@ \nx=\\\"\n");
    QTest::newRow("at signs") << QByteArray("[Settings]\nGxudwlrq=@@x\ny=@String(z)\n");
    QTest::newRow("empty") << QByteArray();
}

void TestReminder::realStoreKeepsTheRestOfTheFile()
{
#ifdef Q_OS_WIN
    QSKIP("the store is the registry here, not a file");
#endif
    QFETCH(QByteArray, content);
    const QString file =
        freshStore(QStringLiteral("kept-") + QString::fromLatin1(QTest::currentDataTag()));
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(content), content.size());
    }
#ifdef Q_OS_UNIX
    // Written as root, another user's file stays theirs.
    const bool theirs = ::chown(QFile::encodeName(file).constData(), 65534, 65534) == 0;
#endif
    const QString key = QStringLiteral("Settings/Gxudwlrq");
    QVariantMap before;
    {
        const QSettings qt(file, QSettings::IniFormat);
        for (const QString &k : qt.allKeys())
            before.insert(k, qt.value(k));
    }
    RealDesktop desktop;
    QString read;
    QVERIFY(desktop.qt.readSetting(content::applicationName(), kSection, kKey, &read));
    QCOMPARE(read, before.value(key).toString());

    const QString every = codes(0, 255);
    QVERIFY(desktop.qt.writeSetting(content::applicationName(), kSection, kKey, every));
    const QSettings after(file, QSettings::IniFormat);
    QCOMPARE(after.value(key), QVariant(every));
    before.remove(key);
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        QCOMPARE(after.value(it.key()), it.value());
    QCOMPARE(after.allKeys().size(), before.size() + 1);
    QCOMPARE(after.status(), QSettings::NoError);
    QVERIFY(desktop.qt.readSetting(content::applicationName(), kSection, kKey, &read));
    QCOMPARE(read, every);
#ifdef Q_OS_UNIX
    if (theirs)
        QCOMPARE(QFileInfo(file).ownerId(), 65534u);
#endif
}

// Damaged files, each read and written once by the program and once by QSettings itself: the
// two agree, and no other key changes.
void TestReminder::realStoreAgreesWithQSettings_data()
{
    QTest::addColumn<QByteArray>("content");
    const QByteArray date = "Gxudwlrq=9248259\n";
    QTest::newRow("open quote") << QByteArray("[Other]\nnote=\"unfinished");
    QTest::newRow("trailing backslash, last byte") << "[Settings]\n" + date + "note=abc\\";
    QTest::newRow("byte-order mark and a blank") << "\xef\xbb\xbf x=1\n[Settings]\n" + date;
    QTest::newRow("CR LF") << QByteArray("[Other]\r\nx=1\r\n[Settings]\r\nGxudwlrq=9248259\r\n");
    QTest::newRow("duplicate keys and sections")
        << QByteArray("[Settings]\nGxudwlrq=a\n[Other]\nx=1\nx=2\n[Settings]\nGxudwlrq=b\ny=3\n"
                      "[Other]\nz=4\n");
    QTest::newRow("leading-slash key") << "[Other]\n/x=1\n[Settings]\n" + date;
    QTest::newRow("a very long line")
        << "[Other]\nlong=" + QByteArray(1 << 20, 'x') + "\n[Settings]\n" + date;
}

void TestReminder::realStoreAgreesWithQSettings()
{
#ifdef Q_OS_WIN
    QSKIP("the store is the registry here, not a file");
#endif
    QFETCH(QByteArray, content);
    const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-');
    const QString file = freshStore(QStringLiteral("agree-") + tag);
    const QString theirs =
        g_scratch->filePath(QStringLiteral("qsettings-") + tag + QStringLiteral(".conf"));
    for (const QString &path : {file, theirs}) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(content), content.size());
    }
    const QString key = QStringLiteral("Settings/Gxudwlrq");
    const QStringList before = keysAndValues(theirs);

    RealDesktop desktop;
    QString read;
    QVERIFY(desktop.qt.readSetting(content::applicationName(), kSection, kKey, &read));
    const QVariant stored = QSettings(theirs, QSettings::IniFormat).value(key);
    QCOMPARE(read, stored.typeId() == QMetaType::QString ? stored.toString() : QString());

    const QString every = codes(0, 255);
    QVERIFY(desktop.qt.writeSetting(content::applicationName(), kSection, kKey, every));
    QSettings(theirs, QSettings::IniFormat).setValue(key, every);
    const QStringList after = keysAndValues(file);
    QCOMPARE(after, keysAndValues(theirs));
    QCOMPARE(QSettings(file, QSettings::IniFormat).value(key), QVariant(every));
    // Every other key as it was.
    const auto others = [&](const QStringList &lines) {
        QStringList result;
        for (const QString &line : lines) {
            if (!line.startsWith(u'"' + key + u'"'))
                result << line;
        }
        return result;
    };
    QCOMPARE(others(after), others(before));
    QVERIFY(desktop.qt.readSetting(content::applicationName(), kSection, kKey, &read));
    QCOMPARE(read, every);
}

// Files QSettings would not read as a person wrote them: rewriting them would change what they
// hold. The program still comes up, and leaves them byte for byte as they were.
void TestReminder::realStoreLeftAlone_data()
{
    QTest::addColumn<QByteArray>("content");
    const QByteArray date = "Gxudwlrq=9248259\n";
    // The open quote would take the sections after it into its value.
    QTest::newRow("open quote in another section, a section added after it")
        << QByteArray("[Other]\nnote=\"an open quote\n[Keep]\nmine=1\n");
    QTest::newRow("open quote in another section, the date after it")
        << "[Other]\nnote=\"unfinished\n[Settings]\n" + date;
    QTest::newRow("quote closed lines later in another section")
        << "[Other]\nnote=\"a\nb\"\n[Keep]\nmine=1\n[Settings]\n" + date;
    // A trailing backslash joins the next line to the value.
    QTest::newRow("trailing backslash before a section")
        << "[Other]\nnote=abc\\\n[Settings]\n" + date;
    // Its open quote runs on over the section after it.
    QTest::newRow("binary garbage")
        << QByteArray("\x00\xff[\x01\"=\\\n\xfe]\x80=\x81\"\n;\x02\n[Settings]\n=\xc3(\\", 30);
    const QString text = QStringLiteral("[Other]\nx=1\n[Settings]\nGxudwlrq=9248259\n");
    QByteArray little("\xff\xfe");
    QByteArray big("\xfe\xff");
    for (const QChar c : text) {
        little += char(c.unicode() & 0xff);
        little += char(c.unicode() >> 8);
        big += char(c.unicode() >> 8);
        big += char(c.unicode() & 0xff);
    }
    QTest::newRow("UTF-16 little-endian with a byte-order mark") << little;
    QTest::newRow("UTF-16 big-endian with a byte-order mark") << big;
}

void TestReminder::realStoreLeftAlone()
{
#ifdef Q_OS_WIN
    QSKIP("the store is the registry here, not a file");
#endif
    QFETCH(QByteArray, content);
    const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-');
    const QString file = freshStore(QStringLiteral("alone-") + tag);
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(content), content.size());
    }
    const auto stored = [&] {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(gone)");
    };

    RealDesktop desktop;
    BoxWatch watch;
    QPointer<FrameWindow> frame = shell::startUp();
    QVERIFY(frame);
    QVERIFY(frame->isVisible());
    QVERIFY(watch.seen.isEmpty());
    QCOMPARE(stored(), content);
    QVERIFY(!desktop.qt.writeSetting(content::applicationName(), kSection, kKey,
                                     QStringLiteral("new")));
    QCOMPARE(stored(), content);
}

// The disk that holds the store fills: a write that does not fit fails and leaves the file byte
// for byte as it was. The free room is measured in pages, as a tmpfs counts it; the lock beside
// the file takes one.
void TestReminder::realStoreOnAFullDisk_data()
{
    QTest::addColumn<int>("freePages"); // -1: all of the file but its last page
    QTest::addColumn<bool>("written");
    QTest::newRow("no room") << 0 << false;
    QTest::newRow("4 KiB, the lock's page") << 1 << false;
    QTest::newRow("all but the tail") << -1 << false;
    QTest::newRow("room enough") << 64 << true;
}

void TestReminder::realStoreOnAFullDisk()
{
#ifndef Q_OS_LINUX
    QSKIP("a size-limited tmpfs is Linux's");
#else
    QFETCH(int, freePages);
    QFETCH(bool, written);
    const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-');
    const QString disk = g_scratch->filePath(QStringLiteral("full-") + tag);
    QVERIFY(QDir().mkpath(disk));
    QProcess mount;
    mount.start(QStringLiteral("mount"),
                {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                 QStringLiteral("size=1m"), QStringLiteral("tmpfs"), disk});
    if (!mount.waitForFinished(patience::kHangMs) || mount.exitStatus() != QProcess::NormalExit ||
        mount.exitCode() != 0)
        QSKIP("a tmpfs cannot be mounted here (needs root outside a locked-down container)");
    const auto unmount = qScopeGuard([&] {
        QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), disk});
    });
    const QString file = freshStore(QStringLiteral("full-") + tag);
    QCOMPARE(QFileInfo(file).absolutePath(), disk);

    // Sections added by hand, more than two pages of them.
    QByteArray content = "[Keep]\n";
    for (int i = 0; i < 300; ++i)
        content += "line" + QByteArray::number(i) + "=what I wrote here\n";
    content += "[Settings]\nGxudwlrq=old\n";
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(content), content.size());
    }
    const QString value = QStringLiteral("a longer value than the old one");
    const qint64 page = 4096;
    const qint64 filePages = (content.size() + value.size() + page - 1) / page;
    const qint64 room = (freePages < 0 ? filePages : freePages) * page;

    // Filled up, then given back the room the row leaves.
    QFile filler(disk + QStringLiteral("/filler"));
    QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(page, '\0');
    while (filler.write(block) == block.size()) {
    }
    QVERIFY(filler.resize(filler.size() / page * page - room));
    filler.close();
    QCOMPARE(QStorageInfo(disk).bytesAvailable(), room);

    RealDesktop desktop;
    QCOMPARE(desktop.qt.writeSetting(content::applicationName(), kSection, kKey, value), written);
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray after = f.readAll();
    if (!written) {
        QCOMPARE(after, content);
        return;
    }
    const QSettings settings(file, QSettings::IniFormat);
    QCOMPARE(settings.value(QStringLiteral("Settings/Gxudwlrq")), QVariant(value));
    QCOMPARE(settings.value(QStringLiteral("Keep/line299")),
             QVariant(QStringLiteral("what I wrote here")));
#endif
}

int main(int argc, char *argv[])
{
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return 1;
    g_scratch = &scratch;
    // Settings and the instance lock go to folders of this test before Qt first looks for them.
    const QString runtime = scratch.filePath(QStringLiteral("runtime"));
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(scratch.filePath(QStringLiteral("config"))));

    QApplication app(argc, argv);
    TestReminder test;
    const int failed = QTest::qExec(&test, argc, argv);
#ifdef Q_OS_WIN
    freshStore({}); // the test's key in the registry left empty
#endif
    return failed;
}

#include "tst_reminder.moc"
