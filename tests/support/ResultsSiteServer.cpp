/*
 * Serves Keno month pages over HTTP on the loopback interface for tests. onReadyRead gathers each
 * socket's bytes until the request head ends, records the request and passes it to answer. answer
 * checks the path and query, applies the fault set for that month, and otherwise sends monthPage
 * built from the stored history and layout. setHistory, setLayout and setFault only change members
 * that answer reads on the next request, and stop drops every open connection.
 */
#include "ResultsSiteServer.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QTcpSocket>
#include <QTimer>
#include <QUrlQuery>
#include <algorithm>
#include <cctype>
#include <memory>

using namespace Qt::StringLiterals;

namespace lucenta::test {

namespace {

// The reply carries a Content-Length and Connection: close; each line in extraHeaders must end in
// CR LF because it goes in as it is.
QByteArray response(const QByteArray &status, const QByteArray &body, const QByteArray &extraHeaders = {})
{
    return "HTTP/1.1 " + status + "\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: " +
           QByteArray::number(body.size()) + "\r\n" + extraHeaders + "Connection: close\r\n\r\n" + body;
}

// Tags numbers[from] up to but not including [to], so (0, 10) and (10, 20) give the two halves of
// a draw.
QByteArray numberTags(const DrawRecord &record, int from, int to)
{
    QByteArray line;
    for (int i = from; i < to; ++i)
        line += "<span class=\"number\">" + QByteArray::number(record.numbers[static_cast<size_t>(i)]) +
                "</span>";
    return line;
}

} // namespace

ResultsSiteServer::ResultsSiteServer(QObject *parent) : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &ResultsSiteServer::onNewConnection);
}

ResultsSiteServer::~ResultsSiteServer()
{
    stop();
}

// Port 0 lets the system choose a free port; siteUrl and port read it back after a successful
// listen.
bool ResultsSiteServer::start()
{
    return m_server.listen(QHostAddress::LocalHost, 0);
}

void ResultsSiteServer::stop()
{
    m_server.close();
    // The sockets are walked from a copy and cut loose from this server first, so abort's
    // disconnected signal cannot reach the lambda that edits m_sockets and m_pending.
    const QList<QTcpSocket *> sockets = m_sockets;
    m_sockets.clear();
    for (QTcpSocket *socket : sockets) {
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
    m_pending.clear();
}

QUrl ResultsSiteServer::siteUrl() const
{
    return QUrl(u"http://127.0.0.1:%1"_s.arg(m_server.serverPort()));
}

void ResultsSiteServer::setHistory(Lottery lottery, const std::vector<DrawRecord> &records)
{
    m_lottery = lottery;
    m_history = records;
}

void ResultsSiteServer::setFault(Fault fault, int month, int year)
{
    m_fault = fault;
    if (fault == Fault::DeflateBomb && m_bomb.isEmpty()) // made here, not while a client waits
        m_bomb = qCompress(QByteArray(64 * 1024 * 1024, ' '), 9).mid(4);
    m_faultMonth = month;
    m_faultYear = year;
}

ResultsSiteServer::Fault ResultsSiteServer::faultFor(int month, int year) const
{
    // With a fault month set, only that month and year get the fault: setFault(Fault::Drop, 3,
    // 2023) leaves February 2023 and March 2022 answered normally.
    if (m_faultMonth != 0 && (month != m_faultMonth || year != m_faultYear))
        return Fault::None;
    return m_fault;
}

QByteArray ResultsSiteServer::monthPage(Lottery lottery, bool midday, int month, int year,
                                        const std::vector<DrawRecord> &records, Layout layout)
{
    const QByteArray eol = midday ? "\n" : "\r\n";
    const QLocale c = QLocale::c();
    std::vector<DrawRecord> shown;
    for (const DrawRecord &r : records) {
        const QDate day = oleToDate(r.date);
        // Atlantic pages take every draw of the month; Ontario pages take only draws whose Midday
        // flag matches the page.
        if (day.month() == month && day.year() == year &&
            (lottery == Lottery::Atlantic || r.isMidday() == midday))
            shown.push_back(r);
    }
    // Newest first, as archive pages list them.
    std::stable_sort(shown.begin(), shown.end(),
                     [](const DrawRecord &a, const DrawRecord &b) { return a.date > b.date; });

    // The title names the lottery and the month in the C locale, e.g. "Ontario Daily Keno Midday -
    // Winning Numbers March 2023".
    const QByteArray title = (lottery == Lottery::Atlantic ? "Atlantic Keno"
                              : midday                     ? "Ontario Daily Keno Midday"
                                                           : "Ontario Daily Keno") +
                             QByteArray(" - Winning Numbers ") +
                             c.toString(QDate(year, month, 1), u"MMMM yyyy"_s).toUtf8();
    QByteArray page;
    if (layout == Layout::TitleDate) {
        // An empty month names its first day, as there is no newest draw.
        const QDate newest = shown.empty() ? QDate(year, month, 1) : oleToDate(shown.front().date);
        page = "<html><head><title>Results of " + c.toString(newest, u"MMMM d, yyyy"_s).toUtf8() +
               "</title></head>" + eol;
    } else {
        page = "<!DOCTYPE html>" + eol + "<html><head><title>" + title + "</title></head>" + eol;
    }
    page += "<body><h1>" + title + "</h1>" + eol + "<form method=\"get\"><select name=\"draw_month[month]\">";
    for (int m = 1; m <= 12; ++m)
        page += "<option value=\"" + QByteArray::number(m) + "\">" + c.monthName(m).toUtf8() + "</option>";
    page += "</select><input type=\"submit\" name=\"btnGo\" value=\"Search\"></form>" + eol;
    page += "<table class=\"results\">" + eol;
    const QLocale french(QLocale::French, QLocale::Canada);
    for (const DrawRecord &r : shown) {
        const QDate day = oleToDate(r.date);
        const QString date = layout == Layout::AbbreviatedDates    ? c.toString(day, u"ddd, MMM d, yyyy"_s)
                             : layout == Layout::DatesWithoutMonth ? c.toString(day, u"ddd d, yyyy"_s)
                             : layout == Layout::FrenchDates ? french.toString(day, u"ddd d, MMMM yyyy"_s)
                                                             : c.toString(day, u"dddd, MMMM d, yyyy"_s);
        page += "<tr><td class=\"date\">" + date.toUtf8() + "</td><td class=\"numbers\">";
        QByteArray bonus;
        if (layout == Layout::MarkedBonus) {
            // The bonus is the smallest number from 1 upward that is not among the 20, so it never
            // repeats one of them: a draw holding 1 and 2 but not 3 gets bonus 3.
            int n = 1;
            while (std::find(r.numbers.begin(), r.numbers.end(), n) != r.numbers.end())
                ++n;
            bonus = " Bonus <span class=\"bonus number\">" + QByteArray::number(n) + "</span>";
        }
        // Midday rows put all 20 numbers on one line after the date; main page rows split them 10
        // and 10 over two lines.
        if (layout == Layout::OneRowALine)
            page += numberTags(r, 0, 20) + "</td></tr>" + eol;
        else if (midday)
            page += eol + numberTags(r, 0, 20) + bonus + "</td></tr>" + eol;
        else
            page += eol + numberTags(r, 0, 10) + eol + numberTags(r, 10, 20) + bonus + "</td></tr>" + eol;
    }
    page += "</table>" + eol +
            "<p>Please check your numbers against the official results.</p></body></html>" + eol;
    return page;
}

void ResultsSiteServer::onNewConnection()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        m_sockets.append(socket);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        // deleteLater, because the socket is still emitting this signal.
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_sockets.removeAll(socket);
            m_pending.remove(socket);
            socket->deleteLater();
        });
    }
}

