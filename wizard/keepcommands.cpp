#include "wizard/keepcommands.h"

#include "content/identity.h"
#include "reading/report.h"
#include "services/desktop.h"
#include "wizard/comparison.h"
#include "wizard/keptreading.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QPageSize>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <functional>
#include <memory>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace wizard
{

namespace
{

/* TRANSLATOR Save
   Saving and printing the reading and the comparison of both hands: the file dialog's caption
   and its file types, and the messages about saving. In a file type, translate the words and
   keep the patterns in brackets, such as "(*.pdf)", as they are. */
struct FormatInfo {
    KeptFormat format;
    const char *filter; // in English; shown translated
    QStringView suffix;
};

constexpr FormatInfo kFormats[] = {
    {KeptFormat::Pdf, QT_TRANSLATE_NOOP("Save", "PDF (*.pdf)"), u"pdf"},
    {KeptFormat::Odt, QT_TRANSLATE_NOOP("Save", "OpenDocument Text (*.odt)"), u"odt"},
    {KeptFormat::Html, QT_TRANSLATE_NOOP("Save", "Web page (*.html *.htm)"), u"html"},
    {KeptFormat::Text, QT_TRANSLATE_NOOP("Save", "Plain text (*.txt)"), u"txt"},
};

QString shownFilter(const FormatInfo &f)
{
    return QCoreApplication::translate("Save", f.filter);
}

// The longest file name offered, in UTF-8 bytes: within the 143 bytes of the most restrictive
// file systems in use, with room left for the dialog's or a copy's additions.
constexpr qsizetype kMaxFileNameBytes = 120;

const FormatInfo &info(KeptFormat format)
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

// "Chirovel reading - NAME" or "Chirovel both hands - NAME" (`named`, with %1) and the same
// without a name (`nameless`), as a file name for `userName` with `suffix` (".pdf").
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

// Where the user chose to keep a document, in which format, and how it is dated and laid out.
struct SaveTarget {
    QString path;
    KeptFormat format;
    QDate date;
    services::KeptConventions conventions;
};

// The save dialog captioned `caption`, offering `fileName` in the documents folder; nothing
// when the user cancels it, or declines to replace a file.
std::optional<SaveTarget> askWhereToSave(QWidget *owner, const QString &caption,
                                         const QString &fileName)
{
    services::Desktop &desktop = services::desktop();
    QString filter = shownFilter(kFormats[0]);
    const QString suggested = QDir(desktop.documentsFolder()).filePath(fileName);
    QString path = desktop.saveFileName(owner, caption, suggested, keptFilters(), &filter);
    if (path.isEmpty())
        return std::nullopt;
    const KeptFormat format = keptFormat(path, filter);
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
                                services::MessageIcon::Information,
                                services::MessageButtons::YesNo) != services::MessageAnswer::Yes)
            return std::nullopt;
    }
    return SaveTarget{path, format, desktop.today(), services::keptConventions(desktop.locale())};
}

// `message` in an error box, with %1 the file or printer and %2 the system's reason.
void tellFailure(QWidget *owner, const QString &message, const QString &where, const QString &why)
{
    services::desktop().showMessage(owner, content::programName(),
                                    message.arg(QDir::toNativeSeparators(where), why),
                                    services::MessageIcon::Error, services::MessageButtons::Ok);
}

void write(QWidget *owner, const Kept &kept, const SaveTarget &target, const QString &failure)
{
    QString error;
    if (!writeKept(kept, target.path, target.format, target.conventions, &error))
        tellFailure(owner, failure, target.path, error);
}

// What Print and Print Preview put on paper: the document's name, its paper, how it is drawn,
// and what a failed printout says (%1 the file or printer, %2 the system's reason).
struct Printable {
    QString documentName;
    QPageSize paper;
    std::function<void(QPagedPaintDevice &)> paint;
    QString failure;
};

