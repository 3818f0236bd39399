// Takes a picture of each page of the wizard window, as the reader goes through a reading
// with the options selected at start, into docs/pages/page-00.png to page-14.png. Run with
// --help for its arguments.
#include "ui/style.h"
#include "wizard/frmmain.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QGroupBox>
#include <QImageWriter>
#include <QLineEdit>
#include <cstdio>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Takes a picture of each page of the wizard window into SOURCE-DIR/docs/pages."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("SOURCE-DIR"),
                                 QStringLiteral("The top folder of Chirovel's sources."));
    parser.process(app);
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(2);
    ui::installFontSubstitutes();
    const QDir out(
        QDir(parser.positionalArguments().constFirst()).filePath(QStringLiteral("docs/pages")));
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(out.path()));
        return 1;
    }

    FrmMain frm;
    frm.show();
    QApplication::processEvents();
    frm.findChild<QLineEdit *>(QStringLiteral("txtName"))->setText(QStringLiteral("Robin"));
    for (int page = 0; page <= 14; ++page) {
        if (frm.frontPage() != page) {
            std::fprintf(stderr, "page %d is not in front\n", page);
            return 1;
        }
        QApplication::processEvents();
        const QString file =
            out.filePath(QStringLiteral("page-%1.png").arg(page, 2, 10, QLatin1Char('0')));
        QImageWriter writer(file, "png");
        writer.setQuality(0); // the smallest file, still lossless
        if (!writer.write(frm.grab().toImage())) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
        if (page < 14)
            frm.cmdNext_Click(page);
    }
    std::printf("wrote 15 pages to %s\n", qPrintable(out.path()));
    return 0;
}
