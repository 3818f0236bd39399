#include "services/language.h"

namespace services
{

namespace
{
QLocale::Language shown = QLocale::AnyLanguage;

// The paper of the desktop's country: Letter in the Americas' letter countries and the
// Philippines, A4 everywhere else.
QPageSize paperFor(QLocale::Territory territory)
{
    switch (territory) {
    case QLocale::UnitedStates:
    case QLocale::Canada:
    case QLocale::Mexico:
    case QLocale::Chile:
    case QLocale::Colombia:
    case QLocale::CostaRica:
    case QLocale::DominicanRepublic:
    case QLocale::ElSalvador:
    case QLocale::Guatemala:
    case QLocale::Nicaragua:
    case QLocale::Panama:
    case QLocale::Philippines:
    case QLocale::PuertoRico:
    case QLocale::Venezuela:
        return QPageSize(QPageSize::Letter);
    default:
        return QPageSize(QPageSize::A4);
    }
}
} // namespace

void setScreenLanguage(QLocale::Language language)
{
    shown = language;
}

QLocale::Language screenLanguage()
{
    return shown;
}

KeptConventions keptConventions(const QLocale &desktop)
{
    const bool asDesktop = shown == QLocale::AnyLanguage || desktop.language() == shown;
    const QLocale texts = asDesktop ? desktop : QLocale(shown, desktop.territory());
    return {texts, paperFor(desktop.territory()),
            shown == QLocale::AnyLanguage ? QStringLiteral("en") : QLocale(shown).bcp47Name()};
}

} // namespace services
