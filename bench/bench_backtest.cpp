/*
 * Times the backtests over a synthetic draw history held in memory. initTestCase builds the
 * records once into m_scan and a DrawHistory over them. Each test starts a HistoryWalk at a chosen
 * record with walkFrom and runs a recurrence test or a generate-and-test run. The next-draw test
 * instead opens a Session on a written draw file and compares a literal stepping loop with
 * runBacktest by their step counts. bench::size picks the full or the smoke size of each input.
 */
#include "BenchSize.h"
#include "SyntheticHistory.h"
#include "app/BacktestOperations.h"
#include "app/CheckOperations.h"
#include "app/NavigationOperations.h"
#include "app/Session.h"
#include "app/SessionLifecycle.h"
#include "app/UserInterface.h"
#include "backtest/GenerateAndTest.h"
#include "backtest/RecurrenceTest.h"
#include "common/RandomSource.h"
#include "draws/Lottery.h"
#include "generator/DrawHistory.h"
#include "generator/TipOptionsModel.h"
#include "stats/ChartModel.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace lucenta;

namespace {
/// 20,000 Ontario draws, one a day: a walk ends at a date with two draws, so a history with a
/// Midday draw every day would end every backtest after its first step.
DrawScan history()
{
    DrawScan scan;
    // Full size is 20,000 records from 1970; smoke size is 1,500 records from 2002. This one
    // history serves every test.
    scan.records = syntheticHistory(Lottery::Atlantic, bench::size(20000, 1500), 7,
                                    bench::smoke() ? QDate(2002, 1, 1) : QDate(1970, 1, 1));
    return scan;
}

// Puts the draw date on the record at position and the evaluation start on the Ontario first day,
// then searches from that day. A walk that finds no draw aborts the whole benchmark through
// qFatal, since every test needs one.
HistoryWalk walkFrom(const DrawScan &scan, qsizetype position)
{
    NavigationState state;
    const OleDate first = Lotteries::firstDay(Lottery::Ontario);
    state.drawDate = DatePicker(scan.records[static_cast<size_t>(position)].date, 0);
    state.evaluationStart = DatePicker(first, 0);
    HistoryWalk walk(&scan, state);
    if (!walk.search(first))
        qFatal("the walk finds no draw");
    return walk;
}
// Drops every message and error, so a session run prints nothing and adds no output cost.
class QuietUserInterface final : public UserInterface
{
public:
    void showMessage(const QString &) override {}
    void showError(const QString &) override {}
};
} // namespace

/// The backtests over a 20,000-draw history held in memory.
class BenchBacktest : public QObject
{
    Q_OBJECT

    DrawScan m_scan;
    // Built once from the same records in initTestCase and shared by every generate-and-test row.
    DrawHistory m_history;

private Q_SLOTS:
    void initTestCase()
    {
        m_scan = history();
        m_history = DrawHistory(m_scan.records);
    }

