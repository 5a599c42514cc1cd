/*
 * Tests the update of a draw file from a local results site, run both through UpdateOperation on a
 * session and through the lucenta-cli process. initTestCase reads the real Ontario draw history
 * once and serves it from m_site. Each test writes the part of that history up to some day into a
 * fresh draw file, runs the update and compares the file with the expected part of the history.
 * init clears the site's fault and request log and fixes the clock at 28.03.2023 20:00, so every
 * test starts from the same today; faults set inside a test make the site fail or stall on one
 * month.
 */
#include "CliRunner.h"
#include "ResultsSiteServer.h"
#include "SessionFixture.h"
#include "app/NavigationOperations.h"
#include "app/SessionLifecycle.h"
#include "app/UpdateOperation.h"
#include "common/Clock.h"
#include "draws/DrawFile.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace lucenta;
using namespace lucenta::test;
using Fault = ResultsSiteServer::Fault;

// Registers Fault as a metatype so it can be a QTest data column in cliFailures_data and a QFETCH
// target.
Q_DECLARE_METATYPE(lucenta::test::ResultsSiteServer::Fault)

namespace {

// Keeps the records dated on or before day, in the history's order, so the result compares element
// by element with a file written from the same history.
std::vector<DrawRecord> upTo(const std::vector<DrawRecord> &history, QDate day)
{
    std::vector<DrawRecord> part;
    for (const DrawRecord &r : history) {
        if (oleToDate(r.date) <= day)
            part.push_back(r);
    }
    return part;
}

// A file that cannot be read, or that ends in a partial record, gives an empty list, so such a
// file never compares equal to a non-empty expected history.
std::vector<DrawRecord> records(const QString &path)
{
    const auto scan = DrawFile::read(path);
    return scan && !scan->partialTail ? scan->records : std::vector<DrawRecord>{};
}

} // namespace

/// The update as the window and the command line run it: settings, completion steps, evaluation.
class TestUpdateOperation : public QObject
{
    Q_OBJECT

    ResultsSiteServer m_site;
    // Filled once in initTestCase and served by m_site; every expected file content is a prefix of
    // it, cut by upTo.
    std::vector<DrawRecord> m_history;

    // Waits up to 30 s and aborts the whole run if no finished signal comes, since every later
    // check needs the report; the report is the first argument of the first emission.
    static UpdateReport finish(UpdateOperation &update)
    {
        QSignalSpy finished(&update, &UpdateOperation::finished);
        if (!finished.wait(30000))
            qFatal("the update did not finish");
        return finished.takeFirst().at(0).value<UpdateReport>();
    }

private Q_SLOTS:
    // The history is read once for all tests; start() must succeed, or no test can reach the site.
    void initTestCase()
    {
        const auto scan = DrawFile::read(realOntarioFile());
        QVERIFY(scan);
        m_history = scan->records;
        m_site.setHistory(Lottery::Ontario, m_history);
        QVERIFY(m_site.start());
    }
    void init()
    {
        m_site.setFault(Fault::None);
        m_site.clearRequests();
        // With the clock fixed, "today" for every session-driven update is 28.03.2023 at 20:00,
        // the end of each walk.
        Clock::setFixed(QDateTime(QDate(2023, 3, 28), QTime(20, 0)));
    }
    // Releases the fixed clock, so later tests and the process see real time again.
    void cleanup() { Clock::reset(); }

