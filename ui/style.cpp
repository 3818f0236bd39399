#include "ui/style.h"

#include "services/language.h"
#include "ui/look.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QRawFont>
#include <QTextLayout>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <limits>

namespace ui
{

namespace
{
constexpr QLatin1StringView kVerdana("Verdana");
constexpr QLatin1StringView kMsSansSerif("MS Sans Serif");
constexpr QLatin1StringView kFallback("DejaVu Sans");
// Devanagari with a bold face of its own, so that Hindi headings and buttons are bold too.
constexpr QLatin1StringView kDevanagari("Noto Sans Devanagari");
} // namespace

QFont font(const FontSpec &want)
{
    QFont f(want.face == FontSpec::Verdana ? kVerdana : kMsSansSerif);
    f.setPointSizeF(want.points);
    f.setBold(want.bold);
    f.setUnderline(want.underline);
    return f;
}

QFont verdana(double points, bool bold, bool underline)
{
    return font({FontSpec::Verdana, points, bold, underline});
}

QFont msSansSerif(double points)
{
    return font({FontSpec::MsSansSerif, points, false, false});
}

void installFontSubstitutes()
{
    // A substitute stands in for a face only where the face is missing, so this is safe where
    // Verdana is installed, and it spares start-up a scan of every installed font. The
    // substitutes are also the first fonts Qt asks for letters the face lacks: Devanagari comes
    // from Noto Sans Devanagari before the desktop's own choice, which may have no bold face.
    for (QLatin1StringView face : {kVerdana, kMsSansSerif})
        QFont::insertSubstitutions(face, {kFallback, kDevanagari});
}

void addScriptFaces(QLocale::Language language)
{
    // Fonts belong to a GUI application; a command-line run has none to draw with.
    static bool added = false;
    if (language != QLocale::Hindi || added ||
        !qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    added = true;
    for (const char *face :
         {":/faces/NotoSansDevanagari-Regular.ttf", ":/faces/NotoSansDevanagari-Bold.ttf"})
        QFontDatabase::addApplicationFont(QLatin1StringView(face));
}

qreal inkAboveLine(const QString &text, const QFont &font)
{
    // The glyphs' own boxes against the top of their line, on one line: the first line of a
    // wrapped text holds some of the same letters.
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid())
        line.setLineWidth(std::numeric_limits<int>::max() / 4);
    layout.endLayout();
    qreal top = 0;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> at = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i)
            top = std::min(top, run.rawFont().boundingRect(glyphs[i]).translated(at[i]).top());
    }
    return -top;
}

void makeRoomAbove(QLabel *label)
{
    if (services::screenLanguage() == QLocale::AnyLanguage)
        return;
    // A frame sets its contents margins when it is polished: polished first, the label keeps ours.
    label->ensurePolished();
    const qreal above = inkAboveLine(label->text(), label->font());
    if (label->alignment() & Qt::AlignVCenter) {
        // Centred in a box as high as the label's own font asks (its size hint): a line that
        // takes a taller fallback font is centred past both edges of that box.
        QTextLayout layout(label->text(), label->font());
        layout.beginLayout();
        QTextLine line = layout.createLine();
        if (line.isValid())
            line.setLineWidth(std::numeric_limits<int>::max() / 4);
        layout.endLayout();
        const qreal box = QFontMetricsF(label->font()).height();
        const qreal at = (box - line.height()) / 2;
        const int top = int(std::ceil(above - at));
        const int bottom = int(std::ceil(at + line.height() - box));
        label->setContentsMargins(0, std::max(top, 0), 0, std::max(bottom, 0));
    } else {
        label->setContentsMargins(0, int(std::ceil(above)), 0, 0);
    }
}

int growToText(QLabel *label)
{
    const QRect r = label->geometry();
    const int extra = label->heightForWidth(r.width()) - r.height();
    if (extra <= 0)
        return 0;
    label->setGeometry(r.adjusted(0, 0, 0, extra));
    return extra;
}

void dressLabel(QLabel *l, const char *name, const QFont &font, const QColor &colour)
{
    l->setObjectName(QLatin1String(name));
    l->setFont(font);
    setForeground(l, colour);
    setTransparentBackground(l);
    makeRoomAbove(l);
}

QLabel *label(QWidget *parent, const char *name, const QString &text, const QFont &font,
              const QColor &colour)
{
    auto *l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    dressLabel(l, name, font, colour);
    return l;
}

QString labelText(const QString &caption)
{
    QString out;
    out.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == u'&') {
            if (i + 1 < caption.size() && caption.at(i + 1) == u'&') {
                out += u'&';
                ++i;
            }
            continue;
        }
        out += caption.at(i);
    }
    return out;
}

} // namespace ui
