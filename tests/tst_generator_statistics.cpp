#include "LiteralCounting.h"
#include "SyntheticHistory.h"
#include "generator/DrawHistory.h"
#include "generator/WeightedPool.h"
#include "stats/ChartModel.h"

#include <QRandomGenerator>
#include <QTest>
#include <cmath>
#include <limits>

using namespace lucenta;

namespace {
/// An Ontario history with damaged draws: numbers repeated, 0 and 255 among them.
std::vector<DrawRecord> damagedHistory()
{
    auto draws = syntheticHistory(Lottery::Ontario, 3000, 5, QDate(2010, 1, 1));
    for (size_t i = 40; i < draws.size(); i += 233) {
        DrawRecord &d = draws[i];
        d.numbers[1] = d.numbers[0];
        d.numbers[3] = 0;
        d.numbers[4] = 255;
    }
    return draws;
}

enum class Shape
{
    DateOrder,
    OutOfOrder,
    DateIsNoNumber,
};
} // namespace

/// The statistics the pool reads, computed without counting from the first draw, against the
/// counting functions of the statistics over the same window; and the pool's lists read from the
/// values against the lists read back from a chart the statistic filled.
class TestGeneratorStatistics : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sameAsCountingFromTheStart_data()
    {
        QTest::addColumn<Shape>("shape");
        QTest::newRow("date order") << Shape::DateOrder;
        QTest::newRow("out of date order") << Shape::OutOfOrder;
        QTest::newRow("a date that is no number") << Shape::DateIsNoNumber;
    }
    void sameAsCountingFromTheStart()
    {
        QFETCH(Shape, shape);
        auto draws = damagedHistory();
        if (shape == Shape::OutOfOrder)
            std::swap(draws[500], draws[2500]);
        if (shape == Shape::DateIsNoNumber)
            draws[1500].date = std::numeric_limits<double>::quiet_NaN();
        const DrawHistory history(draws);
        const OleDate first = draws.front().date;
        const OleDate last = draws[draws.size() - 1].date;
        QRandomGenerator random(17);
        int windows = 0;
        int nonEmpty = 0;
        // Windows of every size, starts and ends inside and outside the history, start after end,
        // and the window a walk over the history moves one draw at a time.
        for (int k = 0; k < 400; ++k) {
            OleDate start = first - 10 + random.bounded(static_cast<int>(last - first) + 20);
            OleDate end =
                k % 4 == 0 ? start + random.bounded(60) : first - 10 + random.bounded(int(last - first) + 20);
            if (k % 50 == 0)
                end = last + 5;
            for (const bool included : {false, true}) {
                const DrawWindow window{start, end, included};
                const NumberCounts counts = history.numberCounts(window);
                QCOMPARE(counts, countNumbers(draws, window));
                const OverdueGaps gaps = history.overdueGaps(window);
                QCOMPARE(gaps, countOverdueGaps(draws, window));
                ++windows;
                nonEmpty += counts.draws > 0 ? 1 : 0;
            }
        }
        for (qsizetype i = 1000; i < 1100; ++i) {
            const DrawWindow window{draws[500].date, draws[static_cast<size_t>(i)].date};
            QCOMPARE(history.numberCounts(window), countNumbers(draws, window));
            QCOMPARE(history.overdueGaps(window), countOverdueGaps(draws, window));
        }
        QVERIFY(nonEmpty > windows / 2);
        QCOMPARE(DrawHistory().numberCounts({0, 1e9, true}), NumberCounts());
        QCOMPARE(DrawHistory().overdueGaps({0, 1e9}), OverdueGaps());
    }

    // A history cut after a record answers as the history of those records read alone, and both as
    // counting from the start: cuts inside and at the ends of the 64-draw words and checkpoints
    // (a history of a multiple of 64 draws once counted a window up to its last draw from beyond
    // the end of its checkpoints).
    void cutHistoryAsReadAlone_data()
    {
        QTest::addColumn<Shape>("shape");
        QTest::newRow("date order") << Shape::DateOrder;
        QTest::newRow("out of date order") << Shape::OutOfOrder;
    }
    void cutHistoryAsReadAlone()
    {
        QFETCH(Shape, shape);
        auto draws = damagedHistory();
        if (shape == Shape::OutOfOrder)
            std::swap(draws[30], draws[900]);
        const DrawHistory history(draws);
        QRandomGenerator random(23);
        for (const qsizetype count : std::initializer_list<qsizetype>{1, 2, 63, 64, 65, 128, 129, 640, 901,
                                                                      2000, qsizetype(draws.size())}) {
            const std::vector<DrawRecord> prefix(draws.begin(), draws.begin() + count);
            const DrawHistory cut = history.upTo(count - 1);
            const DrawHistory alone(prefix);
            QCOMPARE(cut.size(), count);
            QCOMPARE(cut.records(), prefix);
            const OleDate first = prefix.front().date;
            const OleDate last = prefix.back().date;
            for (int k = 0; k < 40; ++k) {
                const OleDate start = k == 0 ? first - 1 : first - 3 + random.bounded(int(last - first) + 6);
                const OleDate end = k % 3 == 0 ? last + 2 : start + random.bounded(400);
                const DrawWindow window{start, end, k % 2 == 0};
                QCOMPARE(cut.numberCounts(window), countNumbers(prefix, window));
                QCOMPARE(alone.numberCounts(window), countNumbers(prefix, window));
                QCOMPARE(cut.overdueGaps(window), countOverdueGaps(prefix, window));
                const HistoryWindow inCut = cut.window(start, end);
                QCOMPARE(inCut.size(), alone.window(start, end).size());
                NumberMask candidate;
                QString text;
                while (candidate.size() < 6) {
                    const int n = 1 + random.bounded(70);
                    if (candidate.test(n))
                        continue;
                    candidate.set(n);
                    text += QString::number(n) + u',';
                }
                for (const int limit : {1, 3, 5})
                    QCOMPARE(cut.noneReaches(inCut, candidate, limit),
                             reference::noneReachesLiteral(alone, start, end, text, 10, limit));
            }
        }
    }

    // A window whose draws hold a 0 only long before the newest draw: index 0 of the gaps must still
    // come out as a count from the start would leave it.
    void zeroFarBack()
    {
        auto draws = syntheticHistory(Lottery::Atlantic, 400, 9, QDate(2015, 1, 1));
        draws[3].numbers[7] = 0;
        const DrawHistory history(draws);
        const DrawWindow window{draws.front().date - 1, draws.back().date};
        const OverdueGaps gaps = history.overdueGaps(window);
        QCOMPARE(gaps, countOverdueGaps(draws, window));
        QCOMPARE(gaps.gaps[0], 1 + 396);
    }

    // The history test over a window of clean draws counts by columns of numbers, 64 draws at a
    // time; the match checker on the candidate text is the reference. Windows start and end inside
    // and across words, the limits run from nothing to more than the candidate holds.
    void historyTestByColumnsAsTheMatchChecker()
    {
        const auto draws = syntheticHistory(Lottery::Atlantic, 700, 21, QDate(2012, 3, 1));
        const DrawHistory history(draws);
        QRandomGenerator random(5);
        int reached = 0;
        int clear = 0;
        for (int k = 0; k < 300; ++k) {
            const int size = 1 + random.bounded(10);
            NumberMask candidate;
            QString text;
            while (candidate.size() < size) {
                const int n = 1 + random.bounded(70);
                if (candidate.test(n))
                    continue;
                candidate.set(n);
                text += QString::number(n) + u',';
            }
            const qsizetype first = random.bounded(700);
            const qsizetype last = first + random.bounded(static_cast<int>(700 - first));
            const OleDate after = draws[static_cast<size_t>(first)].date - (k % 2 == 0 ? 1 : 0);
            const OleDate upTo = draws[static_cast<size_t>(last)].date;
            const HistoryWindow window = history.window(after, upTo);
            QVERIFY(window.contiguous);
            for (int limit = 0; limit <= size + 1; ++limit) {
                const bool literal = reference::noneReachesLiteral(history, after, upTo, text, 10, limit);
                QCOMPARE(history.noneReaches(window, candidate, limit), literal);
                (literal ? clear : reached) += 1;
            }
        }
        QVERIFY(reached > 300);
        QVERIFY(clear > 300);
    }

    void listsFromValuesAsFromTheChart()
    {
        const auto draws = damagedHistory();
        for (const DrawWindow window :
             {DrawWindow{0, 1e9, true}, DrawWindow{draws[2000].date, draws[2040].date},
              DrawWindow{draws[2000].date, draws[2000].date}}) {
            ChartModel chart;
            const NumberCounts counts = countNumbers(draws, window);
            showNumberDistribution(chart, counts);
            QCOMPARE(StatisticList::of(counts).values, StatisticList::fromChart(chart).values);
            QCOMPARE(StatisticList::of(counts).minimum, StatisticList::fromChart(chart).minimum);
            QCOMPARE(StatisticList::of(counts).maximum, StatisticList::fromChart(chart).maximum);

            const OverdueGaps gaps = countOverdueGaps(draws, window);
            showOverdueNumbers(chart, gaps);
            QCOMPARE(StatisticList::of(gaps).values, StatisticList::fromChart(chart).values);
            QCOMPARE(StatisticList::of(gaps).minimum, StatisticList::fromChart(chart).minimum);
            QCOMPARE(StatisticList::of(gaps).maximum, StatisticList::fromChart(chart).maximum);

            for (const int runLength : {2, 3, 4}) {
                for (const int numbersPerTip : {2, 4, 10}) {
                    const RunCounts runs = countRuns(draws, window, runLength, numbersPerTip);
                    showRunCounts(chart, runs);
                    const StatisticList fromChart = StatisticList::fromChart(chart);
                    QCOMPARE(StatisticList::of(runs).values, fromChart.values);
                    QCOMPARE(StatisticList::of(runs).minimum, fromChart.minimum);
                    QCOMPARE(StatisticList::of(runs).maximum, fromChart.maximum);
                }
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestGeneratorStatistics)
#include "tst_generator_statistics.moc"
