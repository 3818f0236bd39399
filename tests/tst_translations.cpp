// The program in every language it speaks: the translation files are complete and match the
// texts of the sources, access keys stay unique on every page and menu, no text overflows its
// control, the report, what is kept and the comparison speak the screen's language, and the
// language follows the desktop or --lang. English as written is one row of every table.
#include "content/catalogue.h"
#include "reading/reading.h"
#include "runtool.h"
#include "services/desktop.h"
#include "services/fakedesktop.h"
#include "services/language.h"
#include "shell/aboutbox.h"
#include "shell/exitscreen.h"
#include "shell/framewindow.h"
#include "shell/language.h"
#include "shell/launch.h"
#include "shell/updatereminder.h"
#include "shell/windowmenus.h"
#include "ui/autosizelabel.h"
#include "ui/multilinetextbox.h"
#include "ui/optionbutton.h"
#include "ui/style.h"
#include "ui/titledframe.h"
#include "wizard/comparisonwindow.h"
#include "wizard/keepcommands.h"
#include "wizard/palmpanel.h"
#include "wizard/wizardwindow.h"
#include "wizardcontrols.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QGlyphRun>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRawFont>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QXmlStreamReader>
#include <cstdio>
#include <memory>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace
{

// Every language the program speaks, English as written first.
QStringList allLanguages()
{
    return QStringList{u"en"_s} + shell::translatedLanguages();
}

using Message = QPair<QString, QString>; // context, source

struct TsFile {
    QString language;
    QSet<Message> messages;
    QStringList problems; // unfinished, vanished or obsolete entries
};

// An element's text, where <byte value="xd"/> stands for a carriage return.
QString readText(QXmlStreamReader &xml)
{
    QString text;
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::Characters:
            text += xml.text();
            break;
        case QXmlStreamReader::StartElement:
            ++depth;
            if (xml.name() == u"byte") {
                const QString value = xml.attributes().value(u"value"_s).toString();
                text += QChar(value.mid(1).toUShort(nullptr, 16));
            }
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    return text;
}

// The QString::arg() placeholders of a text: %1 to %99, and %n of plural forms.
QSet<QString> placeholders(const QString &text)
{
    static const QRegularExpression placeholder(u"%(\\d{1,2}|n)"_s);
    QSet<QString> found;
    for (auto it = placeholder.globalMatch(text); it.hasNext();)
        found.insert(it.next().captured());
    return found;
}

TsFile readTs(const QString &path)
{
    TsFile ts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ts.problems << u"cannot read "_s + path;
        return ts;
    }
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = xml.name();
        if (name == u"TS") {
            ts.language = xml.attributes().value(u"language"_s).toString();
        } else if (name == u"name") {
            context = readText(xml);
        } else if (name == u"source") {
            source = readText(xml);
        } else if (name == u"translation") {
            const QString type = xml.attributes().value(u"type"_s).toString();
            const QString text = readText(xml);
            // An empty source is a context's comment for the translators, not a text.
            if (source.isEmpty())
                continue;
            ts.messages.insert({context, source});
            if (!type.isEmpty() || text.isEmpty())
                ts.problems << u"%1 \"%2\": %3"_s.arg(context, source,
                                                      type.isEmpty() ? u"empty"_s : type);
            // A placeholder lost or invented shows as "%2" on screen or drops a value.
            else if (placeholders(text) != placeholders(source))
                ts.problems << u"%1 \"%2\": placeholders differ"_s.arg(context, source);
        }
    }
    if (xml.hasError())
        ts.problems << path + u": "_s + xml.errorString();
    return ts;
}

QString tsPath(const QString &language)
{
    return QStringLiteral(CHIROVEL_SOURCE_DIR "/translations/chirovel_") + language + u".ts"_s;
}

// The text as shown: "&&" is one "&", a lone "&" marks the access key and is not shown.
QString shownCaption(const QString &text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'&' && i + 1 < text.size())
            ++i;
        out += text.at(i);
    }
    return out;
}

// The access keys of a set of captions, each once, and those given twice.
struct Keys {
    int keyed = 0;
    QStringList clashes;
};
Keys accessKeys(const QStringList &captions)
{
    Keys keys;
    QHash<QKeySequence, QString> seen;
    for (const QString &caption : captions) {
        const QKeySequence key = QKeySequence::mnemonic(caption);
        if (key.isEmpty())
            continue;
        ++keys.keyed;
        if (seen.contains(key))
            keys.clashes << seen.value(key) + u" / "_s + caption;
        seen.insert(key, caption);
    }
    return keys;
}

QStringList buttonCaptions(const QWidget *container)
{
    QStringList captions;
    for (const QAbstractButton *b : container->findChildren<QAbstractButton *>()) {
        if (b->isVisibleTo(container->window()))
            captions << b->text();
    }
    return captions;
}

QStringList actionCaptions(const QWidget *menu)
{
    QStringList captions;
    for (const QAction *a : menu->actions()) {
        if (a->isVisible() && !a->isSeparator())
            captions << a->text();
    }
    return captions;
}

// Whether every character of `text` has a glyph in the font the widget draws it with, fallback
// fonts included; lists the families used.
bool everyGlyphDrawn(const QString &text, const QFont &font, QSet<QString> *families)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(100000);
    layout.endLayout();
    for (const QGlyphRun &run : layout.glyphRuns()) {
        families->insert(run.rawFont().familyName().toLower());
        for (quint32 glyph : run.glyphIndexes()) {
            if (glyph == 0)
                return false;
        }
    }
    return true;
}

// Whether the letters come from a bold face of their own: a font without one is emboldened by
// Qt, and its letters are then still called regular by their face.
bool boldFace(const QRawFont &font)
{
    return font.styleName().contains(u"Bold"_s);
}

// How a control hands its text to QPainter::drawText: the text, the font, the rectangle it is
// laid out in (in the control's own coordinates) and the alignment and wrapping flags.
struct Drawn {
    QString text;
    QFont font;
    QRect rect;
    int flags = 0;
};

std::optional<Drawn> drawnText(const QWidget *w)
{
    if (const auto *label = qobject_cast<const QLabel *>(w)) {
        if (!label->pixmap().isNull() || label->text().isEmpty())
            return std::nullopt;
        // A label without a buddy shows "&" as it stands.
        return Drawn{label->text(), label->font(), label->contentsRect(),
                     int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0)};
    }
    if (const auto *option = qobject_cast<const ui::OptionButton *>(w))
        return Drawn{option->text(), option->font(), option->captionRect(),
                     ui::OptionButton::kCaptionFlags};
    if (const auto *button = qobject_cast<const QPushButton *>(w)) {
        QStyleOptionButton opt;
        opt.initFrom(button);
        opt.text = button->text();
        return Drawn{button->text(), button->font(),
                     button->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, button),
                     Qt::AlignCenter | Qt::TextShowMnemonic};
    }
    if (const auto *frame = qobject_cast<const ui::TitledFrame *>(w)) {
        if (frame->title().isEmpty())
            return std::nullopt;
        // Where the style puts a group box's title, measured in the title's own font.
        QStyleOptionGroupBox opt;
        opt.initFrom(frame);
        opt.text = frame->title();
        opt.textAlignment = frame->alignment();
        opt.lineWidth = 1;
        opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        opt.fontMetrics = QFontMetrics(frame->titleFont(), frame);
        return Drawn{frame->title(), frame->titleFont(),
                     frame->style()->subControlRect(QStyle::CC_GroupBox, &opt,
                                                    QStyle::SC_GroupBoxLabel, frame),
                     int(frame->alignment()) | Qt::TextShowMnemonic};
    }
    return std::nullopt;
}