// Makes the document to print, dated `date` in the long format of `dates`.
using MakeDocument =
    std::function<std::unique_ptr<QTextDocument>(const QDate &date, const QLocale &dates)>;

// Dated today, on the desktop's paper; the document is made afresh each time it is drawn.
Printable printable(const QString &fileName, const MakeDocument &makeDocument,
                    const QString &failure)
{
    services::Desktop &desktop = services::desktop();
    const QDate date = desktop.today();
    const services::KeptConventions conventions = services::keptConventions(desktop.locale());
    return {QFileInfo(fileName).completeBaseName(), conventions.paper,
            [=](QPagedPaintDevice &device) {
                printKept(*makeDocument(date, conventions.dates), device);
            },
            failure};
}

// The print dialog, then the document on the printer it chose, or an error box.
void printOut(QWidget *owner, const Printable &document)
{
    const services::Printout printout =
        services::desktop().print(owner, document.documentName, document.paper, document.paint);
    if (printout.status == services::Printout::Failed)
        tellFailure(owner, document.failure, printout.target, printout.error);
}

// The preview; its Print closes it and prints as Print itself does.
void previewThenPrint(QWidget *owner, const Printable &document)
{
    if (services::desktop().preview(owner, document.documentName, document.paper, document.paint))
        printOut(owner, document);
}

Printable readingPrintable(const reading::Reading &reading, const reading::KeptPhoto &photo)
{
    return printable(
        suggestedFileName(reading.name),
        [reading, photo](const QDate &date, const QLocale &dates) {
            return keptReadingDocument(reading, date, dates, photo);
        },
        //: %1 is the file's full path (or the printer's name), %2 the system's reason.
        QCoreApplication::translate("Save", "The reading could not be printed to\n%1\n\n%2"));
}

Printable comparisonPrintable(const reading::Reading &left, const reading::Reading &right,
                              const reading::KeptPhoto &leftPhoto,
                              const reading::KeptPhoto &rightPhoto)
{
    return printable(
        suggestedComparisonFileName(right.name),
        [left, right, leftPhoto, rightPhoto](const QDate &date, const QLocale &dates) {
            return keptComparisonDocument(left, right, date, dates, leftPhoto, rightPhoto);
        },
        //: %1 is the file's full path (or the printer's name), %2 the system's reason.
        QCoreApplication::translate("Save", "The comparison could not be printed to\n%1\n\n%2"));
}

} // namespace

QString suggestedFileName(const QString &userName)
{
    return keptFileName(
        userName,
        //: The file name offered for a saved reading, without its ".pdf": %1 is the name typed.
        QCoreApplication::translate("Save", "Chirovel reading - %1"),
        //: The file name offered for a saved reading when no name was typed, without ".pdf".
        QCoreApplication::translate("Save", "Chirovel reading"), u".pdf"_s);
}

QStringList keptFilters()
{
    QStringList filters;
    for (const FormatInfo &f : kFormats)
        filters << shownFilter(f);
    return filters;
}

KeptFormat keptFormat(const QString &path, const QString &filter)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"htm")
        return KeptFormat::Html;
    for (const FormatInfo &f : kFormats) {
        if (suffix == f.suffix)
            return f.format;
    }
    for (const FormatInfo &f : kFormats) {
        if (filter == shownFilter(f) || filter == QLatin1StringView(f.filter))
            return f.format;
    }
    return KeptFormat::Pdf;
}

QString suggestedComparisonFileName(const QString &userName)
{
    return keptFileName(
        userName,
        //: The file name offered for a saved comparison of both hands, without its ".pdf": %1
        //: is the name typed.
        QCoreApplication::translate("Save", "Chirovel both hands - %1"),
        //: The file name offered for a saved comparison when no name was typed, without ".pdf".
        QCoreApplication::translate("Save", "Chirovel both hands"), u".pdf"_s);
}

