// Draws every picture of the wizard pages into content/pictures and the program icon into
// packaging/icons, then reads each file back to check it. Run with --help for its options.
#include "drawings.h"
#include "gifwriter.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>

namespace
{

// The quality passed to QImageWriter for every picture not named .gif; Qt's scale runs from 0 to
// 100, and higher means less loss.
constexpr int kJpegQuality = 92;
// Each size gets its own hicolor folder named SIZExSIZE, so 48 writes into
// packaging/icons/hicolor/48x48/apps.
const int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// Every error ends the run with exit status 1 after a single line on stderr, so a caller sees
// failure instead of a partial set of files.
[[noreturn]] void fail(const QString &message)
{
    std::fprintf(stderr, "chirovel_draw_pictures: %s\n", qPrintable(message));
    std::exit(1);
}

// Fails both when the file cannot be opened and when fewer bytes are written than were given, so a
// short write is caught too.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        fail(QStringLiteral("cannot write %1").arg(path));
}

// The picture as it will be stored; for a GIF, the indexed image its bytes hold.
QImage save(const QImage &image, const QString &path)
{
    // The format is chosen by the name alone: a path ending in ".gif" goes through the palette
    // reduction and the GIF encoder, and any other name is written as JPEG whatever its suffix.
    if (path.endsWith(QLatin1String(".gif"))) {
        const QImage indexed = drawing::toIndexed256(image);
        writeFile(path, drawing::encodeGif(indexed));
        // The indexed image is returned instead of the drawn one, because check compares the
        // decoded file with what was actually encoded.
        return indexed;
    }
    QImageWriter writer(path, "jpeg");
    writer.setQuality(kJpegQuality);
    writer.setOptimizedWrite(true);
    if (!writer.write(image))
        fail(QStringLiteral("cannot write %1: %2").arg(path, writer.errorString()));
    // For JPEG the drawn image is returned; check then tests only format and size, since lossy
    // pixels cannot match exactly.
    return image;
}

// Reads the file back as the program will: its format and size must be the intended ones, and
// a GIF must decode to exactly the pixels that were encoded.
void check(const QString &path, const QByteArray &format, const QImage &stored)
{
    QImageReader reader(path);
    // QImageReader::format() reads the file's content, so a file Qt does not recognise as the
    // intended format fails here before any pixels are decoded.
    if (reader.format() != format)
        fail(QStringLiteral("%1 reads as '%2'").arg(path, QString::fromLatin1(reader.format())));
    const QImage back = reader.read();
    if (back.isNull() || back.size() != stored.size())
        fail(QStringLiteral("%1 does not read back at its size").arg(path));
    // Both images are converted to RGB32 so the comparison is by colour, not by palette order or
    // index.
    if (format == "gif" &&
        back.convertToFormat(QImage::Format_RGB32) != stored.convertToFormat(QImage::Format_RGB32))
        fail(QStringLiteral("%1 does not decode to the pixels written").arg(path));
}

// The finished translations of context "Diagram" in the translation file `path`, by their
// English. Unfinished and vanished entries are left out, as the program's build leaves them.
QHash<QString, QString> diagramWords(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("cannot read %1").arg(path));
    QHash<QString, QString> words;
    QXmlStreamReader xml(&file);
    // Each translation is paired with the last <name> and <source> seen, so the walk relies on a
    // context's name coming before its messages and each source coming before its translation.
    QString context, source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name") {
            context = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (xml.name() == u"source") {
            source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (xml.name() == u"translation") {
            // Any type attribute, whatever its value, marks the translation as not finished.
            const bool finished = !xml.attributes().hasAttribute(QStringLiteral("type"));
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            // Empty text is skipped as well, so the caller's lookup treats it like a missing word
            // and falls back to English.
            if (context == u"Diagram" && finished && !text.isEmpty())
                words.insert(source, text);
        }
    }
    // A malformed file stops the run instead of giving a partial table.
    if (xml.hasError())
        fail(QStringLiteral("%1: %2").arg(path, xml.errorString()));
    return words;
}