// Where the lines of `d` stand, laid out as QPainter::drawText lays them out: one under the
// other on whole pixels, only as many as reach the bottom of the rectangle, the block centred
// or aligned in it and each line aligned across it. A line's box runs from its ascent to its
// descent, or to its underline where that lies lower; beside it, where its letters are drawn.
// Both are in the control's coordinates.
struct Laid {
    QList<QRectF> lines;
    QList<QRectF> ink; // each line's letters, where they reach past its box
    QRectF block;      // the lines' boxes together, without underlines
    bool whole = true; // every character is on a line that is drawn
};
Laid layOut(const Drawn &d)
{
    QString text = d.flags & Qt::TextShowMnemonic ? shownCaption(d.text) : d.text;
    text.replace(u'\r', u' ').replace(u'\n', QChar::LineSeparator);
    const bool wrap = d.flags & (Qt::TextWordWrap | Qt::TextWrapAnywhere);
    QTextLayout layout(text, d.font);
    QTextOption option;
    option.setWrapMode(d.flags & Qt::TextWrapAnywhere ? QTextOption::WrapAnywhere
                                                      : QTextOption::WordWrap);
    layout.setTextOption(option);
    const qreal leading = QFontMetricsF(d.font).leading();
    const QRectF r(d.rect);
    qreal height = -leading;
    int laidUpTo = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(wrap ? std::max<qreal>(0, r.width()) : 0x01000000);
        height = std::ceil(height + leading);
        line.setPosition(QPointF(0, height));
        height += line.height();
        laidUpTo = line.textStart() + line.textLength();
        if (height >= r.height())
            break;
    }
    layout.endLayout();
    Laid laid;
    laid.whole = laidUpTo >= text.size();
    const Qt::Alignment align(d.flags);
    const qreal yoff = align & Qt::AlignBottom    ? r.height() - height
                       : align & Qt::AlignVCenter ? (r.height() - height) / 2
                                                  : 0;
    qreal width = 0;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        const qreal advance = line.horizontalAdvance();
        const qreal xoff = align & Qt::AlignRight     ? r.width() - advance
                           : align & Qt::AlignHCenter ? (r.width() - advance) / 2
                                                      : 0;
        // The line's box, from the top of its ascent to the bottom of its descent, and the
        // letters' own boxes, in the line's own coordinates.
        QRectF box(line.x(), 0, line.naturalTextWidth(), line.height());
        QRectF ink;
        for (const QGlyphRun &run : line.glyphRuns()) {
            const QRawFont font = run.rawFont();
            const QList<quint32> glyphs = run.glyphIndexes();
            const QList<QPointF> at = run.positions();
            for (qsizetype i = 0; i < glyphs.size(); ++i)
                ink |= font.boundingRect(glyphs[i]).translated(at[i]);
            if (d.font.underline() || text != d.text) {
                // As QPainter places an underline: a whole pixel and a half below the baseline
                // at least, kept within the descent where the font's own line lies within it.
                const qreal offset = font.underlinePosition();
                qreal under = std::ceil(offset) + 0.5;
                if (offset <= font.descent())
                    under = std::min(under, font.descent() - 0.5);
                box.setBottom(
                    std::max(box.bottom(), line.ascent() + under + font.lineThickness() / 2));
            }
        }
        width = std::max(width, line.naturalTextWidth());
        const QPointF to(r.x() + xoff, r.y() + yoff + line.y());
        laid.lines << box.translated(to);
        laid.ink << ink.translated(to.x(), to.y() - line.y());
    }
    const qreal blockLeft = align & Qt::AlignRight     ? r.width() - width
                            : align & Qt::AlignHCenter ? (r.width() - width) / 2
                                                       : 0;
    laid.block = QRectF(r.x() + blockLeft, r.y() + yoff, width, height);
    return laid;
}

// What can be seen of what `w` draws in `rect`: drawText clips to its rectangle where the
// lines' boxes do not fit in it, the control to its own, and each container around it, up to
// the window, to its own.
QRectF shownPart(const QWidget *w, const QRect &rect, const QRectF &block)
{
    QRect shown = QRectF(rect).contains(block) ? w->rect() : rect & w->rect();
    for (const QWidget *c = w->parentWidget(); c && !w->isWindow(); c = c->parentWidget()) {
        shown &= QRect(w->mapFrom(c, QPoint(0, 0)), c->size());
        if (c->isWindow())
            break;
    }
    return shown;
}

// The text a control draws, measured against what can be seen of it; empty when it all shows.
// Text is placed in 64ths of a pixel: less than one of them is rounding, not a cut.
constexpr qreal kRounding = 1.0 / 64;
// Letters reach past their line's box where a script's marks stand above its font's ascent
// (Devanagari's vowel signs): less than a pixel is the anti-aliased rim of a glyph placed at a
// fraction of a pixel.
constexpr qreal kRim = 1.0;

// The text a control draws, measured against what can be seen of it: every line's box whole,
// and the letters above and below it; empty when it all shows.
QStringList cutOff(const QWidget *w, const Drawn &d)
{
    QStringList found;
    const Laid laid = layOut(d);
    const QRectF shown = shownPart(w, d.rect, laid.block);
    if (!laid.whole)
        found << u"only %1 lines are drawn"_s.arg(laid.lines.size());
    for (qsizetype i = 0; i < laid.lines.size(); ++i) {
        const QRectF &line = laid.lines[i];
        const QRectF &ink = laid.ink[i];
        QStringList sides;
        const auto side = [&sides](qreal past, qreal allowed, const char *where) {
            if (past > allowed)
                sides << u"%1 px %2"_s.arg(past).arg(QLatin1StringView(where));
        };
        side(shown.top() - line.top(), kRounding, "at the top");
        side(line.bottom() - shown.bottom(), kRounding, "at the bottom");
        side(shown.left() - line.left(), kRounding, "at the left");
        side(line.right() - shown.right(), kRounding, "at the right");
        if (!ink.isEmpty()) {
            side(shown.top() - ink.top(), kRim, "of letters at the top");
            side(ink.bottom() - shown.bottom(), kRim, "of letters at the bottom");
        }
        if (!sides.isEmpty())
            found << u"line %1 cut: %2"_s.arg(i + 1).arg(sides.join(u", "_s));
    }
    return found;
}