    /// From the newest draw on screen to today: the draws are appended, the newest draw is the
    /// CurrentDraw afterwards, the full check is on and the evaluation of the tips is made.
    void completesAndEvaluates()
    {
        SessionFixture f;
        // The file ends at 27.02.2023, so the update walks from 28.02 to 28.03.2023.
        writeDraws(f.session.draws().path(), upTo(m_history, QDate(2023, 2, 27)));
        f.session.preferences().setResultsSite(m_site.siteUrl().toString());
        // A tip of ten numbers of the newest draw (28.03.2023, evening).
        std::vector<int> numbers(m_history.back().numbers.begin(), m_history.back().numbers.begin() + 10);
        // Sorted and written as two-digit, comma-joined numbers (7 becomes "07"); because all ten
        // come from the newest draw, the evaluation expects one ten-number hit.
        std::sort(numbers.begin(), numbers.end());
        QStringList tip;
        for (const int n : numbers)
            tip << u"%1"_s.arg(n, 2, 10, QChar(u'0'));
        f.session.tipBook().setTips({tip.join(u',')});
        // Before the update, the newest draw in the file is that of 27.02.2023, which the picker
        // shows.
        activateSession(f.session); // the draw-date picker goes to the newest draw
        QCOMPARE(oleToDate(f.session.drawDatePicker().date()), QDate(2023, 2, 27));

        UpdateOperation update(f.session);
        QList<qint64> progress;
        RunControl control;
        // Records each reported done count; 28.02 plus the 28 days of March makes 29 days, the
        // last value checked below.
        control.progress = [&](qint64 done, qint64) { progress << done; };
        QVERIFY(update.start({}, control).ok());
        QVERIFY(update.isRunning());
        const UpdateReport report = finish(update);
        QVERIFY(report.outcome.ok());
        QVERIFY(!update.isRunning());
        QCOMPARE(records(f.session.draws().path()), m_history);
        // Stored draws are those of the history after 27.02.2023, the ones the file lacked.
        QCOMPARE(report.result.stored, int(m_history.size() - upTo(m_history, QDate(2023, 2, 27)).size()));
        QCOMPARE(progress.last(), 29);
        QCOMPARE(f.session.state().currentDraw.date, m_history.back().date);
        QCOMPARE(f.session.state().drawCounter, qint32(m_history.size() - 1));
        QVERIFY(f.session.state().checkEnabled);
        QCOMPARE(f.session.texts().statusText(WindowTexts::Panel::Hint),
                 u"Not guarantee the accuracy of the figures!"_s);
        QCOMPARE(f.session.tipBook().hits(), QStringList{u"10"_s});
        QVERIFY2(report.evaluation.startsWith(u"you have \n1 x 10er \t250000"_s),
                 qPrintable(report.evaluation));
        QVERIFY(report.evaluation.endsWith(u"without guarantee"_s));
    }

    /// A proxy port that is no whole number is reported before anything is fetched.
    void invalidProxyPort()
    {
        SessionFixture f;
        writeDraws(f.session.draws().path(), upTo(m_history, QDate(2023, 3, 20)));
        f.session.preferences().setResultsSite(m_site.siteUrl().toString());
        // "80x" is not a whole number, so start() must fail at once, with a message that quotes
        // the port.
        f.session.preferences().setProxy(u"127.0.0.1"_s, u"80x"_s);
        UpdateOperation update(f.session);
        QSignalSpy finished(&update, &UpdateOperation::finished);
        const Outcome outcome = update.start();
        QVERIFY(!outcome.ok());
        QVERIFY2(outcome.failure().text.contains(u"'80x'"_s), qPrintable(outcome.failure().text));
        QVERIFY(!update.isRunning());
        // Gives a queued finished signal time to arrive; none may come, and the site must not have
        // been asked anything.
        QTest::qWait(50);
        QVERIFY(finished.isEmpty());
        QVERIFY(m_site.requests().isEmpty());
        QCOMPARE(records(f.session.draws().path()), upTo(m_history, QDate(2023, 3, 20)));
    }

    /// A month that fails is the update's failure; the draws before it stay, the newest of them is
    /// shown and evaluated.
    void pageFailureIsReported()
    {
        SessionFixture f;
        writeDraws(f.session.draws().path(), upTo(m_history, QDate(2023, 2, 20)));
        f.session.preferences().setResultsSite(m_site.siteUrl().toString());
        activateSession(f.session);
        // Only the March 2023 page fails, so the February draws are still added and the file ends
        // at 28.02.2023.
        m_site.setFault(Fault::ServerError, 3, 2023);
        UpdateOperation update(f.session);
        QVERIFY(update.start().ok());
        const UpdateReport report = finish(update);
        QVERIFY(!report.outcome.ok());
        QCOMPARE(report.outcome.failure().kind, Failure::Kind::Message);
        QVERIFY(report.outcome.failure().text.contains(u"March 2023"_s));
        QCOMPARE(records(f.session.draws().path()), upTo(m_history, QDate(2023, 2, 28)));
        QCOMPARE(oleToDate(f.session.state().currentDraw.date), QDate(2023, 2, 28));
        QVERIFY(report.evaluation.startsWith(u"you have "_s));
    }

