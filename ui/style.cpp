#include "ui/style.h"

#include "ui/look.h"

#include <QLabel>
#include <QPalette>
#include <QWidget>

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

QLabel *label(QWidget *parent, const char *name, const QString &text, const QFont &font,
              const QColor &colour)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setTextFormat(Qt::PlainText);
    l->setFont(font);
    setForeground(l, colour);
    setTransparentBackground(l);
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
