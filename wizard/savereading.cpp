#include "wizard/savereading.h"

#include "content/identity.h"
#include "reading/report.h"
#include "services/atomicfile.h"
#include "services/desktop.h"
#include "services/language.h"
#include "wizard/keptreading.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPdfWriter>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextDocumentWriter>

using namespace Qt::Literals::StringLiterals;

namespace modChirovel
{

namespace
{

/* TRANSLATOR Save
   Saving and printing the reading and the comparison of both hands: the file dialog's caption
   and its file types, and the messages about saving. In a file type, translate the words and
   keep the patterns in brackets, such as "(*.pdf)", as they are. */
struct FormatInfo {
    ReadingFormat format;
    const char *filter; // in English; shown translated
    QStringView suffix;
};

constexpr FormatInfo kFormats[] = {
    {ReadingFormat::Pdf, QT_TRANSLATE_NOOP("Save", "PDF (*.pdf)"), u"pdf"},
    {ReadingFormat::Odt, QT_TRANSLATE_NOOP("Save", "OpenDocument Text (*.odt)"), u"odt"},
    {ReadingFormat::Html, QT_TRANSLATE_NOOP("Save", "Web page (*.html *.htm)"), u"html"},
    {ReadingFormat::Text, QT_TRANSLATE_NOOP("Save", "Plain text (*.txt)"), u"txt"},
};

QString shownFilter(const FormatInfo &f)
{
    return QCoreApplication::translate("Save", f.filter);
}

// The longest file name offered, in UTF-8 bytes: within the 143 bytes of the most restrictive
// file systems in use, with room left for the dialog's or a copy's additions.
constexpr qsizetype kMaxFileNameBytes = 120;

const FormatInfo &info(ReadingFormat format)
{
    for (const FormatInfo &f : kFormats) {
        if (f.format == format)
            return f;
    }
    return kFormats[0];
}

// The name as a part of a file name: no character any of the usual file systems refuses, no
// line break or other control character, no unpaired surrogate, no dot in front.
QString fileNamePart(const QString &name)
{
    static const QString refused = u"<>:\"/\\|?*"_s;
    QString out;
    out.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name.at(i);
        if (c.isHighSurrogate() && i + 1 < name.size() && name.at(i + 1).isLowSurrogate()) {
            out += c;
            out += name.at(++i);
        } else if (c.isSurrogate() || refused.contains(c)) {
            out += u'_';
        } else if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
                   c == QChar::ParagraphSeparator) {
            out += u' ';
        } else {
            out += c;
        }
    }
    out = out.trimmed();
    for (qsizetype i = 0; i < out.size() && out.at(i) == u'.'; ++i)
        out[i] = u'_';
    return out;
}

// `text` cut at the last whole character (an emoji, a letter with its accents) that lets it
// stay within `bytes` bytes of UTF-8.
QString cutToBytes(const QString &text, qsizetype bytes)
{
    if (text.toUtf8().size() <= bytes)
        return text;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    qsizetype keep = 0;
    for (qsizetype at = graphemes.toNextBoundary(); at > 0; at = graphemes.toNextBoundary()) {
        if (QStringView(text).left(at).toUtf8().size() > bytes)
            break;
        keep = at;
    }
    return text.left(keep);
}

} // namespace

QString keptFileName(const QString &userName, const QString &named, const QString &nameless,
                     const QString &suffix)
{
    const QString name = fileNamePart(userName);
    if (name.isEmpty())
        return nameless + suffix;
    const qsizetype room =
        kMaxFileNameBytes - named.arg(QString()).toUtf8().size() - suffix.toUtf8().size();
    // A cut may leave a blank or a dot at the end, which some file systems drop or refuse.
    QString cut = cutToBytes(name, room);
    while (cut.endsWith(u' ') || cut.endsWith(u'.'))
        cut.chop(1);
    return cut.isEmpty() ? nameless + suffix : named.arg(cut) + suffix;
}

QString suggestedFileName(const QString &userName)
{
    return keptFileName(
        userName,
        //: The file name offered for a saved reading, without its ".pdf": %1 is the name typed.
        QCoreApplication::translate("Save", "Chirovel reading - %1"),
        //: The file name offered for a saved reading when no name was typed, without ".pdf".
        QCoreApplication::translate("Save", "Chirovel reading"), u".pdf"_s);
}

QStringList readingFilters()
{
    QStringList filters;
    for (const FormatInfo &f : kFormats)
        filters << shownFilter(f);
    return filters;
}

ReadingFormat readingFormat(const QString &path, const QString &filter)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"htm")
        return ReadingFormat::Html;
    for (const FormatInfo &f : kFormats) {
        if (suffix == f.suffix)
            return f.format;
    }
    for (const FormatInfo &f : kFormats) {
        if (filter == shownFilter(f) || filter == QLatin1StringView(f.filter))
            return f.format;
    }
    return ReadingFormat::Pdf;
}

