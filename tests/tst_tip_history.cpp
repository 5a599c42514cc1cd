/*
 * Unit tests for HistorySearch and TipDistribution, called directly without a session.
 * HistorySearch::run is first checked on five hand-built draws for thresholds, inclusive window
 * ends and a disabled check. It is then compared with a literal per-tip countMatches pass over a
 * synthetic history with mixed, distinct and damaged inputs. A RunControl whose stop and progress
 * callbacks the search polls checks how a stop ends the pass. HistorySearch::show and
 * TipDistribution::show are checked for the bars and axes they write into a ChartModel, and
 * TipDistribution::count for the tip text rules it applies.
 */
#include "DrawFixtures.h"
#include "MatchCheck.h"
#include "SyntheticHistory.h"
#include "stats/ChartModel.h"
#include "tips/HistorySearch.h"
#include "tips/TipDistribution.h"

#include <QRandomGenerator>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace lucenta;
using namespace lucenta::test;

namespace {
/// Five draws on consecutive days from 1 March 2023; draw k holds the numbers 1..k among others.
std::vector<DrawRecord> fiveDraws()
{
    std::vector<DrawRecord> records;
    for (int k = 0; k < 5; ++k) {
        std::vector<int> numbers;
        for (int n = 1; n <= k; ++n)
            numbers.push_back(n);
        // The first k slots of the record from draw(date, {}) are overwritten with 1..k, so the
        // tip 01,02,03,04 matches k numbers in draw k.
        DrawRecord record = draw(QDate(2023, 3, 1).addDays(k), {});
        for (size_t i = 0; i < numbers.size(); ++i)
            record.numbers[i] = static_cast<quint8>(numbers[i]);
        records.push_back(record);
    }
    return records;
}

/// Day `day` counted from 1 March 2023 (0 and below lie in February).
OleDate march(int day)
{
    // Day 1 maps to 1 March itself, so march(d) is the date of the d-th record of fiveDraws.
    return toOleDate(QDate(2023, 3, 1).addDays(day - 1));
}

// Copies the drawn numbers into the array type countMatches takes, one slot at a time for
// drawn.size() slots.
DrawnNumbers drawnOf(const DrawRecord &record)
{
    DrawnNumbers drawn{};
    for (size_t i = 0; i < drawn.size(); ++i)
        drawn[i] = record.numbers[i];
    return drawn;
}
} // namespace

