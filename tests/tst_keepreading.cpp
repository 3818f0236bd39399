// Keeping the reading: the File menu's and the report box's Save and Print, the four file
// formats read back, the file names offered, the failures, and the printout.
#include "content/catalogue.h"
#include "content/illustrations.h"
#include "reading/reportmodel.h"
#include "runtool.h"
#include "services/fakedesktop.h"
#include "services/qtdesktop.h"
#include "shell/framewindow.h"
#include "shell/windowmenus.h"
#include "ui/optionbutton.h"
#include "wizard/comparison.h"
#include "wizard/keepcommands.h"
#include "wizard/keptreading.h"
#include "wizard/reportbox.h"
#include "wizard/wizardwindow.h"
#include "wizardcontrols.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPointer>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <QTimer>
#include <QXmlStreamReader>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <optional>
#include <tuple>
#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif
#ifdef Q_OS_LINUX
#include <sys/mount.h>
#endif

using namespace Qt::Literals::StringLiterals;

namespace
{

// While it lives, no file this process writes may grow past `bytes`: a disk that fills up midway.
// Windows has no such limit for a process; there `held` is false.
class FullDisk
{
public:
    explicit FullDisk(qint64 bytes)
    {
#ifdef Q_OS_UNIX
        rlimit small{};
        if (getrlimit(RLIMIT_FSIZE, &m_saved) != 0)
            return;
        small = m_saved;
        small.rlim_cur = rlim_t(bytes);
        held = setrlimit(RLIMIT_FSIZE, &small) == 0;
#else
        Q_UNUSED(bytes);
#endif
    }
    ~FullDisk()
    {
        release();
    }
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;
    void release()
    {
#ifdef Q_OS_UNIX
        if (held)
            setrlimit(RLIMIT_FSIZE, &m_saved);
#endif
        held = false;
    }
    bool held = false;

private:
#ifdef Q_OS_UNIX
    rlimit m_saved{};
#endif
};

// A real disk that fills: a tmpfs of `bytes` (whole pages of 4 KiB) mounted over a folder of its
// own while it lives. Only Linux, and only with the right to mount (root, as in CI).
class SmallDisk
{
public:
    explicit SmallDisk(qint64 bytes)
    {
#ifdef Q_OS_LINUX
        const QByteArray options = "size=" + QByteArray::number(bytes);
        mounted =
            m_dir.isValid() && ::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(),
                                       "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) == 0;
#else
        Q_UNUSED(bytes);
#endif
    }
    ~SmallDisk()
    {
#ifdef Q_OS_LINUX
        if (mounted)
            ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
#endif
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;
    QString filePath(const QString &name) const
    {
        return m_dir.filePath(name);
    }
    QString path() const
    {
        return m_dir.path();
    }
    bool mounted = false;

private:
    QTemporaryDir m_dir;
};

constexpr qint64 kPage = 4096;

qint64 pages(qint64 bytes)
{
    return (bytes + kPage - 1) / kPage;
}

} // namespace

namespace
{

// The pass the tests make: options with and without pictures of their own, the one GIF.
const QMap<int, int> kChoices = {{1, 1}, {2, 1}, {10, 3}, {11, 7}, {12, 5}, {13, 6}};

// The pictures that pass puts beside its sections: the chosen hand and finger shapes, the
// symbols of pages 3 to 9, the chosen skin ridges and Saturn line. The Apollo and Mercury
// choices have none.
const QStringList kPassPictures = {
    u"Picture1-1.jpg"_s,  u"Picture1-3.jpg"_s,  u"picShape-0.jpg"_s,  u"picShape-1.jpg"_s,
    u"picShape-43.jpg"_s, u"picShape-44.jpg"_s, u"picShape-5.jpg"_s,  u"picShape-4.jpg"_s,
    u"picShape-7.jpg"_s,  u"picShape-10.jpg"_s, u"picShape-6.jpg"_s,  u"picShape-8.jpg"_s,
    u"picShape-9.jpg"_s,  u"picShape-12.jpg"_s, u"picShape-13.jpg"_s, u"picShape-16.jpg"_s,
    u"picShape-15.jpg"_s, u"picShape-21.gif"_s, u"picShape-31.jpg"_s,
};

const QStringList kSectionTitles = {
    u"Hand Shapes"_s,        u"Finger Shapes"_s,
    u"Finger of  Jupiter"_s, u"Finger of Sun (Apollo)"_s,
    u"Finger of Moon"_s,     u"Finger of Mercury"_s,
    u"Finger of Venus"_s,    u"Finger of Mars"_s,
    u"Finger of Saturn"_s,   u"Skin Ridges"_s,
    u"Line of Saturn"_s,     u"Line of Apollo (Sun)"_s,
    u"Line of Mercury"_s,
};

QString sortedSizes(QList<QSize> sizes)
{
    std::sort(sizes.begin(), sizes.end(), [](QSize a, QSize b) {
        return std::pair(a.width(), a.height()) < std::pair(b.width(), b.height());
    });
    QStringList out;
    for (QSize s : sizes)
        out << u"%1x%2"_s.arg(s.width()).arg(s.height());
    return out.join(u' ');
}

QString expectedPictureSizes()
{
    QList<QSize> sizes;
    for (const QString &file : kPassPictures)
        sizes << QImage(u":/pictures/"_s + file).size();
    return sortedSizes(sizes);
}

// Blanks and line breaks run together into one blank: how a PDF's text is compared.
QString squeezed(const QString &text)
{
    return text.simplified();
}

// The document's lines that hold text, pictures left out, in document order (table cells
// included): its paragraphs, and the lines of a paragraph parted by line separators.
QStringList textLines(const QTextDocument &doc)
{
    QStringList out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        QString text = b.text();
        text.remove(QChar::ObjectReplacementCharacter);
        for (const QString &line : text.split(QChar::LineSeparator)) {
            if (!line.trimmed().isEmpty())
                out << line;
        }
    }
    return out;
}

// The sizes of the pictures the document shows, as it decodes them.
QList<QSize> pictureSizes(QTextDocument &doc)
{
    QList<QSize> sizes;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (!f.isImageFormat())
                continue;
            const QVariant v =
                doc.resource(QTextDocument::ImageResource, QUrl(f.toImageFormat().name()));
            QImage image = v.value<QImage>();
            if (image.isNull())
                image = v.value<QPixmap>().toImage();
            if (image.isNull())
                image.loadFromData(v.toByteArray());
            sizes << image.size();
        }
    }
    return sizes;
}

