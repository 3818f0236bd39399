#include "ui/style.h"

#include "services/language.h"
#include "ui/look.h"

#include <QFontMetricsF>
#include <QGlyphRun>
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
    // A substitute is only consulted when the face itself is missing, so this is safe where
    // Verdana is installed, and it spares start-up a scan of every installed font.
    for (QLatin1StringView face : {kVerdana, kMsSansSerif})
        QFont::insertSubstitution(face, kFallback);
}

void makeRoomAbove(QLabel *label)
{
    if (screenLanguage() == QLocale::AnyLanguage)
        return;
    // The glyphs' own boxes against the top of their line, on one line: the first line of a
    // wrapped text holds some of the same letters.
    QTextLayout layout(label->text(), label->font());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid())
        line.setLineWidth(std::numeric_limits<int>::max() / 4);
    layout.endLayout();
    // A frame sets its contents margins when it is polished: polished first, the label keeps ours.
    label->ensurePolished();
    qreal top = 0;
    qreal bottom = 0;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> at = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            const QRectF ink = run.rawFont().boundingRect(glyphs[i]).translated(at[i]);
            top = std::min(top, ink.top());
            bottom = std::max(bottom, ink.bottom());
        }
    }
    if (label->alignment() & Qt::AlignVCenter) {
        // Centred in a box as high as the label's own font asks (its size hint): a line that
        // takes a taller fallback font is centred past both edges of that box.
        const qreal box = QFontMetricsF(label->font()).height();
        const qreal at = (box - line.height()) / 2;
        const int above = int(std::ceil(-(at + top)));
        const int below = int(std::ceil(at + bottom - box));
        if (above > 0 || below > 0)
            label->setContentsMargins(0, std::max(above, 0), 0, std::max(below, 0));
    } else if (top < 0) {
        label->setContentsMargins(0, int(std::ceil(-top)), 0, 0);
    }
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