// The pictures side by side in rows, each `scale` times its size, on the wizard's blue.
QImage sheet(const QList<QPair<QString, QImage>> &images, int scale)
{
    // The sheet is always 1400 wide; pad is the margin around and between slots, and caption is
    // the band above each picture where its name is drawn.
    const int width = 1400, pad = 10, caption = 14;
    QList<QPoint> at;
    int x = pad, y = pad, rowHeight = 0;
    for (const auto &[name, img] : images) {
        const QSize s = img.size() * scale;
        // A picture that would pass the right edge starts a new row unless it is already first in
        // its row, so a picture wider than the sheet sits alone and is cut off. For example, at x
        // 1300 a picture 200 wide gives 1500 > 1400, so it moves to x 10 and y grows by the row's
        // tallest picture plus 24.
        if (x + s.width() > width && x > pad) {
            x = pad;
            y += rowHeight + caption + pad;
            rowHeight = 0;
        }
        at.append(QPoint(x, y));
        // Every slot is at least 90 wide, so the names under tiny icons do not run into the next
        // caption.
        x += std::max(s.width(), 90) + pad;
        rowHeight = std::max(rowHeight, s.height());
    }
    // The height is known only after the layout pass: the last row's top plus its tallest picture,
    // its caption and the margin.
    QImage out(width, y + rowHeight + caption + pad, QImage::Format_RGB32);
    out.fill(QColor(22, 132, 209));
    QPainter p(&out);
    p.setPen(Qt::white);
    for (int i = 0; i < images.size(); ++i) {
        // The name's baseline sits 11 pixels below the slot's top, inside the 14-pixel caption
        // band.
        p.drawText(at[i] + QPoint(0, 11), images[i].first);
        // Drawing into a rect of the scaled size makes QPainter enlarge the picture by `scale`.
        p.drawImage(QRect(at[i] + QPoint(0, caption), images[i].second.size() * scale),
                    images[i].second);
    }
    return out;
}

} // namespace