// An OpenDocument text read back into a document: its paragraphs and headings in order, and
// its pictures from the package.
std::unique_ptr<QTextDocument> loadOdt(const QString &path)
{
    auto doc = std::make_unique<QTextDocument>();
    const QByteArray content = runTool(u"unzip"_s, {u"-p"_s, path, u"content.xml"_s});
    QXmlStreamReader xml(content);
    QTextCursor cursor(doc.get());
    bool first = true;
    int picture = 0;
    bool tabPending = false;
    // Text as an OpenDocument reader takes it: runs of blanks and line ends are one blank, and
    // none at the start of a paragraph.
    const auto insertCollapsed = [&cursor](QString text) {
        static const QRegularExpression blanks(u"[ \\t\\r\\n]+"_s);
        text.replace(blanks, u" "_s);
        const QString before = cursor.block().text();
        if (text.startsWith(u' ') && (before.isEmpty() || before.endsWith(u' ')))
            text.remove(0, 1);
        cursor.insertText(text);
    };
    bool inParagraph = false;
    while (!xml.atEnd()) {
        xml.readNext();
        // Blank-only text between elements is the writer's indentation.
        if (xml.isCharacters() && (xml.isWhitespace() || !inParagraph))
            continue;
        const auto name = xml.name();
        // The writer puts a tab before each line break, to keep a justified last line from
        // stretching; it is no part of the text.
        if (tabPending && !(xml.isStartElement() && name == u"line-break") &&
            !(xml.isEndElement() && name == u"tab")) {
            cursor.insertText(u"\t"_s);
        }
        if (!(xml.isEndElement() && name == u"tab"))
            tabPending = false;
        if (xml.isEndElement() && (name == u"p" || name == u"h"))
            inParagraph = false;
        if (xml.isStartElement() && (name == u"p" || name == u"h")) {
            inParagraph = true;
            if (!first)
                cursor.insertBlock();
            first = false;
        } else if (xml.isStartElement() && name == u"s") {
            const QString count = xml.attributes().value(u"text:c"_s).toString();
            cursor.insertText(QString(count.isEmpty() ? 1 : count.toInt(), u' '));
        } else if (xml.isStartElement() && name == u"tab") {
            tabPending = true;
        } else if (xml.isStartElement() && name == u"line-break") {
            cursor.insertText(QString(QChar::LineSeparator));
        } else if (xml.isStartElement() && name == u"image") {
            const QString href = xml.attributes().value(u"xlink:href"_s).toString();
            const QByteArray bytes = runTool(u"unzip"_s, {u"-p"_s, path, href});
            const QString resource = u"odt-picture-%1"_s.arg(picture++);
            doc->addResource(QTextDocument::ImageResource, QUrl(resource), QImage::fromData(bytes));
            cursor.insertImage(resource);
        } else if (xml.isCharacters()) {
            insertCollapsed(xml.text().toString());
        }
    }
    if (xml.hasError())
        QTest::qFail(qPrintable(u"content.xml: "_s + xml.errorString()), __FILE__, __LINE__);
    return doc;
}

// The text of a PDF file, laid out as on its pages.
QString pdfText(const QString &path)
{
    return QString::fromUtf8(
        runTool(u"pdftotext"_s, {u"-layout"_s, u"-enc"_s, u"UTF-8"_s, path, u"-"_s}));
}

// The sizes of the pictures in a PDF, as pdfimages lists them.
QList<QSize> pdfPictureSizes(const QString &path)
{
    QList<QSize> sizes;
    const QStringList lines =
        QString::fromUtf8(runTool(u"pdfimages"_s, {u"-list"_s, path})).split(u'\n');
    for (const QString &line : lines.mid(2)) {
        const QStringList columns = line.simplified().split(u' ');
        if (columns.size() > 4 && columns.at(2) == u"image")
            sizes << QSize(columns.at(3).toInt(), columns.at(4).toInt());
    }
    return sizes;
}

// The lines of the report box that hold text: what every kept form carries after its title
// block.
QStringList reportLines(const QTextEdit &rtb)
{
    QStringList lines = rtb.toPlainText().split(u'\n');
    lines.removeAll(QString());
    return lines;
}

} // namespace

class TestKeepReading : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void picturesBesideTheSections();
    void menuStateFollowsTheReportPage();
    void frameMenuKeepsItsPrintHidden();
    void reportBoxContextMenu();
    void savedFormatsReadBack_data();
    void savedFormatsReadBack();
    void pdfHoldsSectionsAndPictures();
    void pdfPaperFollowsTheLocale_data();
    void pdfPaperFollowsTheLocale();
    void noSectionStraddlesAPage();
    void noPageAfterTheLastSection();
    void suggestedFileNames_data();
    void suggestedFileNames();
    void formatByExtensionOrFilter_data();
    void formatByExtensionOrFilter();
    void cancelledDialogsDoNothing();
    void failedSaveLeavesEverythingAsItWas_data();
    void failedSaveLeavesEverythingAsItWas();
    void writeFailingMidwayKeepsTheOldFile();
    void extensionAddedAsksBeforeReplacing();
    void printIsTheSameDocumentAsThePdf();
    void previewThenPrint_data();
    void previewThenPrint();
    void previewWindow_data();
    void previewWindow();
    void failedPrintSaysWhereAndKeepsTheOldFile_data();
    void fullDiskKeepsTheOldFile_data();
    void fullDiskKeepsTheOldFile();
    void typedNameStaysText_data();
    void typedNameStaysText();
    void failedPrintSaysWhereAndKeepsTheOldFile();
    void saveDialogNameAndType_data();
    void saveDialogNameAndType();
    void printWithoutPrinterAsksForAPdfFile_data();
    void printWithoutPrinterAsksForAPdfFile();

private:
    // The whole pass as the user makes it, ending on the report page.
    void pass(const QString &name);
    QString pathFor(const QString &file) const { return m_dir->filePath(file); }
    void saveAs(const QString &path, const QString &filter = {});

    std::unique_ptr<QTemporaryDir> m_dir;
    services::FakeDesktop *m_desktop = nullptr;
    QPointer<WizardWindow> m_frm;
};

void TestKeepReading::initTestCase()
{
    // A write that runs into the file size limit fails with an error instead of ending the test.
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

void TestKeepReading::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_desktop = new services::FakeDesktop;
    m_desktop->documents = m_dir->path();
    m_desktop->todayDate = QDate(2026, 3, 7);
    m_desktop->dateLocale = QLocale(QLocale::English, QLocale::UnitedKingdom);
    m_frm = new WizardWindow;
    m_frm->show();
    QApplication::setActiveWindow(m_frm);
    QVERIFY(QTest::qWaitForWindowActive(m_frm, patience::kHangMs));
}

void TestKeepReading::cleanup()
{
    delete m_frm;
    delete m_desktop;
    m_dir.reset();
}

void TestKeepReading::pass(const QString &name)
{
    QTest::keyClicks(wizardcontrols::txtName(m_frm), name);
    wizardcontrols::cmdNext(m_frm, 0)->click();
    for (int page = 1; page <= content::kLastQuestionPage; ++page) {
        if (kChoices.contains(page))
            wizardcontrols::opt(m_frm, page)(kChoices[page])->click();
        wizardcontrols::cmdNext(m_frm, page)->click();
    }
    QCOMPARE(m_frm->frontPage(), content::kReportPage);
}

void TestKeepReading::saveAs(const QString &path, const QString &filter)
{
    m_desktop->saveAnswers.append({path, filter});
    m_frm->saveReadingAction()->trigger();
}

// Read against the page catalogue: an option's own picture is the one standing above it; a page's
// symbols are the small pictures beside its sun-sign and element lines.
void TestKeepReading::picturesBesideTheSections()
{
    const auto elements = content::catalogue();
    for (int page = 1; page <= content::kLastQuestionPage; ++page) {
        for (const content::Element &option : elements) {
            if (option.page != page || option.kind != content::Kind::Option)
                continue;
            QString above;
            const bool ownPictures = page <= 2 || page >= 10;
            for (const content::Element &p : elements) {
                // Above it, aligned on its left edge or its centre, with no other row of
                // pictures between them.
                const bool aligned = p.rect.left == option.rect.left ||
                                     std::abs((p.rect.left + p.rect.width / 2) -
                                              (option.rect.left + option.rect.width / 2)) < 1;
                if (ownPictures && p.page == page && p.kind == content::Kind::Picture && aligned &&
                    p.rect.top < option.rect.top && option.rect.top - p.rect.top < 3000)
                    above = p.picture.toString();
            }
            QCOMPARE(content::optionPicture(page, option.index).toString(), above);
            QCOMPARE(content::optionIndex(page, option.text), option.index);
        }
        QStringList symbols;
        if (page >= 3 && page <= 9) {
            for (const content::Element &p : elements) {
                if (p.page == page && p.kind == content::Kind::Picture && p.rect.top < 2400)
                    symbols << p.picture.toString();
            }
        }
        QStringList mapped;
        for (QStringView file : content::signPictures(page))
            mapped << file.toString();
        QCOMPARE(mapped, symbols);
    }
    QCOMPARE(content::optionIndex(3, u"no such caption"), -1);
}