    /// The results site is a stored setting: the command line reads it (and --set replaces it).
    void cliUsesTheStoredSite()
    {
        ProgramFolder folder;
        writeDraws(folder.file(u"Orvanto.dat"_s), upTo(m_history, QDate(2023, 3, 25)));
        // The file ends at 25.03.2023, so the walk covers the three days from 26 to 28 March and
        // adds five draws; the output lines are those five plus the two evaluation lines.
        const CliResult result = runCliServing(
            {u"--dir"_s, folder.path(), u"--lottery"_s, u"ontario"_s, u"--now"_s, u"28.03.2023 20:00"_s,
             u"--set"_s, u"ResultsSiteEdit="_s + m_site.siteUrl().toString(), u"update"_s});
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(records(folder.file(u"Orvanto.dat"_s)), m_history);
        QVERIFY2(result.err.contains(u"day 3 of 3"_s), qPrintable(result.err));
        QVERIFY(result.err.contains(u"HTTP/1.1 200 OK"_s));
        QVERIFY(result.err.contains(u"5 draws added"_s));
        QCOMPARE(result.lines.count(), 5 + 2); // the draws, "you have " and "without guarantee"
        QVERIFY(result.lines.first().startsWith(u"added: Sun 26.03.23    (Midday)   "_s));
        QVERIFY(result.out.contains(u"you have \n"_s));
        QCOMPARE(result.lines.last(), u"without guarantee"_s);
    }

