/*
 * Fetches one page per call through a single network manager and hands the outcome to the finished
 * handler as a FetchResult. fetch() cancels any earlier request, sets the proxy and starts an
 * overall deadline, then startRequest() sends the GET. The reply's signals build the body and stop
 * it at the size cap. A size or deadline failure goes through failBody(), which records the error
 * and aborts the reply, so onFinished() always reports it. onFinished() follows redirects itself,
 * counting them against the limit and keeping the remaining deadline, and otherwise maps the reply
 * to an error or a body.
 */
#include "PageFetcher.h"

#include <QCoreApplication>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QNetworkRequest>

using namespace Qt::StringLiterals;

namespace lucenta {

namespace {

// Rebuilds a status line from the reply's attributes for display. It is empty when the reply
// carries no HTTP status, as when the connection failed before any answer.
QString statusLineOf(QNetworkReply *reply)
{
    const QVariant code = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!code.isValid())
        return {};
    const bool http2 = reply->attribute(QNetworkRequest::Http2WasUsedAttribute).toBool();
    const QString reason =
        QString::fromLatin1(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray());
    QString line = (http2 ? u"HTTP/2 "_s : u"HTTP/1.1 "_s) + QString::number(code.toInt());
    if (!reason.isEmpty())
        line += u' ' + reason;
    return line;
}

} // namespace

PageFetcher::PageFetcher() : m_manager(new QNetworkAccessManager(this)), m_deadline(new QTimer(this))
{
    // One shot: the deadline covers a whole fetch, redirects included, and is restarted by hand
    // only for each redirect.
    m_deadline->setSingleShot(true);
    connect(m_deadline, &QTimer::timeout, this, &PageFetcher::onDeadline);
    // The jar is owned by the manager, so cookies last as long as this fetcher and carry across
    // redirects and later fetches.
    m_manager->setCookieJar(new QNetworkCookieJar(m_manager));
    m_manager->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

PageFetcher::~PageFetcher()
{
    // Disconnects and aborts any running reply, so the handler is never called from a reply that
    // outlives this object.
    abort();
}

QByteArray PageFetcher::acceptHeader()
{
    return QByteArrayLiteral("text/html, */*");
}

QByteArray PageFetcher::userAgent()
{
    return QByteArrayLiteral("Mozilla/3.0 (compatible; Indy Library)");
}

void PageFetcher::fetch(const QUrl &url)
{
    // A new fetch drops the previous reply silently: its result never reaches the handler.
    abort();
    m_url = url;
    m_redirects = 0;
    // The proxy is applied at each fetch, so settings changed between fetches take effect; a proxy
    // that is not set means an explicit direct connection.
    m_manager->setProxy(m_settings.proxy.isSet() ? QNetworkProxy(QNetworkProxy::HttpProxy,
                                                                 m_settings.proxy.host, m_settings.proxy.port)
                                                 : QNetworkProxy(QNetworkProxy::NoProxy));
    m_deadline->start(m_settings.deadlineMs);
    startRequest(url);
}

void PageFetcher::startRequest(const QUrl &url)
{
    QNetworkRequest request(url);
    request.setRawHeader("Accept", acceptHeader());
    request.setHeader(QNetworkRequest::UserAgentHeader, userAgent());
    request.setTransferTimeout(m_settings.timeoutMs);
    // Redirects are followed here rather than by Qt, whose own limit lets more through than it is
    // given.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // One page at a time, so there is nothing to gain from HTTP/2 multiplexing; HTTP/1.1 keeps the
    // status line what the site sends.
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // Each request, including each redirect hop, starts with an empty body and no recorded error.
    m_body.clear();
    m_bodyError.clear();
    m_reply = m_manager->get(request);
    QNetworkReply *reply = m_reply;
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        // A declared length over the cap fails the fetch before any body is read.
        if (length.isValid() && length.toLongLong() > m_settings.maxBodySize)
            failBody(QCoreApplication::translate("PageFetcher", "The page is larger than %1 bytes.")
                         .arg(m_settings.maxBodySize));
    });
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] {
        if (!m_bodyError.isEmpty())
            return;
        // Reading at most one byte past the cap is enough to tell an oversized page. With a cap of
        // 1000 and 990 bytes held, at most 11 are read, and 1001 trips the check.
        m_body += reply->read(m_settings.maxBodySize + 1 - m_body.size());
        if (m_body.size() > m_settings.maxBodySize)
            failBody(QCoreApplication::translate("PageFetcher", "The page is larger than %1 bytes.")
                         .arg(m_settings.maxBodySize));
    });
    connect(reply, &QNetworkReply::finished, this, &PageFetcher::onFinished);
}

void PageFetcher::failBody(const QString &error)
{
    // Only the first error counts, and nothing is done once the reply is gone.
    if (!m_bodyError.isEmpty() || !m_reply)
        return;
    m_bodyError = error;
    m_body.clear();
    m_reply->abort(); // emits finished, which reports the error
}

void PageFetcher::onDeadline()
{
    failBody(QCoreApplication::translate("PageFetcher", "The page did not arrive within %1 seconds.")
                 .arg(QLocale::c().toString(m_settings.deadlineMs / 1000.0)));
}

