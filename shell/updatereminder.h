#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

namespace shell
{

// The codec every key name and value of the settings store goes through. Each character is
// moved up (encodeValue) or down (decodeValue) by codecOffset among the single-byte codes 0 to
// 255; one that would leave that range is dropped. A character above 255 has no single-byte
// code at all and is dropped by both halves, so both always return Latin-1 text.
// With 3 the key "Duration" becomes "Gxudwlrq", plain letters that no store treats specially.
inline constexpr int codecOffset = 3;
QString encodeValue(const QString &text);
QString decodeValue(const QString &text);

// The text the reminder stores a date as: the date in `format` of `locale` (the short date
// format), unless the codec cannot carry that text (digits or marks outside Latin-1) or it would
// not read back as the same day; then the ISO 8601 text "yyyy-MM-dd".
QString reminderDateText(QDate date, const QLocale &locale, const QString &format);
// Reads a stored date text back: in `format` of `locale`, a two-digit year taken in the century
// that puts the date nearest `today`; failing that, as ISO 8601. Invalid when neither reads.
QDate readReminderDate(const QString &text, const QLocale &locale, const QString &format,
                       QDate today);

// Once at start-up, before any window: when the date stored at the last reminder is more than
// fourteen days away, asks whether to look for an update and opens the download page on Yes.
void showUpdateReminder();

} // namespace shell
