#include "pictures.h"

#include <QHash>

namespace content
{

QPixmap picture(const QString &file)
{
    // Several pages show the same picture; each file is decoded once.
    static QHash<QString, QPixmap> cache;
    auto it = cache.constFind(file);
    if (it == cache.constEnd())
        it = cache.insert(file, QPixmap(QStringLiteral(":/pictures/") + file));
    return *it;
}

QIcon programIcon()
{
    static const QIcon icon(QStringLiteral(":/pictures/chirovel-32.png"));
    return icon;
}

} // namespace content