// What does not fit in a page or window: each text, every line of it, measured against what
// shows of its control, in the font it is drawn with; no two texts overlap, and every
// character has a glyph. Controls inside frames and bands are measured too; what is typed
// into a box and the report box scroll, and are not.
QStringList overflows(const QWidget *container, QSet<QString> *families)
{
    QStringList found;
    if (const std::optional<Drawn> drawn = drawnText(container)) {
        const auto report = [&](const QString &what) {
            found << u"%1 \"%2\": %3"_s.arg(container->objectName(), drawn->text, what);
        };
        for (const QString &problem : cutOff(container, *drawn))
            report(problem);
        const QString shown =
            drawn->flags & Qt::TextShowMnemonic ? shownCaption(drawn->text) : drawn->text;
        if (!everyGlyphDrawn(shown, drawn->font, families))
            report(u"a character without a glyph"_s);
    }
    QList<const QWidget *> texts;
    for (const QWidget *w : container->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!w->isVisibleTo(container))
            continue;
        if (drawnText(w) && !qobject_cast<const QGroupBox *>(w)) {
            for (const QWidget *other : std::as_const(texts)) {
                if (other->geometry().intersects(w->geometry()))
                    found << u"%1 overlaps %2"_s.arg(w->objectName(), other->objectName());
            }
            texts << w;
        }
        if (!qobject_cast<const QLineEdit *>(w) && !qobject_cast<const QAbstractScrollArea *>(w))
            found << overflows(w, families);
    }
    return found;
}

// The whole start as the program makes it, in a process of its own: --lang and the
// environment decide. Prints the language chosen and the caption of page 1's Next.
int speak(int argc, char **argv)
{
    QString language;
    if (const std::optional<int> status = shell::answerCommandLine(argc, argv, &language))
        return *status;
    QCoreApplication app(argc, argv);
    shell::chooseLanguage(language);
    const QLocale::Language shown = services::screenLanguage();
    // How many texts of the pages read otherwise than in English as written.
    int changed = 0;
    for (const content::Element &e : content::catalogue())
        changed += content::shownText(e) != e.text.toString();
    std::printf(
        "%s\n%s\n%d\n",
        qUtf8Printable(shown == QLocale::AnyLanguage ? u"en"_s : QLocale(shown).name().left(2)),
        qUtf8Printable(QCoreApplication::translate("Page", "&Next")), changed);
    return 0;
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void translationFilesComplete_data();
    void translationFilesComplete();
    void accessKeysUnique_data();
    void accessKeysUnique();
    void textsFitTheirControls_data();
    void textsFitTheirControls();
    void windowTextsFit_data();
    void windowTextsFit();
    void readingInTheScreenLanguage_data();
    void readingInTheScreenLanguage();
    void keptDocumentsWhole_data();
    void keptDocumentsWhole();
    void samePaperForSaveAndPrint_data();
    void samePaperForSaveAndPrint();
    void referralCarriesWhatWasTyped_data();
    void referralCarriesWhatWasTyped();
    void reminderDateReadsUnderAnyLanguage();
    void devanagariDrawnAndShaped_data();
    void devanagariDrawnAndShaped();
    void hindiReportHeadingsBold();
    void reportMenuSpeaksTheLanguage_data();
    void reportMenuSpeaksTheLanguage();
    void messageBoxButtonsSpeakTheLanguage_data();
    void messageBoxButtonsSpeakTheLanguage();
    void languageFollowsTheDesktop_data();
    void languageFollowsTheDesktop();
    void desktopFilesTranslated_data();
    void desktopFilesTranslated();

private:
    // The wizard in `language`, shown, with every page built.
    WizardWindow *wizard(const QString &language);
    void read(WizardWindow *w, const QString &name);

    services::FakeDesktop *m_desktop = nullptr;
    QList<QWidget *> m_windows;
    QSet<Message> m_extracted; // what lupdate finds in today's sources
    QString m_extractError;
};

void TestTranslations::initTestCase()
{
    ui::installFontSubstitutes();
#ifdef Q_OS_WIN
    return; // lupdate is the build machine's
#endif
    // What the sources offer translators, read by the same tool the translators use.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString out = dir.filePath(u"sources.ts"_s);
    QProcess lupdate;
    lupdate.setWorkingDirectory(QStringLiteral(CHIROVEL_SOURCE_DIR));
    lupdate.start(QStringLiteral(CHIROVEL_LUPDATE),
                  {u"-silent"_s, u"-no-obsolete"_s, u"-locations"_s, u"none"_s, u"-extensions"_s,
                   u"cpp,h"_s, u"-source-language"_s, u"en"_s, u"content"_s, u"reading"_s,
                   u"session"_s, u"wizard"_s, u"shell"_s, u"services"_s, u"ui"_s,
                   u"tools/drawpictures"_s, u"-ts"_s, out});
    if (!lupdate.waitForFinished(patience::kHangMs) || lupdate.exitCode() != 0) {
        m_extractError =
            u"lupdate failed: "_s + QString::fromLocal8Bit(lupdate.readAllStandardError());
        return;
    }
    m_extracted = readTs(out).messages;
}

void TestTranslations::init()
{
    m_desktop = new services::FakeDesktop;
    m_desktop->dateLocale = QLocale(QLocale::English, QLocale::UnitedStates);
}

void TestTranslations::cleanup()
{
    qDeleteAll(m_windows);
    m_windows.clear();
    delete m_desktop;
    m_desktop = nullptr;
    shell::useLanguage(u"en"_s);
}

void TestTranslations::cleanupTestCase()
{
    shell::useLanguage(u"en"_s);
}

WizardWindow *TestTranslations::wizard(const QString &language)
{
    if (!shell::useLanguage(language))
        return nullptr;
    auto *w = new WizardWindow;
    m_windows << w;
    w->buildAllPages();
    w->show();
    if (!QTest::qWaitForWindowExposed(w, patience::kHangMs))
        return nullptr;
    return w;
}

void TestTranslations::read(WizardWindow *w, const QString &name)
{
    wizardcontrols::txtName(w)->setText(name);
    wizardcontrols::cmdNext(w, 0)->click();
    for (int page = 1; page <= content::kLastQuestionPage; ++page)
        wizardcontrols::cmdNext(w, page)->click();
}

void TestTranslations::translationFilesComplete_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : shell::translatedLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

// Every text of the sources is translated, and nothing else is in the file: a text changed in
// the sources leaves its old translation behind and its new one unfinished.
void TestTranslations::translationFilesComplete()
{
    QFETCH(QString, language);
    SKIP_WITHOUT_BUILD_TOOLS(); // lupdate
    QVERIFY2(m_extractError.isEmpty(), qPrintable(m_extractError));
    QVERIFY2(m_extracted.size() > 100, qPrintable(QString::number(m_extracted.size())));
    const TsFile ts = readTs(tsPath(language));
    QCOMPARE(ts.language, language);
    QVERIFY2(ts.problems.isEmpty(), qPrintable(u"%1 not done, e.g.\n"_s.arg(ts.problems.size()) +
                                               ts.problems.mid(0, 10).join(u'\n')));
    QStringList missing;
    for (const Message &m : std::as_const(m_extracted)) {
        if (!ts.messages.contains(m))
            missing << m.first + u": "_s + m.second;
    }
    QStringList extra;
    for (const Message &m : ts.messages) {
        if (!m_extracted.contains(m))
            extra << m.first + u": "_s + m.second;
    }
    QVERIFY2(missing.isEmpty(), qPrintable(u"not in the file:\n"_s + missing.join(u'\n')));
    QVERIFY2(extra.isEmpty(), qPrintable(u"no longer in the sources:\n"_s + extra.join(u'\n')));
}

