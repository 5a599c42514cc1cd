/*
 * Runs the number and cross-sum distributions through a StatsFixture session and checks the
 * resulting ChartModel. It covers which draws the window admits, the bars, colours and axes, and
 * the draw count and rounded mean cross sum in the category-axis title. It also covers a start
 * after the end and file errors. Each test builds draw records, sets the window, passes the result
 * of runNumberDistribution or runCrossSumDistribution to Session::report, then reads the chart,
 * session state, pickers and the fixture's recorded errors and busy depth. Tests that fix the
 * clock rely on cleanup to reset it.
 */
#include "StatsFixture.h"
#include "app/StatisticsOperations.h"
#include "common/Clock.h"
#include "common/PrimeSet.h"
#include "stats/CrossSumDistribution.h"
#include "stats/NumberDistribution.h"

#include <QRegularExpression>
#include <QSignalSpy>

using namespace Qt::StringLiterals;
using namespace lucenta;
using namespace lucenta::test;

namespace {
const QDate kStart(2022, 3, 1);
const QDate kEnd(2022, 3, 31);

// Any name other than "numbers" runs the cross-sum distribution; the result reaches the chart only
// once passed to report.
void runStatistic(const QString &name, Session &session)
{
    session.report(name == u"numbers"_s ? runNumberDistribution(session) : runCrossSumDistribution(session));
}

/// D as the title shows it.
int drawsInTitle(const QString &title)
{
    // The two titles spell the count differently, "draw: N" for numbers and "Draws: N" for cross
    // sums; -1 means neither was found.
    const auto match = QRegularExpression(u"(?:draw|Draws): (\\d+)"_s).match(title);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// Shared data for tests that run once per statistic with no further columns.
void bothStatistics()
{
    QTest::addColumn<QString>("statistic");
    QTest::newRow("numbers") << u"numbers"_s;
    QTest::newRow("cross sums") << u"crosssums"_s;
}
} // namespace

class TestStatsDistributions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Resets the clock after every test so the fixed time set by refusedWindowRule does not leak
    // into later tests.
    void cleanup() { Clock::reset(); }

    void windowEnds_data()
    {
        QTest::addColumn<QString>("statistic");
        QTest::addColumn<QList<int>>("dayOffsets"); // draw dates as days after the start
        QTest::addColumn<int>("draws");
        // Offset of kEnd from kStart (30 days), so rows can place draws on or just beside the end
        // date.
        const int end = static_cast<int>(kStart.daysTo(kEnd));
        QTest::newRow("numbers: start date included") << u"numbers"_s << QList<int>{0} << 1;
        // The statistics differ at the start: the number distribution counts a draw on the start
        // date, the cross sums do not.
        QTest::newRow("cross sums: start date excluded") << u"crosssums"_s << QList<int>{0} << 0;
        QTest::newRow("numbers: end date included") << u"numbers"_s << QList<int>{end} << 1;
        QTest::newRow("cross sums: end date included") << u"crosssums"_s << QList<int>{end} << 1;
        QTest::newRow("numbers: outside on both sides") << u"numbers"_s << QList<int>{-1, end + 1} << 0;
        QTest::newRow("cross sums: outside on both sides") << u"crosssums"_s << QList<int>{-1, end + 1} << 0;
        // Of the offsets −1, 0, 1, end and end + 1, numbers admit 0, 1 and end (3), cross sums
        // only 1 and end (2).
        QTest::newRow("numbers: all") << u"numbers"_s << QList<int>{-1, 0, 1, end, end + 1} << 3;
        QTest::newRow("cross sums: all") << u"crosssums"_s << QList<int>{-1, 0, 1, end, end + 1} << 2;
    }
    void windowEnds()
    {
        QFETCH(QString, statistic);
        QFETCH(QList<int>, dayOffsets);
        QFETCH(int, draws);
        std::vector<DrawRecord> records;
        for (const int offset : dayOffsets)
            records.push_back(drawWithSum(kStart.addDays(offset), 600 + offset));
        StatsFixture f(records);
        f.setWindow(kStart, kEnd);
        runStatistic(statistic, *f.session);
        QVERIFY(f.ui.errors.isEmpty());
        QCOMPARE(drawsInTitle(f.chart().categoryAxis.title), draws);
        // The run stores the window start in the session state, and a busyDepth of 0 shows every
        // busy mark was released.
        QCOMPARE(f.session->state().windowStart, toOleDate(kStart));
        QCOMPARE(f.ui.busyDepth, 0);
    }

