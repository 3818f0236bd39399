#include "content/pictures.h"

#include <QFile>
#include <QHash>
#include <QIconEngine>
#include <QPaintDevice>
#include <QPainter>
#include <array>

namespace content
{

namespace
{
QString wordsLanguage;
}

void setPictureLanguage(const QString &language)
{
    wordsLanguage = language == u"en" ? QString() : language;
}

QString picturePath(const QString &file)
{
    const QString shared = QStringLiteral(":/pictures/") + file;
    // A name that climbs out of the folder or is empty has no copy in any language.
    if (wordsLanguage.isEmpty() || file.isEmpty() || file.contains(u'/'))
        return shared;
    const QString own = QStringLiteral(":/pictures/%1/%2").arg(wordsLanguage, file);
    return QFile::exists(own) ? own : shared;
}

QPixmap picture(const QString &file)
{
    // Several pages show the same picture; each stored file is decoded once.
    static QHash<QString, QPixmap> cache;
    const QString path = picturePath(file);
    auto it = cache.find(path);
    if (it == cache.end())
        it = cache.insert(path, QPixmap(path));
    return *it;
}

QByteArray pictureData(const QString &file)
{
    QFile stored(picturePath(file));
    return stored.open(QIODevice::ReadOnly) ? stored.readAll() : QByteArray();
}

namespace
{

// The program icon drawn once for each of these sizes. A QIcon built from the files would read
// all of them as soon as the first window shows the icon; this one reads a size when it is
// first asked for, so start-up reads one small picture.
class ProgramIconEngine final : public QIconEngine
{
public:
    static constexpr std::array<int, 8> kSizes{16, 22, 24, 32, 48, 64, 128, 256};

    // Sizes above `listedUpTo` are drawn when asked for but not listed as available.
    explicit ProgramIconEngine(int listedUpTo = kSizes.back()) : m_listedUpTo(listedUpTo) {}

    QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const int wanted = std::max(1, std::min(size.width(), size.height()));
        // The drawing made for that size, or the next larger one made smaller: never larger
        // than asked, never blown up from a smaller one.
        int pick = kSizes.back();
        for (int s : kSizes) {
            if (s >= wanted) {
                pick = s;
                break;
            }
        }
        QPixmap p = picture(QStringLiteral("chirovel-%1.png").arg(pick));
        if (pick > wanted)
            p = p.scaled(wanted, wanted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        return p;
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        const QPixmap p = pixmap(rect.size() * ratio, mode, state);
        const QSizeF shown = QSizeF(p.size()) / ratio;
        painter->drawPixmap(QRectF(QPointF(rect.x() + (rect.width() - shown.width()) / 2,
                                           rect.y() + (rect.height() - shown.height()) / 2),
                                   shown),
                            p, QRectF(p.rect()));
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const int side = std::min({size.width(), size.height(), kSizes.back()});
        return QSize(side, side);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (int s : kSizes) {
            if (s <= m_listedUpTo)
                sizes.append(QSize(s, s));
        }
        return sizes;
    }

    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("chirovel-program-icon"); }
    QIconEngine *clone() const override { return new ProgramIconEngine(*this); }

private:
    int m_listedUpTo;
};

} // namespace

QIcon programIcon()
{
    static const QIcon icon(new ProgramIconEngine);
    return icon;
}

QIcon windowIcon()
{
    static const QIcon icon(new ProgramIconEngine(64));
    return icon;
}

} // namespace content