void TestTranslations::accessKeysUnique_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : allLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

// On every page of the wizard, on the exit screen, in the frame's bottom band, on every menu
// bar, menu and context menu, as the built windows show them: every access key is unique, and
// a translation keeps a key wherever English has one.
void TestTranslations::accessKeysUnique()
{
    QFETCH(QString, language);
    const auto collect = [this](const QString &lang) {
        QMap<QString, QStringList> containers;
        WizardWindow *w = wizard(lang);
        if (!w)
            return containers;
        // Both hands read, so that "Compare Both Hands" stands on the report page.
        read(w, u"Ann"_s);
        wizardcontrols::cmdBack(w)->click();
        read(w, u"Ann"_s);
        for (int page = 0; page < content::kPageCount; ++page)
            containers[u"page %1"_s.arg(page)] = buttonCaptions(wizardcontrols::fraSteps(w, page));
        QMenu *report = w->createReportMenu(nullptr);
        containers[u"report box menu"_s] = actionCaptions(report);
        delete report;
        w->compareHands();
        if (ComparisonWindow *compare = wizardcontrols::frmCompare(w)) {
            containers[u"comparison window"_s] = buttonCaptions(compare);
            QMenu *menu = compare->createContextMenu(nullptr);
            containers[u"comparison menu"_s] = actionCaptions(menu);
            delete menu;
        }

        auto *frame = new FrameWindow;
        m_windows << frame;
        frame->show();
        containers[u"frame"_s] = buttonCaptions(frame);
        // The frame as the user has it with a photo open: each page in front beside the photo
        // panel and the Exit button, all reached with Alt at once.
        if (PalmPanel *panel = frame->palmPanel(); panel && frame->wizardWindow()) {
            QImage photo(320, 240, QImage::Format_RGB32);
            photo.fill(Qt::darkGray);
            QTemporaryDir dir;
            const QString path = dir.filePath(u"palm.png"_s);
            if (!dir.isValid() || !photo.save(path) || !panel->openFile(path))
                return containers;
            WizardWindow *shown = frame->wizardWindow();
            wizardcontrols::txtName(shown)->setText(u"Ann"_s);
            for (int page = 0; page < content::kPageCount; ++page) {
                if (shown->frontPage() != page)
                    return containers;
                containers[u"page %1 beside the photo"_s.arg(page)] = buttonCaptions(frame);
                if (page < content::kReportPage)
                    wizardcontrols::cmdNext(shown, page)->click();
            }
        }
        const QList<QMenuBar *> bars{frame->menuBar(), frame->menus()->menuBar()};
        for (const QMenuBar *bar : bars) {
            const QString name = bar == bars.first() ? u"wizard's"_s : u"frame's"_s;
            containers[name + u" menu bar"_s] = actionCaptions(bar);
            const QList<QAction *> items = bar->actions();
            for (qsizetype i = 0; i < items.size(); ++i) {
                if (items[i]->menu())
                    containers[name + u" menu %1"_s.arg(i)] = actionCaptions(items[i]->menu());
            }
        }
        auto *exit = new ExitScreen;
        m_windows << exit;
        containers[u"exit screen"_s] = buttonCaptions(exit);
        return containers;
    };

    const QMap<QString, QStringList> english = collect(u"en"_s);
    const QMap<QString, QStringList> shown = collect(language);
    QCOMPARE(shown.keys().size(), english.keys().size());
    QVERIFY(english.value(u"page 14"_s).size() == 2);
    QVERIFY(english.contains(u"page 0 beside the photo"_s));
    QVERIFY(english.contains(u"page 14 beside the photo"_s));
    QStringList problems; // every container's, so that one run shows what to mend
    for (auto it = english.cbegin(); it != english.cend(); ++it) {
        QVERIFY2(shown.contains(it.key()), qPrintable(it.key()));
        const QStringList captions = shown.value(it.key());
        const Keys keys = accessKeys(captions);
        if (!keys.clashes.isEmpty())
            problems << it.key() + u": "_s + keys.clashes.join(u"; "_s);
        if (keys.keyed != accessKeys(it.value()).keyed)
            problems << it.key() + u" lost an access key: "_s + captions.join(u"; "_s);
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

void TestTranslations::textsFitTheirControls_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("page");
    for (const QString &language : allLanguages()) {
        for (int page = 0; page < content::kPageCount; ++page)
            QTest::addRow("%s page %d", qPrintable(language), page) << language << page;
    }
}

// Every label, option, button and page title of the page holds its text in the font it is
// drawn with, wrapped where the control wraps; no two texts overlap, none leaves the page,
// and every character has a glyph (Hindi's from Noto Sans Devanagari beside DejaVu Sans).
void TestTranslations::textsFitTheirControls()
{
    QFETCH(QString, language);
    QFETCH(int, page);
    WizardWindow *w = wizard(language);
    QVERIFY(w);
    if (page == content::kReportPage) {
        read(w, u"Ann"_s);
        wizardcontrols::cmdBack(w)->click();
        read(w, u"Ann"_s);
        QVERIFY(wizardcontrols::cmdCompare(w)->isVisible());
    }
    w->findChild<QStackedWidget *>(u"pages"_s)->setCurrentIndex(page);
    QGroupBox *frame = wizardcontrols::fraSteps(w, page);
    QVERIFY(frame->isVisible());
    QSet<QString> families;
    const QStringList found = overflows(frame, &families);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    // Hindi's letters come from Noto Sans Devanagari, the Latin ones from DejaVu Sans.
    if (language == u"hi" && content::shownTitle(1) != content::pageTitle(1).toString())
        QVERIFY2(families.contains(u"noto sans devanagari"_s),
                 qPrintable(QStringList(families.values()).join(u", "_s)));
    if (page == content::kReportPage) {
        // The report box still shows its text.
        QTextEdit *rtb = wizardcontrols::RTB(w);
        QVERIFY(rtb->document()->blockCount() > 13 * 4);
        QVERIFY(rtb->viewport()->height() > 10 * rtb->fontMetrics().height());
    }
}

void TestTranslations::windowTextsFit_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("window");
    for (const QString &language : allLanguages()) {
        for (const QString &window : {u"frame"_s, u"about"_s, u"exit screen"_s})
            QTest::addRow("%s %s", qPrintable(language), qPrintable(window)) << language << window;
    }
}

// The frame as it opens (maximized, its bands across the screen), the About box and the exit
// screen hold every line of their texts, underlines included, in every language.
void TestTranslations::windowTextsFit()
{
    QFETCH(QString, language);
    QFETCH(QString, window);
    QVERIFY(shell::useLanguage(language));
    m_desktop->screen = QGuiApplication::primaryScreen()->size();
    QWidget *w = nullptr;
    if (window == u"frame")
        w = new FrameWindow;
    else if (window == u"about")
        w = new AboutBox(nullptr);
    else
        w = new ExitScreen;
    m_windows << w;
    if (window == u"frame")
        w->showMaximized();
    else
        w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w, patience::kHangMs));
    QSet<QString> families;
    const QStringList found = overflows(w, &families);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

