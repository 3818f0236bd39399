#include "savecomparison.h"

#include "comparison.h"
#include "desktop.h"
#include "readingdocument.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace modChirovel
{

namespace
{

constexpr double kPixelsPerPoint = 96.0 / 72.0;
constexpr double kMarginMillimetres = 20; // a kept reading's margins

QString appTitle()
{
    return u"Chirovel"_s;
}

QString suffixOf(ReadingFormat format)
{
    switch (format) {
    case ReadingFormat::Odt:
        return u"odt"_s;
    case ReadingFormat::Html:
        return u"html"_s;
    case ReadingFormat::Text:
        return u"txt"_s;
    default:
        return u"pdf"_s;
    }
}

} // namespace

QString suggestedComparisonFileName(const QString &userName)
{
    // A reading's name with the comparison's stem: three bytes longer, still far within what
    // any file system takes.
    const QString readingStem = u"Chirovel reading"_s;
    QString name = suggestedFileName(userName);
    if (name.startsWith(readingStem))
        name.replace(0, readingStem.size(), u"Chirovel both hands"_s);
    return name;
}

bool saveComparison(const Reading &left, const Reading &right, const QString &path,
                    ReadingFormat format, const QDate &date, const QLocale &locale, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    bool written = true;
    switch (format) {
    case ReadingFormat::Pdf: {
        QPdfWriter pdf(&file);
        pdf.setCreator(appTitle());
        pdf.setTitle(right.UserName.isEmpty() ? u"Chirovel - Both Hands"_s
                                              : u"Chirovel - Both Hands - "_s + right.UserName);
        pdf.setPageSize(ui::paperFor(locale));
        printKeptComparison(left, right, date, locale, pdf);
        break;
    }
    case ReadingFormat::Odt: {
        // The package writer closes the device it is given; the file must stay open until it
        // is committed, so the package is made in memory first.
        QBuffer package;
        QTextDocumentWriter writer(&package, "odf");
        written = writer.write(KeptComparison(left, right, date, locale).get()) &&
                  file.write(package.data()) == package.data().size();
        break;
    }
    case ReadingFormat::Html:
        written =
            file.write(standaloneHtml(*KeptComparison(left, right, date, locale)).toUtf8()) >= 0;
        break;
    case ReadingFormat::Text:
        // Exactly what Copy takes from the window: its lines, each ended by one break.
        written = file.write(ComposeComparison(left, right)->toPlainText().toUtf8()) >= 0;
        break;
    }
    if (!written) {
        *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

void printKeptComparison(const Reading &left, const Reading &right, const QDate &date,
                         const QLocale &locale, QPagedPaintDevice &device)
{
    // The PDF's margins, or wider ones where the printer cannot print so near the edge.
    const QMarginsF own = device.pageLayout().margins(QPageLayout::Millimeter);
    device.setPageMargins(QMarginsF(std::max(own.left(), kMarginMillimetres),
                                    std::max(own.top(), kMarginMillimetres),
                                    std::max(own.right(), kMarginMillimetres),
                                    std::max(own.bottom(), kMarginMillimetres)),
                          QPageLayout::Millimeter);
    std::unique_ptr<QTextDocument> doc = KeptComparison(left, right, date, locale);
    const QRectF paper = device.pageLayout().paintRect(QPageLayout::Point);
    paginate(*doc, paper.size() * kPixelsPerPoint);
    doc->print(&device);
}

void SaveComparisonAs(QWidget *owner, const Reading &left, const Reading &right)
{
    ui::Desktop &desktop = ui::desktop();
    QString filter = readingFilters().value(0);
    const QString suggested =
        QDir(desktop.documentsFolder()).filePath(suggestedComparisonFileName(right.UserName));
    QString path =
        desktop.saveFileName(owner, u"Save Comparison As"_s, suggested, readingFilters(), &filter);
    if (path.isEmpty())
        return;
    const ReadingFormat format = readingFormat(path, filter);
    // A name typed without an extension gets the format's own; the dialog only asked about the
    // name as typed, so replacing a file of the longer name is asked here.
    if (QFileInfo(path).suffix().isEmpty()) {
        path += u'.' + suffixOf(format);
        if (QFileInfo::exists(path) &&
            desktop.showMessage(owner, appTitle(),
                                u"%1 already exists.\nDo you want to replace it?"_s.arg(
                                    QDir::toNativeSeparators(path)),
                                ui::MessageIcon::Information,
                                ui::MessageButtons::YesNo) != ui::MessageAnswer::Yes)
            return;
    }
    QString error;
    if (!saveComparison(left, right, path, format, desktop.today(), desktop.locale(), &error)) {
        desktop.showMessage(owner, appTitle(),
                            u"The comparison could not be saved as\n%1\n\n%2"_s.arg(
                                QDir::toNativeSeparators(path), error),
                            ui::MessageIcon::Error, ui::MessageButtons::Ok);
    }
}

void PrintComparison(QWidget *owner, const Reading &left, const Reading &right)
{
    ui::Desktop &desktop = ui::desktop();
    const QDate date = desktop.today();
    const QLocale locale = desktop.locale();
    desktop.print(owner, QFileInfo(suggestedComparisonFileName(right.UserName)).completeBaseName(),
                  ui::paperFor(locale), [&](QPagedPaintDevice &device) {
                      printKeptComparison(left, right, date, locale, device);
                  });
}

} // namespace modChirovel
