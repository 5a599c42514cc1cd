#pragma once

#include "draws/DrawRecord.h"
#include "draws/Lottery.h"

#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QTcpServer>
#include <QUrl>
#include <vector>

class QTcpSocket;

namespace lucenta::test {

/// A results site on 127.0.0.1 for tests: it serves the monthly pages of a draw history in the
/// site's layout (a line with the day's date, then the day's numbers on the following lines, each
/// after a `class="number">` tag), and answers a chosen month badly on request.
class ResultsSiteServer final : public QObject
{
    Q_OBJECT

public:
    /// What the server does with the requests for a faulty month.
    enum class Fault
    {
        None,
        Drop,                    ///< closes the connection without an answer
        ServerError,             ///< "500 Internal Server Error"
        Stall,                   ///< never answers
        RedirectLoop,            ///< redirects to the page itself, again and again
        Redirect,                ///< redirects once to the page's new address, which wants the cookie it set
        Garbage,                 ///< "200 OK" with a body that is no result page
        HugeBody,                ///< "200 OK" with an endless body (several megabytes, no length given)
        Trickle,                 ///< "200 OK", then the page one byte every 20 ms: never silent for long
        RedirectWithoutLocation, ///< "302 Found" with no Location header
        DeflateBomb,             ///< "200 OK", "Content-Encoding: deflate": 64 kB that unpack to 64 MB
        CutBody, ///< "200 OK" without a length, the page cut after the first digit of its last number
        CutGzip  ///< "200 OK", "Content-Encoding: gzip" without a length, the stream cut before its end
    };

    /// How the pages write a day's row. Each is a layout a results site may use; the update reads
    /// every one of them the same (except MarkedBonus, whose rows hold 21 marked numbers).
    enum class Layout
    {
        Rows,              ///< "Sunday, March 5, 2023" on its own line, the numbers on the following lines
        TitleDate,         ///< Rows, below a first line whose title names the newest day of the page
        AbbreviatedDates,  ///< Rows, dated "Sun, Mar 5, 2023"
        DatesWithoutMonth, ///< Rows, dated "Sun 5, 2023"
        FrenchDates,       ///< Rows, dated "dim. 5, mars 2023"
        OneRowALine,       ///< the date and all 20 numbers of a day on one line
        MarkedBonus        ///< Rows, with a bonus number after the 20, marked like them
    };

    /// One request as it arrived.
    struct Request
    {
        QByteArray target; ///< the request target as sent, e.g. "/atlantic-keno?draw_month[month]=3&..."
        QMap<QByteArray, QByteArray> headers; ///< names in lower case
    };

    explicit ResultsSiteServer(QObject *parent = nullptr);
    ~ResultsSiteServer() override;

    /// Starts listening on a free port of 127.0.0.1.
    bool start();
    void stop();
    QUrl siteUrl() const;
    quint16 port() const { return m_server.serverPort(); }

    /// The draws the pages list: every record of the history in its month's page (Ontario Midday
    /// draws on the Midday page).
    void setHistory(Lottery lottery, const std::vector<DrawRecord> &records);
    void setLayout(Layout layout) { m_layout = layout; }
    /// Answers the pages of `month`/`year` (every month when 0) with `fault`.
    void setFault(Fault fault, int month = 0, int year = 0);

    const QList<Request> &requests() const { return m_requests; }
    void clearRequests() { m_requests.clear(); }

    /// The page the site serves for a month, as the layout has it. The main page ends its lines in
    /// CR LF, the Midday page in bare LF.
    static QByteArray monthPage(Lottery lottery, bool midday, int month, int year,
                                const std::vector<DrawRecord> &records, Layout layout = Layout::Rows);

private:
    void onNewConnection();
    void onReadyRead(QTcpSocket *socket);
    void answer(QTcpSocket *socket, const Request &request);
    Fault faultFor(int month, int year) const;

    QTcpServer m_server;
    QList<QTcpSocket *> m_sockets;
    QList<Request> m_requests;
    QMap<QTcpSocket *, QByteArray> m_pending;
    Lottery m_lottery = Lottery::Ontario;
    std::vector<DrawRecord> m_history;
    Fault m_fault = Fault::None;
    Layout m_layout = Layout::Rows;
    QByteArray m_bomb;
    int m_faultMonth = 0;
    int m_faultYear = 0;
};

} // namespace lucenta::test