void TestTranslations::readingInTheScreenLanguage_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : allLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

// A whole reading: the report has its thirteen sections under translated headings, and the
// kept reading (plain text and web page) and the comparison say the same in the same language,
// the date included.
void TestTranslations::readingInTheScreenLanguage()
{
    QFETCH(QString, language);
    SKIP_WITHOUT_BUILD_TOOLS();
    WizardWindow *w = wizard(language);
    QVERIFY(w);
    read(w, u"Ann"_s);

    const auto tr = [](const char *context, const char *english) {
        return QCoreApplication::translate(context, english);
    };
    QStringList headings;
    for (int page = 1; page <= content::kLastQuestionPage; ++page) {
        const QString english = content::pageTitle(page).toString();
        const QString heading = content::shownTitle(page);
        if (language != u"en")
            QVERIFY2(heading != english, qPrintable(english + u" is not translated"_s));
        headings << heading;
    }
    QStringList found;
    const QTextDocument *report = wizardcontrols::RTB(w)->document();
    for (QTextBlock b = report->begin(); b.isValid(); b = b.next()) {
        if (headings.contains(b.text()))
            found << b.text();
    }
    QCOMPARE(found, headings);
    const QString reportText = report->toPlainText();
    QCOMPARE(reportText.count(tr("Report", "You Chose: ")), 13);
    if (language != u"en") {
        QVERIFY(!reportText.contains(u"You Chose: "_s));
        QVERIFY(!reportText.contains(u"Significance: "_s));
    }

    // Kept as plain text and as a web page, by Save Reading As.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    m_desktop->documents = dir.path();
    const QString month = QLocale(language).monthName(m_desktop->todayDate.month());
    // Each of these keeps the text whole, Hindi included, where the PDF's text layer does not
    // (as the README says): its words come back letter for letter.
    for (const QString &file : {u"kept.txt"_s, u"kept.html"_s, u"kept.odt"_s}) {
        m_desktop->saveAnswers.append({dir.filePath(file), QString()});
        w->saveReadingAction()->trigger();
        QVERIFY2(m_desktop->messages.isEmpty(), qPrintable(m_desktop->messages.value(0).text));
        QFile saved(dir.filePath(file));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QTextDocument doc;
        if (file.endsWith(u".html"_s)) {
            doc.setHtml(QString::fromUtf8(saved.readAll()));
        } else if (file.endsWith(u".odt"_s)) {
            QProcess unzip;
            unzip.start(u"unzip"_s, {u"-p"_s, saved.fileName(), u"content.xml"_s});
            QVERIFY(unzip.waitForFinished(patience::kHangMs));
            QCOMPARE(unzip.exitCode(), 0);
            // The text of the paragraphs, without the markup between them.
            QString xml = QString::fromUtf8(unzip.readAllStandardOutput());
            xml.replace(QRegularExpression(u"<text:s[^>]*/>"_s), u" "_s);
            xml.replace(QRegularExpression(u"</text:(p|h)>"_s), u"\n"_s);
            xml.remove(QRegularExpression(u"<[^>]*>"_s));
            doc.setHtml(u"<pre>"_s + xml + u"</pre>"_s);
            doc.setPlainText(doc.toPlainText());
        } else {
            doc.setPlainText(QString::fromUtf8(saved.readAll()));
        }
        const QString text = doc.toPlainText();
        for (const QString &heading : std::as_const(headings))
            QVERIFY2(text.contains(heading), qPrintable(file + u": "_s + heading));
        QVERIFY2(text.contains(tr("Report", "You Chose: ")), qPrintable(file));
        if (file.endsWith(u".html"_s)) {
            QVERIFY2(text.contains(month), qPrintable(month + u" not in "_s + text.left(200)));
            QVERIFY2(text.contains(tr("Report", "Right hand")) ||
                         text.contains(tr("Report", "Left hand")),
                     qPrintable(text.left(200)));
        }
    }
    QCOMPARE(m_desktop->saveDialogs.value(0).caption, tr("Save", "Save Reading As"));
    QCOMPARE(m_desktop->saveDialogs.value(0).filters.value(0), tr("Save", "PDF (*.pdf)"));

    // The comparison of both hands.
    wizardcontrols::cmdBack(w)->click();
    read(w, u"Ann"_s);
    w->compareHands();
    ComparisonWindow *compare = wizardcontrols::frmCompare(w);
    QVERIFY(compare);
    QCOMPARE(compare->windowTitle(), tr("Comparison", "Chirovel - Both Hands"));
    const QString comparison = compare->findChild<QTextEdit *>(u"txtCompare"_s)->toPlainText();
    for (const QString &heading : std::as_const(headings))
        QVERIFY2(comparison.contains(heading), qPrintable(heading));
    QVERIFY(comparison.contains(tr("Comparison", "Left hand: born with")));
    QVERIFY2(comparison.contains(tr("Comparison", "Hand type of the left hand: ")),
             qPrintable(comparison.left(400)));
    if (language != u"en")
        QVERIFY(!comparison.contains(u"Left hand: born with"_s));
}

void TestTranslations::keptDocumentsWhole_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : allLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

