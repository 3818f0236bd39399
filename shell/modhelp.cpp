#include "modhelp.h"

#include "desktop.h"

namespace modHelp
{

QString siteRoot()
{
    return QStringLiteral("http://www.starloomsoftwares.com");
}

QUrl webPageUrl(const QString &pageKey)
{
    return QUrl(siteRoot() + QStringLiteral("/chirovel/ssd.php?page=") + pageKey);
}

void OpenWebPage(const QString &pageKey)
{
    ui::guarded([&] { ui::desktop().openUrl(webPageUrl(pageKey)); });
}

} // namespace modHelp