void TestKeepReading::menuStateFollowsTheReportPage()
{
    auto frame = std::make_unique<FrameWindow>();
    frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(frame.get(), patience::kHangMs));
    WizardWindow *frm = frame->wizardWindow();
    QVERIFY(frm);
    WindowMenus *menus = frame->wizardSubWindow()->findChild<WizardMenus *>();
    QVERIFY(menus);
    QAction *save = menus->item(u"mnuSaveReading"_s);
    QAction *print = menus->item(u"mnuPrintReading"_s);
    QAction *preview = menus->item(u"mnuPrintPreview"_s);
    QVERIFY(save && print && preview);
    QCOMPARE(save->text(), u"&Save Reading As\u2026"_s);
    QCOMPARE(print->text(), u"&Print Reading\u2026"_s);
    QCOMPARE(save->shortcut(), QKeySequence(u"Ctrl+S"_s));
    QCOMPARE(print->shortcut(), QKeySequence(u"Ctrl+P"_s));

    // Preview is on exactly when Print Reading is.
    const auto enabled = [&] {
        return std::tuple(save->isEnabled(), print->isEnabled(), preview->isEnabled());
    };
    const auto none = std::tuple(false, false, false);
    const auto all = std::tuple(true, true, true);
    const auto pressSave = [&] {
        QApplication::setActiveWindow(frame.get());
        QTest::keyClick(frame.get(), Qt::Key_S, Qt::ControlModifier);
    };
    QCOMPARE(enabled(), none);
    pressSave();
    preview->trigger();
    QCOMPARE(m_desktop->saveDialogs.size(), 0);
    QCOMPARE(m_desktop->previews.size(), 0);

    // On the way: still nothing to keep.
    wizardcontrols::cmdNext(frm, 0)->click();
    for (int page = 1; page < content::kLastQuestionPage; ++page)
        wizardcontrols::cmdNext(frm, page)->click();
    QCOMPARE(enabled(), none);

    wizardcontrols::cmdNext(frm, content::kLastQuestionPage)->click();
    QCOMPARE(enabled(), all);
    pressSave();
    QCOMPARE(m_desktop->saveDialogs.size(), 1);
    QTest::keyClick(frame.get(), Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(m_desktop->printDialogs.size(), 1);
    preview->trigger();
    QCOMPARE(m_desktop->previews.size(), 1);

    // Start Again: off until the next reading is composed, though the old one is still kept.
    wizardcontrols::cmdBack(frm)->click();
    QCOMPARE(enabled(), none);
    pressSave();
    preview->trigger();
    QCOMPARE(m_desktop->saveDialogs.size(), 1);
    QCOMPARE(m_desktop->previews.size(), 1);
    for (int page = 0; page < content::kLastQuestionPage; ++page)
        wizardcontrols::cmdNext(frm, page)->click();
    QCOMPARE(enabled(), none);
    wizardcontrols::cmdNext(frm, content::kLastQuestionPage)->click();
    QCOMPARE(enabled(), all);
}

void TestKeepReading::frameMenuKeepsItsPrintHidden()
{
    auto frame = std::make_unique<FrameWindow>();
    frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(frame.get(), patience::kHangMs));
    frame->wizardSubWindow()->close();
    QTRY_VERIFY(!frame->wizardSubWindow());
    // Once the wizard window is gone there is no reading: the frame's Print stays hidden.
    QAction *print = frame->menus()->item(u"mnuPrint"_s);
    QVERIFY(print);
    QVERIFY(!print->isVisible());
    QVERIFY(!frame->menus()->item(u"mnuSaveReading"_s));
    QVERIFY(!frame->menus()->item(u"mnuPrintReading"_s));
}

void TestKeepReading::reportBoxContextMenu()
{
    pass(u"Ann"_s);
    QTextEdit *rtb = wizardcontrols::RTB(m_frm);
    std::unique_ptr<QMenu> menu(m_frm->createReportMenu(nullptr));
    // The box's own items first, the reading's two last.
    const QList<QAction *> items = menu->actions();
    QVERIFY(items.size() >= 5);
    QAction *copy = menu->findChild<QAction *>(u"mnuCopy"_s);
    QAction *selectAll = menu->findChild<QAction *>(u"mnuSelectAll"_s);
    QVERIFY(copy && selectAll);
    QCOMPARE(items.first(), copy);
    QVERIFY(items.indexOf(selectAll) < items.size() - 3);
    QVERIFY(items.at(items.size() - 3)->isSeparator());
    QCOMPARE(items.at(items.size() - 2), m_frm->saveReadingAction());
    QCOMPARE(items.last(), m_frm->printReadingAction());
    QVERIFY(!copy->isEnabled()); // nothing selected yet
    QVERIFY(m_frm->saveReadingAction()->isEnabled());

    selectAll->trigger();
    menu.reset(m_frm->createReportMenu(nullptr));
    copy = menu->findChild<QAction *>(u"mnuCopy"_s);
    QVERIFY(copy->isEnabled());
    QApplication::clipboard()->clear();
    copy->trigger();
    QCOMPARE(QApplication::clipboard()->text(), rtb->toPlainText());

    // The same Save as the File menu's.
    m_desktop->saveAnswers.append({pathFor(u"from-menu.txt"_s), {}});
    menu->actions().at(menu->actions().size() - 2)->trigger();
    QVERIFY(QFile::exists(pathFor(u"from-menu.txt"_s)));

    // And the box asks for it with the mouse's right button.
    QSignalSpy asked(rtb, &QWidget::customContextMenuRequested);
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10),
                            rtb->viewport()->mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(rtb->viewport(), &event);
    QCOMPARE(asked.size(), 1);
    QMenu *shown = m_frm->findChild<QMenu *>(u"RTBMenu"_s);
    QVERIFY(shown);
    shown->close();
}

void TestKeepReading::savedFormatsReadBack_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("filter");
    QTest::newRow("txt") << u"kept.txt"_s << u"Plain text (*.txt)"_s;
    QTest::newRow("html") << u"kept.html"_s << u"Web page (*.html *.htm)"_s;
    QTest::newRow("odt") << u"kept.odt"_s << u"OpenDocument Text (*.odt)"_s;
    QTest::newRow("txt typed, PDF filter") << u"typed.TXT"_s << u"PDF (*.pdf)"_s;
    QTest::newRow("html by its filter") << u"by-filter"_s << u"Web page (*.html *.htm)"_s;
}

void TestKeepReading::savedFormatsReadBack()
{
    QFETCH(QString, file);
    QFETCH(QString, filter);
    if (file.endsWith(u".odt"_s))
        SKIP_WITHOUT_BUILD_TOOLS(); // unzip
    pass(u"Ann"_s);
    saveAs(pathFor(file), filter);
    QVERIFY2(m_desktop->messages.isEmpty(), qPrintable(m_desktop->messages.value(0).text));

    // The dialog started in the documents folder with the reading's name.
    QCOMPARE(m_desktop->saveDialogs.size(), 1);
    QCOMPARE(m_desktop->saveDialogs[0].suggestedPath, pathFor(u"Chirovel reading - Ann.pdf"_s));
    QCOMPARE(m_desktop->saveDialogs[0].filters.size(), 4);

    const QStringList saved = QDir(m_dir->path()).entryList(QDir::Files);
    QCOMPARE(saved.size(), 1); // and nothing else: no temporary file left behind
    const QString path = pathFor(saved.first());
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();

    const QTextEdit &rtb = *wizardcontrols::RTB(m_frm);
    if (path.endsWith(u".txt"_s, Qt::CaseInsensitive)) {
        // What Copy takes from the box, byte for byte in UTF-8.
        QCOMPARE(bytes, rtb.toPlainText().toUtf8());
        QVERIFY(!bytes.contains('\r'));
        return;
    }

    std::unique_ptr<QTextDocument> doc;
    if (path.endsWith(u".html"_s)) {
        QVERIFY(!bytes.contains("qrc:") && !bytes.contains(":/pictures"));
        doc = std::make_unique<QTextDocument>();
        doc->setHtml(QString::fromUtf8(bytes));
    } else {
        QCOMPARE(bytes.left(2), QByteArray("PK"));
        doc = loadOdt(path);
    }
    if (QTest::currentTestFailed())
        return;

    // The title block, then the report's own lines in the report's order.
    QStringList expected = {u"Chirovel Analysis"_s, u"Name Ann"_s, u"Right hand"_s,
                            u"Saturday, 7 March 2026"_s};
    expected += reportLines(rtb).mid(2);
    QCOMPARE(textLines(*doc), expected);
    QCOMPARE(sortedSizes(pictureSizes(*doc)), expectedPictureSizes());
}