// Kept in any language, a reading and the comparison of both hands come out whole: no page of
// their PDFs is empty and each section's heading stands on one page only, their web pages
// declare the language, and the files are offered under names in the language too.
void TestTranslations::keptDocumentsWhole()
{
    QFETCH(QString, language);
    SKIP_WITHOUT_BUILD_TOOLS();
    WizardWindow *w = wizard(language);
    QVERIFY(w);
    read(w, u"Ann"_s);
    // The other hand, with other answers, for a comparison that differs.
    wizardcontrols::cmdBack(w)->click();
    wizardcontrols::txtName(w)->setText(u"Ann"_s);
    wizardcontrols::cmdNext(w, 0)->click();
    for (int page = 1; page <= content::kLastQuestionPage; ++page) {
        wizardcontrols::opt(w, page)(1)->click();
        wizardcontrols::cmdNext(w, page)->click();
    }
    w->compareHands();
    ComparisonWindow *compare = wizardcontrols::frmCompare(w);
    QVERIFY(compare);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    m_desktop->documents = dir.path();
    const auto tr = [](const char *english) {
        return QCoreApplication::translate("Save", english);
    };
    const struct {
        QString kind;
        QString offered;
        std::function<void()> save;
        std::function<void()> print;
    } kept[] = {
        {u"reading"_s, tr("Chirovel reading - %1").arg(u"Ann"_s),
         [w] { w->saveReadingAction()->trigger(); }, [w] { w->printReadingAction()->trigger(); }},
        {u"both"_s, tr("Chirovel both hands - %1").arg(u"Ann"_s),
         [compare] { compare->findChild<QPushButton *>(u"cmdSave"_s)->click(); },
         [compare] { compare->findChild<QPushButton *>(u"cmdPrint"_s)->click(); }},
    };
    QStringList headings;
    for (int page = 1; page <= content::kLastQuestionPage; ++page)
        headings << content::shownTitle(page).simplified();
    for (const auto &k : kept) {
        if (language != u"en")
            QVERIFY2(!k.offered.startsWith(u"Chirovel reading"_s) &&
                         !k.offered.startsWith(u"Chirovel both hands"_s),
                     qPrintable(k.offered));
        m_desktop->saveDialogs.clear();
        m_desktop->printDialogs.clear();
        for (const QString &suffix : {u".pdf"_s, u".html"_s}) {
            m_desktop->saveAnswers.append({dir.filePath(k.kind + suffix), QString()});
            k.save();
        }
        k.print(); // cancelled
        QVERIFY2(m_desktop->messages.isEmpty(), qPrintable(m_desktop->messages.value(0).text));
        QCOMPARE(m_desktop->saveDialogs.value(0).suggestedPath,
                 dir.filePath(k.offered + u".pdf"_s));
        QCOMPARE(m_desktop->printDialogs.value(0).documentName, k.offered);

        QFile html(dir.filePath(k.kind + u".html"_s));
        QVERIFY(html.open(QIODevice::ReadOnly));
        QVERIFY2(html.readAll().contains("<html lang=\"" + language.toLatin1() + "\">"),
                 qPrintable(k.kind));

        const QString pdf = dir.filePath(k.kind + u".pdf"_s);
        const QString info = QString::fromUtf8(runTool(u"pdfinfo"_s, {pdf}));
        const int pageCount =
            QRegularExpression(u"Pages:\\s+(\\d+)"_s).match(info).captured(1).toInt();
        QStringList pages =
            QString::fromUtf8(runTool(u"pdftotext"_s, {u"-enc"_s, u"UTF-8"_s, pdf, u"-"_s}))
                .split(u'\f');
        pages.removeLast(); // after the last page's form feed
        QCOMPARE(pages.size(), pageCount);
        QVERIFY(pageCount > 1);
        QMap<QString, int> seen;
        for (qsizetype p = 0; p < pages.size(); ++p) {
            QVERIFY2(
                !pages[p].trimmed().isEmpty(),
                qPrintable(u"%1: page %2 of %3 is empty"_s.arg(k.kind).arg(p + 1).arg(pageCount)));
            for (const QString &line : pages[p].split(u'\n')) {
                if (headings.contains(line.simplified()))
                    ++seen[line.simplified()];
            }
        }
        // Where the PDF's text reads back as written (Qt's PDF writer garbles Devanagari's).
        if (!pages.first().contains(QCoreApplication::translate("Report", "Chirovel Analysis")))
            continue;
        for (const QString &heading : std::as_const(headings))
            QVERIFY2(
                seen.value(heading) == 1,
                qPrintable(
                    u"%1: \"%2\" on %3 pages"_s.arg(k.kind, heading).arg(seen.value(heading))));
    }
}

void TestTranslations::samePaperForSaveAndPrint_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QLocale>("desktop");
    QTest::addColumn<int>("paper");
    for (const QString &language : allLanguages()) {
        QTest::addRow("%s, United States", qPrintable(language))
            << language << QLocale(QLocale::English, QLocale::UnitedStates)
            << int(QPageSize::Letter);
        QTest::addRow("%s, Germany", qPrintable(language))
            << language << QLocale(QLocale::German, QLocale::Germany) << int(QPageSize::A4);
    }
}

// The paper is the desktop's country's, whatever language the texts are shown in, and the same
// for a saved PDF and a printout.
void TestTranslations::samePaperForSaveAndPrint()
{
    QFETCH(QString, language);
    QFETCH(QLocale, desktop);
    QFETCH(int, paper);
    SKIP_WITHOUT_BUILD_TOOLS();
    QVERIFY(shell::useLanguage(language));
    m_desktop->dateLocale = desktop;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    m_desktop->documents = dir.path();
    reading::Reading reading;
    reading.name = u"Ann"_s;
    m_desktop->saveAnswers.append({dir.filePath(u"saved.pdf"_s), QString()});
    wizard::saveReadingAs(nullptr, reading);
    m_desktop->printAnswers.append(dir.filePath(u"printed.pdf"_s));
    wizard::printReading(nullptr, reading);
    QVERIFY2(m_desktop->messages.isEmpty(), qPrintable(m_desktop->messages.value(0).text));
    QCOMPARE(m_desktop->printDialogs.value(0).paper.id(), QPageSize::PageSizeId(paper));
    const QSizeF points = QPageSize(QPageSize::PageSizeId(paper)).size(QPageSize::Point);
    for (const QString &file : {u"saved.pdf"_s, u"printed.pdf"_s}) {
        const QString info = QString::fromUtf8(runTool(u"pdfinfo"_s, {dir.filePath(file)}));
        const QRegularExpressionMatch size =
            QRegularExpression(u"Page size:\\s+([0-9.]+) x ([0-9.]+)"_s).match(info);
        QVERIFY2(qAbs(size.captured(1).toDouble() - points.width()) < 1 &&
                     qAbs(size.captured(2).toDouble() - points.height()) < 1,
                 qPrintable(file + u": "_s + info));
    }
}

void TestTranslations::referralCarriesWhatWasTyped_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : allLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

// The exit screen's boxes start with translated placeholders; a box left at its placeholder is
// refused in the screen's language, and what is typed reaches the address exactly as in
// English.
void TestTranslations::referralCarriesWhatWasTyped()
{
    QFETCH(QString, language);
    const QString message = u"Read your palm: \u0939\u093e\u0925 & more"_s;
    // A null name leaves the name box at its placeholder.
    const auto send = [this, &message](const QString &lang, const QString &name) {
        m_desktop->openedUrls.clear();
        m_desktop->messages.clear();
        shell::useLanguage(lang);
        auto *exit = new ExitScreen;
        m_windows << exit;
        if (!name.isNull())
            exit->findChild<QLineEdit *>(u"txtName"_s)->setText(name);
        exit->findChild<QLineEdit *>(u"txtEmail"_s)->setText(u"ann@example.org"_s);
        exit->findChild<QLineEdit *>(u"txtFriendName"_s)->setText(u"Cleo"_s);
        exit->findChild<QLineEdit *>(u"txtFriendEmail"_s)->setText(u"cleo@example.org"_s);
        exit->findChild<ui::MultiLineTextBox *>(u"txtMessage"_s)->setText(message);
        exit->findChild<QPushButton *>(u"cmdSubmit"_s)->click();
        return exit;
    };

    // Untouched, the name box holds its placeholder, which counts as nothing typed.
    ExitScreen *exit = send(language, QString());
    QCOMPARE(exit->findChild<QLineEdit *>(u"txtName"_s)->text(),
             QCoreApplication::translate("Referral", "Your Name"));
    QCOMPARE(m_desktop->messages.size(), 1);
    QCOMPARE(m_desktop->messages[0].text,
             QCoreApplication::translate("Referral", "Please Enter Your Name"));
    QVERIFY(m_desktop->openedUrls.isEmpty());

    const QString name = u"Ann & Bob %1 \u0905"_s;
    send(u"en"_s, name);
    QCOMPARE(m_desktop->openedUrls.size(), 1);
    const QUrl english = m_desktop->openedUrls[0];
    QVERIFY(english.toEncoded().contains(QUrl::toPercentEncoding(name)));
    send(language, name);
    QCOMPARE(m_desktop->openedUrls.size(), 1);
    QCOMPARE(m_desktop->openedUrls[0].toEncoded(), english.toEncoded());
}

