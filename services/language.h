#pragma once

#include <QLocale>
#include <QPageSize>
#include <QString>

// Which locale governs what, decided here and nowhere else:
// - the texts, on screen and in what is kept: the screen language, the desktop's own unless
//   the command line chose another (setScreenLanguage);
// - the date written into what is kept: the screen language, with the desktop's territory
//   where Qt has that pair;
// - the paper: the desktop's territory alone, whatever language is shown: a person's printer
//   and paper do not change with the language on the screen;
// - the reminder's stored date: the desktop's locale itself, so it reads back under any
//   language.
namespace services
{

// Set when a translation is loaded; QLocale::AnyLanguage while the texts are English as
// written, which is also the state at start.
void setScreenLanguage(QLocale::Language language);
QLocale::Language screenLanguage();

// How a document kept on a desktop of locale `desktop` is written.
struct KeptConventions {
    QLocale dates;    // whose long date format dates it
    QPageSize paper;  // what it is laid out on, saved or printed
    QString language; // the language it declares, as a BCP 47 tag ("en", "hi")
};
KeptConventions keptConventions(const QLocale &desktop);

} // namespace services