void TestKeepReading::pdfHoldsSectionsAndPictures()
{
    SKIP_WITHOUT_BUILD_TOOLS();
    pass(u"Ann"_s);
    saveAs(pathFor(u"kept.pdf"_s));
    QVERIFY(m_desktop->messages.isEmpty());
    QFile f(pathFor(u"kept.pdf"_s));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.read(5), QByteArray("%PDF-"));

    const QString text = squeezed(
        QString::fromUtf8(runTool(u"pdftotext"_s, {u"-enc"_s, u"UTF-8"_s, f.fileName(), u"-"_s})));
    QVERIFY(text.startsWith(u"Chirovel Analysis Name Ann Right hand Saturday, 7 March 2026"_s));
    // Every line of the report, in its order.
    qsizetype at = 0;
    for (const QString &line : reportLines(*wizardcontrols::RTB(m_frm)).mid(2)) {
        const qsizetype found = text.indexOf(squeezed(line), at);
        QVERIFY2(found >= 0, qPrintable(u"not in the PDF after what came before: "_s + line));
        at = found;
    }
    for (const QString &title : kSectionTitles)
        QVERIFY(text.contains(squeezed(title)));
    QCOMPARE(sortedSizes(pdfPictureSizes(f.fileName())), expectedPictureSizes());
}

void TestKeepReading::pdfPaperFollowsTheLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("date");
    QTest::newRow("United States: Letter") << QLocale(QLocale::English, QLocale::UnitedStates)
                                           << u"612 x 792"_s << u"Saturday, March 7, 2026"_s;
    QTest::newRow("Germany: A4") << QLocale(QLocale::German, QLocale::Germany) << u"595 x 842"_s
                                 << u"Samstag, 7. M\u00e4rz 2026"_s;
    QTest::newRow("Canada: Letter")
        << QLocale(QLocale::French, QLocale::Canada) << u"612 x 792"_s << u"samedi 7 mars 2026"_s;
}

void TestKeepReading::pdfPaperFollowsTheLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, size);
    QFETCH(QString, date);
    SKIP_WITHOUT_BUILD_TOOLS();
    m_desktop->dateLocale = locale;
    pass(u"Ann"_s);
    saveAs(pathFor(u"kept.pdf"_s));
    const QString info = QString::fromUtf8(runTool(u"pdfinfo"_s, {pathFor(u"kept.pdf"_s)}));
    QVERIFY2(info.contains(QRegularExpression(u"Page size:\\s+"_s +
                                              QRegularExpression::escape(size) + u" pts"_s)),
             qPrintable(info));
    const QString text = squeezed(QString::fromUtf8(
        runTool(u"pdftotext"_s, {u"-enc"_s, u"UTF-8"_s, pathFor(u"kept.pdf"_s), u"-"_s})));
    QVERIFY2(text.contains(date), qPrintable(text.left(80)));
}

void TestKeepReading::noSectionStraddlesAPage()
{
    SKIP_WITHOUT_BUILD_TOOLS();
    pass(u"Ann"_s);
    std::unique_ptr<QTextDocument> doc =
        wizard::keptReadingDocument(m_frm->reading(), QDate(2026, 3, 7), QLocale::c());
    // A page so short that several sections would be cut without the rule.
    const QSizeF page(500, 420);
    wizard::paginate(*doc, page);
    const QList<QTextFrame *> sections = doc->rootFrame()->childFrames();
    QCOMPARE(sections.size(), 13);
    int moved = 0;
    for (QTextFrame *section : sections) {
        const QRectF r = doc->documentLayout()->frameBoundingRect(section);
        QCOMPARE(int(r.top() / page.height()), int((r.bottom() - 0.5) / page.height()));
        moved += section->frameFormat().pageBreakPolicy() == QTextFormat::PageBreak_AlwaysBefore;
    }
    QVERIFY(moved > 0); // the rule did have something to do

    // In the PDF, each section's title and its chosen caption stand on one page.
    saveAs(pathFor(u"kept.pdf"_s));
    const QStringList pages =
        QString::fromUtf8(
            runTool(u"pdftotext"_s, {u"-enc"_s, u"UTF-8"_s, pathFor(u"kept.pdf"_s), u"-"_s}))
            .split(u'\f');
    QVERIFY(pages.size() > 2);
    const reading::ReportModel model(m_frm->reading());
    for (int i = 0; i < 13; ++i) {
        const QString title = kSectionTitles[i];
        const QString caption = model.section(i).caption;
        bool together = false;
        for (const QString &p : pages) {
            QStringList lines = p.split(u'\n');
            for (QString &line : lines)
                line = squeezed(line);
            if (lines.contains(squeezed(title)) && squeezed(p).contains(squeezed(caption)))
                together = true;
        }
        QVERIFY2(together, qPrintable(title));
    }
}

// Whatever the page's height, a kept document's pages end with its last section: the empty
// paragraph every document ends with never opens a page of its own. And each section shorter
// than a page lies inside one page, clear of its edges: the printout draws on a page whatever
// touches it, and what is cut away there still stands in the PDF's text.
void TestKeepReading::noPageAfterTheLastSection()
{
    pass(u"Ann"_s);
    const reading::Reading reading = m_frm->reading();
    const QDate date(2026, 3, 7);
    const std::function<std::unique_ptr<QTextDocument>()> documents[] = {
        [&] { return wizard::keptReadingDocument(reading, date, QLocale::c()); },
        [&] { return wizard::keptComparisonDocument(reading, reading, date, QLocale::c()); },
    };
    // Steps smaller than a line, so the last section ends at every height a line can take
    // below a page's top.
    for (int height = 300; height < 700; height += 3) {
        for (const auto &make : documents) {
            const std::unique_ptr<QTextDocument> doc = make();
            wizard::paginate(*doc, QSizeF(500, height));
            const double page = doc->pageSize().height();
            for (QTextFrame *section : doc->rootFrame()->childFrames()) {
                const QRectF r = doc->documentLayout()->frameBoundingRect(section);
                const double top = std::floor(r.top() / page) * page;
                QVERIFY2(
                    r.height() >= page || (r.top() > top && r.bottom() < top + page),
                    qPrintable(
                        u"%1 to %2 on pages of %3 px"_s.arg(r.top()).arg(r.bottom()).arg(page)));
            }
            const QRectF last =
                doc->documentLayout()->frameBoundingRect(doc->rootFrame()->childFrames().last());
            const int pages = int(last.bottom() / page) + 1;
            QVERIFY2(
                doc->pageCount() == pages,
                qPrintable(
                    u"%1 pages of %2 px for %3"_s.arg(doc->pageCount()).arg(height).arg(pages)));
        }
    }
}

