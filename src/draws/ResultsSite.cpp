/*
 * Turns the address the user typed into a site URL, builds the request URL of each monthly archive
 * page below it, and checks the proxy fields. pageUrl() puts pagePath() under whatever path the
 * site URL has; proxy() validates the port before looking at the host.
 */
#include "ResultsSite.h"

#include "common/IntegerText.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace lucenta::ResultsSite {

QString defaultAddress()
{
    return u"https://www.keno-results.example"_s;
}

std::optional<QUrl> siteUrl(const QString &address)
{
    QString text = address.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    if (!text.contains(u"://"_s))
        text.prepend(u"https://"_s);
    QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != u"http"_s && scheme != u"https"_s))
        return std::nullopt;
    return url;
}

QString pagePath(Lottery lottery, PageKind kind, int month, int year)
{
    // Atlantic has a single page per month, so `kind` matters only for Ontario.
    const QString page = lottery == Lottery::Atlantic ? u"atlantic-keno"_s
                         : kind == PageKind::Midday   ? u"ontario-daily-keno-midday"_s
                                                      : u"ontario-daily-keno"_s;
    return page + u"?draw_month[month]="_s + QString::number(month) + u"&draw_month[year]="_s +
           QString::number(year) + u"&btnGo=Search"_s;
}

QUrl pageUrl(const QUrl &site, Lottery lottery, PageKind kind, int month, int year)
{
    // Query and fragment of the site URL are dropped and a slash is added, so a site at "/keno"
    // yields "/keno/atlantic-keno?..." and not "/kenoatlantic-keno?...".
    QString base = site.toString(QUrl::RemoveQuery | QUrl::RemoveFragment);
    if (!base.endsWith(u'/'))
        base += u'/';
    // The query keys carry brackets; tolerant parsing keeps them as written on the wire.
    return QUrl(base + pagePath(lottery, kind, month, year), QUrl::TolerantMode);
}

std::optional<HttpProxy> proxy(const QString &host, const QString &portText)
{
    // The port is checked even when the host is empty, so an empty host with a bad port still
    // gives nothing rather than a direct connection.
    const std::optional<qint32> port = parseInteger(portText.trimmed());
    if (!port || *port < 1 || *port > 65535)
        return std::nullopt;
    if (host.trimmed().isEmpty())
        return HttpProxy{};
    return HttpProxy{host.trimmed(), static_cast<quint16>(*port)};
}

QString invalidPortMessage(const QString &portText)
{
    return QCoreApplication::translate(
               "ResultsSite",
               "'%1' is not a valid proxy port (Porxy-Port must be a whole number from 1 to 65535).")
        .arg(portText);
}

} // namespace lucenta::ResultsSite