    void recurrence_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("next draw") << static_cast<int>(RecurrenceKind::NextDraw);
        QTest::newRow("second next") << static_cast<int>(RecurrenceKind::SecondNext);
        QTest::newRow("third next") << static_cast<int>(RecurrenceKind::ThirdNext);
        QTest::newRow("next three") << static_cast<int>(RecurrenceKind::NextThree);
        QTest::newRow("last three") << static_cast<int>(RecurrenceKind::LastThree);
    }

    /// One recurrence test over all 20,000 draws.
    void recurrence()
    {
        QFETCH(int, kind);
        RecurrenceResult result;
        QBENCHMARK
        {
            result = runRecurrenceTest(static_cast<RecurrenceKind>(kind), walkFrom(m_scan, 0),
                                       {m_scan.records[0].date, toOleDate(QDate(2100, 1, 1))});
        }
        // Allows up to three steps fewer than records, e.g. at least 19,997 steps over 20,000
        // draws. The end date in 2100 lies past the last draw, so the history, not the range, ends
        // the test.
        QVERIFY(result.steps >= static_cast<qint32>(m_scan.records.size()) - 3);
    }

    /// The next-draw test over the last 2,000 draws, literally (every step a navigation step over the
    /// file and the full check of the session) and through the operation (the walk in memory).
    void nextDrawLiteralAgainstFast_data()
    {
        QTest::addColumn<bool>("literal");
        QTest::newRow("literal") << true;
        QTest::newRow("fast") << false;
    }
    void nextDrawLiteralAgainstFast()
    {
        QFETCH(bool, literal);
        QTemporaryDir dir;
        QVERIFY(DrawFile::write(dir.filePath(u"Orvanto.dat"_s), m_scan.records));
        QuietUserInterface ui;
        Session session(dir.path(), ui);
        startSession(session);
        const int expected = bench::size(2000, 200);
        // The walk starts at the record expected places from the end, so it covers the last 2,000
        // draws (200 in the smoke run).
        const OleDate start = m_scan.records[m_scan.records.size() - static_cast<size_t>(expected)].date;
        qint32 steps = 0;
        QBENCHMARK_ONCE
        {
            QVERIFY(session.drawDatePicker().setDate(start));
            if (literal) {
                DrawNavigation navigation(session);
                QVERIFY(navigation.search());
                // The bounds are widened first so that the value 20 set next falls within them.
                session.preferences().options().setBounds(TipOption::NumbersPerTip, 2, 20);
                session.preferences().options().setValue(TipOption::NumbersPerTip, 20);
                OleDate current = start;
                OleDate previous = 0;
                // The loop ends when a step leaves the date unchanged. With 200 draws, 199 steps
                // move forward, the 200th stays on the last draw and ends the loop, so steps ends
                // at 200 and matches expected.
                while (current != previous) {
                    previous = current;
                    // Before each step the tip book holds the current draw's numbers, as a session
                    // with a tip would, so the check run by each step has a tip to compare.
                    session.tipBook().setTips({drawTip(session.state().currentDraw.numbers)});
                    QVERIFY(navigation.stepForward());
                    ++steps;
                    current = session.drawDatePicker().date();
                }
            } else {
                // The same backtest through the in-memory walk. Its step count must equal the
                // literal loop's.
                const auto result = runBacktest(session, BacktestKind::NextDraw);
                QVERIFY(result.ok());
                steps = result->steps;
            }
        }
        QCOMPARE(steps, expected);
    }

    void generateAndTest_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("once") << static_cast<int>(GenerateMode::Once);
        QTest::newRow("each") << static_cast<int>(GenerateMode::Each);
    }

    /// A generate-and-test run with the default options over the last 365 days.
    void generateAndTest()
    {
        QFETCH(int, mode);
        TipOptionsModel options;
        options.setValue(TipOption::EditPool, 0);
        RandomSource random;
        ChartModel chart;
        GenerateAndTestInput input;
        input.mode = static_cast<GenerateMode>(mode);
        input.luckyNumber = 12345;
        const int days = bench::size(365, 10);
        // The walk starts days records from the end, e.g. at index 19,635 of 20,000 for 365 days.
        // It must take exactly one step per remaining record.
        const qsizetype start = m_scan.size() - days;
        input.startDate = m_scan.records[static_cast<size_t>(start)].date;
        input.today = toOleDate(QDate(2100, 1, 1));
        input.firstDay = Lotteries::firstDay(Lottery::Ontario);
        input.sameDayDate = input.today;
        GenerateAndTestResult result;
        QBENCHMARK_ONCE
        {
            result = runGenerateAndTest(input, walkFrom(m_scan, start), m_history, options, random, chart);
        }
        QCOMPARE(result.steps, days);
        qInfo() << "generations" << result.generations << "tips" << result.tips.size() << "status"
                << result.generatorStatus;
    }
};

QTEST_GUILESS_MAIN(BenchBacktest)
#include "bench_backtest.moc"
