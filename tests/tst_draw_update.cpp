#include "DrawFixtures.h"
#include "ResultsSiteServer.h"
#include "SmallDisk.h"
#include "SyntheticHistory.h"
#include "draws/DrawFile.h"
#include "draws/DrawUpdate.h"

#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTest>
#include <algorithm>
#include <csignal>
#ifndef Q_OS_WIN
#include <grp.h>
#include <pwd.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;
using namespace lucenta;
using namespace lucenta::test;
using Fault = ResultsSiteServer::Fault;
using Layout = ResultsSiteServer::Layout;

Q_DECLARE_METATYPE(lucenta::test::ResultsSiteServer::Fault)
Q_DECLARE_METATYPE(lucenta::test::ResultsSiteServer::Layout)

namespace {

std::vector<DrawRecord> realHistory()
{
    const auto scan = DrawFile::read(realOntarioFile());
    if (!scan)
        qFatal("cannot read the real history");
    return scan->records;
}

/// The records of the history up to and including the last one dated on or before `day` (and,
/// when `middayOnly`, only the Midday draw of `day`).
std::vector<DrawRecord> historyUpTo(const std::vector<DrawRecord> &history, QDate day,
                                    bool middayOnly = false)
{
    std::vector<DrawRecord> part;
    for (const DrawRecord &r : history) {
        const QDate d = oleToDate(r.date);
        if (d < day || (d == day && (!middayOnly || r.isMidday())))
            part.push_back(r);
    }
    return part;
}

std::vector<DrawRecord> fileRecords(const QString &path)
{
    const auto scan = DrawFile::read(path);
    if (!scan || scan->partialTail)
        return {};
    return scan->records;
}

/// The file holds whole records, in date order, a Midday draw before the evening draw of its day,
/// no day twice.
bool isValidDrawFile(const QString &path)
{
    const auto scan = DrawFile::read(path);
    if (!scan || scan->partialTail)
        return false;
    for (size_t i = 1; i < scan->records.size(); ++i) {
        const DrawRecord &a = scan->records[i - 1];
        const DrawRecord &b = scan->records[i];
        if (a.date > b.date || (a.date == b.date && !(a.isMidday() && !b.isMidday())))
            return false;
    }
    return true;
}

QDateTime at(int day, int month, int year, int hour, int minute = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute));
}

} // namespace

class TestDrawUpdate : public QObject
{
    Q_OBJECT

    ResultsSiteServer m_site;
    std::vector<DrawRecord> m_history;

    UpdateRequest request(const ProgramFolder &folder, QDate picker, const QDateTime &now)
    {
        UpdateRequest r;
        r.lottery = Lottery::Ontario;
        r.drawFilePath = folder.file(u"Orvanto.dat"_s);
        r.pickerDay = picker;
        r.now = now;
        r.site = m_site.siteUrl();
        // The local site answers at once, but a loaded machine (two tests at a time under Wine) may
        // keep a page waiting for a moment; the faults about time set short limits of their own.
        r.fetch.timeoutMs = 5000;
        r.fetch.deadlineMs = 15000;
        r.fetch.maxBodySize = 1024 * 1024;
        return r;
    }

    static UpdateResult run(DrawUpdate &update)
    {
        QSignalSpy finished(&update, &DrawUpdate::finished);
        update.start();
        if (finished.isEmpty() && !finished.wait(30000))
            qFatal("the update did not finish");
        return finished.takeFirst().at(0).value<UpdateResult>();
    }

    static UpdateResult run(const UpdateRequest &r)
    {
        DrawUpdate update(r);
        return run(update);
    }

    /// The real history without the draws of one day: a site that does not list that day.
    std::vector<DrawRecord> historyWithout(QDate day) const
    {
        std::vector<DrawRecord> served;
        std::copy_if(m_history.begin(), m_history.end(), std::back_inserter(served),
                     [day](const DrawRecord &r) { return oleToDate(r.date) != day; });
        return served;
    }

    /// The request targets of the pages fetched, in order.
    QList<QByteArray> targets() const
    {
        QList<QByteArray> list;
        for (const auto &request : m_site.requests())
            list.append(request.target);
        return list;
    }

private Q_SLOTS:
    void initTestCase()
    {
        qRegisterMetaType<UpdateResult>();
        m_history = realHistory();
        m_site.setHistory(Lottery::Ontario, m_history);
        QVERIFY(m_site.start());
    }

    void cleanupTestCase() { m_site.stop(); }

    void init()
    {
        m_site.setFault(Fault::None);
        m_site.setLayout(Layout::Rows);
        m_site.clearRequests();
    }

    void pageLayouts_data()
    {
        QTest::addColumn<Layout>("layout");
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("outcome"); // "exact", "refused: <warning>" or "failed: <reason>"
        QTest::newRow("date line, numbers on the next lines") << Layout::Rows << Fault::None << u"exact"_s;
        QTest::newRow("first line a title with the newest day")
            << Layout::TitleDate << Fault::None << u"exact"_s;
        QTest::newRow("abbreviated dates") << Layout::AbbreviatedDates << Fault::None << u"exact"_s;
        QTest::newRow("dates without a month") << Layout::DatesWithoutMonth << Fault::None << u"exact"_s;
        QTest::newRow("French dates") << Layout::FrenchDates << Fault::None << u"exact"_s;
        QTest::newRow("one row a line") << Layout::OneRowALine << Fault::None << u"exact"_s;
        QTest::newRow("one row a line, cut body")
            << Layout::OneRowALine << Fault::CutBody << u"failed: did not arrive in full"_s;
        QTest::newRow("marked bonus number")
            << Layout::MarkedBonus << Fault::None
            << u"refused: The page lists more than 20 numbers for 28.03.2023 (Midday)"_s;
        QTest::newRow("cut body without length")
            << Layout::Rows << Fault::CutBody << u"failed: did not arrive in full"_s;
        QTest::newRow("unfinished gzip")
            << Layout::Rows << Fault::CutGzip << u"failed: did not arrive in full"_s;
    }