void TestKeepReading::suggestedFileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    QTest::newRow("empty") << QString() << u"Chirovel reading.pdf"_s;
    QTest::newRow("plain") << u"Ann"_s << u"Chirovel reading - Ann.pdf"_s;
    QTest::newRow("slash") << u"Ann/Bob"_s << u"Chirovel reading - Ann_Bob.pdf"_s;
    QTest::newRow("refused") << u"a:b*c?"_s << u"Chirovel reading - a_b_c_.pdf"_s;
    QTest::newRow("all refused") << u"<>\"\\|"_s << u"Chirovel reading - _____.pdf"_s;
    QTest::newRow("line breaks") << u"Ann\nBob\r\nCy"_s << u"Chirovel reading - Ann Bob  Cy.pdf"_s;
    QTest::newRow("only a line break") << u"\n"_s << u"Chirovel reading.pdf"_s;
    QTest::newRow("leading dots") << u"..Ann.x"_s << u"Chirovel reading - __Ann.x.pdf"_s;
    QTest::newRow("emoji") << u"Ann \U0001F590\U0001F3FD"_s
                           << u"Chirovel reading - Ann \U0001F590\U0001F3FD.pdf"_s;
    QTest::newRow("lone surrogate")
        << QString(QChar(0xd800)) + u"x"_s << u"Chirovel reading - _x.pdf"_s;
    // 120 bytes at most: 19 for "Chirovel reading - ", 4 for ".pdf", 97 for the name.
    QTest::newRow("300 characters")
        << QString(300, u'x') << u"Chirovel reading - "_s + QString(97, u'x') + u".pdf"_s;
    QString emoji;
    for (int i = 0; i < 75; ++i)
        emoji += u"\U0001F600"_s;
    QTest::newRow("75 emoji") << emoji << u"Chirovel reading - "_s + emoji.left(48) + u".pdf"_s;
    QString accented;
    for (int i = 0; i < 150; ++i)
        accented += u"e\u0301"_s;
    QTest::newRow("accents stay with their letter")
        << accented << u"Chirovel reading - "_s + accented.left(64) + u".pdf"_s;
    QTest::newRow("cut before a blank")
        << QString(96, u'x') + u" yy"_s << u"Chirovel reading - "_s + QString(96, u'x') + u".pdf"_s;
}

void TestKeepReading::suggestedFileNames()
{
    QFETCH(QString, name);
    QFETCH(QString, file);
    const QString suggested = wizard::suggestedFileName(name);
    QCOMPARE(suggested, file);
    QVERIFY(suggested.toUtf8().size() <= 120);

    // Offered through the dialog in the documents folder, and a file of that name can be made.
    // The name box holds one line, so the name read may differ from the one typed.
    wizardcontrols::txtName(m_frm)->setText(name);
    pass(QString());
    const QString offered = wizard::suggestedFileName(m_frm->reading().name);
    m_desktop->saveAnswers.append({pathFor(offered), {}});
    m_frm->saveReadingAction()->trigger();
    QCOMPARE(m_desktop->saveDialogs.value(0).suggestedPath, pathFor(offered));
    QVERIFY2(m_desktop->messages.isEmpty(), qPrintable(m_desktop->messages.value(0).text));
    QVERIFY(QFileInfo(pathFor(offered)).isFile());
}

void TestKeepReading::formatByExtensionOrFilter_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<int>("format");
    const QString pdf = u"PDF (*.pdf)"_s, odt = u"OpenDocument Text (*.odt)"_s,
                  html = u"Web page (*.html *.htm)"_s, txt = u"Plain text (*.txt)"_s;
    using F = wizard::KeptFormat;
    QTest::newRow("typed pdf, text filter") << u"/x/a.pdf"_s << txt << int(F::Pdf);
    QTest::newRow("typed ODT in capitals") << u"/x/a.ODT"_s << pdf << int(F::Odt);
    QTest::newRow("typed htm") << u"/x/a.htm"_s << pdf << int(F::Html);
    QTest::newRow("typed txt") << u"/x/a.txt"_s << html << int(F::Text);
    QTest::newRow("no extension: the filter") << u"/x/a"_s << odt << int(F::Odt);
    QTest::newRow("another extension: the filter") << u"/x/a.text"_s << txt << int(F::Text);
    QTest::newRow("neither") << u"/x/a"_s << QString() << int(F::Pdf);
}

void TestKeepReading::formatByExtensionOrFilter()
{
    QFETCH(QString, path);
    QFETCH(QString, filter);
    QFETCH(int, format);
    QCOMPARE(int(wizard::keptFormat(path, filter)), format);
}

void TestKeepReading::cancelledDialogsDoNothing()
{
    pass(u"Ann"_s);
    m_frm->saveReadingAction()->trigger(); // no answer scripted: Cancel
    m_frm->printReadingAction()->trigger();
    QCOMPARE(m_desktop->saveDialogs.size(), 1);
    QCOMPARE(m_desktop->printDialogs.size(), 1);
    QVERIFY(m_desktop->messages.isEmpty());
    QVERIFY(QDir(m_dir->path()).isEmpty());
    QCOMPARE(m_frm->frontPage(), content::kReportPage);
    QVERIFY(m_frm->saveReadingAction()->isEnabled());
}

void TestKeepReading::failedSaveLeavesEverythingAsItWas_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("folder removed before saving") << u"gone"_s;
    QTest::newRow("name of an existing folder") << u"folder"_s;
    QTest::newRow("folder that is a file") << u"under a file"_s;
}

void TestKeepReading::failedSaveLeavesEverythingAsItWas()
{
    QFETCH(QString, kind);
    pass(u"Ann"_s);
    QString path;
    if (kind == u"gone") {
        QVERIFY(QDir(m_dir->path()).mkdir(u"chosen"_s));
        path = pathFor(u"chosen/kept.pdf"_s);
        // The dialog answered with a path in it; the folder went before the file was written.
        QVERIFY(QDir(pathFor(u"chosen"_s)).removeRecursively());
    } else if (kind == u"folder") {
        QVERIFY(QDir(m_dir->path()).mkpath(u"kept.pdf/inside"_s));
        path = pathFor(u"kept.pdf"_s);
    } else {
        QFile file(pathFor(u"plain"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("unchanged");
        file.close();
        path = pathFor(u"plain/kept.pdf"_s);
    }
    const QStringList before =
        QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    saveAs(path);

    QCOMPARE(m_desktop->messages.size(), 1);
    const services::FakeDesktop::Message &m = m_desktop->messages[0];
    QCOMPARE(m.caption, u"Chirovel"_s);
    QCOMPARE(m.icon, services::MessageIcon::Error);
    QVERIFY2(m.text.contains(QDir::toNativeSeparators(path)), qPrintable(m.text));
    // And why: the system's own words after the name.
    QVERIFY2(m.text.section(QDir::toNativeSeparators(path), 1).trimmed().size() > 3,
             qPrintable(m.text));
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    if (kind == u"folder")
        QVERIFY(QFileInfo(pathFor(u"kept.pdf/inside"_s)).isDir());
    if (kind == u"under a file") {
        QFile file(pathFor(u"plain"_s));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("unchanged"));
    }
    // Nothing else changed: still on the report, still able to try again.
    QCOMPARE(m_frm->frontPage(), content::kReportPage);
    QVERIFY(m_frm->saveReadingAction()->isEnabled());
}

void TestKeepReading::writeFailingMidwayKeepsTheOldFile()
{
    pass(u"Ann"_s);
    const QString path = pathFor(u"kept.pdf"_s);
    const QByteArray old(2000, 'o');
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    // The disk fills up while the new file is written: no file may grow past 4 KB from here.
    FullDisk full(4096);
    if (!full.held)
        QSKIP("no file size limit to fill the disk with here");
    saveAs(path);
    full.release();

    QCOMPARE(m_desktop->messages.size(), 1);
    QCOMPARE(m_desktop->messages[0].icon, services::MessageIcon::Error);
    QVERIFY(m_desktop->messages[0].text.contains(QDir::toNativeSeparators(path)));
    // The write past the limit failed as a write does, and said why.
    QVERIFY2(m_desktop->messages[0].text.endsWith(qt_error_string(EFBIG)),
             qPrintable(m_desktop->messages[0].text));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), old);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{u"kept.pdf"_s});

    // With room again the same save replaces it whole.
    m_desktop->messages.clear();
    saveAs(path);
    QVERIFY(m_desktop->messages.isEmpty());
    file.close();
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.read(5), QByteArray("%PDF-"));
}