void ResultsSiteServer::onReadyRead(QTcpSocket *socket)
{
    // A head arriving in pieces is joined here; anything after the blank line, such as a body, is
    // dropped when the buffer is cleared.
    QByteArray &buffer = m_pending[socket];
    buffer += socket->readAll();
    const qsizetype end = buffer.indexOf("\r\n\r\n");
    if (end < 0)
        return;
    // Splitting on LF leaves a CR at each line's end, which trimmed removes; for "GET
    // /atlantic-keno?... HTTP/1.1" the target is the second field.
    const QList<QByteArray> lines = buffer.left(end).split('\n');
    buffer.clear();
    Request request;
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    request.target = requestLine.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        // Lines without a colon or starting with one are skipped; a repeated header keeps its last
        // value.
        if (colon > 0)
            request.headers.insert(lines[i].left(colon).trimmed().toLower(),
                                   lines[i].mid(colon + 1).trimmed());
    }
    m_requests.append(request);
    answer(socket, request);
}

void ResultsSiteServer::answer(QTcpSocket *socket, const Request &request)
{
    QByteArray target = request.target;
    if (target.startsWith("http://")) // absolute form, as a proxy forwards it
        target = target.mid(target.indexOf('/', 7));
    const QUrl url(QString::fromLatin1(target));
    QString path = url.path();
    // Stripping 6 characters keeps the leading slash, so "/moved/atlantic-keno" is checked as
    // "/atlantic-keno".
    const bool moved = path.startsWith(u"/moved/"_s);
    if (moved)
        path = path.mid(6);
    const QUrlQuery query(url);
    // A missing or non-numeric month or year reads as 0 and is answered 404 below.
    const int month = query.queryItemValue(u"draw_month[month]"_s, QUrl::FullyDecoded).toInt();
    const int year = query.queryItemValue(u"draw_month[year]"_s, QUrl::FullyDecoded).toInt();
    const bool midday = path == u"/ontario-daily-keno-midday"_s;
    // Only the paths of the lottery given to setHistory are known; the Midday path exists only on
    // an Ontario site.
    const bool known =
        path == (m_lottery == Lottery::Atlantic ? u"/atlantic-keno"_s : u"/ontario-daily-keno"_s) ||
        (midday && m_lottery == Lottery::Ontario);
    // disconnectFromHost closes after the written bytes are sent, so the client gets the whole
    // reply, then end of stream.
    auto send = [socket](const QByteArray &bytes) {
        socket->write(bytes);
        socket->disconnectFromHost();
    };
    if (!known || month < 1 || month > 12 || year < 1) {
        send(response("404 Not Found", "<html><body>No such page</body></html>"));
        return;
    }
    // The moved address never gets a fault, so a Redirect ends after one hop.
    const Fault fault = moved ? Fault::None : faultFor(month, year);
    switch (fault) {
    case Fault::Drop:
        socket->abort();
        return;
    case Fault::ServerError:
        send(response("500 Internal Server Error", "<html><body>Internal Server Error</body></html>"));
        return;
    case Fault::Stall:
        return; // the socket stays open and silent until the client gives up
    case Fault::RedirectLoop:
        send(response("302 Found", {}, "Location: " + request.target + "\r\n"));
        return;
    case Fault::Redirect:
        send(response("302 Found", {}, "Location: /moved" + target + "\r\nSet-Cookie: visit=1; Path=/\r\n"));
        return;
    case Fault::Garbage: {
        QByteArray body = "<html><body><tr><td class=\"date\">Service temporarily unavailable";
        QRandomGenerator noise(7);
        for (int i = 0; i < 4000; ++i)
            body += char(noise.bounded(256));
        send(response("200 OK", body + "</body></html>")); // whole, but no result page
        return;
    }
    case Fault::HugeBody: {
        // No Content-Length is sent, so the client learns where the body ends only when the
        // connection closes.
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\n\r\n");
        const QByteArray chunk(64 * 1024, 'x');
        for (int i = 0; i < 64; ++i) // 4 MB
            socket->write(chunk);
        socket->disconnectFromHost();
        return;
    }
    case Fault::Trickle: {
        const QByteArray page = response("200 OK", monthPage(m_lottery, midday, month, year, m_history));
        const qsizetype head = page.indexOf("\r\n\r\n") + 4;
        socket->write(page.left(head));
        // The timer, a child of the socket, goes with it; as the lambda is not mutable, the
        // position it advances lives behind a shared pointer.
        auto *timer = new QTimer(socket);
        auto sent = std::make_shared<qsizetype>(head);
        connect(timer, &QTimer::timeout, socket, [socket, page, sent] {
            if (*sent < page.size())
                socket->write(page.mid((*sent)++, 1));
        });
        timer->start(20);
        return;
    }
    case Fault::RedirectWithoutLocation:
        send(response("302 Found", {}));
        return;
    case Fault::DeflateBomb: {
        send(response("200 OK", m_bomb, "Content-Encoding: deflate\r\n"));
        return;
    }
    case Fault::CutBody: {
        // The connection closes within the page's last number: "… 67 6" of "… 67 68".
        const QByteArray page = monthPage(m_lottery, midday, month, year, m_history, m_layout);
        // Walks back to the last "number\">" tag followed by two digits; cutting at cut + 6 keeps
        // the tag and the first digit. With no such tag, half the page is sent.
        qsizetype cut = page.lastIndexOf("ber\">");
        while (cut >= 0 && !(std::isdigit(uchar(page.at(cut + 5))) && std::isdigit(uchar(page.at(cut + 6)))))
            cut = page.lastIndexOf("ber\">", cut - 1);
        send("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\n\r\n" +
             page.left(cut < 0 ? page.size() / 2 : cut + 6));
        return;
    }
    case Fault::CutGzip: {
        // A gzip member whose deflate stream stops two thirds of the way, without its trailer.
        const QByteArray zlib =
            qCompress(monthPage(m_lottery, midday, month, year, m_history, m_layout), 9).mid(4);
        // qCompress puts a four-byte length before a zlib stream; dropping it, the two-byte zlib
        // header and the four-byte Adler-32 trailer leaves raw deflate data.
        const QByteArray deflate = zlib.mid(2, zlib.size() - 6);
        const QByteArray gzip =
            QByteArray::fromHex("1f8b0800000000000003") + deflate.left(deflate.size() * 2 / 3);
        send("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Encoding: gzip\r\nConnection: "
             "close\r\n\r\n" +
             gzip);
        return;
    }
    case Fault::None:
        break;
    }
    // A request under /moved/ must carry the cookie that Fault::Redirect set, or it gets 403.
    if (moved && !request.headers.value("cookie").contains("visit=1")) {
        send(response("403 Forbidden", "<html><body>Cookies required</body></html>"));
        return;
    }
    send(response("200 OK", monthPage(m_lottery, midday, month, year, m_history, m_layout)));
}

} // namespace lucenta::test