    /// March 2023 in each layout a results site may write, and cut off in transfer: the file is
    /// the real history exactly, or the month's page failed and nothing of it is stored, or its
    /// rows are refused by name. Never a draw that differs from the real one.
    void pageLayouts()
    {
        QFETCH(Layout, layout);
        QFETCH(Fault, fault);
        QFETCH(QString, outcome);
        ProgramFolder folder;
        const QString path = folder.file(u"Orvanto.dat"_s);
        const auto february = historyUpTo(m_history, QDate(2023, 2, 28));
        writeDraws(path, february);
        m_site.setLayout(layout);
        m_site.setFault(fault, 3, 2023);
        const UpdateResult result = run(request(folder, QDate(2023, 2, 28), at(28, 3, 2023, 20)));
        const QString said = result.message + u'\n' + result.warnings.join(u'\n');
        QVERIFY(isValidDrawFile(path));
        if (outcome == u"exact"_s) {
            QCOMPARE(result.ending, UpdateResult::Ending::Completed);
            QCOMPARE(fileRecords(path), m_history);
            QCOMPARE(result.missingDays, QList<QDate>{QDate(2023, 3, 26)}); // a Midday draw only
        } else if (outcome.startsWith(u"refused: "_s)) {
            QCOMPARE(result.ending, UpdateResult::Ending::Completed);
            QCOMPARE(fileRecords(path), february);
            QVERIFY2(said.contains(outcome.mid(9)), qPrintable(said));
        } else {
            QCOMPARE(result.ending, UpdateResult::Ending::PageFailed);
            QCOMPARE(fileRecords(path), february);
            QVERIFY2(result.message.contains(u"March 2023"_s), qPrintable(said));
            QVERIFY2(result.message.contains(outcome.mid(8)), qPrintable(said));
        }
    }

    /// Two months of the site (February and March 2023) on a file that ends with January: the
    /// file afterwards is the site's history record for record, byte for byte.
    void twoMonthsGiveExactlyTheHistory()
    {
        ProgramFolder folder;
        const QString path = folder.file(u"Orvanto.dat"_s);
        writeDraws(path, historyUpTo(m_history, QDate(2023, 1, 31)));
        UpdateRequest r = request(folder, QDate(2023, 1, 31), at(28, 3, 2023, 20));
        QList<qint64> progress;
        qint64 totalDays = -1;
        r.control.progress = [&](qint64 done, qint64 total) {
            progress.append(done);
            totalDays = total;
        };
        DrawUpdate update(r);
        QStringList status;
        connect(&update, &DrawUpdate::statusChanged, this,
                [&](int panel, const QString &text) { status.append(QString::number(panel) + u':' + text); });
        const UpdateResult result = run(update);

        QCOMPARE(result.ending, UpdateResult::Ending::Completed);
        QCOMPARE(fileRecords(path), m_history);
        QCOMPARE(result.stored, int(m_history.size() - historyUpTo(m_history, QDate(2023, 1, 31)).size()));
        QCOMPARE(result.nextDay, QDate(2023, 3, 29));
        QCOMPARE(totalDays, 28 + 28);
        QCOMPARE(progress.size(), 57);
        QCOMPARE(progress.last(), 56);
        QCOMPARE(status.first(), u"0:Loading"_s);
        QVERIFY(status.contains(u"0:HTTP/1.1 200 OK"_s));
        QVERIFY(status.contains(u"1:Not guarantee the accuracy of the figures!"_s));

        // One request per page and month, exactly as the site expects them, with the program's headers.
        QCOMPARE(targets(),
                 (QList<QByteArray>{
                     "/ontario-daily-keno?draw_month[month]=2&draw_month[year]=2023&btnGo=Search",
                     "/ontario-daily-keno-midday?draw_month[month]=2&draw_month[year]=2023&btnGo=Search",
                     "/ontario-daily-keno?draw_month[month]=3&draw_month[year]=2023&btnGo=Search",
                     "/ontario-daily-keno-midday?draw_month[month]=3&draw_month[year]=2023&btnGo=Search"}));
        const auto &headers = m_site.requests().first().headers;
        QCOMPARE(headers.value("accept"), QByteArray("text/html, */*"));
        QCOMPARE(headers.value("user-agent"), QByteArray("Mozilla/3.0 (compatible; Indy Library)"));
    }

    /// Keno Atlantic: one page a month, one draw a day.
    void atlantic()
    {
        ProgramFolder folder;
        const auto history = syntheticHistory(Lottery::Atlantic, 60, 11, QDate(2020, 1, 1));
        ResultsSiteServer site;
        site.setHistory(Lottery::Atlantic, history);
        QVERIFY(site.start());
        UpdateRequest r = request(folder, QDate(2019, 12, 31), at(29, 2, 2020, 19));
        r.lottery = Lottery::Atlantic;
        r.drawFilePath = folder.file(u"KenoAl.dat"_s);
        r.site = site.siteUrl();
        const UpdateResult result = run(r);
        QCOMPARE(result.ending, UpdateResult::Ending::Completed);
        QCOMPARE(fileRecords(r.drawFilePath), history);
        QCOMPARE(site.requests().size(), 2);
        QVERIFY(site.requests().first().target.startsWith(
            "/atlantic-keno?draw_month[month]=1&draw_month[year]=2020"));
    }