    void middayAndEveningAreTwoDraws_data() { bothStatistics(); }
    void middayAndEveningAreTwoDraws()
    {
        QFETCH(QString, statistic);
        const QDate day(2022, 3, 15);
        // The last argument tells the two draws of one day apart; both must be counted although
        // they share date and sum.
        StatsFixture f({drawWithSum(day, 700, true), drawWithSum(day, 700, false)});
        f.setWindow(kStart, kEnd);
        runStatistic(statistic, *f.session);
        QCOMPARE(drawsInTitle(f.chart().categoryAxis.title), 2);
        // Both draws hold 1 and sum to 700: each is counted twice.
        const ChartBar &first = f.chart().barSeries.bars.front();
        // Number bars begin at 1, cross-sum bars at the smallest sum in the window.
        QCOMPARE(first.x, statistic == u"numbers"_s ? 1.0 : 700.0);
        QCOMPARE(first.y, 2.0);
    }

    void meanCrossSumRoundsHalfToEven_data()
    {
        QTest::addColumn<QString>("statistic");
        QTest::addColumn<QList<int>>("sums");
        QTest::addColumn<QString>("title");
        // The mean sums are 701.33, 700.5 and 701.5; halves go to the even neighbour, so 700.5
        // gives 700 and 701.5 gives 702.
        QTest::newRow("numbers 701.33") << u"numbers"_s << QList<int>{700, 701, 703}
                                        << u"number distribution     draw: 3    cross sum: 701"_s;
        QTest::newRow("numbers 700.5")
            << u"numbers"_s << QList<int>{700, 701} << u"number distribution     draw: 2    cross sum: 700"_s;
        QTest::newRow("numbers 701.5")
            << u"numbers"_s << QList<int>{701, 702} << u"number distribution     draw: 2    cross sum: 702"_s;
        QTest::newRow("cross sums 701.33") << u"crosssums"_s << QList<int>{700, 701, 703}
                                           << u"Cross-sum distribution     Draws: 3    Cross-sum: 701"_s;
        QTest::newRow("cross sums 700.5") << u"crosssums"_s << QList<int>{700, 701}
                                          << u"Cross-sum distribution     Draws: 2    Cross-sum: 700"_s;
        QTest::newRow("cross sums 701.5") << u"crosssums"_s << QList<int>{701, 702}
                                          << u"Cross-sum distribution     Draws: 2    Cross-sum: 702"_s;
    }
    void meanCrossSumRoundsHalfToEven()
    {
        QFETCH(QString, statistic);
        QFETCH(QList<int>, sums);
        QFETCH(QString, title);
        std::vector<DrawRecord> records;
        for (qsizetype i = 0; i < sums.size(); ++i)
            records.push_back(drawWithSum(kStart.addDays(1 + i), sums[i]));
        StatsFixture f(records);
        f.setWindow(kStart, kEnd);
        runStatistic(statistic, *f.session);
        QCOMPARE(f.chart().categoryAxis.title, title);
    }