void TestKeepReading::extensionAddedAsksBeforeReplacing()
{
    pass(u"Ann"_s);
    const QString txt = u"Plain text (*.txt)"_s;
    {
        QFile file(pathFor(u"notes.txt"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("mine");
    }
    // Typed "notes" with the text filter: the file becomes notes.txt, which exists, so the
    // program asks first. No keeps it.
    m_desktop->answers = {services::MessageAnswer::No};
    saveAs(pathFor(u"notes"_s), txt);
    QCOMPARE(m_desktop->messages.size(), 1);
    QCOMPARE(m_desktop->messages[0].buttons, services::MessageButtons::YesNo);
    QVERIFY(
        m_desktop->messages[0].text.contains(QDir::toNativeSeparators(pathFor(u"notes.txt"_s))));
    QFile file(pathFor(u"notes.txt"_s));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("mine"));
    file.close();
    QVERIFY(!QFile::exists(pathFor(u"notes"_s)));

    m_desktop->answers = {services::MessageAnswer::Yes};
    saveAs(pathFor(u"notes"_s), txt);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), wizardcontrols::RTB(m_frm)->toPlainText().toUtf8());
}

void TestKeepReading::printIsTheSameDocumentAsThePdf()
{
    SKIP_WITHOUT_BUILD_TOOLS();
    pass(u"Ann"_s);
    m_desktop->printAnswers = {pathFor(u"printed.pdf"_s)};
    m_frm->printReadingAction()->trigger();
    QCOMPARE(m_desktop->printDialogs.size(), 1);
    QCOMPARE(m_desktop->printDialogs[0].documentName, u"Chirovel reading - Ann"_s);
    QCOMPARE(m_desktop->printDialogs[0].paper.id(), QPageSize::A4);
    QVERIFY(m_desktop->printDialogs[0].owner == m_frm->window());
    saveAs(pathFor(u"saved.pdf"_s));
    QVERIFY(m_desktop->messages.isEmpty());

    const QString printed = pdfText(pathFor(u"printed.pdf"_s));
    QVERIFY(printed.contains(u"Chirovel Analysis"_s));
    // Page by page and line by line the same.
    QCOMPARE(printed, pdfText(pathFor(u"saved.pdf"_s)));
    QCOMPARE(sortedSizes(pdfPictureSizes(pathFor(u"printed.pdf"_s))), expectedPictureSizes());
}

void TestKeepReading::previewThenPrint_data()
{
    QTest::addColumn<bool>("print"); // the preview's Print, or its Close
    QTest::newRow("Print") << true;
    QTest::newRow("Close") << false;
}

// The preview shows the pages Print Reading prints; its Print goes on exactly as Print Reading
// does, its Close prints nothing.
void TestKeepReading::previewThenPrint()
{
    SKIP_WITHOUT_BUILD_TOOLS();
    QFETCH(bool, print);
    pass(u"Ann"_s);
    const QString printed = pathFor(u"printed.pdf"_s);
    m_desktop->printAnswers = {printed};
    m_frm->printReadingAction()->trigger();
    QCOMPARE(m_desktop->printDialogs.size(), 1);
    const services::FakeDesktop::PrintDialog printDialog = m_desktop->printDialogs[0];

    const QString afterPreview = pathFor(u"after preview.pdf"_s);
    m_desktop->previewAnswers = {print};
    m_desktop->printAnswers = {afterPreview};
    m_frm->previewReadingAction()->trigger();
    QVERIFY2(m_desktop->messages.isEmpty(), qPrintable(m_desktop->messages.value(0).text));
    QCOMPARE(m_desktop->previews.size(), 1);
    const services::FakeDesktop::Preview shown = m_desktop->previews[0];
    QVERIFY(shown.owner == printDialog.owner);
    QCOMPARE(shown.documentName, printDialog.documentName);
    QCOMPARE(shown.paper.id(), printDialog.paper.id());
    const QString previewPages = pathFor(u"preview pages.pdf"_s);
    {
        QFile file(previewPages);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(shown.pages);
    }
    const QString printedText = pdfText(printed);
    QVERIFY(printedText.contains(u"Chirovel Analysis"_s));
    QCOMPARE(pdfText(previewPages), printedText);
    QCOMPARE(sortedSizes(pdfPictureSizes(previewPages)), expectedPictureSizes());

    if (!print) {
        QCOMPARE(m_desktop->printDialogs.size(), 1);
        QVERIFY(!QFile::exists(afterPreview));
        return;
    }
    QCOMPARE(m_desktop->printDialogs.size(), 2);
    const services::FakeDesktop::PrintDialog again = m_desktop->printDialogs[1];
    QVERIFY(again.owner == printDialog.owner);
    QCOMPARE(again.documentName, printDialog.documentName);
    QCOMPARE(again.paper.id(), printDialog.paper.id());
    QCOMPARE(pdfText(afterPreview), printedText);
    QCOMPARE(sortedSizes(pdfPictureSizes(afterPreview)), expectedPictureSizes());
}

void TestKeepReading::previewWindow_data()
{
    QTest::addColumn<QString>("button"); // pressed to leave; empty: Escape
    QTest::addColumn<bool>("printAsked");
    QTest::newRow("Print") << u"cmdPrint"_s << true;
    QTest::newRow("Close") << u"cmdClose"_s << false;
    QTest::newRow("Escape") << QString() << false;
}

// The desktop's own preview: a modal window over its owner with every page drawn, fitted to the
// width, left by Print or Close; it prints nothing itself.
void TestKeepReading::previewWindow()
{
    QFETCH(QString, button);
    QFETCH(bool, printAsked);
    struct Seen {
        bool modal = false;
        QWidget *parent = nullptr;
        QString title;
        int zoomMode = -1;
        int pages = 0;
        QStringList buttons;
    } seen;
    QTimer answer;
    answer.setInterval(10);
    const QDeadlineTimer drawn(patience::kHangMs);
    connect(&answer, &QTimer::timeout, this, [&] {
        auto *window = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!window || !window->isVisible())
            return;
        auto *pages = window->findChild<QPrintPreviewWidget *>();
        // Drawn once shown; a window that never draws is closed so that the test fails.
        if ((!pages || pages->pageCount() == 0) && !drawn.hasExpired())
            return;
        answer.stop();
        seen = {window->isModal(),
                window->parentWidget(),
                window->windowTitle(),
                pages ? int(pages->zoomMode()) : -1,
                pages ? pages->pageCount() : 0,
                {}};
        for (const QPushButton *b : window->findChildren<QPushButton *>())
            seen.buttons << b->text();
        seen.buttons.sort();
        if (button.isEmpty()) {
            QTest::keyClick(window, Qt::Key_Escape);
        } else if (auto *b = window->findChild<QPushButton *>(button)) {
            b->click();
        } else {
            window->reject();
        }
    });
    answer.start();
    int painted = 0;
    services::QtDesktop desktop;
    const bool asked = desktop.preview(m_frm, u"Chirovel reading - Ann"_s, QPageSize(QPageSize::A4),
                                       [&](QPagedPaintDevice &device) {
                                           QPainter painter(&device);
                                           painter.drawText(100, 100, u"Chirovel"_s);
                                           device.newPage();
                                           painter.drawText(100, 100, u"Analysis"_s);
                                           ++painted;
                                       });
    QCOMPARE(asked, printAsked);
    QVERIFY(seen.modal);
    QVERIFY(seen.parent == m_frm);
    QCOMPARE(seen.title, u"Chirovel reading - Ann"_s);
    QCOMPARE(seen.zoomMode, int(QPrintPreviewWidget::FitToWidth));
    QCOMPARE(seen.pages, 2);
    QVERIFY(painted > 0);
    QCOMPARE(seen.buttons, QStringList({u"&Close"_s, u"&Print\u2026"_s}));
    QVERIFY(QDir(m_dir->path()).isEmpty());
}

void TestKeepReading::failedPrintSaysWhereAndKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("disk full, over an older printout") << u"full"_s;
    QTest::newRow("folder that is a file") << u"under a file"_s;
    QTest::newRow("name of an existing folder") << u"folder"_s;
}