    /// The newest stored draw is a Midday draw: the walk starts on its day, fetches only that
    /// day's evening draw, then both draws of every following day.
    void middayNewestDraw()
    {
        ProgramFolder folder;
        const QString path = folder.file(u"Orvanto.dat"_s);
        writeDraws(path, historyUpTo(m_history, QDate(2023, 3, 20), true));
        const UpdateResult result = run(request(folder, QDate(2023, 3, 20), at(28, 3, 2023, 23)));
        QCOMPARE(result.ending, UpdateResult::Ending::Completed);
        QCOMPARE(fileRecords(path), m_history);
        QCOMPARE(result.stored, 1 + 2 * 8 - 1); // the 26th has its Midday draw only
    }

    void eveningHour_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("requests");
        QTest::newRow("18:59 does not fetch today") << at(28, 3, 2023, 18, 59) << 0 << 0;
        QTest::newRow("19:00 fetches today") << at(28, 3, 2023, 19, 0) << 2 << 2;
    }

    void eveningHour()
    {
        QFETCH(QDateTime, now);
        QFETCH(int, stored);
        QFETCH(int, requests);
        ProgramFolder folder;
        const QString path = folder.file(u"Orvanto.dat"_s);
        writeDraws(path, historyUpTo(m_history, QDate(2023, 3, 27)));
        const UpdateResult result = run(request(folder, QDate(2023, 3, 27), now));
        QCOMPARE(result.ending, UpdateResult::Ending::Completed);
        QCOMPARE(result.stored, stored);
        QCOMPARE(m_site.requests().size(), requests);
        QCOMPARE(fileRecords(path), historyUpTo(m_history, stored ? QDate(2023, 3, 28) : QDate(2023, 3, 27)));
        QCOMPARE(result.nextDay, QDate(2023, 3, 28).addDays(stored ? 1 : 0));
    }

    /// Across the end of a month and of a year: December 2022's pages, then month 1 of 2023.
    void monthAndYearBoundary()
    {
        ProgramFolder folder;
        const QString path = folder.file(u"Orvanto.dat"_s);
        writeDraws(path, historyUpTo(m_history, QDate(2022, 12, 30)));
        const UpdateResult result = run(request(folder, QDate(2022, 12, 30), at(2, 1, 2023, 19)));
        QCOMPARE(result.ending, UpdateResult::Ending::Completed);
        QCOMPARE(fileRecords(path), historyUpTo(m_history, QDate(2023, 1, 2)));
        QCOMPARE(targets(),
                 (QList<QByteArray>{
                     "/ontario-daily-keno?draw_month[month]=12&draw_month[year]=2022&btnGo=Search",
                     "/ontario-daily-keno-midday?draw_month[month]=12&draw_month[year]=2022&btnGo=Search",
                     "/ontario-daily-keno?draw_month[month]=1&draw_month[year]=2023&btnGo=Search",
                     "/ontario-daily-keno-midday?draw_month[month]=1&draw_month[year]=2023&btnGo=Search"}));
    }

    void emptyFile_data()
    {
        QTest::addColumn<bool>("fileExists");
        QTest::addColumn<QDate>("picker");
        QTest::addColumn<int>("stored");
        QTest::newRow("picker on today: nothing to fetch") << true << QDate(2023, 3, 28) << 0;
        QTest::newRow("missing file, picker on today") << false << QDate(2023, 3, 28) << 0;
        QTest::newRow("picker on the day before the first wanted") << true << QDate(2023, 3, 24) << 7;
        QTest::newRow("missing file, picker before the history") << false << QDate(2022, 12, 1) << 179;
    }

    /// An empty (or missing) file starts the day after the draw-date picker's day.
    void emptyFile()
    {
        QFETCH(bool, fileExists);
        QFETCH(QDate, picker);
        QFETCH(int, stored);
        ProgramFolder folder;
        const QString path = folder.file(u"Orvanto.dat"_s);
        if (fileExists)
            writeDraws(path, {});
        const UpdateResult result = run(request(folder, picker, at(28, 3, 2023, 20)));
        QCOMPARE(result.ending, UpdateResult::Ending::Completed);
        QCOMPARE(result.stored, stored);
        QVERIFY(QFile::exists(path));
        const auto records = fileRecords(path);
        QCOMPARE(int(records.size()), stored);
        QCOMPARE(records, std::vector<DrawRecord>(m_history.end() - stored, m_history.end()));
    }

    /// The walk never goes back behind the newest stored draw, wherever the picker stands: nothing
    /// is stored twice and the file stays in date order.
    void pickerBehindTheNewestDraw()
    {
        ProgramFolder folder;
        const QString path = folder.file(u"Orvanto.dat"_s);
        writeDraws(path, historyUpTo(m_history, QDate(2023, 3, 20)));
        const UpdateResult result = run(request(folder, QDate(2023, 1, 10), at(28, 3, 2023, 20)));
        QCOMPARE(result.ending, UpdateResult::Ending::Completed);
        QCOMPARE(fileRecords(path), m_history);
        QCOMPARE(m_site.requests().size(), 2);
    }

    /// Stop pressed while a day is in progress (after its Midday draw): that day's evening draw is
    /// still stored, then the update ends; what was stored stays.
    void stopAfterTheDayInProgress()
    {
        ProgramFolder folder;
        const QString path = folder.file(u"Orvanto.dat"_s);
        writeDraws(path, historyUpTo(m_history, QDate(2023, 3, 10)));
        UpdateRequest r = request(folder, QDate(2023, 3, 10), at(28, 3, 2023, 20));
        bool stopPressed = false;
        r.control.stopRequested = [&] { return stopPressed; };
        DrawUpdate update(r);
        connect(&update, &DrawUpdate::drawStored, this, [&](const DrawRecord &record) {
            if (record.isMidday() && oleToDate(record.date) == QDate(2023, 3, 14))
                stopPressed = true;
        });
        const UpdateResult result = run(update);
        QCOMPARE(result.ending, UpdateResult::Ending::Stopped);
        QCOMPARE(fileRecords(path), historyUpTo(m_history, QDate(2023, 3, 14)));
        QCOMPARE(result.stored, 8);
        QCOMPARE(result.nextDay, QDate(2023, 3, 15));
    }

    void faults_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("reason");
        QTest::newRow("dropped connection") << Fault::Drop << u"closed"_s;
        QTest::newRow("500") << Fault::ServerError << u"Internal Server Error"_s;
        QTest::newRow("stall past the time-out") << Fault::Stall << u"No answer within 0.3 seconds"_s;
        QTest::newRow("redirect loop") << Fault::RedirectLoop << u"redirect"_s;
        QTest::newRow("huge body") << Fault::HugeBody << u"larger than 1048576 bytes"_s;
        QTest::newRow("trickled page past the deadline")
            << Fault::Trickle << u"did not arrive within 1.5 seconds"_s;
        QTest::newRow("302 without Location")
            << Fault::RedirectWithoutLocation << u"\"HTTP/1.1 302 Found\" without the address to go to"_s;
        QTest::newRow("deflate bomb") << Fault::DeflateBomb << u"Decompression failed: "_s;
    }

    /// A month whose pages fail ends the update with a message naming the month and the reason;
    /// the draws of the months before it are stored, nothing is lost or doubled, and the next
    /// update, with the site mended, completes the file.
    void faults()
    {
        QFETCH(Fault, fault);
        QFETCH(QString, reason);
        ProgramFolder folder;
        const QString path = folder.file(u"Orvanto.dat"_s);
        writeDraws(path, historyUpTo(m_history, QDate(2023, 1, 31)));
        m_site.setFault(fault, 3, 2023);
        UpdateRequest r = request(folder, QDate(2023, 1, 31), at(28, 3, 2023, 20));
        if (fault == Fault::Stall)
            r.fetch.timeoutMs = 300;
        if (fault == Fault::Trickle)
            r.fetch.deadlineMs = 1500;
        const UpdateResult failed = run(r);
        QCOMPARE(failed.ending, UpdateResult::Ending::PageFailed);
        QVERIFY2(failed.message.contains(u"March 2023"_s), qPrintable(failed.message));
        QVERIFY2(failed.message.contains(reason, Qt::CaseInsensitive), qPrintable(failed.message));
        QVERIFY2(!failed.message.trimmed().endsWith(u':'), qPrintable(failed.message)); // a reason is given
        QVERIFY(isValidDrawFile(path));
        QCOMPARE(fileRecords(path), historyUpTo(m_history, QDate(2023, 2, 28)));
        QCOMPARE(failed.nextDay, QDate(2023, 3, 1));
        if (fault == Fault::RedirectLoop) {
            qsizetype marchRequests = 0;
            for (const auto &request : m_site.requests())
                marchRequests += request.target.contains("month]=3&") ? 1 : 0;
            QCOMPARE(marchRequests, 16); // the first request and 15 redirects
        }

        m_site.setFault(Fault::None);
        const UpdateResult again = run(request(folder, QDate(2023, 2, 28), at(28, 3, 2023, 20)));
        QCOMPARE(again.ending, UpdateResult::Ending::Completed);
        QCOMPARE(fileRecords(path), m_history);
    }

    /// A page that lists nothing (an error page served as "200 OK") does not end the walk: the
    /// days are named as missing, and the next update tries again from the first of them.
    void garbagePageMovesOn()
    {
        ProgramFolder folder;
        const QString path = folder.file(u"Orvanto.dat"_s);
        writeDraws(path, historyUpTo(m_history, QDate(2023, 2, 25)));
        m_site.setFault(Fault::Garbage, 3, 2023);
        const UpdateResult result = run(request(folder, QDate(2023, 2, 25), at(5, 3, 2023, 20)));
        QCOMPARE(result.ending, UpdateResult::Ending::Completed);
        QCOMPARE(fileRecords(path), historyUpTo(m_history, QDate(2023, 2, 28)));
        QCOMPARE(result.missingDays.size(), 5);
        QVERIFY2(
            result.warnings.join(u'\n').contains(u"No draw was found for 5 days: 01.03.2023 .. 05.03.2023. "
                                                 u"The next update tries these days once more."_s),
            qPrintable(result.warnings.join(u'\n')));

        m_site.setFault(Fault::None);
        const UpdateResult again = run(request(folder, QDate(2023, 3, 5), at(6, 3, 2023, 20)));
        QCOMPARE(again.ending, UpdateResult::Ending::Completed);
        QCOMPARE(fileRecords(path), historyUpTo(m_history, QDate(2023, 3, 6)));
        QVERIFY(again.warnings.isEmpty());
        QVERIFY(!QFile::exists(DrawUpdate::missingDayPath(path)));
    }

    /// Ontario before its Midday draws: the Midday pages of the months before a date list none.
    /// The evening draws are all stored, the update completes, and the months that are over with
    /// an empty Midday page are named as a warning.
    void middayPagesEmptyBeforeADate()
    {
        std::vector<DrawRecord> served;
        for (const DrawRecord &r : m_history) {
            if (!r.isMidday() || oleToDate(r.date) >= QDate(2023, 2, 15))
                served.push_back(r);
        }
        ResultsSiteServer site;
        site.setHistory(Lottery::Ontario, served);
        QVERIFY(site.start());
        ProgramFolder folder;
        UpdateRequest r = request(folder, QDate(2022, 12, 26), at(28, 3, 2023, 20));
        r.site = site.siteUrl();
        writeDraws(r.drawFilePath, {});
        const UpdateResult result = run(r);
        QCOMPARE(result.ending, UpdateResult::Ending::Completed);
        QCOMPARE(fileRecords(r.drawFilePath), served);
        // The two days of the real history with a Midday draw only.
        QCOMPARE(result.missingDays, (QList<QDate>{QDate(2023, 2, 12), QDate(2023, 3, 26)}));
        QCOMPARE(result.warnings.size(), 2);
        QCOMPARE(result.warnings.last(),
                 u"The Midday pages of December 2022 .. January 2023 list no draws."_s);
    }

    /// 19:30 on the 1st: the Midday draw is published, the evening draw not yet. The Midday draw is
    /// stored, the day is named, and the next update fetches the evening draw.
    void eveningNotYetPublishedOnTheFirst()
    {
        ResultsSiteServer site;
        site.setHistory(Lottery::Ontario, historyUpTo(m_history, QDate(2023, 3, 1), true));
        QVERIFY(site.start());
        ProgramFolder folder;
        UpdateRequest r = request(folder, QDate(2023, 2, 28), at(1, 3, 2023, 19, 30));
        r.site = site.siteUrl();
        writeDraws(r.drawFilePath, historyUpTo(m_history, QDate(2023, 2, 28)));
        const UpdateResult result = run(r);
        QCOMPARE(result.ending, UpdateResult::Ending::Completed);
        QCOMPARE(result.stored, 1);
        QCOMPARE(fileRecords(r.drawFilePath), historyUpTo(m_history, QDate(2023, 3, 1), true));
        QCOMPARE(result.missingDays, QList<QDate>{QDate(2023, 3, 1)});

        site.setHistory(Lottery::Ontario, m_history);
        r.now = at(2, 3, 2023, 20);
        r.pickerDay = QDate(2023, 3, 1);
        const UpdateResult next = run(r);
        QCOMPARE(next.ending, UpdateResult::Ending::Completed);
        QCOMPARE(fileRecords(r.drawFilePath), historyUpTo(m_history, QDate(2023, 3, 2)));
    }

    /// A day the page does not list inside a month is named; the next update tries it once more
    /// and then gives it up, saying so once; the update after that names it no more.
    void missingDayIsTriedOnce()
    {
        const std::vector<DrawRecord> served = historyWithout(QDate(2023, 3, 10));
        ResultsSiteServer site;
        site.setHistory(Lottery::Ontario, served);
        QVERIFY(site.start());
        ProgramFolder folder;
        UpdateRequest r = request(folder, QDate(2023, 3, 5), at(20, 3, 2023, 20));
        r.site = site.siteUrl();
        writeDraws(r.drawFilePath, historyUpTo(m_history, QDate(2023, 3, 5)));
        const UpdateResult first = run(r);
        QCOMPARE(first.missingDays, QList<QDate>{QDate(2023, 3, 10)});
        QCOMPARE(first.warnings.first(),
                 u"No draw was found for 10.03.2023. The next update tries these days once more."_s);

        // Still missing: tried once more, then given up.
        r.now = at(22, 3, 2023, 20);
        r.pickerDay = QDate(2023, 3, 20);
        const UpdateResult second = run(r);
        QCOMPARE(second.givenUpDays, QList<QDate>{QDate(2023, 3, 10)});
        QCOMPARE(second.warnings,
                 QStringList{u"No draw was found again for 10.03.2023; it is not tried again."_s});
        QVERIFY(!QFile::exists(DrawUpdate::missingDayPath(r.drawFilePath)));
        QCOMPARE(fileRecords(r.drawFilePath).size(), historyUpTo(served, QDate(2023, 3, 22)).size());

        r.now = at(23, 3, 2023, 20);
        r.pickerDay = QDate(2023, 3, 22);
        const UpdateResult third = run(r);
        QCOMPARE(third.ending, UpdateResult::Ending::Completed);
        QVERIFY2(third.warnings.isEmpty(), qPrintable(third.warnings.join(u'\n')));
        QCOMPARE(fileRecords(r.drawFilePath), historyUpTo(served, QDate(2023, 3, 23)));
    }

    void repeatedUpdates_data()
    {
        QTest::addColumn<QString>("history");
        QTest::newRow("three years without 25 December") << u"christmas"_s;
        QTest::newRow("empty file, picker before the first draw") << u"empty"_s;
        QTest::newRow("empty file, a day missing later") << u"empty, gap"_s;
        QTest::newRow("real history, Midday draws missing") << u"real"_s;
    }

    /// Updates a day apart over a history with days that have no draw: each asks the site at most
    /// one request more than the update before, the days without a draw are tried once more and
    /// then never named again, and the file is the site's history.
    void repeatedUpdates()
    {
        QFETCH(QString, history);
        std::vector<DrawRecord> served;
        ProgramFolder folder;
        UpdateRequest r = request(folder, QDate(2020, 1, 1), at(10, 1, 2023, 20));
        if (history == u"christmas"_s) {
            for (const DrawRecord &record :
                 syntheticHistory(Lottery::Ontario, 2 * 1200, 5, QDate(2020, 1, 1))) {
                const QDate day = oleToDate(record.date);
                if (day.month() != 12 || day.day() != 25)
                    served.push_back(record);
            }
            writeDraws(r.drawFilePath, historyUpTo(served, QDate(2020, 1, 1)));
        } else if (history.startsWith(u"empty"_s)) {
            served = history == u"empty"_s ? m_history : historyWithout(QDate(2023, 1, 3));
            writeDraws(r.drawFilePath, {});
            r.pickerDay = QDate(2022, 12, 20);
        } else {
            served = m_history;
            writeDraws(r.drawFilePath, historyUpTo(served, QDate(2023, 1, 31)));
            r.pickerDay = QDate(2023, 1, 31);
            r.now = at(1, 3, 2023, 20);
        }
        ResultsSiteServer site;
        site.setHistory(Lottery::Ontario, served);
        QVERIFY(site.start());
        r.site = site.siteUrl();

        qsizetype before = -1;
        QStringList named;
        for (int update = 0; update < 4; ++update) {
            site.clearRequests();
            const UpdateResult result = run(r);
            QCOMPARE(result.ending, UpdateResult::Ending::Completed);
            if (before >= 0)
                QVERIFY2(site.requests().size() <= before + 1,
                         qPrintable(u"update %1: %2 requests after %3"_s.arg(update + 1)
                                        .arg(site.requests().size())
                                        .arg(before)));
            before = site.requests().size();
            // Named by the walk that passes them, and once more by the retry that gives them up; the
            // days before the first stored draw are no gap and are not tried again at all.
            if (update >= (history == u"empty"_s ? 1 : 2))
                QVERIFY2(result.warnings.isEmpty(), qPrintable(result.warnings.join(u'\n')));
            named.append(result.warnings);
            QCOMPARE(fileRecords(r.drawFilePath), historyUpTo(served, DrawUpdate::lastDay(r.now)));
            r.pickerDay = DrawUpdate::lastDay(r.now);
            r.now = r.now.addDays(1);
        }
        QVERIFY(!QFile::exists(DrawUpdate::missingDayPath(r.drawFilePath)));
        if (history == u"christmas"_s) {
            QVERIFY2(
                named.contains(u"No draw was found again for 25.12.2020, 25.12.2021, 25.12.2022; it is not "
                               u"tried again."_s),
                qPrintable(named.join(u'\n')));
        } else if (history == u"real"_s) {
            // The evening draw is there, the Midday page of the month lists others: the Midday draw
            // is named and tried once more.
            QVERIFY2(
                named.first().startsWith(u"No draw was found for 12.02.2023. No Midday draw was found for 2 "
                                         u"days: 07.02.2023, 19.02.2023. The next update tries these days "
                                         u"once more."_s),
                qPrintable(named.join(u'\n')));
            QVERIFY2(
                named.contains(u"No draw was found again for 07.02.2023, 12.02.2023, 19.02.2023; it is not "
                               u"tried again."_s),
                qPrintable(named.join(u'\n')));
        } else if (history == u"empty, gap"_s) {
            QVERIFY2(named.first().endsWith(
                         u"No draw was found for 7 days: 21.12.2022 .. 26.12.2022, 03.01.2023. No "
                         u"Midday draw was found for 27.12.2022. The next update tries 03.01.2023 "
                         u"once more."_s),
                     qPrintable(named.join(u'\n')));
            QVERIFY2(named.contains(u"No draw was found again for 03.01.2023; it is not tried again."_s),
                     qPrintable(named.join(u'\n')));
        } else {
            // The first stored draw is the evening draw of 27.12.2022: its Midday draw is named, but
            // it comes before the history and is not tried again.
            QVERIFY2(named.first().startsWith(u"No draw was found for 6 days: 21.12.2022 .. 26.12.2022. No "
                                              u"Midday draw was found for 27.12.2022."_s),
                     qPrintable(named.join(u'\n')));
            QVERIFY2(!named.join(u'\n').contains(u"once more"_s), qPrintable(named.join(u'\n')));
        }
    }

    void missingListCannotBeWritten_data()
    {
        QTest::addColumn<bool>("fullDisk");
        QTest::newRow("a folder in its place") << false;
        QTest::newRow("the disk full after the last draw") << true;
    }

    /// The list of days to try again cannot be written: the update fails with the reason, and
    /// promises no retry it cannot keep.
    void missingListCannotBeWritten()
    {
        QFETCH(bool, fullDisk);
        const std::vector<DrawRecord> served = historyWithout(QDate(2023, 3, 10));
        ResultsSiteServer site;
        site.setHistory(Lottery::Ontario, served);
        QVERIFY(site.start());
        ProgramFolder folder;
        std::optional<SmallDisk> disk;
        if (fullDisk) {
            disk.emplace(64);
            if (!disk->mounted)
                QSKIP(qPrintable(u"a small tmpfs cannot be mounted here: "_s + disk->why));
        }
        UpdateRequest r = request(folder, QDate(2023, 3, 5), at(20, 3, 2023, 20));
        r.site = site.siteUrl();
        if (fullDisk)
            r.drawFilePath = disk->file(u"Orvanto.dat"_s);
        writeDraws(r.drawFilePath, historyUpTo(m_history, QDate(2023, 3, 5)));
        if (!fullDisk)
            QVERIFY(QDir().mkpath(DrawUpdate::missingDayPath(r.drawFilePath))); // a folder where it belongs
        DrawUpdate update(r);
        connect(&update, &DrawUpdate::drawStored, this, [&](const DrawRecord &record) {
            if (fullDisk && oleToDate(record.date) == QDate(2023, 3, 20) && !record.isMidday())
                QVERIFY(disk->fill());
        });
        const UpdateResult result = run(update);
        QCOMPARE(result.ending, UpdateResult::Ending::FileFailed);
        QVERIFY2(
            result.message.startsWith(u"Cannot write file \""_s + DrawUpdate::missingDayPath(r.drawFilePath)),
            qPrintable(result.message));
        if (fullDisk)
            QVERIFY2(result.message.endsWith(u"The disk is full."_s), qPrintable(result.message));
        const QString warnings = result.warnings.join(u'\n');
        QVERIFY2(warnings.startsWith(u"No draw was found for 10.03.2023."_s), qPrintable(warnings));
        QVERIFY2(!warnings.contains(u"once more"_s), qPrintable(warnings));
        QCOMPARE(fileRecords(r.drawFilePath), historyUpTo(served, QDate(2023, 3, 20)));
    }

    void missingDayIsFilledInItsPlace()
    {
        const std::vector<DrawRecord> served = historyWithout(QDate(2023, 3, 10));
        ResultsSiteServer site;
        site.setHistory(Lottery::Ontario, served);
        QVERIFY(site.start());
        ProgramFolder folder;
        UpdateRequest r = request(folder, QDate(2023, 3, 5), at(20, 3, 2023, 20));
        r.site = site.siteUrl();
        writeDraws(r.drawFilePath, historyUpTo(m_history, QDate(2023, 3, 5)));
        QCOMPARE(run(r).missingDays, QList<QDate>{QDate(2023, 3, 10)});

        site.setHistory(Lottery::Ontario, m_history); // the site catches up
        r.now = at(28, 3, 2023, 20);
        r.pickerDay = QDate(2023, 3, 20);
        const UpdateResult filled = run(r);
        QCOMPARE(filled.ending, UpdateResult::Ending::Completed);
        QCOMPARE(filled.missingDays, QList<QDate>{QDate(2023, 3, 26)}); // a Midday draw only
        QCOMPARE(fileRecords(r.drawFilePath), m_history);
        QVERIFY(isValidDrawFile(r.drawFilePath));
    }

    /// Stop while the site keeps a request waiting: the request is cut at once, not after the
    /// time-out, and nothing more is asked of the site.
    void stopCutsAStalledRequest()
    {
        ProgramFolder folder;
        const QString path = folder.file(u"Orvanto.dat"_s);
        writeDraws(path, historyUpTo(m_history, QDate(2023, 2, 28)));
        m_site.setFault(Fault::Stall, 3, 2023);
        UpdateRequest r = request(folder, QDate(2023, 2, 28), at(28, 3, 2023, 20));
        r.fetch.timeoutMs = 600000;
        r.fetch.deadlineMs = 600000;
        bool stopPressed = false;
        r.control.stopRequested = [&] { return stopPressed; };
        DrawUpdate update(r);
        QSignalSpy finished(&update, &DrawUpdate::finished);
        update.start();
        QTRY_COMPARE(m_site.requests().size(), 1);
        stopPressed = true;
        QVERIFY(finished.wait(10000)); // far within the ten minutes the request would wait
        const auto result = finished.takeFirst().at(0).value<UpdateResult>();
        QCOMPARE(result.ending, UpdateResult::Ending::Stopped);
        QCOMPARE(result.message, u"The update was stopped at 01.03.2023."_s);
        QTest::qWait(200);
        QCOMPARE(m_site.requests().size(), 1);
        QCOMPARE(fileRecords(path), historyUpTo(m_history, QDate(2023, 2, 28)));
    }

    /// A redirect to the page's new address that wants the cookie set with the redirect is followed.
    void redirectWithCookie()
    {
        ProgramFolder folder;
        const QString path = folder.file(u"Orvanto.dat"_s);
        writeDraws(path, historyUpTo(m_history, QDate(2023, 3, 1)));
        m_site.setFault(Fault::Redirect);
        const UpdateResult result = run(request(folder, QDate(2023, 3, 1), at(28, 3, 2023, 20)));
        QCOMPARE(result.ending, UpdateResult::Ending::Completed);
        QCOMPARE(fileRecords(path), m_history);
        QCOMPARE(m_site.requests().size(), 4);
        QVERIFY(m_site.requests().at(1).target.startsWith("/moved/ontario-daily-keno?"));
        QCOMPARE(m_site.requests().at(1).headers.value("cookie"), QByteArray("visit=1"));
    }

    /// Draws whose numbers are out of range or repeated are not stored; the walk goes on.
    void implausibleNumbersAreNotStored()
    {
        ProgramFolder folder;
        auto history = historyUpTo(m_history, QDate(2023, 3, 28));
        std::vector<DrawRecord> served = history;
        DrawRecord &bad1 = served[served.size() - 3]; // 27th, evening
        bad1.numbers[5] = 71;
        DrawRecord &bad2 = served[served.size() - 2]; // 28th, Midday
        bad2.numbers[5] = bad2.numbers[6];
        ResultsSiteServer site;
        site.setHistory(Lottery::Ontario, served);
        QVERIFY(site.start());
        UpdateRequest r = request(folder, QDate(2023, 3, 26), at(28, 3, 2023, 20));
        r.site = site.siteUrl();
        writeDraws(r.drawFilePath, historyUpTo(m_history, QDate(2023, 3, 26)));
        const UpdateResult result = run(r);
        QCOMPARE(result.ending, UpdateResult::Ending::Completed);
        QCOMPARE(result.rejected, 2);
        QCOMPARE(result.stored, 2);
        const auto records = fileRecords(r.drawFilePath);
        QCOMPARE(records.size(), history.size() - 2);
        QCOMPARE(records[records.size() - 2], history[history.size() - 4]); // 27th, Midday
        QCOMPARE(records.back(), history.back());                           // 28th, evening
    }

    /// A record that cannot be written ends the update with the file's error; the file keeps the
    /// records written before, whole.
    void recordThatCannotBeWritten()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows has no per-process file size limit to stop the write half-way (setrlimit)");
