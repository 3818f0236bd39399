#pragma once

#include <QLocale>

// The language the program's texts are shown in. The desktop's locale still decides how dates
// are stored and which paper is used; only texts meant to be read follow the screen.
namespace ui
{

// Set when a translation is loaded; QLocale::AnyLanguage while the texts are English as
// written, which is also the state at start.
void setScreenLanguage(QLocale::Language language);
QLocale::Language screenLanguage();

// `locale` for a text the user reads beside the translated ones (a kept reading's date): the
// locale itself while the texts are English as written or already in its language, else the
// screen's language with the locale's territory where Qt has that pair.
QLocale inScreenLanguage(const QLocale &locale);

} // namespace ui
