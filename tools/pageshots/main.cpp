// Takes a picture of each page of the wizard window, as the reader goes through a reading
// with the options selected at start, into docs/pages/page-00.png to page-14.png, or, with
// --lang, in that language into docs/pages/LANG/. Run with --help for its arguments.
#include "content/catalogue.h"
#include "shell/language.h"
#include "ui/style.h"
#include "wizard/wizardwindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImageWriter>
#include <QLineEdit>
#include <cstdio>

int main(int argc, char *argv[])
{
    // Uses the offscreen platform unless the caller set one, before QApplication is built, so no
    // display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Takes a picture of each page of the wizard window into SOURCE-DIR/docs/pages."));
    parser.addHelpOption();
    const QCommandLineOption lang(QStringLiteral("lang"),
                                  QStringLiteral("The pages in language CODE: %1.")
                                      .arg(shell::translatedLanguages().join(QStringLiteral(", "))),
                                  QStringLiteral("CODE"));
    parser.addOption(lang);
    parser.addPositionalArgument(QStringLiteral("SOURCE-DIR"),
                                 QStringLiteral("The top folder of Chirovel's sources."));
    parser.process(app);
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(2);
    // Font substitutes are installed before any window exists, so every page is laid out with
    // them.
    ui::installFontSubstitutes();
    QString folder = QStringLiteral("docs/pages");
    if (parser.isSet(lang)) {
        // spokenLanguage turns the option into a code; an empty result or a failed switch ends the
        // run with status 2, the same as a usage error.
        const QString language = shell::spokenLanguage(parser.value(lang));
        if (language.isEmpty() || !shell::useLanguage(language)) {
            std::fprintf(stderr, "no translation for %s\n", qPrintable(parser.value(lang)));
            return 2;
        }
        // English shots go straight into docs/pages, and other languages go into a subfolder named
        // by their code.
        if (language != u"en")
            folder += u'/' + language;
    }
    const QDir out(QDir(parser.positionalArguments().constFirst()).filePath(folder));
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(out.path()));
        return 1;
    }

    WizardWindow frm;
    frm.show();
    // Lets the shown window lay itself out before the name field is filled in.
    QApplication::processEvents();
    // Fills in the name field as a reader would, so the later pages show a name.
    frm.findChild<QLineEdit *>(QStringLiteral("txtName"))->setText(QStringLiteral("Robin"));
    for (int page = 0; page <= 14; ++page) {
        // Each step checks that the expected page is in front; a skipped or repeated page stops
        // the run with status 1 instead of writing mislabelled files.
        if (frm.frontPage() != page) {
            std::fprintf(stderr, "page %d is not in front\n", page);
            return 1;
        }
        // Handles pending events so the page is painted before it is grabbed.
        QApplication::processEvents();
        const QString file =
            out.filePath(QStringLiteral("page-%1.png").arg(page, 2, 10, QLatin1Char('0')));
        QImageWriter writer(file, "png");
        writer.setQuality(0); // the smallest file, still lossless
        if (!writer.write(frm.grab().toImage())) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
        // Moves on from the current page; after the last page there is nothing further to click.
        if (page < 14)
            frm.nextClicked(page);
    }
    // A translation's gallery: its own page, each picture under the page's title as shown.
    if (out.dirName() != u"pages") {
        QFile index(out.filePath(QStringLiteral("README.md")));
        if (!index.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(index.fileName()));
            return 1;
        }
        // The locale comes from the folder's name, so "de" gives its native language name and the
        // English name of the language.
        const QLocale locale(out.dirName());
        QString text = QStringLiteral("# Chirovel: %1 (%2)\n\nThe fifteen pages of the reading "
                                      "in %3, rendered offscreen with the options selected at "
                                      "start.\n")
                           .arg(locale.nativeLanguageName(), out.dirName(),
                                QLocale::languageToString(locale.language()));
        for (int page = 0; page <= 14; ++page) {
            // A page whose shown title is empty gets a heading of just its number and the alt text
            // "Page N"; a page 3 titled "Hands" gets "### 3. Hands". simplified() folds the
            // title's line breaks into spaces.
            const QString title = content::shownTitle(page);
            text +=
                QStringLiteral("\n### %1%2\n![%3](page-%4.png)\n")
                    .arg(page)
                    .arg(title.isEmpty() ? QString() : QStringLiteral(". ") + title.simplified())
                    .arg(title.isEmpty() ? QStringLiteral("Page %1").arg(page) : title.simplified())
                    .arg(page, 2, 10, QLatin1Char('0'));
        }
        index.write(text.toUtf8());
    }
    std::printf("wrote 15 pages to %s\n", qPrintable(out.path()));
    return 0;
}
