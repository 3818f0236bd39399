/*
 * Keeps the screen language in one file-local variable; inScreenLanguage swaps only the language,
 * keeping the locale's territory.
 */
#include "ui/language.h"

namespace ui
{

namespace
{
QLocale::Language shown = QLocale::AnyLanguage;
}

void setScreenLanguage(QLocale::Language language)
{
    shown = language;
}

QLocale::Language screenLanguage()
{
    return shown;
}

QLocale inScreenLanguage(const QLocale &locale)
{
    if (shown == QLocale::AnyLanguage || locale.language() == shown)
        return locale;
    return QLocale(shown, locale.territory());
}

} // namespace ui
