#pragma once

#include <QImage>
#include <QString>

// Whether two images show the same drawing. A picture with see-through pixels goes through
// premultiplied alpha on its way to the screen; that step rounds, and its SIMD code differs
// from one processor to the next. So both are compared premultiplied, as they are drawn: an
// opaque pixel must match exactly, a see-through one may be one step off in a colour channel,
// never in its alpha. On a mismatch, `why` names the first pixel that differs.
inline bool sameDrawing(const QImage &actual, const QImage &expected, QString *why = nullptr)
{
    auto fail = [why](const QString &text) {
        if (why)
            *why = text;
        return false;
    };
    if (actual.size() != expected.size())
        return fail(QStringLiteral("size %1x%2, expected %3x%4")
                        .arg(actual.width())
                        .arg(actual.height())
                        .arg(expected.width())
                        .arg(expected.height()));
    const QImage a = actual.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage b = expected.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            const int step = qAlpha(q) == 255 ? 0 : 1;
            if (qAlpha(p) != qAlpha(q) || qAbs(qRed(p) - qRed(q)) > step ||
                qAbs(qGreen(p) - qGreen(q)) > step || qAbs(qBlue(p) - qBlue(q)) > step)
                return fail(QStringLiteral("pixel (%1, %2) is #%3, expected #%4")
                                .arg(x)
                                .arg(y)
                                .arg(p, 8, 16, QLatin1Char('0'))
                                .arg(q, 8, 16, QLatin1Char('0')));
        }
    }
    return true;
}