// The reminder's date is stored in the desktop's date format, whatever language the texts are
// shown in: a date written while one language is on the screen reads back under any other.
void TestTranslations::reminderDateReadsUnderAnyLanguage()
{
    delete m_desktop; // the real desktop's locale
    m_desktop = nullptr;
    const QDate date(2026, 12, 13);
    for (const QString &writer : allLanguages()) {
        shell::useLanguage(writer);
        const QLocale written = services::desktop().locale();
        const QString format = written.dateFormat(QLocale::ShortFormat);
        const QString text = shell::reminderDateText(date, written, format);
        for (const QString &reader : allLanguages()) {
            shell::useLanguage(reader);
            const QLocale read = services::desktop().locale();
            QCOMPARE(shell::readReminderDate(text, read, read.dateFormat(QLocale::ShortFormat),
                                             date.addDays(20)),
                     date);
        }
    }
}

void TestTranslations::devanagariDrawnAndShaped_data()
{
    QTest::addColumn<QFont>("font");
    QTest::newRow("Verdana") << ui::verdana(8.25);
    QTest::newRow("Verdana bold") << ui::verdana(9, true);
    QTest::newRow("Verdana bold underlined") << ui::verdana(8.25, true, true);
    QTest::newRow("MS Sans Serif") << ui::msSansSerif(18);
}

// The windows keep DejaVu Sans (for Verdana and MS Sans Serif) and take Devanagari from Noto
// Sans Devanagari, which the test command and the package bring: a bold text is bold in
// Devanagari too. Qt's shaping joins a conjunct into fewer glyphs than it has characters.
void TestTranslations::devanagariDrawnAndShaped()
{
    QFETCH(QFont, font);
    QCOMPARE(QFontInfo(font).family(), u"DejaVu Sans"_s);
    const QString conjunct = u"\u0915\u094D\u0937"_s; // ka, virama, ssa
    QTextLayout layout(conjunct + u" Jupiter"_s, font);
    layout.beginLayout();
    layout.createLine().setLineWidth(100000);
    layout.endLayout();
    QSet<QString> families;
    qsizetype devanagariGlyphs = 0;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        families.insert(run.rawFont().familyName().toLower());
        QVERIFY(!run.glyphIndexes().contains(0u));
        QCOMPARE(boldFace(run.rawFont()), font.bold());
        if (run.rawFont().familyName().toLower() == u"noto sans devanagari")
            devanagariGlyphs += run.glyphIndexes().size();
    }
    QCOMPARE(families, (QSet<QString>{u"dejavu sans"_s, u"noto sans devanagari"_s}));
    QVERIFY(devanagariGlyphs > 0);
    QVERIFY2(devanagariGlyphs < conjunct.size(), qPrintable(QString::number(devanagariGlyphs)));
}

// The report's title and headings are bold in Hindi as they are in English.
void TestTranslations::hindiReportHeadingsBold()
{
    WizardWindow *w = wizard(u"hi"_s);
    QVERIFY(w);
    read(w, u"Ann"_s);
    // Laid out whole now, as the box lays it out when it is painted.
    const std::unique_ptr<QTextDocument> report(wizardcontrols::RTB(w)->document()->clone());
    report->setTextWidth(600);
    QVERIFY(report->size().height() > 0);
    const QStringList headings{QCoreApplication::translate("Report", "Chirovel Analysis"),
                               content::shownTitle(1)};
    int seen = 0;
    for (QTextBlock b = report->begin(); b.isValid(); b = b.next()) {
        if (!headings.contains(b.text()))
            continue;
        ++seen;
        // A block's layout takes its text from the document: the range is given.
        const QList<QGlyphRun> runs = b.layout()->glyphRuns(0, int(b.text().size()));
        QVERIFY(!runs.isEmpty());
        for (const QGlyphRun &run : runs)
            QVERIFY2(boldFace(run.rawFont()),
                     qPrintable(b.text() + u": "_s + run.rawFont().familyName() + u' ' +
                                run.rawFont().styleName()));
    }
    QCOMPARE(seen, 2);
}

void TestTranslations::reportMenuSpeaksTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : allLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

// The report box's menu starts from Qt's own, whose words Qt does not translate into Hindi: its
// Copy and Select All carry the program's words, as the comparison's menu does.
void TestTranslations::reportMenuSpeaksTheLanguage()
{
    QFETCH(QString, language);
    WizardWindow *w = wizard(language);
    QVERIFY(w);
    std::unique_ptr<QMenu> menu(w->createReportMenu(nullptr));
    for (const auto &[name, text] :
         {std::pair{u"mnuCopy"_s, "&Copy"}, std::pair{u"mnuSelectAll"_s, "Select &All"}}) {
        const QAction *item = menu->findChild<QAction *>(name);
        QVERIFY2(item, qPrintable(name));
        const QString shown = item->text().section(u'\t', 0, 0);
        QCOMPARE(shown, QCoreApplication::translate("Menu", text));
        QCOMPARE(shown == QLatin1StringView(text), language == u"en");
    }
}

void TestTranslations::messageBoxButtonsSpeakTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : allLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

// The buttons of the program's message boxes (OK, Yes and No) are named in the screen's
// language: by Qt's own translation where Qt has one, by the program's where it has none.
void TestTranslations::messageBoxButtonsSpeakTheLanguage()
{
    QFETCH(QString, language);
    QVERIFY(shell::useLanguage(language));
    QMessageBox box(QMessageBox::Information, u"Chirovel"_s, u"?"_s,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok);
    const QStringList english{u"&Yes"_s, u"&No"_s, u"OK"_s};
    const QList<QMessageBox::StandardButton> which{QMessageBox::Yes, QMessageBox::No,
                                                   QMessageBox::Ok};
    QStringList shown;
    for (QMessageBox::StandardButton b : which)
        shown << box.button(b)->text();
    if (language == u"en") {
        QCOMPARE(shown, english);
        return;
    }
    // "OK" and "No" may well read the same in another language; "Yes" does not.
    QVERIFY2(shown[0] != english[0], qPrintable(shown.join(u", "_s)));
    QVERIFY(!shown[1].isEmpty() && !shown[2].isEmpty());
    QVERIFY(accessKeys(shown).clashes.isEmpty());
}