    void numberDistributionBars()
    {
        // Nine draws: 70 in all of them, 4 in two, every other number two or three times.
        std::vector<DrawRecord> records;
        // Index into others, kept across draws so the numbers cycle on from one draw to the next.
        int next = 0;
        const auto others = [] {
            QList<int> list;
            for (int n = 1; n <= 69; ++n) {
                if (n != 4)
                    list << n;
            }
            return list;
        }();
        for (int i = 0; i < 9; ++i) {
            // Slot 0 holds 70 in each draw; draws 0 and 1 also put 4 in slot 1.
            DrawRecord record = draw(kStart.addDays(1 + i), {70});
            size_t slot = 1;
            if (i < 2)
                record.numbers[slot++] = 4;
            // The 2 × 18 + 7 × 19 = 169 remaining slots cycle through the 68 others, so 33 of them
            // are drawn 3 times and 35 twice.
            for (; slot < 20; ++slot)
                record.numbers[slot] = static_cast<quint8>(others[next++ % others.size()]);
            records.push_back(record);
        }
        // Reference counts are taken from the records themselves and indexed by number.
        std::array<int, 71> expected{};
        for (const DrawRecord &record : records) {
            for (const quint8 n : record.numbers)
                ++expected[n];
        }

        StatsFixture f(records);
        f.setWindow(kStart, kEnd);
        // Fills the CurrentDraw with 5s to prove the run leaves it untouched.
        f.session->updateState([](MainWindowState &state) { state.currentDraw.numbers.fill(5); });
        QSignalSpy pages(&f.session->texts(), &WindowTexts::pageRequested);
        f.session->report(runNumberDistribution(*f.session));

        const ChartModel &chart = f.chart();
        QVERIFY(chart.barSeries.active);
        QCOMPARE(chart.barSeries.bars.size(), size_t(70));
        for (int n = 1; n <= 70; ++n) {
            const ChartBar &bar = chart.barSeries.bars[static_cast<size_t>(n - 1)];
            QCOMPARE(bar.x, double(n));
            QCOMPARE(bar.y, double(expected[static_cast<size_t>(n)]));
            // Numbers in PrimeSet get red bars, all others green; the spot checks below pin the
            // concrete colour values.
            QCOMPARE(bar.color, PrimeSet::contains(n) ? ChartModel::red() : ChartModel::green());
        }
        QCOMPARE(chart.barSeries.bars[0].color, (BarColor{255, 0, 0}));  // 1
        QCOMPARE(chart.barSeries.bars[3].color, (BarColor{0, 128, 0}));  // 4
        QCOMPARE(chart.barSeries.bars[66].color, (BarColor{255, 0, 0})); // 67
        QCOMPARE(chart.barSeries.bars[68].color, (BarColor{0, 128, 0})); // 69
        QVERIFY(!chart.valueAxis.automatic);
        // The fixed value axis spans the smallest and largest count: 2 (number 4 and the
        // twice-drawn others) to 9 (number 70).
        QCOMPARE(chart.valueAxis.minimum, 2.0);
        QCOMPARE(chart.valueAxis.maximum, 9.0);
        QVERIFY(chart.categoryAxis.automatic);
        // The distribution neither moves the CurrentDraw nor changes the page.
        QCOMPARE(f.session->state().currentDraw.numbers[0], 5);
        QCOMPARE(pages.count(), 0);
    }

    void crossSumBars()
    {
        StatsFixture f({drawWithSum(kStart.addDays(2), 712), drawWithSum(kStart.addDays(3), 690)});
        f.setWindow(kStart, kEnd);
        f.session->report(runCrossSumDistribution(*f.session));
        const ChartModel &chart = f.chart();
        // One bar per integer sum from 690 to 712 inclusive, 712 − 690 + 1 = 23, of which the 21
        // in between are zero.
        QCOMPARE(chart.barSeries.bars.size(), size_t(23));
        QCOMPARE(chart.barSeries.bars.front().x, 690.0);
        QCOMPARE(chart.barSeries.bars.back().x, 712.0);
        const std::vector<double> values = f.barValues();
        QCOMPARE(std::count(values.begin(), values.end(), 0.0), 21);
        QCOMPARE(values.front(), 1.0);
        QCOMPARE(values.back(), 1.0);
        for (const ChartBar &bar : chart.barSeries.bars)
            QCOMPARE(bar.color, chart.barSeries.seriesColor);
        QVERIFY(chart.valueAxis.automatic);
        // With the automatic value axis, valueRange reports 0 to 1 for these bars.
        QCOMPARE(chart.valueRange(), (std::pair<double, double>{0, 1}));
        QCOMPARE(f.session->state().windowEnd, toOleDate(kEnd));
    }

