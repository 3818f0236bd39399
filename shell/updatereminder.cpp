#include "shell/updatereminder.h"

#include "content/identity.h"
#include "services/desktop.h"
#include "shell/weblinks.h"

#include <QCoreApplication>
#include <cstdlib>

namespace shell
{

namespace
{

constexpr char16_t highestCode = 255;

// Both halves of the codec: moves every single-byte code by `by`, dropping what leaves 0..255.
QString shifted(const QString &text, int by)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        const int code = c.unicode();
        if (code > highestCode)
            continue;
        const int moved = code + by;
        if (moved >= 0 && moved <= highestCode)
            result.append(QChar(char16_t(moved)));
    }
    return result;
}

// No date text comes near this length; a longer stored value is not a date and is not even
// decoded, so a damaged store cannot make the start slow.
constexpr qsizetype longestDateText = 100;

// The reminder stays quiet while the last one is at most this many days away, either way.
constexpr qint64 quietDays = 14;

} // namespace

QString encodeValue(const QString &text)
{
    return shifted(text, codecOffset);
}

QString decodeValue(const QString &text)
{
    return shifted(text, -codecOffset);
}

QDate readReminderDate(const QString &text, const QLocale &locale, const QString &format,
                       QDate today)
{
    if (text.isEmpty())
        return {};
    const QDate read = locale.toDate(text, format);
    if (!read.isValid())
        return QDate::fromString(text, Qt::ISODate);
    // A two-digit year reads as 19xx. Of the dates whole centuries apart that print as this
    // same text (only one does when the year has four digits), take the one nearest today.
    QDate best = read;
    const int centuries = (today.year() - read.year() + 50) / 100;
    for (int k = centuries - 1; k <= centuries + 1; ++k) {
        const QDate candidate = read.addYears(100 * k);
        if (candidate.isValid() && locale.toString(candidate, format) == text &&
            std::abs(today.daysTo(candidate)) < std::abs(today.daysTo(best)))
            best = candidate;
    }
    return best;
}

QString reminderDateText(QDate date, const QLocale &locale, const QString &format)
{
    const QString text = locale.toString(date, format);
    if (decodeValue(encodeValue(text)) == text &&
        readReminderDate(text, locale, format, date) == date)
        return text;
    return date.toString(Qt::ISODate);
}

/* TRANSLATOR Reminder
   The question asked at start-up when the program last asked more than fourteen days ago.
   A line break parts its two lines. */
void showUpdateReminder()
{
    services::Desktop &desktop = services::desktop();
    const QString application = content::applicationName();
    const QString section = QStringLiteral("Settings");
    const QString key = encodeValue(QStringLiteral("Duration"));

    QString stored;
    if (!desktop.readSetting(application, section, key, &stored)) {
        qCInfo(services::lcSkipped) << "the update reminder: the settings store cannot be read";
        return;
    }

    const QDate today = desktop.today();
    const QLocale locale = desktop.locale();
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    const auto storeToday = [&] {
        const bool written = desktop.writeSetting(
            application, section, key, encodeValue(reminderDateText(today, locale, format)));
        if (!written)
            qCInfo(services::lcSkipped)
                << "the update reminder: the settings store cannot be written";
        return written;
    };

    // A value that does not read as a date, in this language's short format or in ISO 8601,
    // is mended as on a first start, without a question: left alone, a date written under
    // another language would keep the reminder quiet for good.
    const QDate last = stored.isEmpty() || stored.size() > longestDateText
                           ? QDate()
                           : readReminderDate(decodeValue(stored), locale, format, today);
    if (!last.isValid()) {
        storeToday();
        return;
    }
    const qint64 days = today.daysTo(last);
    if (days >= -quietDays && days <= quietDays)
        return;

    // Today is stored before asking, whatever the answer will be: a store that cannot take it
    // would otherwise bring the question back at every start.
    if (!storeToday())
        return;
    const services::MessageAnswer answer = desktop.showMessage(
        nullptr, content::programName(),
        QCoreApplication::translate("Reminder", "There maybe an update to this software available\r"
                                                "Do you want to check for an update?"),
        services::MessageIcon::Information, services::MessageButtons::YesNo);
    if (answer == services::MessageAnswer::Yes)
        shell::openWebPage(QStringLiteral("download-web-page"));
}

} // namespace shell