class TestTipHistory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void searchThresholds_data()
    {
        QTest::addColumn<int>("threshold");
        QTest::addColumn<int>("numbersPerTip");
        QTest::addColumn<QList<int>>("hits");
        // The tip 01,02,03,04 hits 0, 1, 2, 3, 4 numbers in the five draws.
        QTest::newRow("threshold 0: every draw") << 0 << 10 << QList<int>{0, 1, 2, 3, 4};
        QTest::newRow("threshold 3") << 3 << 10 << QList<int>{3, 4};
        // With NumbersPerTip 2 only 01 and 02 are compared, so no draw reaches 3.
        QTest::newRow("NumbersPerTip limits the comparison") << 3 << 2 << QList<int>{};
        // A threshold above NumbersPerTip cannot be reached.
        QTest::newRow("threshold above NumbersPerTip: none") << 5 << 4 << QList<int>{};
        // A negative threshold behaves like 0.
        QTest::newRow("negative threshold: every draw") << -1 << 10 << QList<int>{0, 1, 2, 3, 4};
    }
    void searchThresholds()
    {
        QFETCH(int, threshold);
        QFETCH(int, numbersPerTip);
        QFETCH(QList<int>, hits);
        const auto result =
            HistorySearch::run(fiveDraws(), march(1), march(5), {u"01,02,03,04"_s}, numbersPerTip, threshold);
        // hits holds indices into the records vector, not dates or counts.
        QCOMPARE(QList<int>(result.hits.begin(), result.hits.end()), hits);
        // Every draw is still checked, and the search ends at the last one.
        QCOMPARE(result.draws, 5);
        QCOMPARE(result.lastDraw, qsizetype(4));
    }

    void searchWindowIncludesBothEnds_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QList<int>>("hits");
        QTest::addColumn<int>("lastDraw");
        // The window is inclusive: days 2..4 are records 1..3, and with tip 01 and threshold 0
        // each of them is a hit.
        QTest::newRow("2nd to 4th") << 2 << 4 << QList<int>{1, 2, 3} << 3;
        QTest::newRow("one day") << 3 << 3 << QList<int>{2} << 2;
        // A window wholly before the history checks nothing, and lastDraw is then -1.
        QTest::newRow("before the history") << -5 << 0 << QList<int>{} << -1;
    }
    void searchWindowIncludesBothEnds()
    {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QList<int>, hits);
        QFETCH(int, lastDraw);
        const auto result = HistorySearch::run(fiveDraws(), march(first), march(last), {u"01"_s}, 10, 0);
        QCOMPARE(QList<int>(result.hits.begin(), result.hits.end()), hits);
        QCOMPARE(result.lastDraw, qsizetype(lastDraw));
    }

    void searchWithCheckDisabledFindsNothing()
    {
        // The seventh argument turns the check off: no draw reaches threshold 1, and all five
        // draws are tallied in bestResults[0] as best result 0.
        const auto quiet = HistorySearch::run(fiveDraws(), march(1), march(5), {u"01,02"_s}, 10, 1, false);
        QVERIFY(quiet.hits.empty());
        QCOMPARE(quiet.bestResults[0], 5);
        // The full check then returns 0, which still reaches a threshold of 0.
        QCOMPARE(HistorySearch::run(fiveDraws(), march(1), march(5), {u"01"_s}, 10, 0, false).hits.size(),
                 size_t(5));
    }

    /// The parse-once search against the literal check of every tip on every draw: tips with
    /// repeated, out-of-range and unreadable elements (the list is counted tip by tip), and lists
    /// of distinct numbers only (counted through their bits) over a history with damaged draws
    /// (a repeated number, 0, a number above 127), which are counted tip by tip again.
    void searchAgreesWithLiteralCheck_data()
    {
        QTest::addColumn<bool>("distinctTips");
        QTest::addColumn<bool>("damagedDraws");
        QTest::newRow("mixed tips") << false << false;
        QTest::newRow("distinct tips") << true << false;
        QTest::newRow("distinct tips, damaged draws") << true << true;
    }

    void searchAgreesWithLiteralCheck()
    {
        QFETCH(bool, distinctTips);
        QFETCH(bool, damagedDraws);
        auto records = syntheticHistory(Lottery::Ontario, 600, 11, QDate(2020, 1, 1));
        // Every 37th record from index 60 on gets a repeated number, the next record a 0 and the
        // one after that 200.
        if (damagedDraws) {
            for (size_t i = 60; i < records.size(); i += 37) {
                records[i].numbers[3] = records[i].numbers[4];
                records[i + 1].numbers[0] = 0;
                records[i + 2].numbers[19] = 200;
            }
        }
        // A fixed seed keeps the 40 tips the same on every run.
        QRandomGenerator random(5);
        QStringList tips;
        for (int t = 0; t < 40; ++t) {
            QStringList parts;
            // Each tip gets 1 to 12 elements.
            const int size = random.bounded(1, 13);
            if (distinctTips) {
                QList<int> pool;
                // Distinct tips draw their numbers from 1..70 without repeats and pad them to two
                // digits.
                for (int n = 1; n <= 70; ++n)
                    pool << n;
                for (int i = 0; i < size; ++i)
                    parts << QString::number(pool.takeAt(random.bounded(int(pool.size()))))
                                 .rightJustified(2, u'0');
                tips << parts.join(u',');
                continue;
            }
            for (int i = 0; i < size; ++i)
                parts << QString::number(random.bounded(0, 75)).rightJustified(random.bounded(1, 3), u'0');
            if (t % 9 == 0)
                parts << u"x"_s;
            tips << (t % 13 == 0 ? QString() : parts.join(t % 4 == 0 ? u", "_s : u","_s));
        }
        // Records 50 and 500 give the window ends, and both are included.
        const OleDate start = records[50].date;
        const OleDate end = records[500].date;
        for (const int numbersPerTip : {2, 6, 10, 20}) {
            for (const int threshold : {0, 3, 5, 7}) {
                const auto result = HistorySearch::run(records, start, end, tips, numbersPerTip, threshold);
                std::vector<qsizetype> expected;
                std::array<int, 10> bests{};
                // The reference: for each record in the window, the best countMatches over all
                // tips; bests tallies best results 0..9 and drops anything higher, and the
                // record's index is a hit when its best reaches the threshold.
                for (qsizetype i = 0; i < qsizetype(records.size()); ++i) {
                    if (records[size_t(i)].date < start || records[size_t(i)].date > end)
                        continue;
                    int best = 0;
                    for (const QString &tip : tips)
                        best = std::max(best, countMatches(tip, drawnOf(records[size_t(i)]), numbersPerTip));
                    if (best < 10)
                        ++bests[size_t(best)];
                    if (best >= threshold)
                        expected.push_back(i);
                }
                QCOMPARE(result.hits, expected);
                QCOMPARE(result.bestResults, bests);
            }
        }
    }

    void searchStopsWhereAsked_data()
    {
        QTest::addColumn<int>("stopAfter");
        QTest::newRow("before the first draw") << 0;
        QTest::newRow("after one draw") << 1;
        QTest::newRow("after 100 draws") << 100;
        // -2 stands for one draw before the last of the window; the test resolves it once the full
        // pass gives the draw count.
        QTest::newRow("before the last draw") << -2;
        QTest::newRow("never") << -1;
    }
    /// A stop asked after N draws ends the pass there: no draw after it is checked, and what was
    /// found is what a pass over those N draws alone finds. Without a stop the result is the same
    /// as without a control.
    void searchStopsWhereAsked()
    {
        QFETCH(int, stopAfter);
        const auto records = syntheticHistory(Lottery::Ontario, 600, 11, QDate(2020, 1, 1));
        const QStringList tips{u"01,02,03,04,05,06"_s, u"10,20,30,40"_s, u"07,17,27,37,47,57,67"_s};
        const OleDate start = records[50].date;
        const OleDate end = records[500].date;
        // A pass without control gives the reference result.
        const auto whole = HistorySearch::run(records, start, end, tips, 10, 2);
        if (stopAfter == -2)
            stopAfter = whole.draws - 1;
        QVERIFY(whole.draws > stopAfter);
        std::vector<qsizetype> window;
        for (qsizetype i = 0; i < qsizetype(records.size()); ++i) {
            if (records[size_t(i)].date >= start && records[size_t(i)].date <= end)
                window.push_back(i);
        }
        QCOMPARE(qsizetype(window.size()), qsizetype(whole.draws));

        int asked = 0;
        int askedAfterStop = 0;
        bool stopSent = false;
        QList<qint64> done;
        qint64 total = -1;
        RunControl control;
        // Answers true on its call number stopAfter, counted from 0; since 0 means no draw is
        // checked, the search asks before each draw. askedAfterStop catches any call after a true
        // answer. With stopAfter -1 the short-circuit keeps asked at 0 and the answer stays false.
        control.stopRequested = [&] {
            if (stopSent)
                ++askedAfterStop;
            stopSent = stopAfter >= 0 && asked++ == stopAfter;
            return stopSent;
        };
        // Progress reports (done, total); after the stop no reported count may exceed stopAfter.
        control.progress = [&](qint64 d, qint64 t) {
            if (stopSent)
                QVERIFY(d <= stopAfter);
            done << d;
            total = t;
        };
        const auto result = HistorySearch::run(records, start, end, tips, 10, 2, true, control);
        QCOMPARE(askedAfterStop, 0);
        // total is the window's draw count even on a stopped pass.
        QCOMPARE(total, qint64(whole.draws));
        QVERIFY(!done.isEmpty());
        // Progress counts never go back.
        QVERIFY(std::is_sorted(done.begin(), done.end()));
        if (stopAfter < 0) {
            QVERIFY(!result.stopped);
            QCOMPARE(result.hits, whole.hits);
            QCOMPARE(result.bestResults, whole.bestResults);
            QCOMPARE(result.draws, whole.draws);
            QCOMPARE(result.lastDraw, whole.lastDraw);
            QCOMPARE(done.last(), qint64(whole.draws));
            return;
        }
        QVERIFY(result.stopped);
        QCOMPARE(result.draws, stopAfter);
        QCOMPARE(done.last(), qint64(stopAfter));
        // The draws checked are the first N of the window: the same as a pass that ends at the Nth.
        const qsizetype lastChecked = stopAfter == 0 ? -1 : window[size_t(stopAfter - 1)];
        QCOMPARE(result.lastDraw, lastChecked);
        std::vector<qsizetype> expected;
        for (const qsizetype hit : whole.hits) {
            if (hit <= lastChecked)
                expected.push_back(hit);
        }
        QCOMPARE(result.hits, expected);
        // Each checked draw adds one to bestResults; with at most 7 elements per tip no best
        // reaches 10, so the tally equals the number of draws checked.
        int counted = 0;
        for (const int n : result.bestResults)
            counted += n;
        QCOMPARE(counted, stopAfter);
    }

    void searchBars()
    {
        ChartModel chart;
        // A fixed range set beforehand; show must make the value axis automatic again.
        chart.valueAxis.setFixedRange(200, 300);
        const auto result = HistorySearch::run(fiveDraws(), march(1), march(5), {u"01,02"_s}, 10, 0);
        HistorySearch::show(chart, result);
        QVERIFY(chart.barSeries.active);
        QCOMPARE(chart.barSeries.bars.size(), size_t(10));
        // Tip 01,02 over fiveDraws: draw 0 matches 0 numbers, draw 1 one, and draws 2..4 two each,
        // giving heights 1, 1 and 3 at x = 0, 1 and 2.
        const double expected[10] = {1, 1, 3, 0, 0, 0, 0, 0, 0, 0};
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(chart.barSeries.bars[size_t(i)].x, double(i));
            QCOMPARE(chart.barSeries.bars[size_t(i)].y, expected[i]);
        }
        QVERIFY(chart.valueAxis.automatic);
    }

    void distributionCounts_data()
    {
        QTest::addColumn<QStringList>("tips");
        QTest::addColumn<QList<int>>("counted"); // number, count pairs of the non-zero counts 1..70
        QTest::newRow("single tip") << QStringList{u"03,15,22"_s} << QList<int>{3, 1, 15, 1, 22, 1};
        QTest::newRow("blank second line stops at it")
            << QStringList{u"03,15"_s, QString(), u"15,22"_s} << QList<int>{3, 1, 15, 1};
        QTest::newRow("leading blank is counted")
            << QStringList{u"03, 15"_s, u"15"_s} << QList<int>{3, 1, 15, 2};
        // A blank after the digits stops counting before that element, and no later tip is read:
        // "03 ,15" counts nothing and "03,15 " counts 03 only; a blank before the digits, as in
        // "03, 15", is accepted.
        QTest::newRow("trailing blank stops") << QStringList{u"03 ,15"_s, u"22"_s} << QList<int>{};
        QTest::newRow("trailing blank before the final comma stops")
            << QStringList{u"03,15 "_s, u"22"_s} << QList<int>{3, 1};
        // Letters, numbers above 70 and signs stop counting in the same way, keeping what came
        // before.
        QTest::newRow("letters stop") << QStringList{u"05,xx,22"_s} << QList<int>{5, 1};
        // A trailing comma yields an empty element, which stops counting before the 07 on the next
        // line.
        QTest::newRow("a trailing comma gives an empty element")
            << QStringList{u"05,06,"_s, u"07"_s} << QList<int>{5, 1, 6, 1};
        QTest::newRow("zero is counted apart, not shown") << QStringList{u"0,05"_s} << QList<int>{5, 1};
        QTest::newRow("a number above 70 stops") << QStringList{u"05,71,06"_s} << QList<int>{5, 1};
        QTest::newRow("a negative number stops") << QStringList{u"05,-3,06"_s} << QList<int>{5, 1};
        // An element of ten characters is read; one of eleven stops the count.
        QTest::newRow("ten characters still count")
            << QStringList{u"0000000007,08"_s} << QList<int>{7, 1, 8, 1};
        QTest::newRow("eleven characters stop") << QStringList{u"00000000007,08"_s} << QList<int>{};
        // Thirty copies of 01 all count, so no limit on the number of elements applies here.
        QTest::newRow("more than 26 elements all count")
            << QStringList{QString(u"01,"_s).repeated(29) + u"01"_s} << QList<int>{1, 30};
    }
    void distributionCounts()
    {
        QFETCH(QStringList, tips);
        QFETCH(QList<int>, counted);
        TipNumberCounts expected{};
        for (qsizetype i = 0; i + 1 < counted.size(); i += 2)
            expected[size_t(counted[i])] = counted[i + 1];
        TipNumberCounts counts = TipDistribution::count(tips);
        // Index 0 is cleared because zeros are tallied there, while the expected table covers
        // 1..70 only.
        counts[0] = 0;
        QCOMPARE(counts, expected);
    }

    void distributionChart()
    {
        ChartModel chart;
        // A leftover bar, to show that show replaces the series with exactly 70 bars.
        chart.barSeries.add(500, 9);
        TipDistribution::show(chart, TipDistribution::count({u"03,15,22"_s}));
        QCOMPARE(chart.barSeries.bars.size(), size_t(70));
        for (int n = 1; n <= 70; ++n) {
            const ChartBar &bar = chart.barSeries.bars[size_t(n - 1)];
            QCOMPARE(bar.x, double(n));
            QCOMPARE(bar.y, (n == 3 || n == 15 || n == 22) ? 1.0 : 0.0);
        }
        QCOMPARE(chart.barSeries.bars[2].color, ChartModel::red());
        QCOMPARE(chart.barSeries.bars[14].color, ChartModel::green());
        QCOMPARE(chart.barSeries.bars[21].color, ChartModel::green());
        // The value axis is fixed from the smallest count to the largest, 0..1 here because most
        // numbers are absent.
        QVERIFY(!chart.valueAxis.automatic);
        QCOMPARE(chart.valueAxis.minimum, 0.0);
        QCOMPARE(chart.valueAxis.maximum, 1.0);
        QVERIFY(chart.categoryAxis.automatic);
        QCOMPARE(chart.categoryAxis.title, u"Number distribution of the tips"_s);

        // Every number twice or more: the range starts above 0.
        QStringList all;
        // Each number is its own tip twice, plus 07 once more: counts are 2 everywhere and 3 for
        // 7, so the range is 2..3.
        for (int n = 1; n <= 70; ++n)
            all << QString::number(n) << QString::number(n);
        all << u"07"_s;
        TipDistribution::show(chart, TipDistribution::count(all));
        QCOMPARE(chart.valueAxis.minimum, 2.0);
        QCOMPARE(chart.valueAxis.maximum, 3.0);
    }
};

// Runs the tests without a GUI application; the moc include provides the meta-object code for the
// class in this file.
QTEST_GUILESS_MAIN(TestTipHistory)
#include "tst_tip_history.moc"