    void emptyWindow_data()
    {
        QTest::addColumn<QString>("statistic");
        QTest::addColumn<int>("bars");
        QTest::addColumn<QString>("title");
        QTest::newRow("numbers") << u"numbers"_s << 70
                                 << u"number distribution     draw: 0    cross sum: -"_s;
        QTest::newRow("cross sums") << u"crosssums"_s << 0
                                    << u"Cross-sum distribution     Draws: 0    Cross-sum: -"_s;
    }
    void emptyWindow()
    {
        QFETCH(QString, statistic);
        QFETCH(int, bars);
        QFETCH(QString, title);
        // The only draw lies five days after kEnd, inside this first window that ends at kEnd +
        // 10.
        StatsFixture f({drawWithSum(kEnd.addDays(5), 700)});
        f.setWindow(kStart, kEnd.addDays(10));
        runStatistic(statistic, *f.session);
        QCOMPARE(drawsInTitle(f.chart().categoryAxis.title), 1);

        // The same chart over a window without draws: the title must not keep the old count.
        QVERIFY(f.session->drawDatePicker().setDate(toOleDate(kEnd)));
        runStatistic(statistic, *f.session);
        QCOMPARE(f.chart().categoryAxis.title, title);
        // An empty window still gives 70 zero bars for numbers, but none for cross sums.
        QCOMPARE(static_cast<int>(f.chart().barSeries.bars.size()), bars);
        const std::vector<double> values = f.barValues();
        QVERIFY(std::all_of(values.begin(), values.end(), [](double y) { return y == 0; }));
        QCOMPARE(f.chart().valueRange(), (std::pair<double, double>{0, 0}));
    }

    void startAfterEndMovesTheStartAYearBack_data() { bothStatistics(); }
    void startAfterEndMovesTheStartAYearBack()
    {
        QFETCH(QString, statistic);
        const QDate end(2022, 6, 30);
        const QDate movedStart = end.addDays(-365); // 30.06.2021, not a calendar year in a leap span
        StatsFixture f(
            {drawWithSum(movedStart, 650), drawWithSum(movedStart.addDays(1), 700), drawWithSum(end, 750)});
        QVERIFY(f.session->drawDatePicker().setDate(toOleDate(end)));
        // An evaluation start one day after the draw date lies after the end, which the run
        // answers by moving the start 365 days before the end.
        QVERIFY(f.session->evaluationStartPicker().setDate(toOleDate(end.addDays(1))));
        QSignalSpy pickers(f.session.get(), &Session::pickersChanged);
        runStatistic(statistic, *f.session);
        QCOMPARE(f.session->evaluationStartPicker().date(), toOleDate(movedStart));
        QCOMPARE(f.session->state().windowStart, toOleDate(movedStart));
        // Moving the start emits pickersChanged exactly once.
        QCOMPARE(pickers.count(), 1);
        // The moved start is itself a draw date, so numbers count all 3 draws and cross sums,
        // which exclude the start, count 2.
        QCOMPARE(drawsInTitle(f.chart().categoryAxis.title), statistic == u"numbers"_s ? 3 : 2);
        // It stays moved: the next run starts from there without moving it again.
        runStatistic(statistic, *f.session);
        QCOMPARE(f.session->evaluationStartPicker().date(), toOleDate(movedStart));
    }