// Printed into a file, a failure is told as a failed save is, and the file that was there
// stays whole.
void TestKeepReading::failedPrintSaysWhereAndKeepsTheOldFile()
{
    QFETCH(QString, kind);
    pass(u"Ann"_s);
    const QByteArray old(12000, 'o');
    QString path = pathFor(u"printed.pdf"_s);
    if (kind == u"folder") {
        QVERIFY(QDir(m_dir->path()).mkpath(u"printed.pdf/inside"_s));
    } else {
        QFile file(kind == u"full" ? path : pathFor(u"plain"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(old);
        if (kind == u"under a file")
            path = pathFor(u"plain/printed.pdf"_s);
    }
    const QStringList before =
        QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    std::optional<FullDisk> full;
    if (kind == u"full") {
        // No file may grow past 4 KB from here: the disk fills up while the printout is written.
        full.emplace(4096);
        if (!full->held)
            QSKIP("no file size limit to fill the disk with here");
    }
    m_desktop->printAnswers = {path};
    m_frm->printReadingAction()->trigger();
    full.reset();

    QCOMPARE(m_desktop->messages.size(), 1);
    const services::FakeDesktop::Message &m = m_desktop->messages[0];
    QCOMPARE(m.caption, u"Chirovel"_s);
    QCOMPARE(m.icon, services::MessageIcon::Error);
    QVERIFY2(m.text.startsWith(u"The reading could not be printed to\n"_s), qPrintable(m.text));
    QVERIFY2(m.text.contains(QDir::toNativeSeparators(path)), qPrintable(m.text));
    // And why: the system's own words after the name.
    QVERIFY2(m.text.section(QDir::toNativeSeparators(path), 1).trimmed().size() > 3,
             qPrintable(m.text));
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    if (kind == u"folder") {
        QVERIFY(QFileInfo(pathFor(u"printed.pdf/inside"_s)).isDir());
        return;
    }
    QFile file(kind == u"full" ? path : pathFor(u"plain"_s));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), old);
    if (kind != u"full")
        return;

    // With room again the same print replaces it whole.
    file.close();
    m_desktop->messages.clear();
    m_desktop->printAnswers = {path};
    m_frm->printReadingAction()->trigger();
    QVERIFY2(m_desktop->messages.isEmpty(), qPrintable(m_desktop->messages.value(0).text));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray printed = file.readAll();
    QVERIFY(printed.startsWith("%PDF-"));
    QVERIFY(printed.trimmed().endsWith("%%EOF"));
}

void TestKeepReading::fullDiskKeepsTheOldFile_data()
{
    QTest::addColumn<bool>("comparison"); // the comparison of both hands, or the reading
    QTest::addColumn<QString>("how");     // saved as pdf, odt, html or txt, or printed into a PDF
    QTest::addColumn<QString>("room");    // free room on the disk beside the old file
    const QStringList hows = {u"pdf"_s, u"odt"_s, u"html"_s, u"txt"_s, u"print"_s};
    const QStringList rooms = {u"room for half"_s, u"all but the tail"_s, u"exactly the size"_s};
    for (const bool comparison : {false, true}) {
        for (const QString &how : hows) {
            for (const QString &room : rooms) {
                QTest::addRow("%s %s, %s", comparison ? "comparison" : "reading", qPrintable(how),
                              qPrintable(room))
                    << comparison << how << room;
            }
        }
        QTest::addRow("%s txt, no room", comparison ? "comparison" : "reading")
            << comparison << u"txt"_s << u"no room"_s;
    }
}

// On a disk that fills while the new file is written, the file of that name that was there stays
// byte for byte and the user is told; with just the room, the new file is whole.
void TestKeepReading::fullDiskKeepsTheOldFile()
{
    QFETCH(bool, comparison);
    QFETCH(QString, how);
    QFETCH(QString, room);
#ifndef Q_OS_LINUX
    QSKIP("a disk that fills is made with a tmpfs, which only Linux has");
#endif
    pass(u"Ann"_s);
    const reading::Reading right = m_frm->reading();
    reading::Reading left = right;
    left.hand = reading::Hand::Left;
    const auto keep = [&](const QString &path) {
        if (how == u"print") {
            m_desktop->printAnswers = {path};
            if (comparison)
                wizard::printComparison(m_frm, left, right);
            else
                wizard::printReading(m_frm, right);
        } else {
            m_desktop->saveAnswers = {{path, {}}};
            if (comparison)
                wizard::saveComparisonAs(m_frm, left, right);
            else
                wizard::saveReadingAs(m_frm, right);
        }
    };
    const QString name = u"old."_s + (how == u"print" ? u"pdf"_s : how);

    // How big the new file is, written where there is room.
    keep(pathFor(name));
    QVERIFY2(m_desktop->messages.isEmpty(), qPrintable(m_desktop->messages.value(0).text));
    QFile measured(pathFor(name));
    QVERIFY(measured.open(QIODevice::ReadOnly));
    const QByteArray whole = measured.readAll();
    QVERIFY(whole.size() > kPage);

    const QByteArray old(3000, 'o');
    // An ODT may come out a few bytes shorter or longer the second time (below): its rows leave
    // that much aside.
    const qint64 slack = how == u"odt" ? 64 : 0;
    const qint64 free = room == u"room for half"      ? pages(whole.size() / 2)
                        : room == u"all but the tail" ? pages(whole.size() - slack) - 1
                        : room == u"exactly the size" ? pages(whole.size() + slack)
                                                      : 0;
    SmallDisk disk((pages(old.size()) + free) * kPage);
    if (!disk.mounted)
        QSKIP("no right to mount a small tmpfs here (needs root on Linux)");
    const QString path = disk.filePath(name);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(old), old.size());
    }
    QCOMPARE(QStorageInfo(disk.path()).bytesAvailable(), free * kPage);

    keep(path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    if (room == u"exactly the size") {
        QVERIFY2(m_desktop->messages.isEmpty(), qPrintable(m_desktop->messages.value(0).text));
        const QByteArray written = file.readAll();
        // A PDF carries the moment it was made, and an ODT its files' times, which compress a
        // few bytes shorter or longer from one second to the next: only their length and their
        // end are compared.
        if (how == u"txt" || how == u"html")
            QCOMPARE(written, whole);
        if (how == u"odt") {
            QVERIFY2(std::abs(written.size() - whole.size()) < 64,
                     qPrintable(u"%1 against %2"_s.arg(written.size()).arg(whole.size())));
            QVERIFY(written.right(22).startsWith("PK\x05\x06"));
        } else if (how != u"txt" && how != u"html") {
            QCOMPARE(written.size(), whole.size());
            QVERIFY(written.trimmed().endsWith("%%EOF"));
        }
        return;
    }
    QCOMPARE(m_desktop->messages.size(), 1);
    const services::FakeDesktop::Message &m = m_desktop->messages[0];
    QCOMPARE(m.icon, services::MessageIcon::Error);
    const QString failure =
        u"The %1 could not be %2\n"_s.arg(comparison ? u"comparison"_s : u"reading"_s,
                                          how == u"print" ? u"printed to"_s : u"saved as"_s);
    QVERIFY2(m.text.startsWith(failure), qPrintable(m.text));
    QVERIFY2(m.text.contains(QDir::toNativeSeparators(path)), qPrintable(m.text));
    // And the system's reason, not a vaguer one.
    QVERIFY2(m.text.endsWith(qt_error_string(ENOSPC)), qPrintable(m.text));
    QCOMPARE(file.readAll(), old);
    // No half-written file left beside it.
    QCOMPARE(QDir(disk.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{name});

    if (room == u"no room") {
        // Nor an empty one where there was none.
        m_desktop->messages.clear();
        keep(disk.filePath(u"new.txt"_s));
        QCOMPARE(m_desktop->messages.size(), 1);
        QVERIFY(!QFileInfo::exists(disk.filePath(u"new.txt"_s)));
    }
}

void TestKeepReading::typedNameStaysText_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("markup") << u"Ann & Bob </title><script>alert(1)</script>"_s;
    QTest::newRow("quotes and entities") << u"\"Ann\" 'B' &amp; <!-- C -->"_s;
    QTest::newRow("PDF string delimiters") << u"Ann (B) \\ C)"_s;
}

