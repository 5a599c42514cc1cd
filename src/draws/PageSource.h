#pragma once

#include "common/Outcome.h"

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

namespace lucenta {

/// An HTTP proxy by host and port; no host means a direct connection.
struct HttpProxy
{
    QString host;
    quint16 port = 0;

    bool isSet() const { return !host.isEmpty(); }
    friend bool operator==(const HttpProxy &, const HttpProxy &) = default;
};

/// How pages are requested.
struct FetchSettings
{
    HttpProxy proxy;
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

/// Fetches one page at a time, asynchronously: the result arrives through the finished handler,
/// from the event loop. The only implementation talks HTTP and lives in a module of its own
/// (loaded by create()), so that nothing but the update loads the network libraries: a command
/// that only reads the draw file starts without them.
class PageSource
{
public:
    using FinishedHandler = std::function<void(const FetchResult &result)>;

    virtual ~PageSource() = default;

    virtual void setSettings(const FetchSettings &settings) = 0;
    virtual void setFinishedHandler(FinishedHandler handler) = 0;
    /// Starts the request of `url`; a request still running is aborted first.
    virtual void fetch(const QUrl &url) = 0;
    /// Aborts the running request; its handler is not called.
    virtual void abort() = 0;
    /// A request is running.
    virtual bool isBusy() const = 0;

    /// The HTTP page source from the network module beside the program; a failure with the reason
    /// when the module is missing or not the one built with this program.
    static Result<std::unique_ptr<PageSource>> create();
    /// Where the network module is looked for, in order: the first that exists is loaded.
    static QStringList modulePaths();
    /// The network module that create() loads; empty when there is none.
    static QString modulePath();

protected:
    PageSource() = default;
    PageSource(const PageSource &) = delete;
    PageSource &operator=(const PageSource &) = delete;
};

} // namespace lucenta

/// The entry point of the network module, `lucenta_create_page_source`: a new page source owned by
/// the caller, or null when the module was built for another version of the interface.
using LucentaCreatePageSource = lucenta::PageSource *(*)(int interfaceVersion);
/// Raised whenever PageSource or the structs it passes change: a module of another build is refused.
inline constexpr int kLucentaPageSourceVersion = 1;
