#include "shell/language.h"

#include "content/pictures.h"
#include "services/language.h"
#include "ui/style.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdio>

namespace shell
{

namespace
{

/* TRANSLATOR QPlatformTheme
   The buttons of the program's message boxes, under the names Qt gives them. Qt's own
   translation names them where it has one (Spanish, German); these are used where Qt has none
   (Hindi). "&" marks the access key. */
[[maybe_unused]] constexpr const char *kMessageBoxButtons[] = {
    QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "&Yes"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "&No"),
};

// The two translators in use, the program's and Qt's; none while the texts are English. Qt
// asks the one installed last first, so its own names of its buttons come before ours.
QTranslator *programTranslator = nullptr;
QTranslator *qtTranslator = nullptr;

void removeTranslators()
{
    for (QTranslator **t : {&programTranslator, &qtTranslator}) {
        if (*t) {
            QCoreApplication::removeTranslator(*t);
            delete *t;
            *t = nullptr;
        }
    }
    services::setScreenLanguage(QLocale::AnyLanguage);
    content::setPictureLanguage(QString());
}

} // namespace

QStringList translatedLanguages()
{
    // The build's list, CHIROVEL_LANGUAGES in the top CMakeLists.txt.
    return QStringLiteral(CHIROVEL_TRANSLATED_LANGUAGES).split(u' ', Qt::SkipEmptyParts);
}

QString languageChoices()
{
    QStringList codes = QStringList{QStringLiteral("en")} + translatedLanguages();
    const QString last = codes.takeLast();
    return codes.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

QString spokenLanguage(const QString &tag)
{
    // The primary subtag: "de" of "de-AT", "es" of "es_MX.UTF-8".
    const QString code = tag.section(u'-', 0, 0).section(u'_', 0, 0).section(u'.', 0, 0).toLower();
    if (code == u"en" || translatedLanguages().contains(code))
        return code;
    return {};
}

QString desktopLanguage(const QStringList &uiLanguages)
{
    for (const QString &tag : uiLanguages) {
        if (const QString code = spokenLanguage(tag); !code.isEmpty())
            return code;
    }
    return QStringLiteral("en");
}

bool useLanguage(const QString &language)
{
    removeTranslators();
    if (language == u"en" || !translatedLanguages().contains(language))
        return language == u"en";

    auto program = new QTranslator;
    if (!program->load(QStringLiteral(":/i18n/chirovel_") + language + QStringLiteral(".qm"))) {
        delete program;
        return false;
    }
    programTranslator = program;
    QCoreApplication::installTranslator(programTranslator);
    // Qt's own texts (dialog buttons, the file and print dialogs) where Qt ships them: it
    // ships none for Hindi, and the program's own texts do not depend on them.
    auto qt = new QTranslator;
    if (qt->load(QStringLiteral("qtbase_") + language,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        qtTranslator = qt;
        QCoreApplication::installTranslator(qtTranslator);
    } else {
        delete qt;
    }
    services::setScreenLanguage(QLocale(language).language());
    ui::addScriptFaces(QLocale(language).language());
    // The words drawn into the hand diagram, in the same language as the texts around it.
    content::setPictureLanguage(language);
    return true;
}

void chooseLanguage(const QString &requested)
{
    QString language;
    if (requested.isNull()) {
        language = desktopLanguage(QLocale::system().uiLanguages());
    } else {
        language = spokenLanguage(requested);
        if (language.isEmpty()) {
            const QString program = QFileInfo(QCoreApplication::arguments().value(0)).fileName();
            std::fprintf(stderr, "%s: no translation for language \"%s\"; using English\n",
                         qPrintable(program.isEmpty() ? QStringLiteral("chirovel") : program),
                         qPrintable(requested));
            language = QStringLiteral("en");
        }
    }
    // English as written needs no file at all: the start stays as quick as without languages.
    if (language != u"en")
        useLanguage(language);
}

} // namespace shell
