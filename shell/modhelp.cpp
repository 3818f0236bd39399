/*
 * Turns a page key into an address on the program's site, such as "home-page" giving
 * ".../chirovel/ssd.php?page=home-page", and opens it in the browser; a refusal is only logged.
 */
#include "shell/modhelp.h"

#include "services/desktop.h"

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
    const QUrl url = webPageUrl(pageKey);
    if (!ui::desktop().openUrl(url))
        qCInfo(ui::lcSkipped) << "the browser refused" << url;
}

} // namespace modHelp
