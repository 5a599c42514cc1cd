/*
 * Drives the run-count and overdue-number statistics end to end through a StatsFixture session.
 * Each test builds a few draws, sets the date window and passes the operation's result to report.
 * It then reads the chart model, the window state, the recorded errors and the page requests. Run
 * counts are checked against hand-made draws and against a literal re-run of the group comparison
 * over the real history, and also for empty windows, refused window rules and a missing draw file.
 * The overdue tests check gap heights, colours and the axis range, and that a refused start ends
 * the operation before any state or chart changes.
 */
#include "StatsFixture.h"
#include "app/StatisticsOperations.h"
#include "stats/OverdueNumbers.h"
#include "stats/RunCounts.h"
#include "stats/StatisticTitles.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;
using namespace lucenta;
using namespace lucenta::test;

namespace {
// Window bounds used by most tests; a draw on the start date falls outside the window and one on
// the end date inside, as windowAndCurrentDraw shows.
const QDate kStart(2022, 3, 1);
const QDate kEnd(2022, 3, 31);

using Counters = QMap<int, int>; // run start -> count, the rest 0

// Reduces a chart to the bars with a non-zero height, keyed by their x value as an int, so an
// expectation lists only the runs found; a bar of height 0 and an absent bar look the same here.
Counters nonZero(const ChartModel &chart)
{
    Counters counts;
    for (const ChartBar &bar : chart.barSeries.bars) {
        if (bar.y != 0)
            counts[static_cast<int>(bar.x)] = static_cast<int>(bar.y);
    }
    return counts;
}

/// The group test as the match checker does it on the text "n,n+1,...,0,0": the first
/// NumbersPerTip elements are compared with each of the 20 drawn numbers.
int groupHits(const DrawRecord &record, int start, int length, int numbersPerTip)
{
    QStringList elements;
    for (int k = 0; k < length; ++k)
        elements << QString::number(start + k);
    // Pads to six elements so the NumbersPerTip cut below never reaches past the list; the padding
    // elements are 0 and are compared like any other element.
    while (elements.size() < 6)
        elements << u"0"_s;
    int hits = 0;
    // Only the first min(6, NumbersPerTip) elements are compared. With start 7, length 3 and
    // NumbersPerTip 2 the elements are 7,8,9,0,0,0 but only 7 and 8 are tested, so the hits stay
    // below 3 and no triple is counted.
    for (qsizetype i = 0; i < std::min<qsizetype>(elements.size(), numbersPerTip); ++i) {
        const int element = elements[i].toInt();
        for (const quint8 n : record.numbers)
            hits += element == n ? 1 : 0;
    }
    return hits;
}
} // namespace

