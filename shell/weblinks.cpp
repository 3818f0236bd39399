#include "shell/weblinks.h"

#include "services/desktop.h"

namespace shell
{

QString siteRoot()
{
    return QStringLiteral("http://www.starloomsoftwares.com");
}

QUrl webPageUrl(const QString &pageKey)
{
    return QUrl(siteRoot() + QStringLiteral("/chirovel/ssd.php?page=") + pageKey);
}

void openWebPage(const QString &pageKey)
{
    const QUrl url = webPageUrl(pageKey);
    if (!services::desktop().openUrl(url))
        qCInfo(services::lcSkipped) << "the browser refused" << url;
}

} // namespace shell
