#pragma once

#include <QNetworkProxy>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>

class QNetworkAccessManager;

namespace lucenta {

/// How pages are requested.
struct FetchSettings
{
    QNetworkProxy proxy{QNetworkProxy::NoProxy};
    /// Time without any progress, connecting or reading, after which a request is given up.
    int timeoutMs = 5000;
    /// Time a page may take in all, redirects included: a site that trickles its page a byte at a
    /// time never falls silent long enough for the time-out above.
    int deadlineMs = 60000;
    int maxRedirects = 15;
    /// Largest body taken in; a month's page is a few hundred kilobytes at most.
    qint64 maxBodySize = qint64(8) * 1024 * 1024;
};

/// What a request brought back.
struct FetchResult
{
    QUrl url;
    bool ok = false;
    QByteArray body;
    /// "HTTP/1.1 200 OK": the status line of the response, empty when none arrived.
    QString statusLine;
    /// Why the page could not be had, for the user; empty when ok.
    QString error;
};

/// Fetches one page at a time through one QNetworkAccessManager: GET with the program's Accept and
/// User-Agent headers, the proxy of the settings, a transfer time-out, a bounded number of
/// redirects, cookies kept for the run, and a cap on the body. Asynchronous: the result comes with
/// finished().
class PageFetcher final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PageFetcher)

public:
    explicit PageFetcher(QObject *parent = nullptr);
    ~PageFetcher() override;

    void setSettings(const FetchSettings &settings) { m_settings = settings; }
    const FetchSettings &settings() const { return m_settings; }

    /// Starts the request of `url`; a request still running is aborted first.
    void fetch(const QUrl &url);
    /// Aborts the running request; no finished() follows.
    void abort();
    /// A request is running (what Stop has to abort).
    bool isBusy() const { return m_reply != nullptr; }

    static QByteArray acceptHeader();
    static QByteArray userAgent();

Q_SIGNALS:
    void finished(const lucenta::FetchResult &result);

private:
    void startRequest(const QUrl &url);
    void onFinished();
    void failBody(const QString &error);
    void onDeadline();

    QNetworkAccessManager *m_manager;
    FetchSettings m_settings;
    QPointer<QNetworkReply> m_reply;
    QTimer *m_deadline;
    QByteArray m_body;
    QString m_bodyError;
    int m_redirects = 0;
    QUrl m_url; ///< the address asked for, before any redirect
};

} // namespace lucenta