#else
        ProgramFolder folder;
        const QString path = folder.file(u"Orvanto.dat"_s);
        writeDraws(path, {});
        // The file may grow to five and a half records: the sixth is written only in part.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit old{};
        getrlimit(RLIMIT_FSIZE, &old);
        rlimit limit = old;
        limit.rlim_cur = 5 * DrawRecord::kSize + DrawRecord::kSize / 2;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
        const UpdateResult result = run(request(folder, QDate(2022, 12, 26), at(28, 3, 2023, 20)));
        setrlimit(RLIMIT_FSIZE, &old);
        QCOMPARE(result.ending, UpdateResult::Ending::FileFailed);
        QVERIFY(result.fileError);
        QVERIFY2(result.message.startsWith(u"Cannot write file"_s), qPrintable(result.message));
        // The reason of the write that failed after the short one, not the short one's none.
        QVERIFY2(!result.message.contains(u"Unknown error"_s), qPrintable(result.message));
        QCOMPARE(QFileInfo(path).size(), qint64(5 * DrawRecord::kSize));
        QCOMPARE(fileRecords(path), std::vector<DrawRecord>(m_history.begin(), m_history.begin() + 5));
        QCOMPARE(result.stored, 5);
#endif
    }

    /// A file that ends in a partial record is not appended to.
    void partialFileIsRefused()
    {
        ProgramFolder folder;
        const QString path = folder.file(u"Orvanto.dat"_s);
        writeDraws(path, historyUpTo(m_history, QDate(2023, 3, 20)));
        QFile file(path);
        QVERIFY(file.open(QIODevice::Append));
        file.write("abc");
        file.close();
        const qint64 size = QFileInfo(path).size();
        const UpdateResult result = run(request(folder, QDate(2023, 3, 20), at(28, 3, 2023, 20)));
        QCOMPARE(result.ending, UpdateResult::Ending::FileFailed);
        QCOMPARE(QFileInfo(path).size(), size);
        QVERIFY(m_site.requests().isEmpty());
    }

    /// Through a real HTTP proxy: every request reaches the site by way of tinyproxy.
    void throughProxy()
    {
#ifdef Q_OS_WIN
        QSKIP("the proxy test runs tinyproxy, a Linux program");
#else
        QString binary = QStandardPaths::findExecutable(u"tinyproxy"_s);
        if (binary.isEmpty())
            binary = QStandardPaths::findExecutable(u"tinyproxy"_s, {u"/usr/sbin"_s, u"/usr/local/sbin"_s});
        if (binary.isEmpty())
            QSKIP("tinyproxy is not installed (apt-get install tinyproxy); the proxy test needs it");

        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        const quint16 port = probe.serverPort();
        probe.close();
        ProgramFolder folder;
        QFile config(folder.file(u"tinyproxy.conf"_s));
        QVERIFY(config.open(QIODevice::WriteOnly));
        // tinyproxy run as root switches to the user named here; it stays who it is otherwise.
        const passwd *user = getpwuid(geteuid());
        const group *grp = getgrgid(getegid());
        config.write(
            "Port " + QByteArray::number(port) + "\nListen 127.0.0.1\nAllow 127.0.0.1\nTimeout 30\n" +
            "MaxClients 4\nLogLevel Info\nLogFile \"" + QFile::encodeName(folder.file(u"tinyproxy.log"_s)) +
            "\"\n" + (user ? "User " + QByteArray(user->pw_name) + "\n" : QByteArray()) +
            (grp ? "Group " + QByteArray(grp->gr_name) + "\n" : QByteArray()));
        config.close();
        QProcess proxy;
        proxy.setProcessChannelMode(QProcess::MergedChannels);
        proxy.start(binary, {u"-d"_s, u"-c"_s, config.fileName()});
        QVERIFY2(proxy.waitForStarted(), qPrintable(proxy.errorString()));
        auto stopProxy = qScopeGuard([&] {
            proxy.terminate();
            if (!proxy.waitForFinished(5000))
                proxy.kill();
            proxy.waitForFinished(5000);
        });
        // Wait until it listens (a generous bound against hangs only).
        bool listening = false;
        for (int i = 0; i < 100 && !listening; ++i) {
            QTcpSocket socket;
            socket.connectToHost(QHostAddress::LocalHost, port);
            listening = socket.waitForConnected(100);
            if (!listening)
                QTest::qWait(50);
        }
        QVERIFY2(listening, proxy.readAll().constData());

        const QString path = folder.file(u"Orvanto.dat"_s);
        writeDraws(path, historyUpTo(m_history, QDate(2023, 3, 20)));
        UpdateRequest r = request(folder, QDate(2023, 3, 20), at(28, 3, 2023, 20));
        r.fetch.proxy = HttpProxy{u"127.0.0.1"_s, port};
        r.fetch.timeoutMs = 5000;
        const UpdateResult result = run(r);
        QCOMPARE(result.ending, UpdateResult::Ending::Completed);
        QCOMPARE(fileRecords(path), m_history);
        QCOMPARE(m_site.requests().size(), 2);
        for (const auto &request : m_site.requests())
            QVERIFY2(request.headers.value("via").contains("tinyproxy"),
                     request.headers.value("via").constData());
#endif
    }
};

QTEST_GUILESS_MAIN(TestDrawUpdate)
#include "tst_draw_update.moc"
