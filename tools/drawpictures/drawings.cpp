#include "drawings.h"

#include "hand.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <stdexcept>

namespace drawing
{

namespace
{

// One style for every picture: dark ink on white paper, a pale skin tone for the hand, the
// main lines of the palm faint, and whatever the picture is about in one strong accent.
const QColor kPaper(255, 255, 255);
const QColor kSkin(253, 241, 230);
const QColor kInk(62, 66, 92);
const QColor kCrease(214, 196, 182);
const QColor kFaint(196, 170, 152);
const QColor kAccent(212, 36, 44);
const QColor kSymbol(36, 72, 150);
const QColor kLeader(150, 156, 176);

// Pens are given in pixels whatever the painter's scale.
QPen pen(const QColor &c, double widthPx, Qt::PenStyle style = Qt::SolidLine)
{
    QPen p(c, widthPx, style, Qt::RoundCap, Qt::RoundJoin);
    p.setCosmetic(true);
    return p;
}

void begin(QPainter &p, QImage &img)
{
    if (img.hasAlphaChannel() == false)
        img.fill(kPaper);
    p.begin(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
}

// The largest uniform scale that puts `model` inside `target`, centred.
QTransform fit(const QRectF &model, const QRectF &target)
{
    const double s = std::min(target.width() / model.width(), target.height() / model.height());
    const QPointF offset =
        target.center() - QPointF(model.center().x() * s, model.center().y() * s);
    return QTransform(s, 0, 0, s, offset.x(), offset.y());
}

// ---- Pieces of palm lines -----------------------------------------------------------------

// The curve `f` from `from` to `to`, as a polyline of `steps` pieces.
QPainterPath polyline(const std::function<QPointF(double)> &f, double from, double to, int steps)
{
    QPainterPath p;
    for (int i = 0; i <= steps; ++i) {
        const QPointF pt = f(from + (to - from) * i / steps);
        if (i == 0)
            p.moveTo(pt);
        else
            p.lineTo(pt);
    }
    return p;
}

// The stretch of `path` from `from` to `to` (fractions of its length), as a fine polyline.
QPainterPath part(const QPainterPath &path, double from, double to)
{
    return polyline([&path](double t) { return path.pointAtPercent(std::clamp(t, 0., 1.)); }, from,
                    to, std::max(2, int((to - from) * 80)));
}

// The unit normal of `path` at `t`.
QPointF normalAt(const QPainterPath &path, double t)
{
    const QPointF a = path.pointAtPercent(std::clamp(t - 0.01, 0., 1.));
    const QPointF b = path.pointAtPercent(std::clamp(t + 0.01, 0., 1.));
    const QLineF tangent(a, b);
    return QPointF(-tangent.dy(), tangent.dx()) / tangent.length();
}

// The line with `waves` gentle swings of `amplitude` either side of it.
QPainterPath wavy(const QPainterPath &path, double amplitude, double waves)
{
    return polyline(
        [&](double t) {
            return path.pointAtPercent(t) +
                   normalAt(path, t) * amplitude * std::sin(t * waves * 2 * M_PI);
        },
        0, 1, 160);
}

// The line with gaps at the given stretches (fractions), drawn as its remaining pieces.
QPainterPath broken(const QPainterPath &path, const QList<QPair<double, double>> &gaps)
{
    QPainterPath p;
    double from = 0;
    for (const auto &[gapFrom, gapTo] : gaps) {
        p.addPath(part(path, from, gapFrom));
        from = gapTo;
    }
    p.addPath(part(path, from, 1));
    return p;
}

// An island: the line parts in two round the stretch from `from` to `to` and joins again.
QPainterPath island(const QPainterPath &path, double from, double to, double width)
{
    QPainterPath p;
    for (double side : {-1., 1.}) {
        p.addPath(polyline(
            [&](double u) {
                const double t = from + (to - from) * u;
                return path.pointAtPercent(t) +
                       normalAt(path, t) * side * width / 2 * std::sin(u * M_PI);
            },
            0, 1, 40));
    }
    return p;
}

// The line broken round an island on the stretch from `from` to `to`.
QPainterPath withIsland(const QPainterPath &path, double from, double to, double width)
{
    QPainterPath p = broken(path, {{from, to}});
    p.addPath(island(path, from, to, width));
    return p;
}

// Short lines across `path` at each of `at`, each `length` long and turned a little.
QPainterPath crossBars(const QPainterPath &path, const QList<double> &at, double length)
{
    QPainterPath p;
    int i = 0;
    for (double t : at) {
        const QPointF c = path.pointAtPercent(t);
        const QPointF n = normalAt(path, t);
        // Alternate the slant so that the bars look drawn by hand, not ruled.
        const double slant = (i++ % 2 ? 0.35 : -0.3);
        const QPointF tangent(n.y(), -n.x());
        const QPointF d = (n + tangent * slant) * (length / 2);
        p.moveTo(c - d);
        p.lineTo(c + d);
    }
    return p;
}

// A star of four crossing strokes.
QPainterPath star(QPointF c, double r)
{
    QPainterPath p;
    const double angles[] = {8, 52, 98, 140};
    const double lengths[] = {1.0, 0.85, 1.0, 0.8};
    for (int i = 0; i < 4; ++i) {
        const double a = qDegreesToRadians(angles[i]);
        const QPointF d(std::cos(a) * r * lengths[i], std::sin(a) * r * lengths[i]);
        p.moveTo(c - d);
        p.lineTo(c + d);
    }
    return p;
}

// The line up to `at`, where it ends in a star.
QPainterPath endingInStar(const QPainterPath &path, double at, double radius)
{
    QPainterPath p = part(path, 0.0, at);
    p.addPath(star(path.pointAtPercent(at), radius));
    return p;
}

// The whole line with short bars across it.
QPainterPath crossed(const QPainterPath &path, const QList<double> &at, double length)
{
    QPainterPath p = path;
    p.addPath(crossBars(path, at, length));
    return p;
}

// ---- Hands --------------------------------------------------------------------------------

struct HandStyle {
    double outline = 1.4;
    double lines = 1.2;
    bool creases = true;
};

void drawHand(QPainter &p, const Hand &h, const HandStyle &style)
{
    const QPainterPath outline = h.outline();
    p.setPen(Qt::NoPen);
    p.setBrush(kSkin);
    p.drawPath(outline);
    if (style.creases) {
        p.setPen(pen(kCrease, std::max(0.8, style.outline * 0.7)));
        p.setBrush(Qt::NoBrush);
        p.drawPath(h.creases());
    }
    p.setPen(pen(kInk, style.outline));
    p.setBrush(Qt::NoBrush);
    p.drawPath(outline);
}

// The three main lines, faint, as the background of every palm picture.
void drawFaintLines(QPainter &p, const PalmLines &l, double width)
{
    p.setPen(pen(kFaint, width));
    p.setBrush(Qt::NoBrush);
    p.drawPath(l.life);
    p.drawPath(l.head);
    p.drawPath(l.heart);
}

QRectF bounds(const Hand &h)
{
    return h.outline().boundingRect();
}

using Feature = std::function<QPainterPath(const Hand &, const PalmLines &)>;

// A palm of the line pages: the shared outline with its faint main lines, and the feature in
// the accent colour. `faintFate` adds the fate line faintly, for the pages about other lines.
Picture palmPicture(int key, Feature feature, bool faintFate = false)
{
    return {QStringLiteral("picShape-%1.jpg").arg(key), QSize(137, 169),
            [feature, faintFate](QImage &img) {
                const Hand h = makeHand(HandKind::Standard);
                const PalmLines l = palmLines(h);
                QPainter p;
                begin(p, img);
                p.setTransform(fit(bounds(h), QRectF(img.rect()).adjusted(4, 4, -4, -4)));
                drawHand(p, h, {1.3, 1.1, true});
                drawFaintLines(p, l, 1.1);
                if (faintFate)
                    p.drawPath(l.fate);
                p.setPen(pen(kAccent, 2.3));
                p.drawPath(feature(h, l));
            }};
}

// ---- Symbols ------------------------------------------------------------------------------

QFont symbolFont()
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(200);
    // A missing glyph must stop the drawing, not come silently from another face.
    f.setStyleStrategy(QFont::NoFontMerging);
    return f;
}

// A zodiac or planet sign from DejaVu Sans, as large as the picture allows.
Picture symbol(int key, QSize size, char32_t codePoint)
{
    return {QStringLiteral("picShape-%1.jpg").arg(key), size, [codePoint](QImage &img) {
                const QFont font = symbolFont();
                if (!QFontMetricsF(font).inFontUcs4(codePoint))
                    throw std::runtime_error("DejaVu Sans lacks a sign");
                QPainterPath glyph;
                glyph.addText(0, 0, font, QString::fromUcs4(&codePoint, 1));
                QPainter p;
                begin(p, img);
                p.setTransform(
                    fit(glyph.boundingRect(), QRectF(img.rect()).adjusted(3, 3, -3, -3)));
                p.setPen(Qt::NoPen);
                p.setBrush(kSymbol);
                p.drawPath(glyph);
            }};
}

// ---- Pictures of pages 1, 2 and 8 ---------------------------------------------------------

// A whole hand with its palm framed, to compare the palm's proportions.
Picture handShape(int key, HandKind kind)
{
    return {QStringLiteral("Picture1-%1.jpg").arg(key), QSize(154, 180), [kind](QImage &img) {
                const Hand h = makeHand(kind);
                const PalmLines l = palmLines(h);
                QPainter p;
                begin(p, img);
                // Both hands at the same scale, so that the two pictures compare.
                const Hand square = makeHand(HandKind::Square);
                const Hand oblong = makeHand(HandKind::Oblong);
                const QRectF all = bounds(square).united(bounds(oblong));
                QTransform t = fit(all, QRectF(img.rect()).adjusted(5, 5, -5, -5));
                // Centre this hand within that frame.
                const QPointF shift = t.map(all.center()) - t.map(bounds(h).center());
                t *= QTransform::fromTranslate(shift.x(), shift.y());
                p.setTransform(t);
                drawHand(p, h, {1.5, 1.1, true});
                drawFaintLines(p, l, 1.1);
                p.setPen(pen(kAccent, 2.2, Qt::DashLine));
                p.setBrush(Qt::NoBrush);
                p.drawRect(h.palm.adjusted(0, h.palm.height() * 0.02, 0, 0));
            }};
}

// One finger rising from the bottom edge, with a bracket beside it that measures it.
Picture finger(int key, QSize size, double lengthPx, double widthPx)
{
    return {QStringLiteral("Picture1-%1.jpg").arg(key), size, [lengthPx, widthPx](QImage &img) {
                const double baseY = img.height() - 10;
                Finger f;
                f.base = QPointF(21, baseY);
                f.length = lengthPx;
                f.width = widthPx;
                QPainter p;
                begin(p, img);
                const QPainterPath shape = f.shape().intersected(QPainterPath([&] {
                    QPainterPath r;
                    r.addRect(QRectF(img.rect()).adjusted(-2, -2, 2, 2));
                    return r;
                }()));
                p.setPen(Qt::NoPen);
                p.setBrush(kSkin);
                p.drawPath(shape);
                p.setPen(pen(kCrease, 1.1));
                for (double t : {0.0, 0.36, 0.66}) {
                    const QLineF c = f.crease(t);
                    p.drawLine(c);
                }
                p.setPen(pen(kInk, 1.4));
                p.setBrush(Qt::NoBrush);
                // The finger's root runs on out of the picture: only its sides and tip are
                // outlined.
                QPainterPath sides = f.shape();
                p.setClipRect(QRectF(0, 0, img.width(), img.height()));
                p.drawPath(sides);
                p.setClipping(false);

                const double x = 44.5;
                const double top = baseY - lengthPx;
                p.setPen(pen(kAccent, 2.4));
                p.drawLine(QPointF(x, top), QPointF(x, baseY));
                p.drawLine(QPointF(x - 4, top), QPointF(x + 4, top));
                p.drawLine(QPointF(x - 4, baseY), QPointF(x + 4, baseY));
            }};
}

// A small hand with one mount marked.
Picture markedMount(int key, QPointF Mounts::*mount)
{
    return {QStringLiteral("picShape-%1.jpg").arg(key), QSize(40, 50), [mount](QImage &img) {
                const Hand h = makeHand(HandKind::Standard);
                const PalmLines l = palmLines(h);
                QPainter p;
                begin(p, img);
                const QTransform t =
                    fit(bounds(h), QRectF(img.rect()).adjusted(1.5, 1.5, -1.5, -1.5));
                p.setTransform(t);
                drawHand(p, h, {1.0, 0.8, false});
                drawFaintLines(p, l, 0.8);
                p.resetTransform();
                const QPointF c = t.map(mounts(h).*mount);
                QColor fill = kAccent;
                fill.setAlpha(110);
                p.setBrush(fill);
                p.setPen(pen(kAccent, 1.4));
                p.drawEllipse(c, 3.4, 3.4);
            }};
}

// ---- The hand diagram ---------------------------------------------------------------------

void label(QPainter &p, const QString &text, QPointF at, Qt::Alignment align, bool bold = false)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(11);
    f.setBold(bold);
    p.setFont(f);
    const QFontMetricsF fm(f);
    const double w = fm.horizontalAdvance(text);
    QPointF topLeft = at;
    if (align & Qt::AlignRight)
        topLeft.rx() -= w;
    else if (align & Qt::AlignHCenter)
        topLeft.rx() -= w / 2;
    if (align & Qt::AlignVCenter)
        topLeft.ry() -= fm.height() / 2;
    else if (align & Qt::AlignBottom)
        topLeft.ry() -= fm.height();
    p.setPen(kInk);
    p.drawText(QRectF(topLeft, QSizeF(w + 2, fm.height())), Qt::AlignLeft | Qt::AlignTop, text);
}

/* TRANSLATOR Diagram
   The names drawn into the picture of the hand: the planets of the fingers and the thumb above
   them, the palm's lines in the margins. Keep them short: a line's name has about 80 pixels
   beside the hand, a planet's about the width of its finger. */
void drawHandDiagram(QImage &img, const Translate &inLanguage)
{
    const Hand h = makeHand(HandKind::Standard);
    const PalmLines l = palmLines(h);
    QPainter p;
    begin(p, img);
    const QTransform t = fit(bounds(h), QRectF(74, 26, 272, 348));
    p.setTransform(t);
    drawHand(p, h, {1.6, 1.6, true});
    p.setPen(pen(kAccent, 2.2));
    for (const QPainterPath *line : {&l.life, &l.head, &l.heart, &l.fate, &l.sun, &l.mercury})
        p.drawPath(*line);
    p.resetTransform();

    // The fingers and the thumb by their planets.
    const char *planets[] = {
        QT_TRANSLATE_NOOP("Diagram", "Mercury"),
        QT_TRANSLATE_NOOP("Diagram", "Sun"),
        QT_TRANSLATE_NOOP("Diagram", "Saturn"),
        QT_TRANSLATE_NOOP("Diagram", "Jupiter"),
    };
    for (int i = 0; i < 4; ++i) {
        const QPointF tip = t.map(h.fingers[size_t(i)].along(1.0));
        label(p, inLanguage(planets[i]), tip - QPointF(0, 3), Qt::AlignHCenter | Qt::AlignBottom,
              true);
    }
    label(p, inLanguage(QT_TRANSLATE_NOOP("Diagram", "Venus")),
          t.map(h.thumb.along(1.0)) + QPointF(6, -4), Qt::AlignHCenter | Qt::AlignBottom, true);

    // The lines, each named in the margin beside the point its leader ends on.
    struct LineLabel {
        const char *text;
        const QPainterPath *line;
        double at; // where on the line the leader ends
        bool left; // in the left margin, or the right one
    };
    const LineLabel lines[] = {
        {QT_TRANSLATE_NOOP("Diagram", "Heart Line"), &l.heart, 0.04, true},
        {QT_TRANSLATE_NOOP("Diagram", "Head Line"), &l.head, 0.95, true},
        {QT_TRANSLATE_NOOP("Diagram", "Mercury Line"), &l.mercury, 0.60, true},
        {QT_TRANSLATE_NOOP("Diagram", "Sun Line"), &l.sun, 0.04, true},
        {QT_TRANSLATE_NOOP("Diagram", "Life Line"), &l.life, 0.80, false},
        {QT_TRANSLATE_NOOP("Diagram", "Fate Line"), &l.fate, 0.10, false},
    };
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    const QFontMetricsF fm(font);
    const double rowHeight = fm.height();
    const QPainterPath outline = t.map(h.outline());
    // The room for a label between the picture's edge and the hand, in the band of two rows
    // around `y`: a name must not run over the hand.
    const auto roomBeside = [&](bool left, double y) {
        QPainterPath band;
        band.addRect(left ? 0.0 : img.width() / 2.0, y - rowHeight, img.width() / 2.0,
                     2 * rowHeight);
        const QRectF hand = outline.intersected(band).boundingRect();
        if (hand.isEmpty())
            return img.width() / 2.0 - 12;
        return (left ? hand.left() : img.width() - hand.right()) - 8 - 4;
    };
    // A name too wide for its room goes onto two rows, broken at the space that leaves the
    // wider row narrowest.
    const auto rowsOf = [&fm](const QString &text, double room) {
        if (fm.horizontalAdvance(text) <= room)
            return QStringList{text};
        QStringList best{text};
        double bestWidth = fm.horizontalAdvance(text);
        for (qsizetype i = text.indexOf(u' '); i > 0; i = text.indexOf(u' ', i + 1)) {
            const QStringList rows{text.left(i), text.mid(i + 1)};
            const double w = std::max(fm.horizontalAdvance(rows[0]), fm.horizontalAdvance(rows[1]));
            if (w < bestWidth) {
                best = rows;
                bestWidth = w;
            }
        }
        return best;
    };
    // The bottom of the lowest label so far in each margin, to keep them apart.
    double lowest[2] = {rowHeight / 2, rowHeight / 2};
    for (const LineLabel &ll : lines) {
        const QString text = inLanguage(ll.text);
        const QPointF anchor = t.map(ll.line->pointAtPercent(ll.at));
        double &below = lowest[ll.left ? 0 : 1];
        const double oneRowAt = std::max(anchor.y(), below + 4 + rowHeight / 2);
        const QStringList rows = rowsOf(text, roomBeside(ll.left, oneRowAt));
        const double half = rows.size() * rowHeight / 2;
        const double y = std::max(anchor.y(), below + 4 + half);
        below = y + half;
        double w = 0;
        for (const QString &row : rows)
            w = std::max(w, fm.horizontalAdvance(row));
        const QPointF leaderStart(ll.left ? 8 + w + 3 : img.width() - 8 - w - 3, y);
        p.setPen(pen(kLeader, 0.9));
        p.drawLine(leaderStart, anchor);
        p.setPen(Qt::NoPen);
        p.setBrush(kLeader);
        p.drawEllipse(anchor, 1.8, 1.8);
        for (qsizetype r = 0; r < rows.size(); ++r) {
            const QPointF textAt(ll.left ? 8 : img.width() - 8, y - half + (r + 0.5) * rowHeight);
            label(p, rows[r], textAt,
                  (ll.left ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
        }
    }
}

// ---- Skin ridges --------------------------------------------------------------------------

// The ridges of a fingertip: `ridges` are drawn in ink inside the oval of the tip, `core` (the
// pattern's heart) in the accent colour.
void drawFingertip(QImage &img, const QPainterPath &ridges, const QPainterPath &core)
{
    QPainter p;
    begin(p, img);
    const QRectF tip = QRectF(img.rect()).adjusted(img.width() * 0.1, 3, -img.width() * 0.1, 6);
    QPainterPath oval;
    oval.addRoundedRect(tip, tip.width() / 2, tip.height() * 0.55);
    p.setPen(Qt::NoPen);
    p.setBrush(kSkin);
    p.drawPath(oval);
    p.setClipPath(oval);
    p.setBrush(Qt::NoBrush);
    const double w = std::max(1.2, img.width() / 80.0);
    p.setPen(pen(kInk, w));
    p.drawPath(ridges);
    p.setPen(pen(kAccent, w + 0.6));
    p.drawPath(core);
    p.setClipping(false);
    p.setPen(pen(kInk, 1.4));
    p.drawPath(oval);
}

void drawWhorl(QImage &img)
{
    const double s = img.width();
    const QPointF c(s / 2, s * 0.5);
    const double gap = s / 17;
    // A spiral whose turns are the ridges; its first turns are the core.
    auto spiral = [&](double a) {
        const double r = gap * a / (2 * M_PI);
        return c + QPointF(r * std::cos(a), r * 1.12 * std::sin(a));
    };
    QPainterPath core = polyline(spiral, 0.6, 4 * M_PI, 200);
    QPainterPath ridges = polyline(spiral, 4 * M_PI, 22 * M_PI, 1200);
    drawFingertip(img, ridges, core);
}

// Ridges crossing the tip from side to side, each raised in the middle by `rise(x, row)`.
QPainterPath acrossRidges(double s, int rows, const std::function<double(double, int)> &rise)
{
    QPainterPath p;
    const double gap = s / 15;
    for (int k = 0; k < rows; ++k) {
        const double base = s * 0.12 + k * gap;
        p.addPath(polyline([&](double x) { return QPointF(x, base - rise(x, k)); }, 0, s, 120));
    }
    return p;
}

void drawArch(QImage &img)
{
    const double s = img.width();
    constexpr int rows = 16;
    auto rise = [s](double x, int k) {
        // Low at the top and the bottom of the tip, highest in the middle rows.
        const double height = s * 0.16 * std::sin(M_PI * (k + 1) / (rows + 2));
        const double u = (x - s / 2) / (s * 0.32);
        return height * std::exp(-u * u);
    };
    const QPainterPath all = acrossRidges(s, rows, rise);
    QPainterPath core;
    core.addPath(polyline([&](double x) { return QPointF(x, s * 0.12 + 9 * s / 15 - rise(x, 9)); },
                          0, s, 120));
    drawFingertip(img, all, core);
}

void drawTentedArch(QImage &img)
{
    const double s = img.width();
    const double gap = s / 15;
    const double apexY = s * 0.52; // top of the upright ridge the arches are tented on
    QPainterPath ridges;
    QPainterPath core;
    // Arches above the apex, sharp in the middle, flattening towards the top of the tip.
    for (int k = 0; k < 9; ++k) {
        const double base = apexY - (8 - k) * gap * 0.9 + gap * 1.2;
        const double height = gap * (1.3 + 0.55 * k);
        auto f = [&](double x) {
            const double u = std::abs(x - s / 2) / (s * 0.1);
            return QPointF(x, base - height / (1 + u * u * 0.9 + u));
        };
        (k == 8 ? core : ridges).addPath(polyline(f, 0, s, 160));
    }
    // The upright ridge, and the ridges below that rise to it from either side.
    core.moveTo(s / 2, apexY + gap * 0.2);
    core.lineTo(s / 2, s);
    for (int k = 1; k < 8; ++k) {
        const double base = apexY + k * gap;
        for (double side : {-1., 1.}) {
            auto f = [&](double u) {
                const double x = s / 2 + side * (gap * 0.6 + u);
                return QPointF(x, base + gap * 0.5 - gap * 1.6 * std::exp(-u / (s * 0.08)));
            };
            ridges.addPath(polyline(f, 0, s / 2, 80));
        }
    }
    drawFingertip(img, ridges, core);
}

// The lines along which `field` takes each of `levels`, traced by marching squares.
QPainterPath contours(QSizeF size, const std::function<double(QPointF)> &field,
                      const QList<double> &levels)
{
    const double step = 0.5;
    const int nx = int(size.width() / step) + 2, ny = int(size.height() / step) + 2;
    std::vector<double> v(size_t(nx * ny));
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i)
            v[size_t(j * nx + i)] = field(QPointF(i * step, j * step));
    QPainterPath p;
    for (double level : levels) {
        for (int j = 0; j + 1 < ny; ++j) {
            for (int i = 0; i + 1 < nx; ++i) {
                // Corners clockwise from the top left, and where the level crosses each edge.
                const QPointF c[4] = {{i * step, j * step},
                                      {(i + 1) * step, j * step},
                                      {(i + 1) * step, (j + 1) * step},
                                      {i * step, (j + 1) * step}};
                const double f[4] = {v[size_t(j * nx + i)], v[size_t(j * nx + i + 1)],
                                     v[size_t((j + 1) * nx + i + 1)], v[size_t((j + 1) * nx + i)]};
                QList<QPointF> cuts;
                for (int e = 0; e < 4; ++e) {
                    const double a = f[e] - level, b = f[(e + 1) % 4] - level;
                    if ((a < 0) != (b < 0))
                        cuts.append(c[e] + (c[(e + 1) % 4] - c[e]) * (a / (a - b)));
                }
                for (int k = 0; k + 1 < cuts.size(); k += 2) {
                    p.moveTo(cuts[k]);
                    p.lineTo(cuts[k + 1]);
                }
            }
        }
    }
    return p;
}

void drawLoop(QImage &img)
{
    const double s = img.width();
    const double gap = s / 17;
    const QPointF core(s * 0.56, s * 0.44);
    const double tilt = qDegreesToRadians(-28.0); // the loop's head points up to the right
    const QPointF along(std::cos(tilt), std::sin(tilt)), across(-std::sin(tilt), std::cos(tilt));
    const double loopSize = gap * 6.2;
    // Distance from the loop's axis, a half-line from the core out to the lower left: its
    // level lines are the nested hairpins. Past the loop the ridges run on across the tip
    // instead; the soft minimum of the two rounds the delta where they meet.
    auto field = [=](QPointF p) {
        const QPointF d = p - core;
        const double x = QPointF::dotProduct(d, along), y = QPointF::dotProduct(d, across);
        const double hairpin = x < 0 ? std::abs(y) : std::hypot(x, y);
        const double across_ = loopSize + 1.4 * std::abs(y);
        const double k = gap * 0.5;
        return -k * std::log(std::exp(-hairpin / k) + std::exp(-across_ / k));
    };
    QList<double> inner, outer;
    for (int i = 0; i < 2; ++i)
        inner.append(gap * (0.55 + i));
    for (int i = 2; i < 22; ++i)
        outer.append(gap * (0.55 + i));
    drawFingertip(img, contours(img.size(), field, outer), contours(img.size(), field, inner));
}

// ---- The line pages -----------------------------------------------------------------------

// The fate line rising from `start` to below the middle finger.
QPainterPath fateFrom(const Hand &h, QPointF start, QPointF c1, QPointF c2)
{
    QPainterPath p(start);
    p.cubicTo(c1, c2, h.at(0.58, 0.05));
    return p;
}

QList<Picture> saturnLine()
{
    return {
        palmPicture(24,
                    [](const Hand &h, const PalmLines &l) {
                        return fateFrom(h, l.life.pointAtPercent(0.72), h.at(0.56, 0.6),
                                        h.at(0.575, 0.35));
                    }),
        palmPicture(25,
                    [](const Hand &h, const PalmLines &l) {
                        // From the wrist, held close beside the life line before it rises.
                        const double offset = h.palm.width() * 0.028;
                        QPainterPath p = polyline(
                            [&](double t) {
                                return l.life.pointAtPercent(t) + normalAt(l.life, t) * offset;
                            },
                            1.0, 0.8, 20);
                        p.cubicTo(h.at(0.56, 0.55), h.at(0.58, 0.30), h.at(0.58, 0.05));
                        return p;
                    }),
        palmPicture(26,
                    [](const Hand &h, const PalmLines &) {
                        return fateFrom(h, h.at(0.86, 0.86), h.at(0.66, 0.62), h.at(0.58, 0.35));
                    }),
        palmPicture(27,
                    [](const Hand &h, const PalmLines &) {
                        return fateFrom(h, h.at(0.16, 0.93), h.at(0.36, 0.65), h.at(0.56, 0.40));
                    }),
        palmPicture(28,
                    [](const Hand &, const PalmLines &l) {
                        // Two pieces that stop short either side of the head line, the upper
                        // one set aside.
                        QPainterPath p = part(l.fate, 0.0, 0.60);
                        p.addPath(QTransform::fromTranslate(8, 0).map(part(l.fate, 0.72, 1.0)));
                        return p;
                    }),
        palmPicture(29,
                    [](const Hand &h, const PalmLines &l) {
                        return endingInStar(l.fate, 0.9, h.palm.width() * 0.075);
                    }),
        palmPicture(30,
                    [](const Hand &h, const PalmLines &l) {
                        QPainterPath p = broken(l.fate, {{0.20, 0.27}, {0.38, 0.60}, {0.76, 0.83}});
                        p.addPath(island(l.fate, 0.38, 0.60, h.palm.width() * 0.09));
                        return p;
                    }),
        palmPicture(
            31,
            [](const Hand &h, const PalmLines &l) {
                return crossed(l.fate, {0.12, 0.26, 0.40, 0.54, 0.68, 0.82}, h.palm.width() * 0.18);
            }),
    };
}

QList<Picture> sunLine()
{
    return {
        palmPicture(32,
                    [](const Hand &, const PalmLines &l) {
                        QPainterPath p = l.fate;
                        p.addPath(l.sun);
                        return p;
                    }),
        palmPicture(
            33,
            [](const Hand &, const PalmLines &l) {
                return broken(l.sun, {{0.30, 0.40}, {0.62, 0.72}});
            },
            true),
        palmPicture(
            34,
            [](const Hand &h, const PalmLines &l) {
                // Three roots that join into one line.
                const QPointF join = l.sun.pointAtPercent(0.35);
                QPainterPath p = part(l.sun, 0.35, 1.0);
                for (const QPointF &root : {h.at(0.26, 0.80), h.at(0.37, 0.84), h.at(0.47, 0.78)}) {
                    p.moveTo(root);
                    p.quadTo(QPointF(root.x() * 0.4 + join.x() * 0.6, join.y() + 30), join);
                }
                return p;
            },
            true),
        palmPicture(
            35,
            [](const Hand &h, const PalmLines &l) {
                QPainterPath p = part(l.sun, 0.0, 0.78);
                const QPointF fork = l.sun.pointAtPercent(0.78);
                p.moveTo(fork);
                p.quadTo(fork + QPointF(-10, -30), h.at(0.28, 0.06));
                p.moveTo(fork);
                p.quadTo(fork + QPointF(10, -30), h.at(0.45, 0.06));
                return p;
            },
            true),
        palmPicture(
            36,
            [](const Hand &h, const PalmLines &l) {
                return endingInStar(l.sun, 0.87, h.palm.width() * 0.075);
            },
            true),
    };
}

QList<Picture> mercuryLine()
{
    return {
        palmPicture(37, [](const Hand &, const PalmLines &l) { return l.mercury; }),
        palmPicture(38,
                    [](const Hand &h, const PalmLines &l) {
                        return wavy(l.mercury, h.palm.width() * 0.028, 4.5);
                    }),
        palmPicture(
            39,
            [](const Hand &, const PalmLines &l) {
                return broken(l.mercury, {{0.14, 0.24}, {0.36, 0.45}, {0.55, 0.66}, {0.77, 0.86}});
            }),
        palmPicture(
            40,
            [](const Hand &h, const PalmLines &l) {
                return crossed(l.mercury, {0.15, 0.3, 0.45, 0.6, 0.75, 0.9}, h.palm.width() * 0.15);
            }),
        palmPicture(41,
                    [](const Hand &, const PalmLines &l) {
                        // The line ends short of the life line; a branch from it reaches it.
                        QPainterPath p = part(l.mercury, 0.0, 0.72);
                        const QPointF from = l.mercury.pointAtPercent(0.5);
                        const QPointF to = l.life.pointAtPercent(0.55);
                        p.moveTo(from);
                        p.quadTo(QPointF((from.x() + to.x()) / 2, from.y() + 10), to);
                        return p;
                    }),
        palmPicture(42,
                    [](const Hand &h, const PalmLines &l) {
                        return withIsland(l.mercury, 0.40, 0.62, h.palm.width() * 0.08);
                    }),
    };
}

QString english(const char *text)
{
    return QString::fromUtf8(text);
}

Picture handDiagram(const Translate &translate)
{
    return {QStringLiteral("hand-diagram.jpg"), QSize(360, 380),
            [translate](QImage &img) { drawHandDiagram(img, translate); }};
}

} // namespace

QList<Picture> wordedPictures(const Translate &translate)
{
    return {handDiagram(translate)};
}

QList<Picture> pagePictures()
{
    QList<Picture> all{
        handShape(0, HandKind::Square),
        handShape(1, HandKind::Oblong),
        finger(2, QSize(52, 148), 130, 26),
        finger(3, QSize(52, 147), 72, 31),
        handDiagram(english),
        symbol(0, QSize(40, 36), U'\u2650'),  // Sagittarius
        symbol(1, QSize(36, 33), U'\u2643'),  // Jupiter
        symbol(43, QSize(40, 36), U'\u264C'), // Leo
        symbol(44, QSize(40, 41), U'\u2609'), // the Sun
        symbol(5, QSize(40, 36), U'\u264B'),  // Cancer
        symbol(4, QSize(39, 53), U'\u263D'),  // the Moon
        symbol(7, QSize(40, 36), U'\u264A'),  // Gemini
        symbol(10, QSize(40, 36), U'\u264D'), // Virgo
        symbol(6, QSize(36, 33), U'\u263F'),  // Mercury
        symbol(8, QSize(40, 36), U'\u264E'),  // Libra
        symbol(9, QSize(40, 36), U'\u2649'),  // Taurus
        symbol(12, QSize(40, 36), U'\u2648'), // Aries
        symbol(13, QSize(36, 33), U'\u2642'), // Mars
        markedMount(14, &Mounts::upperMars),
        markedMount(45, &Mounts::lowerMars),
        symbol(16, QSize(40, 36), U'\u2651'), // Capricorn
        symbol(15, QSize(36, 33), U'\u2644'), // Saturn
        {QStringLiteral("picShape-20.jpg"), QSize(103, 103), drawWhorl},
        {QStringLiteral("picShape-18.jpg"), QSize(100, 100), drawTentedArch},
        {QStringLiteral("picShape-19.jpg"), QSize(100, 100), drawArch},
        {QStringLiteral("picShape-21.gif"), QSize(143, 143), drawLoop},
    };
    all += saturnLine();
    all += sunLine();
    all += mercuryLine();
    return all;
}

QImage programIcon(int size)
{
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p;
    begin(p, img);
    // A rounded tile in the wizard's blue.
    const QRectF tile =
        QRectF(0, 0, size, size).adjusted(size * 0.03, size * 0.03, -size * 0.03, -size * 0.03);
    QLinearGradient sky(tile.topLeft(), tile.bottomLeft());
    sky.setColorAt(0, QColor(40, 156, 230));
    sky.setColorAt(1, QColor(14, 92, 160));
    p.setPen(Qt::NoPen);
    p.setBrush(sky);
    p.drawRoundedRect(tile, size * 0.2, size * 0.2);

    // An open palm, and a star in it.
    const Hand h = makeHand(HandKind::Standard);
    const QRectF area = tile.adjusted(size * 0.07, size * 0.06, -size * 0.05, -size * 0.05);
    const QTransform t = fit(bounds(h), area);
    p.setTransform(t);
    p.setBrush(QColor(255, 244, 232));
    p.setPen(size >= 32 ? pen(QColor(10, 60, 110), size / 48.0) : QPen(Qt::NoPen));
    p.drawPath(h.outline());
    p.resetTransform();

    const QPointF c = t.map(h.at(0.48, 0.5));
    const double r = size * 0.17;
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double rr = i % 2 ? r * 0.45 : r;
        const QPointF pt = c + QPointF(std::cos(a) * rr, std::sin(a) * rr);
        if (i == 0)
            star.moveTo(pt);
        else
            star.lineTo(pt);
    }
    star.closeSubpath();
    p.setBrush(QColor(255, 196, 30));
    p.setPen(size >= 24 ? pen(QColor(196, 110, 0), size / 64.0 + 0.4) : QPen(Qt::NoPen));
    p.drawPath(star);
    return img;
}

} // namespace drawing