class TestStatsRuns : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void runsFound_data()
    {
        QTest::addColumn<int>("runLength");
        QTest::addColumn<int>("numbersPerTip");
        QTest::addColumn<QList<int>>("drawn");
        QTest::addColumn<Counters>("expected");
        // Each row gives the run length, NumbersPerTip, the numbers of one draw and the expected
        // start->count map; the draw 7,8,9 holds the pairs starting at 7 and 8 and the triple
        // starting at 7.
        QTest::newRow("7 8 9: pairs") << 2 << 10 << QList<int>{7, 8, 9} << Counters{{7, 1}, {8, 1}};
        QTest::newRow("7 8 9: triple") << 3 << 10 << QList<int>{7, 8, 9} << Counters{{7, 1}};
        QTest::newRow("7 8 9: no quadruple") << 4 << 10 << QList<int>{7, 8, 9} << Counters{};
        // 67..70 shows that runs reach the highest number: pairs start at 67, 68 and 69, and the
        // triple starting at 68 ends on 70.
        QTest::newRow("top end: pairs")
            << 2 << 10 << QList<int>{67, 68, 69, 70} << Counters{{67, 1}, {68, 1}, {69, 1}};
        QTest::newRow("top end: triples")
            << 3 << 10 << QList<int>{67, 68, 69, 70} << Counters{{67, 1}, {68, 1}};
        QTest::newRow("top end: quadruple") << 4 << 10 << QList<int>{67, 68, 69, 70} << Counters{{67, 1}};
        QTest::newRow("bottom end: quadruple") << 4 << 10 << QList<int>{1, 2, 3, 4} << Counters{{1, 1}};
        // A NumbersPerTip below the run length means no run of that length is found, as groupHits
        // shows; a NumbersPerTip equal to it is enough (3 for triples, 4 for the quadruple).
        QTest::newRow("NumbersPerTip 2: pairs") << 2 << 2 << QList<int>{7, 8, 9} << Counters{{7, 1}, {8, 1}};
        QTest::newRow("NumbersPerTip 2: no triple") << 3 << 2 << QList<int>{7, 8, 9} << Counters{};
        QTest::newRow("NumbersPerTip 2: no quadruple") << 4 << 2 << QList<int>{1, 2, 3, 4} << Counters{};
        QTest::newRow("NumbersPerTip 3: triples")
            << 3 << 3 << QList<int>{1, 2, 3, 4} << Counters{{1, 1}, {2, 1}};
        QTest::newRow("NumbersPerTip 3: no quadruple") << 4 << 3 << QList<int>{1, 2, 3, 4} << Counters{};
        QTest::newRow("NumbersPerTip 4: quadruple") << 4 << 4 << QList<int>{1, 2, 3, 4} << Counters{{1, 1}};
    }
    void runsFound()
    {
        QFETCH(int, runLength);
        QFETCH(int, numbersPerTip);
        QFETCH(QList<int>, drawn);
        QFETCH(Counters, expected);
        // One draw, three days after the start, so it lies inside the window and the title must
        // report exactly one draw.
        const DrawRecord record = sparseDraw(kStart.addDays(3), std::vector<int>(drawn.begin(), drawn.end()));
        StatsFixture f({record});
        f.setWindow(kStart, kEnd);
        f.setNumbersPerTip(numbersPerTip);
        f.session->report(runRunCounts(*f.session, runLength));
        QVERIFY(f.ui.errors.isEmpty());
        QCOMPARE(nonZero(f.chart()), expected);
        // The number of runs found is the sum of the expected counts, which the axis title reports
        // together with the single draw.
        int found = 0;
        for (const int c : expected)
            found += c;
        QCOMPARE(f.chart().categoryAxis.title, StatisticTitles::runCounts(runLength, 1, found));
    }

    void chartShape_data()
    {
        QTest::addColumn<int>("runLength");
        QTest::addColumn<int>("bars");
        QTest::addColumn<bool>("automatic");
        QTest::addColumn<QString>("title");
        // The bar counts differ per run length (69, 68, 70), and only the quadruple chart keeps an
        // automatic value axis; the title texts must match with their uneven spacing as given.
        QTest::newRow("pairs") << 2 << 69 << false << u"at 2 draws was found 5 pairs !"_s;
        QTest::newRow("triples") << 3 << 68 << false << u"at 2 draws was found  2 three!"_s;
        QTest::newRow("quadruples") << 4 << 70 << true << u"at 2  draws was found 1 four!"_s;
    }
    void chartShape()
    {
        QFETCH(int, runLength);
        QFETCH(int, bars);
        QFETCH(bool, automatic);
        QFETCH(QString, title);
        // Five pairs (10, 20, 21, 22, 67), two triples (20, 21), one quadruple (20).
        StatsFixture f({sparseDraw(kStart.addDays(1), {10, 11, 67, 68}), sparseDraw(kEnd, {20, 21, 22, 23})});
        f.setWindow(kStart, kEnd);
        // A fixed range 3..4 is put on the value axis first, so the test can tell whether the
        // report replaces it or leaves it in place.
        ChartModel before = f.session->chart();
        before.valueAxis.setFixedRange(3, 4);
        f.session->setChart(before);
        // Attached before report so the page request it emits is recorded.
        QSignalSpy pages(&f.session->texts(), &WindowTexts::pageRequested);
        f.session->report(runRunCounts(*f.session, runLength));
        const ChartModel &chart = f.chart();
        QCOMPARE(static_cast<int>(chart.barSeries.bars.size()), bars);
        // Bars are numbered from 1 and each carries the series colour.
        for (int i = 0; i < bars; ++i) {
            QCOMPARE(chart.barSeries.bars[static_cast<size_t>(i)].x, double(i + 1));
            QCOMPARE(chart.barSeries.bars[static_cast<size_t>(i)].color, chart.barSeries.seriesColor);
        }
        QVERIFY(chart.barSeries.active);
        // Pairs and triples fix the value axis; the quadruple report makes it automatic but keeps
        // the 3..4 set before, as the next check shows.
        QCOMPARE(chart.valueAxis.automatic, automatic);
        QVERIFY(chart.categoryAxis.automatic);
        if (automatic) {
            // The quadruple counts set no range of their own; the chart shows 0 to the largest bar.
            QCOMPARE(chart.valueAxis.minimum, 3.0);
            QCOMPARE(chart.valueAxis.maximum, 4.0);
        }
        // Every run found occurs in one draw only, so the bar heights run from 0 to 1 whatever the
        // axis shows.
        QCOMPARE(chart.valueRange(), (std::pair<double, double>{0, 1}));
        QCOMPARE(chart.categoryAxis.title, title);
        // One request, and it is for the chart page.
        QCOMPARE(pages.count(), 1);
        QCOMPARE(pages.first().first().value<WindowTexts::Page>(), WindowTexts::Page::Chart);
    }

    void fixedRangeIsSmallestToLargest()
    {
        // Every pair 1..69 drawn at least once, the pair 30 three times: range 1..3.
        std::vector<DrawRecord> records;
        // Each record holds first..first+19: 1..20, 20..39, 39..58 and 51..70 together cover every
        // pair 1..69, and the day offsets first % 20 + 1 give days 2, 1, 20 and 12, all inside the
        // window.
        for (const int first : {1, 20, 39, 51}) {
            DrawRecord record = draw(kStart.addDays(first % 20 + 1), {});
            for (int k = 0; k < 20; ++k)
                record.numbers[static_cast<size_t>(k)] = static_cast<quint8>(std::min(first + k, 70));
            records.push_back(record);
        }
        // Two more draws holding the pair 30 bring its count to 3, the top of the fixed range; the
        // bottom is the smallest count, 1, not 0.
        records.push_back(sparseDraw(kStart.addDays(2), {30, 31}));
        records.push_back(sparseDraw(kStart.addDays(3), {30, 31}));
        StatsFixture f(records);
        f.setWindow(kStart, kEnd);
        f.session->report(runPairCounts(*f.session));
        QVERIFY(!f.chart().valueAxis.automatic);
        QCOMPARE(f.chart().valueAxis.minimum, 1.0);
        QCOMPARE(f.chart().valueAxis.maximum, 3.0);
    }

    void windowAndCurrentDraw_data()
    {
        QTest::addColumn<int>("runLength");
        QTest::addColumn<bool>("setsWindowEnd");
        QTest::newRow("pairs") << 2 << false;
        QTest::newRow("triples") << 3 << true;
        QTest::newRow("quadruples") << 4 << true;
    }
    void windowAndCurrentDraw()
    {
        QFETCH(int, runLength);
        QFETCH(bool, setsWindowEnd);
        // A run on the start date is not counted, one on the end date is; the window ends on a day
        // with a Midday and an evening draw, and the evening draw is the later record.
        const DrawRecord midday = sparseDraw(kEnd, {40, 41, 42, 43}, true);
        const DrawRecord evening = sparseDraw(kEnd, {50, 51, 52, 53}, false);
        StatsFixture f(
            {sparseDraw(kStart, {1, 2, 3, 4}), midday, evening, sparseDraw(kEnd.addDays(1), {5, 6})});
        f.setWindow(kStart, kEnd);
        // Odd values for the current draw date and the window end show which parts of the state
        // the report overwrites.
        f.session->updateState([](MainWindowState &state) {
            state.currentDraw.date = 12345;
            state.windowEnd = 777;
        });
        // A reference, so the checks below see the state as the report leaves it.
        const MainWindowState &state = f.session->state();
        f.session->report(runRunCounts(*f.session, runLength));
        const Counters counts = nonZero(f.chart());
        // The start-date draw (1) and the draw after the end (5) are left out; both end-date draws
        // (40, 50) are counted, so the title reports 2 draws.
        QVERIFY(!counts.contains(1));
        QVERIFY(counts.contains(40));
        QVERIFY(counts.contains(50));
        QVERIFY(!counts.contains(5));
        QVERIFY(f.chart().categoryAxis.title.startsWith(u"at 2 "_s));
        QCOMPARE(state.windowStart, toOleDate(kStart));
        // Only triples and quadruples write the window end; the pairs report leaves 777.
        QCOMPARE(state.windowEnd, setsWindowEnd ? toOleDate(kEnd) : 777.0);
        // The date stays, but the numbers become those of the evening draw, the last record inside
        // the window.
        QCOMPARE(state.currentDraw.date, 12345.0);
        for (size_t i = 0; i < 20; ++i)
            QCOMPARE(state.currentDraw.numbers[i], int(evening.numbers[i]));
    }

    void emptyWindow_data()
    {
        QTest::addColumn<int>("runLength");
        QTest::addColumn<QString>("title");
        QTest::newRow("pairs") << 2 << u"at 0 draws was found 0 pairs !"_s;
        QTest::newRow("triples") << 3 << u"at 0 draws was found  0 three!"_s;
        QTest::newRow("quadruples") << 4 << u"at 0  draws was found 0 four!"_s;
    }
    void emptyWindow()
    {
        QFETCH(int, runLength);
        QFETCH(QString, title);
        // The only draw lies after the window, so no draw is counted.
        StatsFixture f({sparseDraw(kEnd.addDays(1), {1, 2, 3, 4})});
        f.setWindow(kStart, kEnd);
        f.session->updateState([](MainWindowState &state) { state.currentDraw.numbers.fill(9); });
        f.session->report(runRunCounts(*f.session, runLength));
        QCOMPARE(f.chart().categoryAxis.title, title);
        QVERIFY(nonZero(f.chart()).isEmpty());
        QCOMPARE(f.chart().valueRange(), (std::pair<double, double>{0, 0}));
        // With no draw in the window the current draw keeps the numbers filled in before the
        // report.
        QCOMPARE(f.session->state().currentDraw.numbers[0], 9);
    }

    void refusedWindowRuleIsIgnored()
    {
        // The evaluation start (1 June) lies after the draw date (1 March); the pair count reports
        // no error and keeps the window start it was given.
        StatsFixture f({sparseDraw(QDate(2002, 1, 15), {20, 21}), sparseDraw(QDate(2002, 3, 2), {30, 31})});
        f.session->setWindowStart(toOleDate(QDate(2002, 1, 1)));
        QVERIFY(f.session->drawDatePicker().setDate(toOleDate(QDate(2002, 3, 1))));
        QVERIFY(f.session->evaluationStartPicker().setDate(toOleDate(QDate(2002, 6, 1))));
        f.session->report(runPairCounts(*f.session));
        QVERIFY(f.ui.errors.isEmpty());
        QCOMPARE(f.session->state().windowStart, toOleDate(QDate(2002, 1, 1)));
        // Only the 15 January draw is counted; the 2 March draw lies after the draw date.
        QCOMPARE(nonZero(f.chart()), (Counters{{20, 1}}));
    }

    void fileFailures()
    {
        StatsFixture f({sparseDraw(kStart.addDays(1), {10, 11})});
        f.setWindow(kStart, kEnd);
        // Removing the draw file makes the report fail with one error saying the file does not
        // exist, and no page is requested.
        QVERIFY(QFile::remove(f.folder.file(u"Orvanto.dat"_s)));
        QSignalSpy pages(&f.session->texts(), &WindowTexts::pageRequested);
        f.session->report(runPairCounts(*f.session));
        QCOMPARE(f.ui.errors.size(), 1);
        QVERIFY(f.ui.errors.first().contains(u"does not exist"_s));
        QCOMPARE(pages.count(), 0);
    }

    /// The direct membership test against the group texts as the match checker compares them,
    /// over the real Ontario history, for every NumbersPerTip.
    void agreesWithTheGroupTextCheck_data()
    {
        QTest::addColumn<int>("runLength");
        QTest::addColumn<int>("numbersPerTip");
        // 27 rows: run lengths 2..4 crossed with NumbersPerTip 2..10.
        for (int length = 2; length <= 4; ++length) {
            for (int npt = 2; npt <= 10; ++npt)
                QTest::addRow("length %d, NumbersPerTip %d", length, npt) << length << npt;
        }
    }
    void agreesWithTheGroupTextCheck()
    {
        QFETCH(int, runLength);
        QFETCH(int, numbersPerTip);
        // The real draw history; the test stops at the QVERIFY if it cannot be read.
        const auto scan = DrawFile::read(realOntarioFile());
        QVERIFY(scan);
        const DrawWindow window{toOleDate(QDate(2023, 1, 10)), toOleDate(QDate(2023, 3, 20)), false};
        const RunCounts counts = countRuns(scan->records, window, runLength, numbersPerTip);

        // Indexed by run start, with index 0 and starts never tried left at 0, so it can be
        // compared whole with RunCounts::counts.
        std::array<int, 71> expected{};
        int draws = 0;
        // lastHits keeps the hit count of the last start tried on the last draw in the window,
        // which countRuns must report as lastHitCount.
        int lastHits = 0;
        // Pairs may start up to 69; triples and quadruples are tried up to 68.
        const int lastStart = runLength == 2 ? 69 : 68;
        for (const DrawRecord &record : scan->records) {
            if (!window.contains(record.date))
                continue;
            ++draws;
            for (int n = 1; n <= lastStart; ++n) {
                lastHits = groupHits(record, n, runLength, numbersPerTip);
                if (lastHits == runLength)
                    ++expected[static_cast<size_t>(n)];
            }
        }
        QCOMPARE(counts.draws, draws);
        QCOMPARE(counts.counts, expected);
        QCOMPARE(counts.lastHitCount, lastHits);
        // When NumbersPerTip is below the run length no run can match, so found > 0 is asserted
        // only otherwise.
        if (numbersPerTip >= runLength)
            QVERIFY(counts.found > 0);
    }

    void overdueGaps()
    {
        // Taken: the draw after the start date and the Midday and evening draws of the end date.
        // 5 only in the first of the three, 8 in the first two, 9 only at Midday, 6 in the last;
        // 7 only outside the window (on the start date and after the end).
        StatsFixture f({sparseDraw(kStart, {7}), sparseDraw(kStart.addDays(5), {5, 8}),
                        sparseDraw(kEnd, {8, 11}, true), sparseDraw(kEnd, {6}),
                        sparseDraw(kEnd.addDays(1), {7, 6})});
        f.setWindow(kStart, kEnd);
        f.session->updateState([](MainWindowState &state) { state.currentDraw.numbers.fill(9); });
        QSignalSpy pages(&f.session->texts(), &WindowTexts::pageRequested);
        f.session->report(runOverdueNumbers(*f.session));
        QVERIFY(f.ui.errors.isEmpty());

        const ChartModel &chart = f.chart();
        QCOMPARE(chart.barSeries.bars.size(), size_t(70));
        const auto gap = [&](int n) { return chart.barSeries.bars[static_cast<size_t>(n - 1)].y; };
        // Three draws lie in the window. A gap counts the draws from the end back to a number's
        // last appearance: 5 in the first gives 3, 8 and 11 in the second give 2, and 6 in the
        // last gives 1. A number never seen in the window, such as 7 or 1, gets the draw count
        // plus one, 4.
        QCOMPARE(gap(5), 3.0);
        QCOMPARE(gap(8), 2.0);
        QCOMPARE(gap(11), 2.0);
        QCOMPARE(gap(6), 1.0);
        QCOMPARE(gap(7), 4.0);
        QCOMPARE(gap(1), 4.0);
        // Bars are numbered 1..70 and take ChartModel::numberColor of their number; the next two
        // loops pin some of those colours.
        for (int n = 1; n <= 70; ++n) {
            QCOMPARE(chart.barSeries.bars[static_cast<size_t>(n - 1)].x, double(n));
            QCOMPARE(chart.barSeries.bars[static_cast<size_t>(n - 1)].color, ChartModel::numberColor(n));
        }
        for (const int red : {2, 3, 67})
            QCOMPARE(chart.barSeries.bars[static_cast<size_t>(red - 1)].color, (BarColor{255, 0, 0}));
        for (const int green : {4, 70})
            QCOMPARE(chart.barSeries.bars[static_cast<size_t>(green - 1)].color, (BarColor{0, 128, 0}));
        // The value axis is fixed from the smallest gap to the largest, 1..4.
        QVERIFY(!chart.valueAxis.automatic);
        QCOMPARE(chart.valueAxis.minimum, 1.0);
        QCOMPARE(chart.valueAxis.maximum, 4.0);
        QCOMPARE(chart.categoryAxis.title,
                 u"Which number is overdue, as was not since as many draws held?"_s);
        QCOMPARE(f.session->state().windowStart, toOleDate(kStart));
        QCOMPARE(f.session->state().windowEnd, toOleDate(kEnd));
        // The overdue report sets the window start and end but leaves the current draw's numbers
        // alone.
        QCOMPARE(f.session->state().currentDraw.numbers[0], 9);
        QCOMPARE(pages.count(), 1);
    }

    void overdueEmptyWindow()
    {
        StatsFixture f({sparseDraw(kEnd.addDays(1), {7})});
        f.setWindow(kStart, kEnd);
        f.session->report(runOverdueNumbers(*f.session));
        const std::vector<double> values = f.barValues();
        // No draw in the window: every number gets 0 + 1 = 1, so all 70 bars and the value range
        // are 1.
        QCOMPARE(values, std::vector<double>(70, 1.0));
        QCOMPARE(f.chart().valueRange(), (std::pair<double, double>{1, 1}));
    }

    void overdueStopsWhenTheStartIsRefused()
    {
        // Unlike the other statistics the refusal is reported, before the (missing) file is opened.
        StatsFixture f({sparseDraw(QDate(2002, 1, 15), {7})});
        // The evaluation start lies after the draw date, which is the refused case; the window,
        // chart title and draw file are set below so the test can see that none of them is
        // touched.
        QVERIFY(f.session->drawDatePicker().setDate(toOleDate(QDate(2002, 3, 1))));
        QVERIFY(f.session->evaluationStartPicker().setDate(toOleDate(QDate(2002, 6, 1))));
        f.session->setWindowStart(100);
        f.session->setWindowEnd(200);
        ChartModel chart = f.session->chart();
        chart.categoryAxis.title = u"before"_s;
        f.session->setChart(chart);
        QVERIFY(QFile::remove(f.folder.file(u"Orvanto.dat"_s)));
        QSignalSpy pages(&f.session->texts(), &WindowTexts::pageRequested);
        f.session->report(runOverdueNumbers(*f.session));
        // The refusal is the only error; the missing draw file is never reported.
        QCOMPARE(f.ui.errors,
                 QStringList{u"The date 01.03.2001 lies before the earliest allowed date 22.10.2001."_s});
        QCOMPARE(f.chart().categoryAxis.title, u"before"_s);
        QCOMPARE(f.session->state().windowStart, 100.0);
        QCOMPARE(f.session->state().windowEnd, 200.0);
        QCOMPARE(f.session->evaluationStartPicker().date(), toOleDate(QDate(2002, 6, 1)));
        QCOMPARE(pages.count(), 0);
        // busyDepth at 0: no busy state is left open after the early stop.
        QCOMPARE(f.ui.busyDepth, 0);
    }
};

// QTEST_GUILESS_MAIN runs the tests without a GUI application; the moc include supplies the
// meta-object code for the Q_OBJECT class defined in this .cpp.
QTEST_GUILESS_MAIN(TestStatsRuns)
#include "tst_stats_runs.moc"
