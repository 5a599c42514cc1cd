/*
 * Tests the tip generator at three levels: single filter stages of CandidateFilters, helpers such
 * as TipTable parsing and the status texts, and whole runs of TipGenerator driven through
 * GeneratorRig. The helpers in the anonymous namespace build candidates, draw records and option
 * settings, so each test can state its input as plain lists of numbers. Each test builds its own
 * rig, history and filters, so no test depends on another's state. Within a test, options set on
 * the rig before a run or a filter call are the ones that call sees, which several tests use to
 * change one option between two calls.
 */
#include "DrawFixtures.h"
#include "GeneratorRig.h"
#include "MatchCheck.h"
#include "SyntheticHistory.h"
#include "common/RunControl.h"

#include <QSignalSpy>
#include <QTest>
#include <algorithm>

using namespace Qt::StringLiterals;
using namespace lucenta;
using namespace lucenta::test;

namespace {
// Fills the numbers in the given order while counting them, then sorts only the first count slots.
// The cross sum is scaled from the raw sum and count, which the sort does not change: {68, 4, 11}
// gives numbers 4, 11, 68, count 3 and sum 83.
Candidate candidateOf(std::initializer_list<int> numbers)
{
    Candidate c;
    int sum = 0;
    for (const int n : numbers) {
        c.numbers[static_cast<size_t>(c.count++)] = n;
        sum += n;
    }
    std::sort(c.numbers.begin(), c.numbers.begin() + c.count);
    c.scaledCrossSum = scaledCrossSum(sum, c.count);
    return c;
}

// Writes the listed numbers into the leading slots and leaves the rest as the record was built. An
// empty list, as used by filterBoundaries, gives a record that carries only a date.
DrawRecord drawOf(QDate date, std::initializer_list<int> numbers)
{
    DrawRecord record;
    record.date = toOleDate(date);
    size_t i = 0;
    for (const int n : numbers)
        record.numbers[i++] = static_cast<quint8>(n);
    return record;
}

// Twenty consecutive numbers: range20(1) is 1..20 and range20(21) is 21..40, the shape used for
// the three recent draws in filterBoundaries.
std::array<int, 20> range20(int first)
{
    std::array<int, 20> numbers{};
    for (int i = 0; i < 20; ++i)
        numbers[static_cast<size_t>(i)] = first + i;
    return numbers;
}

// Every caller gets an Ontario history from the same third argument and start date, varying only
// in the number of draws.
std::vector<DrawRecord> synthetic(int draws)
{
    return syntheticHistory(Lottery::Ontario, draws, 7, QDate(2015, 1, 1));
}

// Reads back() without a check, so callers pass a non-empty history.
QDate lastDate(const std::vector<DrawRecord> &draws)
{
    return oleToDate(draws.back().date);
}

// Compares the comma-separated elements as text, so "01" and "1" count as different, and b is
// split again for each element of a. Example: "01,05" against "05,09" gives 1.
int common(const QString &a, const QString &b)
{
    int shared = 0;
    for (const QString &x : a.split(u','))
        shared += b.split(u',').contains(x) ? 1 : 0;
    return shared;
}

using Setting = QPair<int, int>;
// Packs an option and its value as two ints so a data row can carry a QList of them;
// filterBoundaries casts the first back to TipOption.
Setting o(TipOption option, int value)
{
    return {static_cast<int>(option), value};
}
} // namespace