bool saveKept(const KeptDocument &kept, const QString &path, ReadingFormat format,
              const QDate &date, const QLocale &desktop, QString *error)
{
    const ui::KeptConventions conventions = ui::keptConventions(desktop);
    ui::AtomicFile file(path);
    if (!file.open()) {
        *error = file.errorString();
        return false;
    }
    switch (format) {
    case ReadingFormat::Pdf: {
        QPdfWriter pdf(&file);
        pdf.setCreator(content::programName());
        pdf.setTitle(kept.title);
        pdf.setPageSize(conventions.paper);
        printKept(*kept.document(date, conventions.dates), pdf);
        break;
    }
    case ReadingFormat::Odt: {
        // The package writer closes the device it is given when it is done; the file must stay
        // open until it is committed, so the package is made in memory first.
        QBuffer package;
        QTextDocumentWriter writer(&package, "odf");
        if (!writer.write(kept.document(date, conventions.dates).get())) {
            *error = package.errorString();
            return false;
        }
        file.write(package.data());
        break;
    }
    case ReadingFormat::Html:
        file.write(
            standaloneHtml(*kept.document(date, conventions.dates), conventions.language).toUtf8());
        break;
    case ReadingFormat::Text:
        file.write(kept.plainText().toUtf8());
        break;
    }
    // Every write above is checked here: a failed one fails the commit.
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

void saveKeptAs(QWidget *owner, const QString &caption, const KeptDocument &kept)
{
    ui::Desktop &desktop = ui::desktop();
    QString filter = shownFilter(kFormats[0]);
    const QString suggested = QDir(desktop.documentsFolder()).filePath(kept.fileName);
    QString path = desktop.saveFileName(owner, caption, suggested, readingFilters(), &filter);
    if (path.isEmpty())
        return;
    const ReadingFormat format = readingFormat(path, filter);
    // A name typed without an extension gets the format's own. The dialog only asked about the
    // name as typed, so replacing a file of the longer name is asked here.
    if (QFileInfo(path).suffix().isEmpty()) {
        path += u'.' + info(format).suffix.toString();
        if (QFileInfo::exists(path) &&
            desktop.showMessage(owner, content::programName(),
                                //: %1 is the file's full path.
                                QCoreApplication::translate(
                                    "Save", "%1 already exists.\nDo you want to replace it?")
                                    .arg(QDir::toNativeSeparators(path)),
                                ui::MessageIcon::Information,
                                ui::MessageButtons::YesNo) != ui::MessageAnswer::Yes)
            return;
    }
    QString error;
    if (!saveKept(kept, path, format, desktop.today(), desktop.locale(), &error)) {
        desktop.showMessage(owner, content::programName(),
                            kept.saveFailure.arg(QDir::toNativeSeparators(path), error),
                            ui::MessageIcon::Error, ui::MessageButtons::Ok);
    }
}

void printKeptDocument(QWidget *owner, const KeptDocument &kept)
{
    ui::Desktop &desktop = ui::desktop();
    const QDate date = desktop.today();
    const ui::KeptConventions conventions = ui::keptConventions(desktop.locale());
    const ui::Printout printout =
        desktop.print(owner, QFileInfo(kept.fileName).completeBaseName(), conventions.paper,
                      [&](QPagedPaintDevice &device) {
                          printKept(*kept.document(date, conventions.dates), device);
                      });
    if (printout.status == ui::Printout::Failed) {
        desktop.showMessage(
            owner, content::programName(),
            kept.printFailure.arg(QDir::toNativeSeparators(printout.target), printout.error),
            ui::MessageIcon::Error, ui::MessageButtons::Ok);
    }
}

namespace
{

KeptDocument keptReading(const reading::Reading &reading)
{
    return {
        reading.name.isEmpty()
            ? QCoreApplication::translate("Report", "Chirovel Analysis")
            //: The title of a kept reading: %1 is the name typed.
            : QCoreApplication::translate("Report", "Chirovel Analysis - %1").arg(reading.name),
        suggestedFileName(reading.name),
        [reading](const QDate &date, const QLocale &dates) {
            return KeptReading(reading, date, dates);
        },
        // Exactly what Copy takes from the report box: its lines, each ended by one break.
        [reading] { return reading::reportDocument(reading::ReportModel(reading))->toPlainText(); },
        //: %1 is the file's full path, %2 the system's reason.
        QCoreApplication::translate("Save", "The reading could not be saved as\n%1\n\n%2"),
        //: %1 is the file's full path (or the printer's name), %2 the system's reason.
        QCoreApplication::translate("Save", "The reading could not be printed to\n%1\n\n%2")};
}

} // namespace

void SaveReadingAs(QWidget *owner, const reading::Reading &reading)
{
    saveKeptAs(owner, QCoreApplication::translate("Save", "Save Reading As"), keptReading(reading));
}

void PrintReading(QWidget *owner, const reading::Reading &reading)
{
    printKeptDocument(owner, keptReading(reading));
}

} // namespace modChirovel