bool askToKeepPhoto(QWidget *owner)
{
    return services::desktop().showMessage(
               owner, content::programName(),
               //: Asked before a reading (or the comparison) is saved or printed, when the user
               //: has opened a photo of the palm.
               QCoreApplication::translate("Save", "Keep the photo of your palm, with its marked "
                                                   "points and what they measure, in it?"),
               services::MessageIcon::Information,
               services::MessageButtons::YesNo) == services::MessageAnswer::Yes;
}

// The ratios of a kept photo, after the report's text: what plain text keeps of a photo. In a
// comparison each hand's are named by the hand (`hand`).
static QString measuredText(const reading::KeptPhoto &photo, const QString &hand = {})
{
    if (photo.measured.isEmpty())
        return {};
    return u"\n"_s + (hand.isEmpty() ? QString() : hand + u"\n"_s) +
           QCoreApplication::translate("Report", "Measured from your photo:") + u"\n"_s +
           photo.measured.join(u'\n') + u"\n"_s;
}

void saveReadingAs(QWidget *owner, const reading::Reading &reading, const reading::KeptPhoto &photo)
{
    const std::optional<SaveTarget> target =
        askWhereToSave(owner, QCoreApplication::translate("Save", "Save Reading As"),
                       suggestedFileName(reading.name));
    if (!target)
        return;
    const bool text = target->format == KeptFormat::Text;
    const Kept kept{
        text ? nullptr
             : keptReadingDocument(reading, target->date, target->conventions.dates, photo),
        // Exactly what Copy takes from the report box: its lines, each ended by one break; then
        // what a kept photo measured.
        text ? reading::reportDocument(reading::ReportModel(reading))->toPlainText() +
                   measuredText(photo)
             : QString()};
    //: %1 is the file's full path, %2 the system's reason.
    write(owner, kept, *target,
          QCoreApplication::translate("Save", "The reading could not be saved as\n%1\n\n%2"));
}

void printReading(QWidget *owner, const reading::Reading &reading, const reading::KeptPhoto &photo)
{
    printOut(owner, readingPrintable(reading, photo));
}

void previewReading(QWidget *owner, const reading::Reading &reading,
                    const reading::KeptPhoto &photo)
{
    previewThenPrint(owner, readingPrintable(reading, photo));
}

void saveComparisonAs(QWidget *owner, const reading::Reading &left, const reading::Reading &right,
                      const reading::KeptPhoto &leftPhoto, const reading::KeptPhoto &rightPhoto)
{
    const std::optional<SaveTarget> target =
        askWhereToSave(owner, QCoreApplication::translate("Save", "Save Comparison As"),
                       suggestedComparisonFileName(right.name));
    if (!target)
        return;
    const bool text = target->format == KeptFormat::Text;
    const Kept kept{text ? nullptr
                         : keptComparisonDocument(left, right, target->date,
                                                  target->conventions.dates, leftPhoto, rightPhoto),
                    // Exactly what Copy takes from the window: its lines, each ended by one
                    // break; then what each kept photo measured, the left hand's first.
                    text ? comparisonDocument(left, right)->toPlainText() +
                               measuredText(leftPhoto, reading::handName(left.hand)) +
                               measuredText(rightPhoto, reading::handName(right.hand))
                         : QString()};
    //: %1 is the file's full path, %2 the system's reason.
    write(owner, kept, *target,
          QCoreApplication::translate("Save", "The comparison could not be saved as\n%1\n\n%2"));
}

void printComparison(QWidget *owner, const reading::Reading &left, const reading::Reading &right,
                     const reading::KeptPhoto &leftPhoto, const reading::KeptPhoto &rightPhoto)
{
    printOut(owner, comparisonPrintable(left, right, leftPhoto, rightPhoto));
}

void previewComparison(QWidget *owner, const reading::Reading &left, const reading::Reading &right,
                       const reading::KeptPhoto &leftPhoto, const reading::KeptPhoto &rightPhoto)
{
    previewThenPrint(owner, comparisonPrintable(left, right, leftPhoto, rightPhoto));
}

} // namespace wizard