void TestTranslations::languageFollowsTheDesktop_data()
{
    QTest::addColumn<QStringList>("environment"); // NAME=value; the rest of the locale unset
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("notice");
    const QStringList none;
    QTest::newRow("LANG=C") << QStringList{u"LANG=C"_s} << none << u"en"_s << false;
    QTest::newRow("nothing set") << none << none << u"en"_s << false;
    QTest::newRow("LANG English") << QStringList{u"LANG=en_GB.UTF-8"_s} << none << u"en"_s << false;
    QTest::newRow("LANGUAGE=de") << QStringList{u"LANGUAGE=de"_s, u"LANG=en_US.UTF-8"_s} << none
                                 << u"de"_s << false;
    QTest::newRow("LANGUAGE list, first untranslated")
        << QStringList{u"LANGUAGE=fr:hi:de"_s, u"LANG=fr_FR.UTF-8"_s} << none << u"hi"_s << false;
    QTest::newRow("English before Spanish")
        << QStringList{u"LANGUAGE=en:es"_s, u"LANG=es_ES.UTF-8"_s} << none << u"en"_s << false;
    QTest::newRow("LC_ALL") << QStringList{u"LC_ALL=es_MX.UTF-8"_s} << none << u"es"_s << false;
    QTest::newRow("LC_MESSAGES over LANG")
        << QStringList{u"LC_MESSAGES=hi_IN.UTF-8"_s, u"LANG=de_DE.UTF-8"_s} << none << u"hi"_s
        << false;
    QTest::newRow("LANG alone") << QStringList{u"LANG=de_AT.UTF-8"_s} << none << u"de"_s << false;
    QTest::newRow("untranslated language")
        << QStringList{u"LANG=fr_FR.UTF-8"_s} << none << u"en"_s << false;
    QTest::newRow("--lang over LANGUAGE")
        << QStringList{u"LANGUAGE=de"_s} << QStringList{u"--lang"_s, u"hi"_s} << u"hi"_s << false;
    QTest::newRow("--lang with a region")
        << QStringList{u"LANG=de_DE.UTF-8"_s} << QStringList{u"--lang=es_AR"_s} << u"es"_s << false;
    QTest::newRow("--lang en over German") << QStringList{u"LANG=de_DE.UTF-8"_s}
                                           << QStringList{u"--lang"_s, u"en"_s} << u"en"_s << false;
    QTest::newRow("--lang unknown")
        << QStringList{u"LANGUAGE=de"_s} << QStringList{u"--lang"_s, u"xx"_s} << u"en"_s << true;
}

// The start in a process of its own, with the locale variables and the command line as given.
void TestTranslations::languageFollowsTheDesktop()
{
    QFETCH(QStringList, environment);
    QFETCH(QStringList, arguments);
    QFETCH(QString, language);
    QFETCH(bool, notice);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        env.remove(QString::fromLatin1(name));
    for (const QString &pair : environment)
        env.insert(pair.section(u'=', 0, 0), pair.section(u'=', 1));
#ifdef Q_OS_WIN
    if (arguments.isEmpty())
        QSKIP("on Windows the desktop's language is the user's setting, not the environment");
#endif
    QProcess child;
    child.setProcessEnvironment(env);
    // Text: read with plain line ends wherever the child writes CR LF.
    child.start(QCoreApplication::applicationFilePath(), QStringList{u"--speak"_s} + arguments,
                QIODevice::ReadWrite | QIODevice::Text);
    QVERIFY(child.waitForFinished(patience::kHangMs));
    QCOMPARE(child.exitCode(), 0);
    const QStringList out = QString::fromUtf8(child.readAllStandardOutput()).split(u'\n');
    const QString err = QString::fromUtf8(child.readAllStandardError());
    QCOMPARE(out.value(0), language);
    // The caption that language's translation gives, and exactly English for English.
    shell::useLanguage(language);
    QCOMPARE(out.value(1), QCoreApplication::translate("Page", "&Next"));
    // English as written, every text of every page; a translation changes most of them.
    if (language == u"en") {
        QCOMPARE(out.value(1), u"&Next"_s);
        QCOMPARE(out.value(2), u"0"_s);
    } else {
        qsizetype texts = 0;
        for (const content::Element &e : content::catalogue())
            texts += !e.text.isEmpty();
        QVERIFY2(out.value(2).toInt() > texts / 2, qPrintable(out.value(2)));
    }
    QCOMPARE(err.contains(u"no translation for language \"xx\"; using English"_s), notice);
    if (!notice)
        QVERIFY2(!err.contains(u"no translation"_s), qPrintable(err));
}

int main(int argc, char **argv)
{
    // The child of languageFollowsTheDesktop: "--speak" stands where the program's name would.
    if (argc > 1 && qstrcmp(argv[1], "--speak") == 0)
        return speak(argc - 1, argv + 1);
    QApplication app(argc, argv);
    TestTranslations test;
    return QTest::qExec(&test, argc, argv);
}

void TestTranslations::desktopFilesTranslated_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : shell::translatedLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

// The desktop's menus and software centres show the program in the user's language too: each
// text of the desktop entry has its translated key, and each text of the AppStream metainfo a
// translated twin, not a copy of the English.
void TestTranslations::desktopFilesTranslated()
{
    QFETCH(QString, language);
    const QString packaging =
        QStringLiteral(CHIROVEL_SOURCE_DIR "/packaging/" CHIROVEL_DESKTOP_ENTRY);

    QFile desktop(packaging + u".desktop"_s);
    QVERIFY(desktop.open(QIODevice::ReadOnly | QIODevice::Text));
    QHash<QString, QString> entry;
    for (const QString &line : QString::fromUtf8(desktop.readAll()).split(u'\n')) {
        const qsizetype eq = line.indexOf(u'=');
        if (eq > 0)
            entry.insert(line.left(eq), line.mid(eq + 1));
    }
    for (const QString &key : {u"GenericName"_s, u"Comment"_s, u"Keywords"_s}) {
        QVERIFY2(entry.contains(key), qPrintable(key));
        const QString translated = entry.value(u"%1[%2]"_s.arg(key, language));
        QVERIFY2(!translated.trimmed().isEmpty(), qPrintable(key));
        QVERIFY2(translated != entry.value(key), qPrintable(key));
    }

    QFile metainfo(packaging + u".metainfo.xml"_s);
    QVERIFY(metainfo.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&metainfo);
    QMap<QString, QStringList> english, translated; // element name: its texts in order
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString name = xml.name().toString();
        if (name != u"summary" && name != u"p" && name != u"li" && name != u"caption")
            continue;
        const QString lang = xml.attributes().value(u"xml:lang"_s).toString();
        const QString text = xml.readElementText().simplified();
        if (lang.isEmpty())
            english[name].append(text);
        else if (lang == language)
            translated[name].append(text);
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY(!english.isEmpty());
    QCOMPARE(translated.keys(), english.keys());
    for (auto it = english.cbegin(); it != english.cend(); ++it) {
        const QStringList &ours = translated.value(it.key());
        QCOMPARE(ours.size(), it->size());
        for (qsizetype i = 0; i < ours.size(); ++i) {
            QVERIFY2(!ours[i].isEmpty(), qPrintable(it.key()));
            QVERIFY2(ours[i] != it->at(i), qPrintable(ours[i]));
        }
    }
}

#include "tst_translations.moc"