// A name typed with markup in it is kept as text in every format, the reading and the
// comparison alike: the web page's title and body, the OpenDocument text, the PDF's title.
void TestKeepReading::typedNameStaysText()
{
    QFETCH(QString, name);
    SKIP_WITHOUT_BUILD_TOOLS();
    wizardcontrols::txtName(m_frm)->setText(name);
    pass(QString());
    QCOMPARE(m_frm->reading().name, name);
    for (const QString &file : {u"reading.html"_s, u"reading.odt"_s, u"reading.pdf"_s})
        saveAs(pathFor(file));
    for (const QString &file : {u"both.html"_s, u"both.odt"_s, u"both.pdf"_s}) {
        m_desktop->saveAnswers.append({pathFor(file), {}});
        wizard::saveComparisonAs(m_frm, m_frm->reading(), m_frm->reading());
    }
    QVERIFY2(m_desktop->messages.isEmpty(), qPrintable(m_desktop->messages.value(0).text));

    const QString readingTitle = u"Chirovel Analysis - "_s + name;
    const QString bothTitle = u"Chirovel - Both Hands - "_s + name;
    for (const auto &[kind, title] :
         {std::pair(u"reading"_s, readingTitle), std::pair(u"both"_s, bothTitle)}) {
        QFile html(pathFor(kind + u".html"_s));
        QVERIFY(html.open(QIODevice::ReadOnly));
        const QString page = QString::fromUtf8(html.readAll());
        QVERIFY2(!page.contains(u"<script"_s), qPrintable(kind));
        QVERIFY2(page.contains(u"<title>"_s + title.toHtmlEscaped() + u"</title>"_s),
                 qPrintable(page.left(300)));
        QTextDocument read;
        read.setHtml(page);
        QCOMPARE(read.metaInformation(QTextDocument::DocumentTitle), title);
        QVERIFY2(read.toPlainText().contains(name), qPrintable(kind));

        const std::unique_ptr<QTextDocument> odt = loadOdt(pathFor(kind + u".odt"_s));
        QVERIFY2(odt->toPlainText().contains(name), qPrintable(kind));

        const QString info = QString::fromUtf8(
            runTool(u"pdfinfo"_s, {u"-enc"_s, u"UTF-8"_s, pathFor(kind + u".pdf"_s)}));
        const QRegularExpression titleLine(u"^Title: +(.*)$"_s,
                                           QRegularExpression::MultilineOption);
        QCOMPARE(titleLine.match(info).captured(1), title);
    }
}

// The save dialog opens in the documents folder with only the file name in its name box, and
// picking another type changes only the extension (Qt's own dialog; Windows' is walked under
// Wine).
void TestKeepReading::saveDialogNameAndType_data()
{
    QTest::addColumn<QString>("typed"); // over the suggested name; empty: left as it is
    QTest::addColumn<int>("type");      // the type picked, by its place in the list
    QTest::addColumn<QString>("shown"); // the name box then
    QTest::addColumn<QString>("saved"); // the file name given back
    QTest::newRow("suggested name, ODT")
        << QString() << 1 << u"Chirovel reading - Ann Example.odt"_s
        << u"Chirovel reading - Ann Example.odt"_s;
    QTest::newRow("typed name, plain text")
        << u"notes.pdf"_s << 3 << u"notes.txt"_s << u"notes.txt"_s;
    QTest::newRow("typed without extension, web page")
        << u"notes"_s << 2 << u"notes"_s << u"notes.html"_s;
    QTest::newRow("suggested name, PDF kept")
        << QString() << 0 << u"Chirovel reading - Ann Example.pdf"_s
        << u"Chirovel reading - Ann Example.pdf"_s;
}

void TestKeepReading::saveDialogNameAndType()
{
    QFETCH(QString, typed);
    QFETCH(int, type);
    QFETCH(QString, shown);
    QFETCH(QString, saved);
    const QStringList filters = {u"PDF (*.pdf)"_s, u"OpenDocument Text (*.odt)"_s,
                                 u"Web page (*.html *.htm)"_s, u"Plain text (*.txt)"_s};
    struct Seen {
        QString folder, nameBox, shownAfterType;
    } seen;
    QTimer answer;
    answer.setInterval(10);
    connect(&answer, &QTimer::timeout, this, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        answer.stop();
        auto *nameBox = dialog->findChild<QLineEdit *>(u"fileNameEdit"_s);
        auto *types = dialog->findChild<QComboBox *>(u"fileTypeCombo"_s);
        if (!nameBox || !types) {
            dialog->reject();
            return;
        }
        seen.folder = dialog->directory().absolutePath();
        seen.nameBox = nameBox->text();
        if (!typed.isEmpty())
            nameBox->setText(typed);
        // Picked as the user does, with the keyboard.
        types->setFocus();
        for (int i = 0; i < type; ++i)
            QTest::keyClick(types, Qt::Key_Down);
        seen.shownAfterType = nameBox->text();
        QTest::keyClick(nameBox, Qt::Key_Return);
    });
    answer.start();
    services::QtDesktop desktop;
    QString filter = filters[0];
    const QString path = desktop.saveFileName(
        m_frm, u"Save"_s, pathFor(u"Chirovel reading - Ann Example.pdf"_s), filters, &filter);
    QCOMPARE(seen.folder, QDir(m_dir->path()).absolutePath());
    QCOMPARE(seen.nameBox, u"Chirovel reading - Ann Example.pdf"_s);
    QCOMPARE(seen.shownAfterType, shown);
    QCOMPARE(filter, filters[type]);
    QCOMPARE(path, QDir(m_dir->path()).absoluteFilePath(saved));
}

// Where no printer can be used (Windows without one), Print asks for a PDF file in the save
// dialog and prints into it.
void TestKeepReading::printWithoutPrinterAsksForAPdfFile_data()
{
    QTest::addColumn<QString>("answer"); // the file named; empty: Cancel
    QTest::addColumn<QString>("printed");
    QTest::newRow("named with its extension") << u"printed.pdf"_s << u"printed.pdf"_s;
    QTest::newRow("named without") << u"printed"_s << u"printed.pdf"_s;
    QTest::newRow("cancelled") << QString() << QString();
}

void TestKeepReading::printWithoutPrinterAsksForAPdfFile()
{
    QFETCH(QString, answer);
    QFETCH(QString, printed);
    if (!answer.isEmpty())
        m_desktop->saveAnswers = {{pathFor(answer), {}}};
    int painted = 0;
    const services::Printout out =
        services::printToPdfFile(*m_desktop, m_frm, u"Chirovel reading - Ann"_s,
                                 QPageSize(QPageSize::A4), [&](QPagedPaintDevice &device) {
                                     QPainter(&device).drawText(100, 100, u"Chirovel"_s);
                                     ++painted;
                                 });

    QCOMPARE(m_desktop->saveDialogs.size(), 1);
    const services::FakeDesktop::SaveDialog &dialog = m_desktop->saveDialogs[0];
    QCOMPARE(dialog.suggestedPath, pathFor(u"Chirovel reading - Ann.pdf"_s));
    QCOMPARE(dialog.filters, QStringList{u"PDF (*.pdf)"_s});
    QCOMPARE(dialog.caption, u"No printer is set up: print to a PDF file"_s);
    if (printed.isEmpty()) {
        QCOMPARE(out.status, services::Printout::Cancelled);
        QCOMPARE(painted, 0);
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList());
        return;
    }
    QCOMPARE(out.status, services::Printout::Printed);
    QCOMPARE(out.target, pathFor(printed));
    QCOMPARE(painted, 1);
    QFile file(pathFor(printed));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.read(5) == "%PDF-");
}

QTEST_MAIN(TestKeepReading)
#include "tst_keepreading.moc"
