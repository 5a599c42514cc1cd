#pragma once

#include "Lottery.h"
#include "PageSource.h"

#include <QString>
#include <QUrl>
#include <optional>

namespace lucenta {

/// The monthly archive pages of the results site and how they are requested.
namespace ResultsSite {

/// The pages of a month: the main page (Keno Atlantic, or the Ontario evening draws) and the
/// Ontario Midday page.
enum class PageKind
{
    Main,
    Midday
};

/// Scheme and host of the results site when the settings name none.
QString defaultAddress();

/// The site's address as the user typed it, made usable: surrounding blanks dropped, "https://"
/// put in front of a bare host name. Nothing when it is no http or https address with a host.
std::optional<QUrl> siteUrl(const QString &address);

/// The request of one page for `month` (1..12) of `year`, below the site's address, for example
/// "atlantic-keno?draw_month[month]=3&draw_month[year]=2023&btnGo=Search".
QString pagePath(Lottery lottery, PageKind kind, int month, int year);
QUrl pageUrl(const QUrl &site, Lottery lottery, PageKind kind, int month, int year);

/// The proxy of the "Proxy-Server" and "Porxy-Port" fields: no host (a direct connection) when the
/// host is empty. Nothing when the port text is not a whole number from 1 to 65535.
std::optional<HttpProxy> proxy(const QString &host, const QString &portText);
/// The message for a port text that proxy() refuses.
QString invalidPortMessage(const QString &portText);

} // namespace ResultsSite
} // namespace lucenta