void PageFetcher::abort()
{
    // The timer is stopped even when no reply runs, so a late deadline cannot fire into the next
    // fetch.
    m_deadline->stop();
    if (!m_reply)
        return;
    QNetworkReply *reply = m_reply;
    m_reply = nullptr;
    // Disconnecting before abort() keeps its finished signal from reaching onFinished(), so an
    // abort reports nothing.
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}

void PageFetcher::onFinished()
{
    // A reply already detached by abort() leaves m_reply null, and nothing is reported.
    QNetworkReply *reply = m_reply;
    if (!reply)
        return;
    m_reply = nullptr;
    reply->disconnect(this);
    reply->deleteLater();
    // Read before stopping the timer, because a stopped timer no longer reports its remaining
    // time.
    const int remainingMs = m_deadline->remainingTime();
    m_deadline->stop();

    FetchResult result;
    result.url = m_url;
    result.statusLine = statusLineOf(reply);
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QUrl location = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    // Redirects are followed only when no body error was recorded and a Location exists; a
    // deadline or size failure during a redirect answer is reported as that failure.
    if (m_bodyError.isEmpty() && status >= 300 && status < 400 && location.isValid()) {
        const QUrl target = reply->url().resolved(location);
        if (++m_redirects > m_settings.maxRedirects) {
            result.error = QCoreApplication::translate("PageFetcher", "More than %1 redirects.")
                               .arg(m_settings.maxRedirects);
        } else if (target.scheme() == u"http"_s && reply->url().scheme() == u"https"_s) {
            result.error = QCoreApplication::translate(
                               "PageFetcher", "Redirected from a secure to an insecure address (%1).")
                               .arg(target.toDisplayString());
        } else if (target.scheme() != u"http"_s && target.scheme() != u"https"_s) {
            result.error = QCoreApplication::translate("PageFetcher",
                                                       "Redirected to an address that is no web page (%1).")
                               .arg(target.toDisplayString());
        } else {
            m_body.clear();
            // At least 1 ms, so a deadline at its very end still fires rather than being given a
            // zero or negative time.
            m_deadline->start(qMax(remainingMs, 1)); // the deadline covers the whole way to the page
            startRequest(target);
            return;
        }
        // The refused redirects (too many, https to http, or a non-web scheme) end the fetch with
        // no body.
        m_body.clear();
        finish(result);
        return;
    }
    // Checked before the error codes, because the abort in failBody() also ends the reply as
    // cancelled, and the recorded reason must win over the generic time-out text below.
    if (!m_bodyError.isEmpty()) {
        result.error = m_bodyError;
    } else if (status >= 300 && status < 400) {
        // Without a Location there is nowhere to go: no page, and no empty page either.
        result.error = QCoreApplication::translate("PageFetcher",
                                                   "The site answered \"%1\" without the address to go to.")
                           .arg(result.statusLine);
    } else if (const QString text = reply->errorString();
               reply->error() != QNetworkReply::NoError && text.startsWith(u"Decompression failed"_s)) {
        // Qt gives no reason when the page would unpack to far more than it is (a zip bomb).
        const qsizetype colon = text.indexOf(u':');
        const QString reason = colon >= 0 ? text.mid(colon + 1).trimmed() : QString();
        result.error =
            QCoreApplication::translate("PageFetcher", "Decompression failed: %1")
                .arg(reason.isEmpty()
                         ? QCoreApplication::translate(
                               "PageFetcher", "the compressed page is damaged, or would unpack to far "
                                              "more than a results page (more than %1 bytes).")
                               .arg(m_settings.maxBodySize)
                         : reason);
    } else if (reply->error() == QNetworkReply::OperationCanceledError) {
        // A cancel not caused by failBody() comes from the transfer time-out set on the request,
        // hence timeoutMs in the message.
        result.error = QCoreApplication::translate("PageFetcher", "No answer within %1 seconds.")
                           .arg(QLocale::c().toString(m_settings.timeoutMs / 1000.0));
    } else if (reply->error() != QNetworkReply::NoError) {
        result.error = reply->errorString();
    } else {
        // Data still buffered at the end is read under the same cap, so a page is accepted only at
        // or below maxBodySize bytes.
        m_body += reply->read(m_settings.maxBodySize + 1 - m_body.size());
        if (m_body.size() > m_settings.maxBodySize) {
            result.error = QCoreApplication::translate("PageFetcher", "The page is larger than %1 bytes.")
                               .arg(m_settings.maxBodySize);
        } else {
            result.ok = true;
            result.body = m_body;
        }
    }
    m_body.clear();
    finish(result);
}

void PageFetcher::finish(const FetchResult &result)
{
    // With no handler set, the result is dropped.
    if (m_finished)
        m_finished(result);
}

} // namespace lucenta

extern "C" Q_DECL_EXPORT lucenta::PageSource *lucenta_create_page_source(int interfaceVersion)
{
    // A caller built against another interface version gets null instead of an object whose layout
    // may not match; otherwise it receives a newly allocated PageFetcher.
    if (interfaceVersion != kLucentaPageSourceVersion)
        return nullptr;
    return new lucenta::PageFetcher;
}