    // requests is the number of site requests expected: one for the failing month, none when an
    // argument is rejected before anything is fetched.
    void cliFailures_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("requests");
        QTest::newRow("month fails") << QStringList() << Fault::ServerError << 1 << u"March 2023"_s << 1;
        QTest::newRow("proxy port no number") << QStringList{u"--proxy"_s, u"127.0.0.1:8o"_s} << Fault::None
                                              << 1 << u"'8o' is not a valid proxy port"_s << 0;
        QTest::newRow("site no address")
            << QStringList{u"--site"_s, u"ftp://x"_s} << Fault::None << 1 << u"no web address"_s << 0;
    }

    void cliFailures()
    {
        QFETCH(QStringList, options);
        QFETCH(Fault, fault);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        QFETCH(int, requests);
        ProgramFolder folder;
        writeDraws(folder.file(u"Orvanto.dat"_s), upTo(m_history, QDate(2023, 3, 25)));
        m_site.setFault(fault);
        QStringList arguments{u"--dir"_s, folder.path(),         u"--lottery"_s, u"ontario"_s,
                              u"--now"_s, u"28.03.2023 20:00"_s, u"--site"_s,    m_site.siteUrl().toString()};
        arguments << options << u"update"_s;
        const CliResult result = runCliServing(arguments);
        QCOMPARE(result.exitCode, exitCode);
        QVERIFY2(result.err.contains(message), qPrintable(result.err));
        QCOMPARE(m_site.requests().size(), requests);
        // In every row the file stays as written; even the failing month adds nothing, since March
        // is the only month after 25.03.2023.
        QCOMPARE(records(folder.file(u"Orvanto.dat"_s)), upTo(m_history, QDate(2023, 3, 25)));
    }

    void cliFileCannotBeRead_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("message");
        QTest::newRow("the folder does not exist") << u"no folder"_s << u"Cannot"_s;
        QTest::newRow("the draw file is a folder") << u"folder"_s << u"Orvanto.dat"_s;
        // "partial" appends three bytes to a valid file, so its last record is incomplete; --to
        // 20.03.2023 is passed in every row.
        QTest::newRow("a partial last record, with --to") << u"partial"_s << u"Read beyond end of file"_s;
    }

    /// A draw file that cannot be read or created ends the update at once with its error; the
    /// command line does not wait for an end that has already come.
    void cliFileCannotBeRead()
    {
        // Each setup breaks the draw file before the update: a folder that does not exist, a
        // folder where the file should be, or a partial last record.
        QFETCH(QString, setup);
        QFETCH(QString, message);
        ProgramFolder folder;
        QString dir = folder.path();
        if (setup == u"no folder"_s)
            dir = folder.file(u"missing/"_s);
        else if (setup == u"folder"_s)
            QVERIFY(QDir().mkpath(folder.file(u"Orvanto.dat"_s)));
        else {
            writeDraws(folder.file(u"Orvanto.dat"_s), upTo(m_history, QDate(2023, 3, 20)));
            QFile file(folder.file(u"Orvanto.dat"_s));
            QVERIFY(file.open(QIODevice::Append));
            file.write("abc");
        }
        QProcess process;
        process.start(cliPath(),
                      {u"--dir"_s, dir, u"--lottery"_s, u"ontario"_s, u"--now"_s, u"28.03.2023 20:00"_s,
                       u"--to"_s, u"20.03.2023"_s, u"--site"_s, m_site.siteUrl().toString(), u"update"_s});
        // A bounded wait, with a kill when it runs out, so a command that never ends fails the
        // test and leaves no process running.
        const bool ended = process.waitForFinished(20000);
        if (!ended)
            process.kill();
        QVERIFY2(ended, "the update did not end");
        QCOMPARE(process.exitCode(), 1);
        const QString err = QString::fromUtf8(process.readAllStandardError());
        QVERIFY2(err.contains(message), qPrintable(err));
        QVERIFY(m_site.requests().isEmpty());
    }

    /// The network libraries are loaded by the update alone, when it fetches its first page: a
    /// command that only reads the draws starts without them. The dynamic loader's trace shows
    /// what each process loaded.
    void networkLoadedOnlyByTheUpdate()
    {
#ifdef Q_OS_WIN
        QSKIP("the trace of loaded libraries comes from the Linux loader (LD_DEBUG)");
#endif
        // The file ends at 25.03.2023, so the update below has draws to fetch and must load the
        // network code.
        ProgramFolder folder;
        writeDraws(folder.file(u"Orvanto.dat"_s), upTo(m_history, QDate(2023, 3, 25)));
        // LD_DEBUG=files makes the Linux dynamic loader trace each library it loads on standard
        // error; the libQt6Core check proves that the trace is there.
        const QMap<QString, QString> trace{{u"LD_DEBUG"_s, u"files"_s}};
        const QStringList common{u"--dir"_s,   folder.path(), u"--lottery"_s,
                                 u"ontario"_s, u"--now"_s,    u"28.03.2023 20:00"_s};

        const CliResult stats = runCli(common + QStringList{u"stats"_s, u"numbers"_s}, trace);
        QCOMPARE(stats.exitCode, 0);
        QVERIFY2(stats.err.contains(u"libQt6Core.so"_s), "the loader's trace is not there to judge by");
        QVERIFY(!stats.err.contains(u"libQt6Network.so"_s));
        QVERIFY(!stats.err.contains(u"liblucenta-net"_s));

        const CliResult update =
            runCliServing(common + QStringList{u"--site"_s, m_site.siteUrl().toString(), u"update"_s}, trace);
        QCOMPARE(update.exitCode, 0);
        QVERIFY(update.err.contains(u"liblucenta-net"_s));
        QVERIFY(update.err.contains(u"libQt6Network.so"_s));
        QCOMPARE(records(folder.file(u"Orvanto.dat"_s)), m_history);
    }

    /// A program without its network module (a copy of the program alone): the update fails with
    /// the reason, nothing is asked of the site and the file is as it was.
    void missingNetworkModule()
    {
        ProgramFolder folder;
        writeDraws(folder.file(u"Orvanto.dat"_s), upTo(m_history, QDate(2023, 3, 25)));
        // Copies the command-line program alone into an empty temporary folder, so it runs without
        // its network module; the error must name that folder.
        QTemporaryDir bin;
        QVERIFY(bin.isValid());
        const QString copy = bin.filePath(u"lucenta-cli"_s);
        QVERIFY(QFile::copy(cliPath(), copy));
        QProcess process;
        process.start(copy, {u"--dir"_s, folder.path(), u"--lottery"_s, u"ontario"_s, u"--now"_s,
                             u"28.03.2023 20:00"_s, u"--site"_s, m_site.siteUrl().toString(), u"update"_s});
        QVERIFY(process.waitForFinished(20000));
        QCOMPARE(process.exitCode(), 1);
        const QString err = QString::fromUtf8(process.readAllStandardError());
        QVERIFY2(err.contains(u"The network module is missing"_s), qPrintable(err));
        QVERIFY(err.contains(bin.path()));
        QVERIFY(m_site.requests().isEmpty());
        QCOMPARE(records(folder.file(u"Orvanto.dat"_s)), upTo(m_history, QDate(2023, 3, 25)));
    }

    /// Stopped while the site keeps its page: the warning the window shows begins by saying so.
    void stoppedUpdateSaysSo()
    {
        SessionFixture f;
        writeDraws(f.session.draws().path(), upTo(m_history, QDate(2023, 2, 28)));
        f.session.drawDatePicker().setDate(toOleDate(QDate(2023, 2, 28)));
        // The file ends at 28.02.2023, so the first page asked for is March 2023, where the site
        // stalls.
        m_site.setFault(Fault::Stall, 3, 2023);
        UpdateOperation update(f.session);
        UpdateOverrides overrides;
        overrides.site = m_site.siteUrl().toString();
        QVERIFY(update.start(overrides).ok());
        // Waits until the stalled request has reached the site before stopping, so the update is
        // stopped mid-fetch; the warning then names 01.03.2023, the first day not done.
        QTRY_COMPARE(m_site.requests().size(), 1);
        update.stop();
        const UpdateReport report = finish(update);
        QCOMPARE(report.result.ending, UpdateResult::Ending::Stopped);
        QVERIFY2(report.warning.startsWith(u"The update was stopped at 01.03.2023."_s),
                 qPrintable(report.warning));
    }

    // added is the number of newest history draws expected in the file: with --to 26.03.2023 the
    // walk covers 27 and 28 March (four draws); without --to it starts after today, 28.03.2023,
    // and adds none.
    void cliEmptyFile_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("added");
        QTest::newRow("missing file, --to") << false << u"26.03.2023"_s << 4;
        QTest::newRow("empty file, --to") << true << u"26.03.2023"_s << 4;
        QTest::newRow("missing file, no --to") << false << QString() << 0;
        QTest::newRow("empty file, no --to") << true << QString() << 0;
    }

    /// An empty file, like a missing one: the walk starts the day after --to (default today), not
    /// at the lottery's first draw. An update the day after asks the site at most one request more.
    void cliEmptyFile()
    {
        QFETCH(bool, exists);
        QFETCH(QString, to);
        QFETCH(int, added);
        ProgramFolder folder;
        const QString path = folder.file(u"Orvanto.dat"_s);
        if (exists)
            writeDraws(path, {});
        QStringList arguments{u"--dir"_s, folder.path(),         u"--lottery"_s, u"ontario"_s,
                              u"--now"_s, u"28.03.2023 20:00"_s, u"--site"_s,    m_site.siteUrl().toString()};
        if (!to.isEmpty())
            arguments << u"--to"_s << to;
        const CliResult result = runCliServing(arguments + QStringList{u"update"_s});
        QCOMPARE(result.exitCode, 0);
        // The expected file is the last added records of the history, empty when added is 0.
        QCOMPARE(records(path), std::vector<DrawRecord>(m_history.end() - added, m_history.end()));
        QCOMPARE(m_site.requests().size(), added > 0 ? 2 : 0);
        // No file named after the draw file with ".missing" may be left beside it.
        QVERIFY(!QFile::exists(path + u".missing"_s));

        const qsizetype before = m_site.requests().size();
        m_site.clearRequests();
        // Index 5 is the value after --now; the second run takes place one day later, with the
        // same file.
        arguments[5] = u"29.03.2023 20:00"_s;
        const CliResult next = runCliServing(arguments + QStringList{u"update"_s});
        QCOMPARE(next.exitCode, 0);
        // The run a day later may ask the site at most one request more than the first run did.
        QVERIFY2(m_site.requests().size() <= before + 1, qPrintable(next.err));
    }
};

// Runs the test class without a GUI application object.
QTEST_GUILESS_MAIN(TestUpdateOperation)
#include "tst_update_operation.moc"