    void refusedWindowRule_data()
    {
        QTest::addColumn<QString>("statistic");
        QTest::addColumn<int>("draws");
        // The number distribution then ends a month before today, the cross sums at the draw date.
        QTest::newRow("numbers") << u"numbers"_s << 2;
        QTest::newRow("cross sums") << u"crosssums"_s << 1;
    }
    void refusedWindowRule()
    {
        QFETCH(QString, statistic);
        QFETCH(int, draws);
        // Fixes today at 30.04.2002, on which the number distribution's end depends.
        Clock::setFixed(QDateTime(QDate(2002, 4, 30), QTime(9, 0)));
        // The pickers' earliest date is 22.10.2001: a start moved to 365 days before 01.03.2002
        // would lie before it.
        const QDate previousStart(2002, 1, 1);
        StatsFixture f({drawWithSum(QDate(2002, 1, 15), 700), drawWithSum(QDate(2002, 3, 20), 700),
                        drawWithSum(QDate(2002, 4, 5), 700)});
        // A window start from an earlier run, which must survive the refused move.
        f.session->setWindowStart(toOleDate(previousStart));
        QVERIFY(f.session->drawDatePicker().setDate(toOleDate(QDate(2002, 3, 1))));
        // This start after the end would trigger the move; here it is refused without any error
        // being reported.
        QVERIFY(f.session->evaluationStartPicker().setDate(toOleDate(QDate(2002, 6, 1))));
        runStatistic(statistic, *f.session);
        QVERIFY(f.ui.errors.isEmpty());
        QCOMPARE(f.session->evaluationStartPicker().date(), toOleDate(QDate(2002, 6, 1)));
        QCOMPARE(f.session->state().windowStart, toOleDate(previousStart));
        // Numbers count the draws of 15.01 and 20.03; cross sums, ending at the 01.03 draw date,
        // count only the one of 15.01.
        QCOMPARE(drawsInTitle(f.chart().categoryAxis.title), draws);
    }

    void fileFailures_data()
    {
        QTest::addColumn<QString>("statistic");
        QTest::addColumn<bool>("partial");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("barsRemoved");
        QTest::newRow("numbers, missing file") << u"numbers"_s << false << u"does not exist"_s << false;
        QTest::newRow("cross sums, missing file") << u"crosssums"_s << false << u"does not exist"_s << false;
        QTest::newRow("numbers, partial record") << u"numbers"_s << true << u"Read error"_s << true;
        QTest::newRow("cross sums, partial record") << u"crosssums"_s << true << u"Read error"_s << true;
    }
    void fileFailures()
    {
        QFETCH(QString, statistic);
        QFETCH(bool, partial);
        QFETCH(QString, error);
        QFETCH(bool, barsRemoved);
        StatsFixture f({drawWithSum(kStart.addDays(1), 700)});
        f.setWindow(kStart, kEnd);
        runStatistic(statistic, *f.session);
        const QString title = f.chart().categoryAxis.title;
        // The first run must succeed and leave bars and a title to compare against after the
        // failure.
        const size_t bars = f.chart().barSeries.bars.size();
        QVERIFY(bars > 0);

        const QString path = f.folder.file(u"Orvanto.dat"_s);
        if (partial) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::Append));
            // Appending bytes leaves an incomplete trailing record in the draw file.
            file.write("partial");
        } else {
            QVERIFY(QFile::remove(path));
        }
        runStatistic(statistic, *f.session);
        QCOMPARE(f.ui.errors.size(), 1);
        QVERIFY2(f.ui.errors.first().contains(error), qPrintable(f.ui.errors.first()));
        // A missing file keeps the previous bars and a partial record clears them; in both cases
        // the title is kept and exactly one error is shown.
        QCOMPARE(f.chart().barSeries.bars.size(), barsRemoved ? size_t(0) : bars);
        QCOMPARE(f.chart().categoryAxis.title, title);
        // A busyDepth of 0 shows the busy state is released on the failure path too.
        QCOMPARE(f.ui.busyDepth, 0);
    }
};

QTEST_GUILESS_MAIN(TestStatsDistributions)
#include "tst_stats_distributions.moc"