int main(int argc, char *argv[])
{
    // Uses the offscreen platform unless the caller chose one, so no display is needed; this has
    // to happen before QGuiApplication is built, because the platform is chosen at construction.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Draws the pictures of the wizard pages into SOURCE-DIR/content/pictures "
                       "and the program icon into SOURCE-DIR/packaging/icons."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("SOURCE-DIR"),
                                 QStringLiteral("The top folder of Chirovel's sources."));
    const QCommandLineOption sheetOption(
        QStringLiteral("sheet"),
        QStringLiteral("Also write the pictures side by side into <file>, for looking them over."),
        QStringLiteral("file"));
    const QCommandLineOption scaleOption(QStringLiteral("scale"),
                                         QStringLiteral("Enlarge the sheet's pictures <n> times."),
                                         QStringLiteral("n"), QStringLiteral("1"));
    const QCommandLineOption onlyOption(
        QStringLiteral("only"),
        QStringLiteral("Keep on the sheet only the pictures whose names start with one of the "
                       "comma-separated <prefixes>."),
        QStringLiteral("prefixes"));
    parser.addOptions({sheetOption, scaleOption, onlyOption});
    parser.process(app);
    // showHelp prints the help and exits with status 2.
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(2);
    bool scaleIsNumber = false;
    // The option defaults to "1", so without --scale this gives 1.
    const int sheetScale = parser.value(scaleOption).toInt(&scaleIsNumber);
    if (!scaleIsNumber || sheetScale < 1)
        fail(QStringLiteral("--scale wants a whole number from 1 up"));
    const QDir source(parser.positionalArguments().constFirst());
    const QString sheetFile = parser.value(sheetOption);
    // SkipEmptyParts keeps "a,,b" or a trailing comma from adding an empty prefix, which would
    // match every name.
    const QStringList only = parser.value(onlyOption).split(QLatin1Char(','), Qt::SkipEmptyParts);

    const QString pictureDir = source.filePath(QStringLiteral("content/pictures"));
    if (!QDir().mkpath(pictureDir))
        fail(QStringLiteral("cannot create %1").arg(pictureDir));

    QList<QPair<QString, QImage>> drawn;
    try {
        for (const drawing::Picture &picture : drawing::pagePictures()) {
            QImage image(picture.size, QImage::Format_RGB32);
            picture.draw(image);
            if (image.size() != picture.size)
                fail(QStringLiteral("%1 was drawn at the wrong size").arg(picture.file));
            const QString path = QDir(pictureDir).filePath(picture.file);
            const QImage stored = save(image, path);
            // The expected format follows the suffix, matched case-sensitively, just as save
            // matches ".gif".
            check(path, QFileInfo(path).suffix() == QLatin1String("gif") ? "gif" : "jpeg", stored);
            // The stored image is kept, so the sheet shows a GIF's reduced colours.
            drawn.append({picture.file, stored});
        }
        // A copy of each picture that carries words for every translation, its words taken
        // from the translation file; a word not yet translated stays English, with a warning.
        const QDir translations(source.filePath(QStringLiteral("translations")));
        const QStringList tsFiles = translations.entryList({QStringLiteral("chirovel_*.ts")});
        for (const QString &ts : tsFiles) {
            // The language code is what lies between the 9-character prefix of the pattern and the
            // ".ts" suffix, so a file ending in "_pt_BR.ts" gives "pt_BR".
            const QString language = ts.mid(9).chopped(3);
            const QHash<QString, QString> words = diagramWords(translations.filePath(ts));
            // wordedPictures calls this with each English text; the lookup is by the exact English
            // text, decoded as UTF-8.
            const auto translate = [&](const char *english) {
                const QString text = QString::fromUtf8(english);
                const QString word = words.value(text);
                if (word.isEmpty())
                    std::fprintf(stderr, "chirovel_draw_pictures: \"%s\" has no %s translation\n",
                                 english, qPrintable(language));
                return word.isEmpty() ? text : word;
            };
            const QString dir = QDir(pictureDir).filePath(language);
            if (!QDir().mkpath(dir))
                fail(QStringLiteral("cannot create %1").arg(dir));
            // Each language's pictures go into a subfolder named by its code, and on the sheet
            // they appear as code/file.
            for (const drawing::Picture &picture : drawing::wordedPictures(translate)) {
                QImage image(picture.size, QImage::Format_RGB32);
                picture.draw(image);
                const QString path = QDir(dir).filePath(picture.file);
                const QImage stored = save(image, path);
                check(path, QFileInfo(path).suffix() == QLatin1String("gif") ? "gif" : "jpeg",
                      stored);
                drawn.append({language + u'/' + picture.file, stored});
            }
        }
    } catch (const std::exception &e) {
        // An exception from drawing or encoding ends the run with status 1 and its message.
        fail(QString::fromLocal8Bit(e.what()));
    }

    for (int size : kIconSizes) {
        const QString dir =
            source.filePath(QStringLiteral("packaging/icons/hicolor/%1x%1/apps").arg(size));
        if (!QDir().mkpath(dir))
            fail(QStringLiteral("cannot create %1").arg(dir));
        const QString path = QDir(dir).filePath(QStringLiteral("chirovel.png"));
        const QImage icon = drawing::programIcon(size);
        QImageWriter writer(path, "png");
        writer.setQuality(0); // for PNG the smallest file, still lossless
        if (!writer.write(icon))
            fail(QStringLiteral("cannot write %1").arg(path));
        // A PNG is lossless and the format is not "gif", so check tests only the format and the
        // size.
        check(path, "png", icon);
        drawn.append({QStringLiteral("icon %1").arg(size), icon});
    }

    // The filter affects only the sheet; every file has already been written by this point.
    if (!only.isEmpty()) {
        // Drops each entry whose name starts with none of the prefixes: "--only icon" keeps just
        // the icons, and "--only de/" keeps one language's copies.
        drawn.removeIf([&only](const QPair<QString, QImage> &d) {
            return std::none_of(only.begin(), only.end(),
                                [&d](const QString &prefix) { return d.first.startsWith(prefix); });
        });
    }
    // The sheet is written only with --sheet; QImage::save picks its format from the file's
    // suffix.
    if (!sheetFile.isEmpty() && !sheet(drawn, sheetScale).save(sheetFile))
        fail(QStringLiteral("cannot write %1").arg(sheetFile));
    // The count comes from the array, so it stays right if sizes are added or removed.
    std::printf("drew the pictures and %zu icon sizes\n", std::size(kIconSizes));
    return 0;
}
