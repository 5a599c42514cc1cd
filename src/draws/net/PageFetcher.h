#pragma once

#include "draws/PageSource.h"

#include <QNetworkProxy>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>

class QNetworkAccessManager;

namespace lucenta {

/// Fetches one page at a time through one QNetworkAccessManager: GET with the program's Accept and
/// User-Agent headers, the proxy of the settings, a transfer time-out, a bounded number of
/// redirects, cookies kept for the run, and a cap on the body. Lives in the network module; the
/// program reaches it through PageSource::create().
class PageFetcher final : public QObject, public PageSource
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PageFetcher)

public:
    PageFetcher();
    ~PageFetcher() override;

    void setSettings(const FetchSettings &settings) override { m_settings = settings; }
    void setFinishedHandler(FinishedHandler handler) override { m_finished = std::move(handler); }
    void fetch(const QUrl &url) override;
    void abort() override;
    bool isBusy() const override { return m_reply != nullptr; }

    static QByteArray acceptHeader();
    static QByteArray userAgent();

private:
    void finish(const FetchResult &result);
    void startRequest(const QUrl &url);
    void onFinished();
    void failBody(const QString &error);
    void onDeadline();

    QNetworkAccessManager *m_manager;
    FetchSettings m_settings;
    FinishedHandler m_finished;
    QPointer<QNetworkReply> m_reply;
    QTimer *m_deadline;
    QByteArray m_body;
    QString m_bodyError;
    int m_redirects = 0;
    QUrl m_url; ///< the address asked for, before any redirect
};

} // namespace lucenta
