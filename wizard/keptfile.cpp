#include "wizard/keptfile.h"

#include "content/identity.h"
#include "content/pictures.h"
#include "services/atomicfile.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QTextFrame>
#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace wizard
{

namespace
{
constexpr double kPixelsPerPoint = 96.0 / 72.0;
constexpr double kMarginMillimetres = 20;
} // namespace

bool writeKept(const Kept &kept, const QString &path, KeptFormat format,
               const services::KeptConventions &conventions, QString *error)
{
    services::AtomicFile file(path);
    if (!file.open()) {
        *error = file.errorString();
        return false;
    }
    switch (format) {
    case KeptFormat::Pdf: {
        QPdfWriter pdf(&file);
        pdf.setCreator(content::programName());
        pdf.setTitle(kept.document->metaInformation(QTextDocument::DocumentTitle));
        pdf.setPageSize(conventions.paper);
        printKept(*kept.document, pdf);
        break;
    }
    case KeptFormat::Odt: {
        // The package writer closes the device it is given when it is done; the file must stay
        // open until it is committed, so the package is made in memory first.
        QBuffer package;
        QTextDocumentWriter writer(&package, "odf");
        if (!writer.write(kept.document.get())) {
            *error = package.errorString();
            return false;
        }
        file.write(package.data());
        break;
    }
    case KeptFormat::Html:
        file.write(standaloneHtml(*kept.document, conventions.language).toUtf8());
        break;
    case KeptFormat::Text:
        file.write(kept.plainText.toUtf8());
        break;
    }
    // Every write above is checked here: a failed one fails the commit.
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

QString standaloneHtml(const QTextDocument &document, const QString &language)
{
    QString html = document.toHtml();
    // Qt copies the title into the page as it stands: a name holding "<" would be markup
    // (tst_keepreading typedNameStaysText).
    const QString title = document.metaInformation(QTextDocument::DocumentTitle);
    const QString copied = u"<title>"_s + title + u"</title>"_s;
    if (const qsizetype at = html.indexOf(copied); at >= 0)
        html.replace(at, copied.size(), u"<title>"_s + title.toHtmlEscaped() + u"</title>"_s);
    if (const qsizetype at = html.indexOf(u"<html>"_s); at >= 0)
        html.replace(at, 6, u"<html lang=\""_s + language.toHtmlEscaped() + u"\">"_s);
    // Each picture by its file name, then those names swapped for the pictures themselves.
    QStringList done;
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            const QString file = f.isImageFormat() ? f.toImageFormat().name() : QString();
            if (file.isEmpty() || done.contains(file))
                continue;
            done << file;
            const QString type = file.endsWith(u".gif"_s) ? u"image/gif"_s : u"image/jpeg"_s;
            // The bytes the document keeps: the built-in picture's, or a photo's.
            const QByteArray data =
                document.resource(QTextDocument::ImageResource, QUrl(file)).toByteArray();
            html.replace(u"src=\""_s + file + u'"', u"src=\"data:"_s + type + u";base64,"_s +
                                                        QString::fromLatin1(data.toBase64()) +
                                                        u'"');
        }
    }
    return html;
}

void paginate(QTextDocument &document, const QSizeF &pageSize)
{
    // Qt lays the pages out in steps of 1/64 pixel but cuts them at the height it is given: a
    // height it steps exactly keeps a section moved to a page's top wholly on that page, not a
    // sliver of it at the foot of the page before.
    const double pageHeight = std::floor(pageSize.height() * 64) / 64;
    document.setPageSize(QSizeF(pageSize.width(), pageHeight));
    // And it draws on a page whatever starts at its lower edge or ends at its upper one: cut
    // away, yet kept in the PDF's text. Each page's content keeps a pixel inside its edges.
    // (Both: tst_keepreading noPageAfterTheLastSection.)
    document.setDocumentMargin(1);
    QAbstractTextDocumentLayout *layout = document.documentLayout();
    for (QTextFrame *section : document.rootFrame()->childFrames()) {
        QTextFrameFormat format = section->frameFormat();
        // Asking for the section's place lays the document out down to it, with every section
        // before it already moved.
        const QRectF place = layout->frameBoundingRect(section);
        const double top = place.top();
        const double bottom = place.bottom();
        const bool straddles = int(top / pageHeight) != int((bottom - 0.5) / pageHeight);
        // One longer than a page has to be parted anyway; it starts where it is.
        if (!straddles || bottom - top >= pageHeight)
            continue;
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        section->setFrameFormat(format);
    }
}

void printKept(QTextDocument &document, QPagedPaintDevice &device)
{
    // The PDF's margins, or wider ones where the printer cannot print so near the edge: the
    // printout then looks as the PDF does.
    const QMarginsF own = device.pageLayout().margins(QPageLayout::Millimeter);
    device.setPageMargins(QMarginsF(std::max(own.left(), kMarginMillimetres),
                                    std::max(own.top(), kMarginMillimetres),
                                    std::max(own.right(), kMarginMillimetres),
                                    std::max(own.bottom(), kMarginMillimetres)),
                          QPageLayout::Millimeter);
    const QRectF paper = device.pageLayout().paintRect(QPageLayout::Point);
    paginate(document, paper.size() * kPixelsPerPoint);
    document.print(&device);
}

} // namespace wizard