// QTest runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name.
class TestGeneratorRun : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row gives option settings, the candidate's numbers, the tip index it is built for, and
    // the FilterStage expected to reject it or -1.
    void filterBoundaries_data()
    {
        QTest::addColumn<QList<Setting>>("settings");
        QTest::addColumn<QList<int>>("numbers");
        QTest::addColumn<int>("tip");
        QTest::addColumn<int>("stage"); ///< -1: accepted
        using O = TipOption;
        using F = FilterStage;
        // Matches the -1 that filterBoundaries substitutes when the filters return no stage.
        const int pass = -1;
        // The table holds 1..10 as tip 1. The last draw is 1..20, the one before 21..40, then 41..60.
        QTest::newRow("pair: 12,13,20 passes")
            << QList{o(O::RequirePair, 1), o(O::ForbidRuns, 1)} << QList<int>{12, 13, 20} << 1 << pass;
        // 12, 14 and 20 hold no two consecutive numbers, so the pair stage rejects.
        QTest::newRow("pair: 12,14,20 fails")
            << QList{o(O::RequirePair, 1)} << QList<int>{12, 14, 20} << 1 << int(F::Pair);
        // 12,13 satisfies the pair rule, yet the three in a row make the runs stage the reported
        // rejection.
        QTest::newRow("runs: 12,13,14 fails whatever the pair rule")
            << QList{o(O::RequirePair, 1), o(O::ForbidRuns, 1)} << QList<int>{12, 13, 14} << 1
            << int(F::Runs);
        QTest::newRow("runs off: 12,13,14 passes") << QList<Setting>{} << QList<int>{12, 13, 14} << 1 << pass;
        // Per the row names, 1,2 has a scaled cross sum of 30: a minimum of 100 rejects it and the
        // next row's minimum of 30 accepts it, so the lower bound is inclusive.
        QTest::newRow("cross sum 30 of 1,2 below 100")
            << QList{o(O::CrossSumMin, 100)} << QList<int>{1, 2} << 1 << int(F::CrossSum);
        QTest::newRow("cross sum 30 at the lower end")
            << QList{o(O::CrossSumMin, 30)} << QList<int>{1, 2} << 1 << pass;
        // Per the row names, these ten numbers have a scaled cross sum of 694, which both bounds
        // accept.
        QTest::newRow("cross sum 694 inside 100..1200")
            << QList{o(O::CrossSumMin, 100), o(O::CrossSumMax, 1200)}
            << QList<int>{4, 11, 17, 23, 29, 38, 45, 52, 60, 68} << 1 << pass;
        // A minimum of 695 rejects 694 here even though the maximum of 750 would allow it.
        QTest::newRow("cross sum 694 above 693")
            << QList{o(O::CrossSumMax, 750), o(O::CrossSumMin, 695)}
            << QList<int>{4, 11, 17, 23, 29, 38, 45, 52, 60, 68} << 1 << int(F::CrossSum);
        // Against the last draw 1..20, {5, 66} shares only 5; LastDrawLimits switches the check on
        // and a maximum of 0 rejects that one shared number.
        QTest::newRow("last draw max 0: one shared fails")
            << QList{o(O::LastDrawLimits, 1), o(O::LastDrawMax, 0), o(O::LastDrawMin, 0)} << QList<int>{5, 66}
            << 1 << int(F::LastDraw);
        QTest::newRow("last draw max 1 min 1: one shared passes")
            << QList{o(O::LastDrawLimits, 1), o(O::LastDrawMax, 1), o(O::LastDrawMin, 1)} << QList<int>{5, 66}
            << 1 << pass;
        // 65 and 66 are not in 1..20, so zero shared numbers miss the minimum of 1.
        QTest::newRow("last draw min 1: none shared fails")
            << QList{o(O::LastDrawLimits, 1), o(O::LastDrawMax, 2), o(O::LastDrawMin, 1)}
            << QList<int>{65, 66} << 1 << int(F::LastDraw);
        // 21 and 22 both lie in the penultimate draw 21..40, two shared numbers against a maximum
        // of 1.
        QTest::newRow("penultimate max 1: two shared fail")
            << QList{o(O::PenultimateLimits, 1), o(O::PenultimateMax, 1)} << QList<int>{21, 22} << 1
            << int(F::PenultimateDraw);
        // 41 and 42 lie in the antepenultimate draw 41..60; two shared numbers meet a maximum of
        // 2, so the maximum is inclusive.
        QTest::newRow("antepenultimate max 2: two shared pass")
            << QList{o(O::AntepenultimateLimits, 1), o(O::AntepenultimateMax, 2)} << QList<int>{41, 42} << 1
            << pass;
        QTest::newRow("antepenultimate max 1: two shared fail")
            << QList{o(O::AntepenultimateLimits, 1), o(O::AntepenultimateMax, 1)} << QList<int>{41, 42} << 1
            << int(F::AntepenultimateDraw);
        // 1..10 holds five even numbers (2, 4, 6, 8, 10), so a minimum of 5 passes and the next
        // row's 6 fails; the odd row is the same with 1, 3, 5, 7, 9.
        QTest::newRow("1..10: 5 even passes 5") << QList{o(O::RequireEven, 1), o(O::MinEven, 5)}
                                                << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10} << 1 << pass;
        QTest::newRow("1..10: 5 even fails 6")
            << QList{o(O::RequireEven, 1), o(O::MinEven, 6)} << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10} << 1
            << int(F::Even);
        QTest::newRow("1..10: 5 odd fails 6")
            << QList{o(O::RequireOdd, 1), o(O::MinOdd, 6)} << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10} << 1
            << int(F::Odd);
        // 2, 3, 5 and 7 make four primes, so passing a minimum of 5 means the prime stage also
        // counts 1.
        QTest::newRow("1..10: 5 primes with 1 pass 5")
            << QList{o(O::RequirePrimes, 1), o(O::MinPrimes, 5)} << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}
            << 1 << pass;
        QTest::newRow("1..10: 5 primes fail 6")
            << QList{o(O::RequirePrimes, 1), o(O::MinPrimes, 6)} << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}
            << 1 << int(F::Primes);
        // Tip 1 in the table is 1..10, and this tip 2 shares 1, 2, 3 and 4 with it; four meets the
        // maximum of 4, and the next row's five does not.
        QTest::newRow("overlap 4 with tip 1 passes maximum 4")
            << QList{o(O::LimitMaxOverlap, 1), o(O::MaxOverlap, 4)}
            << QList<int>{1, 2, 3, 4, 61, 62, 63, 64, 65, 66} << 2 << pass;
        QTest::newRow("overlap 5 with tip 1 fails maximum 4")
            << QList{o(O::LimitMaxOverlap, 1), o(O::MaxOverlap, 4)}
            << QList<int>{1, 2, 3, 4, 5, 62, 63, 64, 65, 66} << 2 << int(F::Overlap);
        // With the check on for every tip, 61..70 shares nothing with tip 1 and misses the minimum
        // of 1.
        QTest::newRow("overlap 0 fails minimum 1 (every entry)")
            << QList{o(O::OverlapEveryTip, 1), o(O::MinOverlap, 1)}
            << QList<int>{61, 62, 63, 64, 65, 66, 67, 68, 69, 70} << 2 << int(F::Overlap);
        // Sharing only 10 with tip 1 is enough for a minimum of 1.
        QTest::newRow("overlap 1 passes minimum 1")
            << QList{o(O::LimitMinOverlap, 1), o(O::MinOverlap, 1)}
            << QList<int>{10, 62, 63, 64, 65, 66, 67, 68, 69, 70} << 2 << pass;
        // Tip 1 has no earlier tip to compare with, so zero overlap passes even with a minimum of
        // 1.
        QTest::newRow("tip 1 is never compared")
            << QList{o(O::OverlapEveryTip, 1), o(O::MinOverlap, 1)}
            << QList<int>{61, 62, 63, 64, 65, 66, 67, 68, 69, 70} << 1 << pass;
        // The table has nothing in rows 2 to 4, so tip 5 is compared only with tip 1, with which
        // it shares 10.
        QTest::newRow("empty rows are no tips: tip 5 sees tip 1 only")
            << QList{o(O::OverlapEveryTip, 1), o(O::MinOverlap, 1)}
            << QList<int>{10, 62, 63, 64, 65, 66, 67, 68, 69, 70} << 5 << pass;
    }
    // Runs one row through CandidateFilters::test with every option off except the row's settings
    // and NumbersPerTip, which is set to the candidate's size. The candidate is filled in row
    // order without sorting, so rows list numbers in ascending order. The recent draws are given
    // directly, so the last, penultimate and antepenultimate stages see 1..20, 21..40 and 41..60
    // rather than anything from the rig's single empty draw.
    void filterBoundaries()
    {
        QFETCH(QList<Setting>, settings);
        QFETCH(QList<int>, numbers);
        QFETCH(int, tip);
        QFETCH(int, stage);
        // The history is one empty draw, so only the recent draws and the tip table below give the
        // stages something to compare with.
        GeneratorRig rig({drawOf(QDate(2020, 1, 1), {})}, QDate(2020, 1, 1), QDate(2019, 1, 1));
        rig.everythingOff();
        rig.set(TipOption::NumbersPerTip, static_cast<int>(numbers.size()));
        for (const auto &[option, value] : settings)
            rig.set(static_cast<TipOption>(option), value);
        Candidate candidate;
        for (const int n : numbers)
            candidate.numbers[static_cast<size_t>(candidate.count++)] = n;
        int sum = 0;
        for (const int n : numbers)
            sum += n;
        candidate.scaledCrossSum = scaledCrossSum(sum, candidate.count);

        RecentDraws recent{range20(1), range20(21), range20(41)};
        RunState state(rig.history, rig.drawDate, rig.evaluationStart);
        CandidateFilters filters(rig.options, rig.history, recent, state, rig.chart);
        TipTable table;
        // A well-formed line must prepare, making tip 1 the numbers 1..10 for the overlap stages.
        QVERIFY(table.prepare({u"01,02,03,04,05,06,07,08,09,10"_s}));
        const auto result = filters.test(candidate, tip, table);
        // An empty result means the candidate passed every stage and is compared as -1.
        QCOMPARE(result ? static_cast<int>(*result) : -1, stage);
    }

    // The rows fit seven days times count / 6 rounded with halves going to the even neighbour: 9 /
    // 6 = 1.5 → 2 → 14, 15 / 6 = 2.5 → 2 → 14, 356 / 6 ≈ 59.3 → 59 → 413.
    void recentDays_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("days");
        QTest::newRow("3: Round(0.5) = 0") << 3 << 0;
        QTest::newRow("9: Round(1.5) = 2") << 9 << 14;
        QTest::newRow("12") << 12 << 14;
        QTest::newRow("15: Round(2.5) = 2") << 15 << 14;
        QTest::newRow("21: Round(3.5) = 4") << 21 << 28;
        QTest::newRow("356") << 356 << 413;
    }
    // recentDays is static, so no rig or options are needed.
    void recentDays()
    {
        QFETCH(int, count);
        QFETCH(int, days);
        QCOMPARE(CandidateFilters::recentDays(count), days);
    }

    // The history tests look at the draws after the window's start and up to its end, counted as the
    // match checker counts them, on both paths.
    void historyWindowEnds_data()
    {
        // The same assertions run on the fast and the literal counting paths, so both must agree
        // on every window edge.
        QTest::addColumn<bool>("literal");
        QTest::newRow("fast") << false;
        QTest::newRow("literal") << true;
    }
    void historyWindowEnds()
    {
        QFETCH(bool, literal);
        const QDate start(2020, 3, 1);
        const QDate end(2020, 4, 30);
        // Draws on the start date, 14 and 13 days before the end, a damaged draw 5 days before, on
        // the end date and one day after it.
        std::vector<DrawRecord> draws = {
            drawOf(start, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}),
            drawOf(end.addDays(-14),
                   {21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70}),
            drawOf(end.addDays(-13),
                   {31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70}),
            // A damaged draw: 45 three times, 0 and 255.
            drawOf(end.addDays(-5),
                   {45, 45, 45, 46, 0, 255, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 1, 2, 3, 4}),
            drawOf(end, {51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70}),
            drawOf(end.addDays(1),
                   {41, 42, 43, 44, 47, 48, 49, 50, 5, 6, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70}),
        };
        // The window runs from start to end.
        GeneratorRig rig(draws, end, start);
        // recentDays(12) gives 14 days, as the recentDays rows show.
        rig.set(TipOption::RecentDrawCount, 12); // 14 days
        RecentDraws recent;
        RunState state(rig.history, rig.drawDate, rig.evaluationStart);
        // The recent draws are left empty here; the draws are reached through the rig's history.
        CandidateFilters filters(rig.options, rig.history, recent, state, rig.chart,
                                 literal ? reference::literalCounting() : fastCounting());
        // Each candidate repeats the first ten numbers of one draw, so a full match identifies
        // which draw was examined.
        const Candidate first = candidateOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        const Candidate onEnd = candidateOf({51, 52, 53, 54, 55, 56, 57, 58, 59, 60});
        const Candidate afterEnd = candidateOf({41, 42, 43, 44, 47, 48, 49, 50, 11, 12});
        const Candidate twoWeeks = candidateOf({21, 22, 23, 24, 25, 26, 27, 28, 29, 30});
        const Candidate thirteenDays = candidateOf({31, 32, 33, 34, 35, 36, 37, 38, 39, 40});
        const Candidate damaged = candidateOf({45, 46, 1, 11, 12, 13, 14, 15, 16, 17});

        // In these assertions false means some examined draw shares at least the given count with
        // the candidate.
        QVERIFY(filters.Secheroderfuenfer(first, 10));  // the draw on the start date is not examined
        QVERIFY(!filters.Secheroderfuenfer(onEnd, 10)); // the draw on the end date is
        // afterEnd shares 8 with the draw after the end, which is outside the window, so 8 is not
        // reached.
        QVERIFY(filters.Secheroderfuenfer(afterEnd, 8));
        // The end-date draw shares at least one number with onEnd.
        QVERIFY(!filters.Secheroderfuenfer(onEnd, 1));
        // The filter calls above have set the state's window to the given start and end.
        QCOMPARE(state.windowStart, toOleDate(start));
        QCOMPARE(state.windowEnd, toOleDate(end));
        // twoWeeks matches the draw 14 days before the end in full, yet passes because that draw
        // lies outside the 14-day recent window.
        QVERIFY(filters.Dreiodervier(twoWeeks, 10)); // 14 days back: not in the recent window
        // The draw 13 days before the end is inside the window and matches all ten.
        QVERIFY(!filters.Dreiodervier(thirteenDays, 10));
        // 45 three times, 46 and 1 once: 5 matches, as the match checker counts.
        QVERIFY(!filters.Dreiodervier(damaged, 5));
        // Five matches do not reach 6.
        QVERIFY(filters.Dreiodervier(damaged, 6));
        // None of these filter calls add bars to the chart.
        QVERIFY(rig.chart.barSeries.bars.empty());
        // NumbersPerTip 2 compares only the first two numbers, 1 and 11: 1 match.
        rig.set(TipOption::NumbersPerTip, 2);
        // The same filters object sees the new NumbersPerTip, so the option is read on each call.
        QVERIFY(!filters.Dreiodervier(damaged, 1));
        QVERIFY(filters.Dreiodervier(damaged, 2));
    }

    // An evaluation start after the draw date is replaced during the filter call by a start 365
    // days before the end, both in the rig's start value and in the state's window.
    void historyStartFollowsTheWindowRule()
    {
        const QDate end(2020, 4, 30);
        GeneratorRig rig({drawOf(end, {})}, end, QDate(2021, 1, 1));
        RecentDraws recent;
        RunState state(rig.history, rig.drawDate, rig.evaluationStart);
        CandidateFilters filters(rig.options, rig.history, recent, state, rig.chart);
        // A two-number candidate cannot reach 3 matches, so this call only serves to make the
        // filters settle the window.
        QVERIFY(filters.Secheroderfuenfer(candidateOf({1, 2}), 3));
        QCOMPARE(rig.evaluationStart.date(), toOleDate(end) - 365);
        QCOMPARE(state.windowStart, toOleDate(end) - 365);
    }

    // prepare returns false and stops at the first element it cannot read, keeping the lines read
    // before it.
    void tipTableStopsAtTheFirstBadElement()
    {
        TipTable table;
        QVERIFY(!table.prepare({u"01,02,03"_s, u"04, 5,06"_s, u""_s, u"07,08"_s}));
        // number takes a 1-based line and a 1-based position.
        QCOMPARE(table.number(1, 3), 3);
        QCOMPARE(table.number(2, 2), 5); // a blank before an element is allowed
        // The empty third line is the bad element.
        QVERIFY(!table.holdsTip(3, 10));
        QVERIFY(!table.holdsTip(4, 10)); // lines after the bad one stay out
        // A trailing blank after an element is not accepted, unlike a leading one.
        QVERIFY(!table.prepare({u"01,02 "_s}));
        TipTable low;
        QVERIFY(low.prepare({u"300,2"_s}));
        // 300 does not fit 8 bits; 300 − 256 = 44 is what the table keeps, and the line still
        // prepares.
        QCOMPARE(low.number(1, 1), 44); // kept as its low 8 bits
    }

    // Pins the exact status strings, including the double space before "Tips" and the trailing
    // space, and the two text forms of a candidate: zero-padded with commas between, and unpadded
    // with a comma after each number.
    void statusTexts()
    {
        QCOMPARE(TipGenerator::attemptText(3, candidateOf({4, 11, 17, 23, 29, 38, 45, 52, 60, 68})),
                 u"3.Tip:   4 11 17 23 29 38 45 52 60 68 CS: 694"_s);
        QCOMPARE(TipGenerator::changeParametersText(5), u"Change the parameters to calculate 5  Tips "_s);
        QCOMPARE(candidateOf({4, 11, 68}).tipText(), u"04,11,68"_s);
        QCOMPARE(reference::checkText(candidateOf({4, 11, 68})), u"4,11,68,"_s);
    }

    // Only odd numbers in the pool: no candidate holds a pair, until the run switches the rule off
    // at attempt 500 of 1000. It stays off for the next tip and comes back on after the run.
    void requirePairRelaxedHalfwayAndRestored()
    {
        // Three identical draws of odd numbers only, so the pool that PreferredOnly and
        // UseLastDraws give holds no consecutive pair.
        std::vector<DrawRecord> draws;
        for (int d = 1; d <= 3; ++d)
            draws.push_back(drawOf(QDate(2020, 5, d), {1,  3,  5,  7,  9,  11, 13, 15, 17, 19,
                                                       21, 23, 25, 27, 29, 31, 33, 35, 37, 39}));
        GeneratorRig rig(draws, QDate(2020, 5, 3), QDate(2020, 1, 1));
        rig.everythingOff();
        rig.set(TipOption::PreferredOnly, 1);
        rig.set(TipOption::UseLastDraws, 1);
        rig.set(TipOption::LastDrawsCount, 0);
        rig.set(TipOption::NumbersPerTip, 2);
        rig.set(TipOption::TotalTips, 2);
        // One thousand attempts per tip.
        rig.set(TipOption::MaxRunsThousands, 1);
        rig.set(TipOption::RequirePair, 1);
        // The spy is attached before the run so it sees both the switch-off and the restore.
        QSignalSpy changes(&rig.options, &TipOptionsModel::valueChanged);
        const GenerationResult result = rig.run(4711);
        QCOMPARE(result.end, GenerationResult::End::Completed);
        // The first tip takes 500 attempts, 499 rejected by the pair stage before the rule goes
        // off at attempt 500; the second passes on its first attempt because the rule is still
        // off.
        QCOMPARE(result.funnel.attemptsPerTip, (std::vector<qint64>{500, 1}));
        QCOMPARE(result.funnel.rejectedBy(FilterStage::Pair), 499);
        QCOMPARE(result.newTips.size(), 2);
        QVERIFY(rig.options.isOn(TipOption::RequirePair));
        QList<int> pairValues;
        // Each spy entry holds the signal arguments: the option first, its new value second.
        for (const auto &change : changes) {
            if (change[0].value<TipOption>() == TipOption::RequirePair)
                pairValues << change[1].toInt();
        }
        QCOMPARE(pairValues, (QList<int>{0, 1}));
        QCOMPARE(result.status, u"Tips have been recalculated"_s);
    }

    // A tip that passes on attempt RunLimit is not completed: it is not added, the status asks for
    // other parameters, and no later tip is built.
    void tipAcceptedOnTheLastAttemptIsNotCounted()
    {
        // Fills all twenty slots with consecutive numbers starting at first.
        const auto draw20 = [](QDate date, int first) {
            DrawRecord record;
            record.date = toOleDate(date);
            for (int i = 0; i < 20; ++i)
                record.numbers[static_cast<size_t>(i)] = static_cast<quint8>(first + i);
            return record;
        };
        // The three draws are 16..35, 11..30 and 1..20, whose common numbers are 16..20.
        GeneratorRig rig(
            {draw20(QDate(2020, 5, 1), 16), draw20(QDate(2020, 5, 2), 11), draw20(QDate(2020, 5, 3), 1)},
            QDate(2020, 5, 3), QDate(2020, 1, 1));
        rig.everythingOff();
        rig.set(TipOption::NumbersPerTip, 2);
        rig.set(TipOption::TotalTips, 3);
        rig.set(TipOption::MaxRunsThousands, 1);
        // Both numbers from each of the three draws (16..20) and even: {16,18}, {16,20} and {18,20}, one
        // candidate in 805.
        for (const auto &[check, max, min] :
             {std::tuple(TipOption::LastDrawLimits, TipOption::LastDrawMax, TipOption::LastDrawMin),
              std::tuple(TipOption::PenultimateLimits, TipOption::PenultimateMax, TipOption::PenultimateMin),
              std::tuple(TipOption::AntepenultimateLimits, TipOption::AntepenultimateMax,
                         TipOption::AntepenultimateMin)}) {
            // Minimum and maximum of 2 with a two-number tip: both numbers must come from each of
            // the three draws.
            rig.set(check, 1);
            rig.set(max, 2);
            rig.set(min, 2);
        }
        rig.set(TipOption::RequireEven, 1);
        rig.set(TipOption::MinEven, 2);
        quint32 seed = 1;
        GenerationResult result;
        // Searches for a seed whose first tip takes exactly 1000 attempts with 999 rejections,
        // that is, a candidate that passes on the last allowed attempt.
        for (; seed < 200000; ++seed) {
            // Clears the tips so each seed starts from the same empty list.
            rig.host.clearTips();
            result = rig.run(seed);
            qint64 rejected = 0;
            for (const qint64 count : result.funnel.rejected)
                rejected += count;
            // Rejections are summed over all stages, as the funnel keeps them per stage.
            if (result.funnel.attemptsPerTip.front() == 1000 && rejected == 999)
                break;
        }
        QVERIFY2(seed < 200000, "no seed passes on exactly the last attempt");
        QCOMPARE(result.end, GenerationResult::End::LimitReached);
        QVERIFY(result.newTips.isEmpty());
        QVERIFY(rig.host.tips().isEmpty());
        // Only the first tip has an attempt count: no later tip is tried after the limit.
        QCOMPARE(result.funnel.attemptsPerTip.size(), size_t(1));
        QCOMPARE(result.status, u"Change the parameters to calculate 3  Tips "_s);
        qint64 rejected = 0;
        for (const qint64 count : result.funnel.rejected)
            rejected += count;
        QCOMPARE(rejected, 999); // the 1000th candidate passed every test
        QVERIFY(result.funnel.summary().startsWith(u"Most candidates"_s));
        // With twice the limit the same seed completes that tip on its 1000th attempt.
        rig.set(TipOption::MaxRunsThousands, 2);
        rig.host.clearTips();
        const GenerationResult longer = rig.run(seed);
        QCOMPARE(longer.funnel.attemptsPerTip.front(), 1000);
        QVERIFY(!longer.newTips.isEmpty());
    }

    // Runs the default options on 1200 synthetic draws and checks that a seed fixes the five tips
    // and that another seed changes them.
    void sameSeedSameTips()
    {
        const auto draws = synthetic(1200);
        GeneratorRig rig(draws, lastDate(draws), lastDate(draws).addYears(-1));
        const GenerationResult first = rig.run(12345);
        const QStringList tips = rig.host.tips();
        QCOMPARE(tips.size(), 5);
        QCOMPARE(first.newTips, tips);
        // A second run with the same seed leaves the tips as they were.
        const GenerationResult again = rig.run(12345);
        QCOMPARE(rig.host.tips(), tips);
        QVERIFY(rig.run(54321).newTips != tips);
        // Every tip: 10 numbers, Tip text form, nothing of the last draw (the search for the last day
        // finds its Midday draw).
        const auto lastDraw = std::find_if(draws.begin(), draws.end(),
                                           [&](const DrawRecord &r) { return r.date == draws.back().date; });
        // The first record with the last date is a Midday draw, so a day can hold more than one
        // draw.
        QVERIFY(lastDraw->isMidday());
        for (const QString &tip : tips) {
            QCOMPARE(tip.split(u',').size(), 10);
            // Ten two-digit numbers and nine commas make 29 characters.
            QCOMPARE(tip.size(), 29);
            DrawnNumbers last;
            std::copy(lastDraw->numbers.begin(), lastDraw->numbers.end(), last.begin());
            // With the default options no tip holds any number of that draw.
            QCOMPARE(countMatches(tip, last, 10), 0);
        }
    }

    // Append mode: each new tip is compared with the tips that were there and with the run's
    // earlier tips, never with an empty row, so a minimum overlap of 1 can be met.
    void appendModeWithMinimumOverlapOne()
    {
        // Keeps three existing tips and asks for six, so three new tips are built.
        const auto draws = synthetic(1200);
        GeneratorRig rig(draws, lastDate(draws), lastDate(draws).addYears(-1));
        const QStringList existing = {u"01,05,09,13,17,21,25,29,33,37"_s, u"02,06,10,14,18,22,26,30,34,38"_s,
                                      u"03,07,11,15,19,23,27,31,35,39"_s};
        rig.host.setTips(existing);
        rig.set(TipOption::DeleteBeforeCalculating, 0);
        rig.set(TipOption::TotalTips, 6);
        // The default minimum overlap is 1, which the checks below rely on.
        QCOMPARE(rig.options.value(TipOption::MinOverlap), 1);
        const GenerationResult result = rig.run(99);
        QCOMPARE(result.end, GenerationResult::End::Completed);
        const QStringList tips = rig.host.tips();
        QCOMPARE(tips.size(), 6);
        // The existing tips stay first and unchanged.
        QCOMPARE(tips.mid(0, 3), existing);
        for (int t = 3; t < 6; ++t) {
            // Each new tip is checked against every tip before it, both existing and new.
            for (int earlier = 0; earlier < t; ++earlier) {
                const int shared = common(tips[t], tips[earlier]);
                QVERIFY2(shared >= 1 && shared <= 4, qPrintable(tips[t] + u" / "_s + tips[earlier]));
            }
        }
    }

    // A blank line in the existing tips leads to one ERROR message, and tips after it are not
    // compared with.
    void appendModeWithBlankLineShowsErrorOnce()
    {
        const auto draws = synthetic(400);
        GeneratorRig rig(draws, lastDate(draws), lastDate(draws).addYears(-1));
        rig.host.setTips({u"01,05,09,13,17,21,25,29,33,37"_s, u""_s, u"02,06,10,14,18,22,26,30,34,38"_s});
        rig.set(TipOption::DeleteBeforeCalculating, 0);
        rig.set(TipOption::TotalTips, 4);
        const GenerationResult result = rig.run(5);
        QCOMPARE(rig.host.messages(), QStringList{u"ERROR"_s});
        QVERIFY(result.tipLineError);
        // Three lines already count toward the total of four, the blank one included, so one tip
        // is built.
        QCOMPARE(result.newTips.size(), 1);
        QCOMPARE(rig.host.tips().size(), 4);
        // Tip 4 is compared with line 1 only: it shares 1..4 numbers with it.
        const int shared = common(result.newTips[0], rig.host.tips()[0]);
        QVERIFY(shared >= 1 && shared <= 4);
    }

    // Three existing tips already meet a total of three, so the run ends without an attempt and
    // the status keeps its starting text.
    void appendModeWithFullListBuildsNothing()
    {
        const auto draws = synthetic(200);
        GeneratorRig rig(draws, lastDate(draws), lastDate(draws).addYears(-1));
        rig.host.setTips({u"01,02"_s, u"03,04"_s, u"05,06"_s});
        rig.set(TipOption::DeleteBeforeCalculating, 0);
        rig.set(TipOption::TotalTips, 3);
        const GenerationResult result = rig.run(5);
        QCOMPARE(result.end, GenerationResult::End::Completed);
        QCOMPARE(result.funnel.attempts, 0);
        QCOMPARE(rig.host.tips().size(), 3);
        QCOMPARE(result.status, u"start of calculation"_s);
    }

    // The run ends with PoolTooSmall before any attempt, and the message names the 10 numbers per
    // tip it could not reach.
    void poolTooSmallEndsAtOnce()
    {
        const auto draws = synthetic(200);
        GeneratorRig rig(draws, lastDate(draws), lastDate(draws).addYears(-1));
        rig.everythingOff();
        rig.set(TipOption::PreferredOnly, 1);
        rig.set(TipOption::PreferNeighbours, 1); // at most 40 numbers...
        rig.set(TipOption::LastDrawLimits, 1);   // ... less those of the last draw
        rig.set(TipOption::LastDrawMax, 0);
        rig.set(TipOption::NumbersPerTip, 10);
        // A very large limit, so the end cannot come from reaching it.
        rig.set(TipOption::MaxRunsThousands, 10000);
        rig.set(TipOption::PreferNeighbours, 0);
        const GenerationResult result = rig.run(1);
        QCOMPARE(result.end, GenerationResult::End::PoolTooSmall);
        QVERIFY(result.message.contains(u"fewer than the 10 numbers per tip"_s));
        QCOMPARE(result.funnel.attempts, 0);
    }

    // Checks that a stop request is asked once per breath and ends the run at the breath that
    // answers yes, without more attempts or tips.
    void stopRequestEndsTheRun()
    {
        const auto draws = synthetic(200);
        GeneratorRig rig(draws, lastDate(draws), lastDate(draws).addYears(-1));
        rig.everythingOff();
        rig.set(TipOption::TotalTips, 3);
        rig.set(TipOption::MaxRunsThousands, 10000);
        // Counts breaths and keeps the status seen at the latest one.
        struct StoppingHost final : BasicGeneratorHost
        {
            int breaths = 0;
            QString statusAtBreath;
            void breathe() override
            {
                ++breaths;
                statusAtBreath = status();
            }
        } host;
        // The stop is asked for at the second breath.
        int asked = 0;
        RunControl control;
        // Answers yes once two breaths have happened.
        control.stopRequested = [&] {
            ++asked;
            return host.breaths >= 2;
        };
        // The first tip passes at once; then no 10-number candidate holds 6 even and 6 odd numbers.
        rig.random.setSeed(3);
        TipGenerator generator(rig.options, rig.history, rig.random, rig.chart, host);
        generator.setRunControl(&control);
        // Set after the generator is built; it still applies, since the run reads the options when
        // it starts.
        rig.set(TipOption::TotalTips, 1);
        // The first run builds a single tip.
        generator.run(rig.drawDate, rig.evaluationStart, rig.sameDay);
        QCOMPARE(host.tips().size(), 1);
        // Only the breaths and asks of the second run are counted.
        host.breaths = 0; // the breaths of the second run are counted
        asked = 0;
        // The second run appends to the first run's tip and asks for two more.
        rig.set(TipOption::DeleteBeforeCalculating, 0);
        rig.set(TipOption::TotalTips, 3);
        rig.set(TipOption::RequireEven, 1);
        // Six even and six odd numbers cannot fit in ten, so the second tip never passes and only
        // the stop can end the run.
        rig.set(TipOption::MinEven, 6);
        rig.set(TipOption::RequireOdd, 1);
        rig.set(TipOption::MinOdd, 6);
        const GenerationResult result = generator.run(rig.drawDate, rig.evaluationStart, rig.sameDay);
        QCOMPARE(result.end, GenerationResult::End::Stopped);
        // Answered at once: asked once per breath, no breath and no attempt after the stop (a breath
        // comes every 16 attempts, so the stopped tip's attempts end on one).
        QCOMPARE(host.breaths, 2);
        QCOMPARE(asked, host.breaths);
        // Breaths come every 16 attempts, so a stop at a breath leaves a multiple of 16.
        QCOMPARE(result.funnel.attemptsPerTip.back() % 16, 0);
        QVERIFY(host.statusAtBreath.startsWith(u"2.Tip:  "_s));
        QCOMPARE(result.status, u"Tips have been recalculated"_s);
        QCOMPARE(host.tips().size(), 1);
        // Far fewer than the 10,000 thousand attempts the limit allows.
        QVERIFY(result.funnel.attempts < 10'000'000);
    }
};

// Creates a core application without a GUI and runs the test object; the moc include is needed
// because the Q_OBJECT class lives in this .cpp.
QTEST_GUILESS_MAIN(TestGeneratorRun)
#include "tst_generator_run.moc"
