#pragma once

#include <QString>
#include <QStringList>

// Which language the program speaks: the desktop's, or the one asked for on the command line.
// English as written needs nothing loaded; the other languages are built in under ":/i18n/".
namespace shell
{

// The languages the program is translated into, besides English.
QStringList translatedLanguages();
// Every language it speaks, as the command line's help names them: "en, es, de or hi".
QString languageChoices();

// The program's code ("en", "es", "de", "hi") for a language tag such as "de-AT", "es_MX.UTF-8"
// or "HI"; empty when the program does not speak that language.
QString spokenLanguage(const QString &tag);

// Of the desktop's languages, most wanted first (QLocale::uiLanguages()), the first the program
// speaks; "en" when it speaks none of them.
QString desktopLanguage(const QStringList &uiLanguages);

// Shows the program's texts, and those of Qt's own dialogs where Qt has them, in `language`
// from now on: a code of spokenLanguage(). "en" loads nothing and puts back English as
// written. False, with English kept, when the translation cannot be loaded.
bool useLanguage(const QString &language);

// The choice at start: `requested` (the value of --lang) when it is given, else the desktop's
// language. A requested language the program does not speak gets a one-line notice on the
// standard error, and English.
void chooseLanguage(const QString &requested);

} // namespace shell
