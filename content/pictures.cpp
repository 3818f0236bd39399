#include "pictures.h"

#include "picturebox.h"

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
    // Windows show the 32-pixel picture; the other sizes are for task bars, window switchers
    // and high-DPI screens. None is read before a window first draws the icon.
    static const QIcon icon = ui::deferredIcon([] {
        QIcon all;
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
            all.addFile(QStringLiteral(":/pictures/chirovel-%1.png").arg(size), QSize(size, size));
        return all;
    });
    return icon;
}

} // namespace content
