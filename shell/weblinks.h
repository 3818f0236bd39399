#pragma once

#include <QString>
#include <QUrl>

// The maker's web pages, opened in the default browser.
namespace shell
{

// Scheme and host of the maker's web site, without a trailing slash.
QString siteRoot();

// The address of one page of the site: <site>/chirovel/ssd.php?page=<key>.
QUrl webPageUrl(const QString &pageKey);

// Hands the page to the default browser and returns at once. A page that cannot be opened
// (no browser, no handler) changes nothing and reports nothing.
void openWebPage(const QString &pageKey);

} // namespace shell
