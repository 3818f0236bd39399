#include "wizard/keptreading.h"

#include "content/pictures.h"
#include "reading/reportmodel.h"
#include "ui/style.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QStringList>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace wizard
{

namespace
{

using namespace keptSizes;

constexpr double kPictureColumnPercent = 28; // room for the widest picture, a hand shape
constexpr double kPalmPhotoWidth = 320;      // a photo of the palm, beside nothing

void writeSection(QTextCursor &end, const reading::Section &section)
{
    QTextTableFormat table;
    table.setBorderStyle(QTextFrameFormat::BorderStyle_None);
    table.setBorder(0);
    table.setCellPadding(0);
    table.setCellSpacing(0);
    table.setColumnWidthConstraints(
        {QTextLength(QTextLength::PercentageLength, 100 - kPictureColumnPercent),
         QTextLength(QTextLength::PercentageLength, kPictureColumnPercent)});
    QTextTable *cells = end.insertTable(1, 2, table);

    CellWriter text(cells->cellAt(0, 0).firstCursorPosition(), kTitlePoints);
    reading::SectionWriter(text).write(section);

    // Beside it the chosen option's own picture, then the page's symbols.
    QTextTableCell pictureCell = cells->cellAt(0, 1);
    QTextCharFormat cellFormat = pictureCell.format();
    cellFormat.setVerticalAlignment(QTextCharFormat::AlignTop);
    pictureCell.setFormat(cellFormat);
    QTextCursor pictures = pictureCell.firstCursorPosition();
    QTextBlockFormat right;
    right.setAlignment(Qt::AlignRight);
    pictures.setBlockFormat(right);
    QStringList files = section.signs;
    if (!section.picture.isEmpty())
        files.prepend(section.picture);
    bool first = true;
    for (const QString &file : files) {
        if (!first)
            pictures.insertText(u" "_s);
        first = false;
        insertPicture(pictures, file);
    }
}

} // namespace

QTextCharFormat textFormat(bool bold, double points)
{
    QTextCharFormat f;
    f.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    f.setFontPointSize(points);
    return f;
}

void CellWriter::line(Kind kind, const QString &text)
{
    switch (kind) {
    case Kind::Title:
        line(text, textFormat(true, m_titlePoints));
        break;
    case Kind::Label:
        line(text, textFormat(true));
        break;
    case Kind::Text:
    case Kind::Analysis:
        line(text, textFormat(false));
        break;
    }
}

void CellWriter::line(const QString &text, const QTextCharFormat &format)
{
    QString lines = text;
    lines.replace(u"\r\n"_s, QString(QChar::LineSeparator));
    lines.replace(u'\r', QChar::LineSeparator).replace(u'\n', QChar::LineSeparator);
    if (!m_first)
        m_cursor.insertText(QString(QChar::LineSeparator), format);
    m_first = false;
    m_cursor.insertText(lines, format);
}

void insertPicture(QTextCursor &at, const QString &file)
{
    const QPixmap image = content::picture(file);
    if (image.isNull())
        return;
    at.document()->addResource(QTextDocument::ImageResource, QUrl(file),
                               content::pictureData(file));
    QTextImageFormat picture;
    picture.setName(file);
    picture.setWidth(image.width());
    picture.setHeight(image.height());
    at.insertImage(picture);
}

void insertPalmPhoto(QTextCursor &at, const reading::KeptPhoto &photo, const QString &name,
                     double width)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    if (!photo.marked.save(&buffer, "JPEG", 85))
        return;
    at.document()->addResource(QTextDocument::ImageResource, QUrl(name), jpeg);
    QTextImageFormat picture;
    picture.setName(name);
    const QSizeF size = QSizeF(photo.marked.size()).scaled(width, width, Qt::KeepAspectRatio);
    picture.setWidth(size.width());
    picture.setHeight(size.height());
    at.insertImage(picture);
    if (photo.measured.isEmpty())
        return;
    at.insertText(QString(QChar::LineSeparator), textFormat(false));
    //: Above the ratios measured on the photo of the palm, in a kept reading.
    at.insertText(QCoreApplication::translate("Report", "Measured from your photo:"),
                  textFormat(true));
    for (const QString &line : photo.measured) {
        at.insertText(QString(QChar::LineSeparator), textFormat(false));
        at.insertText(line, textFormat(false));
    }
}

void finishKept(QTextDocument &document)
{
    QTextCursor all(&document);
    all.select(QTextCursor::Document);
    QTextCharFormat unshaped;
    unshaped.setFontStyleStrategy(QFont::PreferNoShaping);
    all.mergeCharFormat(unshaped);
    QTextCursor last(&document);
    last.movePosition(QTextCursor::End);
    QTextBlockFormat none;
    none.setLineHeight(0, QTextBlockFormat::FixedHeight);
    last.setBlockFormat(none);
}

std::unique_ptr<QTextDocument> keptReadingDocument(const reading::Reading &reading,
                                                   const QDate &date, const QLocale &dates,
                                                   const reading::KeptPhoto &photo)
{
    auto doc = std::make_unique<QTextDocument>();
    doc->setUndoRedoEnabled(false);
    doc->setUseDesignMetrics(true); // laid out for paper, not for the screen's pixels
    doc->setDefaultFont(ui::verdana(kTextPoints));
    doc->setDocumentMargin(0); // the page has margins of its own
    doc->setMetaInformation(
        QTextDocument::DocumentTitle,
        reading.name.isEmpty()
            ? QCoreApplication::translate("Report", "Chirovel Analysis")
            //: The title of a kept reading: %1 is the name typed.
            : QCoreApplication::translate("Report", "Chirovel Analysis - %1").arg(reading.name));

    QTextCursor end(doc.get());
    end.beginEditBlock();
    end.setBlockCharFormat(textFormat(true, kHeadingPoints));
    end.insertText(QCoreApplication::translate("Report", "Chirovel Analysis"),
                   textFormat(true, kHeadingPoints));
    end.insertBlock(QTextBlockFormat(), textFormat(true));
    end.insertText(QCoreApplication::translate("Report", "Name "), textFormat(true));
    end.insertText(reading.name, textFormat(false));
    // The report on screen never names the hand; what is kept does.
    if (const QString hand = reading::handName(reading.hand); !hand.isEmpty()) {
        end.insertBlock(QTextBlockFormat(), textFormat(false));
        end.insertText(hand, textFormat(false));
    }
    end.insertBlock(QTextBlockFormat(), textFormat(false));
    QTextBlockFormat spaced;
    spaced.setBottomMargin(kSectionGap);
    end.setBlockFormat(spaced);
    end.insertText(dates.toString(date, QLocale::LongFormat), textFormat(false));
    if (!photo.marked.isNull()) {
        end.insertBlock(QTextBlockFormat(), textFormat(false));
        end.setBlockFormat(spaced);
        insertPalmPhoto(end, photo, u"palm-photo.jpg"_s, kPalmPhotoWidth);
    }

    // The sections are parted by the empty paragraph that follows each table, not by margins of
    // their own: a section then ends where its last line does, and a page break that only
    // crosses the space after a section does not print it twice.
    const reading::ReportModel model(reading, photo.proposals);
    for (const reading::Section &section : model.sections()) {
        end.movePosition(QTextCursor::End);
        writeSection(end, section);
    }
    end.endEditBlock();
    finishKept(*doc);
    return doc;
}

} // namespace wizard
