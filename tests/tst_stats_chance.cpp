/*
 * Checks the chance guides that set counted statistics against pure chance. It covers the
 * chi-square tail function against reference values, the number guide's expected count, band,
 * chi-square and p-value, and the absent-share guide for overdue gaps. Guides are built from
 * NumberCounts or OverdueGaps, stored in ChartModel::chance by the show functions and turned into
 * text by Chance::guideLines and Chance::guideToolTip. The command-line test writes a draw file
 * into a ProgramFolder and runs the program through runCli, checking that --chance only appends to
 * the chart's output.
 */
#include "CliRunner.h"
#include "StatsFixture.h"
#include "stats/ChanceGuide.h"
#include "stats/ChartModel.h"
#include "stats/NumberDistribution.h"
#include "stats/OverdueNumbers.h"

#include <cmath>

using namespace Qt::StringLiterals;
using namespace lucenta;
using namespace lucenta::test;

namespace {
/// Counts with a fixed total of 20 numbers a draw: number n drawn base + offset(n) times.
NumberCounts countsOf(int draws, const std::function<int(int)> &count)
{
    // Only indices 1 to 70 are set from the callback; index 0 keeps whatever NumberCounts holds by
    // default.
    NumberCounts counts;
    counts.draws = draws;
    for (int n = 1; n <= 70; ++n)
        counts.counts[static_cast<size_t>(n)] = count(n);
    return counts;
}
} // namespace

class TestStatsChance : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void chiSquareTail_data()
    {
        QTest::addColumn<double>("statistic");
        QTest::addColumn<int>("degrees");
        QTest::addColumn<double>("tail");
        // 69 degrees of freedom: reference values to 12 digits, on both sides of the switch from
        // the series to the continued fraction (at statistic / 2 = 35.5).
        QTest::newRow("69 df at 50") << 50.0 << 69 << 0.958830183974249;
        QTest::newRow("69 df at 69") << 69.0 << 69 << 0.477356443049736;
        QTest::newRow("69 df at the 5 % point") << 89.391 << 69 << 0.0500015373089627;
        QTest::newRow("69 df at the 1 % point") << 99.228 << 69 << 0.00999913476433619;
        QTest::newRow("69 df at 120") << 120.0 << 69 << 0.000139577446942523;
        // Even degrees: Q(m, x) = exp(-x) sum_{i<m} x^i / i!.
        const auto evenTail = [](double statistic, int degrees) {
            const double x = statistic / 2;
            double term = 1;
            double sum = 1;
            for (int i = 1; i < degrees / 2; ++i) {
                term *= x / i;
                sum += term;
            }
            return std::exp(-x) * sum;
        };
        QTest::newRow("2 df at 3") << 3.0 << 2 << evenTail(3, 2);
        QTest::newRow("10 df at 4") << 4.0 << 10 << evenTail(4, 10);
        QTest::newRow("70 df at 65") << 65.0 << 70 << evenTail(65, 70);
        QTest::newRow("70 df at 110") << 110.0 << 70 << evenTail(110, 70);
        // A zero statistic must give a tail of exactly 1 within the tolerance.
        QTest::newRow("at 0") << 0.0 << 69 << 1.0;
    }
    void chiSquareTail()
    {
        QFETCH(double, statistic);
        QFETCH(int, degrees);
        QFETCH(double, tail);
        const double computed = Chance::chiSquareTail(statistic, degrees);
        // Relative tolerance of 1e-11 with the scale floored at 1e-3, so tiny tails such as
        // 0.00014 at 120 are held to an absolute 1e-14.
        QVERIFY2(std::abs(computed - tail) <= 1e-11 * std::max(tail, 1e-3),
                 qPrintable(u"%1 against %2"_s.arg(computed, 0, 'g', 15).arg(tail, 0, 'g', 15)));
    }

    void numberGuide()
    {
        // 350 draws: 100 expected per number, sd sqrt(350 * 2/7 * 5/7) = sqrt(500/7).
        const NumberCounts counts = countsOf(350, [](int n) { return n <= 35 ? 110 : 90; });
        const ChanceGuide guide = Chance::numberGuide(counts);
        QCOMPARE(guide.kind, ChanceGuide::Kind::Counts);
        QCOMPARE(guide.expected, 100.0);
        const double sd = std::sqrt(500.0 / 7);
        // The band is expected ± 1.96 sd, that is 100 ∓ 16.57, which the guide lines print as
        // 83.43 and 116.57.
        QCOMPARE(guide.low, 100 - 1.96 * sd);
        QCOMPARE(guide.high, 100 + 1.96 * sd);
        // Every count 10 away: 70 * 100 / 100 = 70, times 69/50.
        QCOMPARE(guide.chiSquare, 70.0 * 69 / 50);
        QCOMPARE(guide.degrees, 69);
        QCOMPARE(guide.pValue, Chance::chiSquareTail(96.6, 69));
        QCOMPARE(Chance::guideLines(guide),
                 QStringList({u"expected: 100.00"_s, u"band: 83.43 116.57"_s, u"chi-square: 96.60 df 69"_s,
                              u"p-value: %1"_s.arg(QString::number(guide.pValue, 'g', 6))}));
        // 96.6 lies below the 1 % point of 99.228 from the tail data, so the p-value must be above
        // 0.01.
        QVERIFY(guide.pValue > 0.01 && guide.pValue < 0.02);

        // Perfectly even counts: no evidence against chance at all.
        const ChanceGuide even = Chance::numberGuide(countsOf(350, [](int) { return 100; }));
        QCOMPARE(even.chiSquare, 0.0);
        QCOMPARE(even.pValue, 1.0);
        // No draws: no guide.
        QCOMPARE(Chance::numberGuide(NumberCounts{}).kind, ChanceGuide::Kind::None);
    }

    void chartCarriesTheGuideOnlyForItsStatistic()
    {
        ChartModel chart;
        // 80 + n % 41 gives 81..120 for n = 1..40 and 80..109 for n = 41..70, so the counts span
        // 80 (n = 41) to 120 (n = 40).
        const NumberCounts counts = countsOf(350, [](int n) { return 80 + n % 41; });
        showNumberDistribution(chart, counts);
        QCOMPARE(chart.chance.kind, ChanceGuide::Kind::Counts);
        QCOMPARE(chart.chance.draws, 350);
        // The bars and the axis are the statistic's own.
        QCOMPARE(chart.valueAxis.minimum, 80.0);
        QCOMPARE(chart.valueAxis.maximum, 120.0);
        // Starting the next statistic clears the chance guide, so a guide does not outlive the
        // chart it was computed for.
        chart.startStatistic();
        QCOMPARE(chart.chance.kind, ChanceGuide::Kind::None);
    }

    void gapGuide()
    {
        // Three draws sharing 9 and 11..28; 5 only in the first (gap 3), 30 in the second (gap 2),
        // 6 in the last (gap 1); the 48 others never (gap 4).
        const auto drawOf = [](QDate date, std::vector<int> numbers) {
            // Each draw gets its two given numbers plus the 18 numbers 11..28, filling all 20
            // slots.
            for (int n = 11; n <= 28; ++n)
                numbers.push_back(n);
            DrawRecord record = draw(date, {});
            // The record starts from draw(date, {}) and its number slots are overwritten in order.
            std::copy(numbers.begin(), numbers.end(), record.numbers.begin());
            return record;
        };
        const std::vector<DrawRecord> records{drawOf(QDate(2022, 3, 2), {5, 9}),
                                              drawOf(QDate(2022, 3, 3), {9, 30}),
                                              drawOf(QDate(2022, 3, 4), {6, 9})};
        const OverdueGaps gaps =
            countOverdueGaps(records, {toOleDate(QDate(2022, 3, 1)), toOleDate(QDate(2022, 3, 4))});
        ChartModel chart;
        showOverdueNumbers(chart, gaps);
        const ChanceGuide &guide = chart.chance;
        QCOMPARE(guide.kind, ChanceGuide::Kind::Gaps);
        QCOMPARE(guide.draws, 3);
        // absentShare(k) is the chance that a number misses k draws, (50/70)^k: 1 at 0 and 25/49
        // at 2.
        QCOMPARE(Chance::absentShare(0), 1.0);
        QCOMPARE(Chance::absentShare(2), 25.0 / 49);
        QCOMPARE(Chance::absentCount(guide, 0), 70);
        // Numbers absent k draws or more: 50 missed the last draw, 49 also missed the second (30
        // did not), 48 also the first (5 did not), and none is absent 4 of only 3 draws.
        QCOMPARE(Chance::absentCount(guide, 1), 50);
        QCOMPARE(Chance::absentCount(guide, 2), 49);
        QCOMPARE(Chance::absentCount(guide, 3), 48);
        QCOMPARE(Chance::absentCount(guide, 4), 0);
        // The tooltip takes the bar's gap minus one as the absent count: number 5 with gap 3 reads
        // "absent 2 draws or more", expected 70 × 25/49 = 35.7.
        QCOMPARE(Chance::guideToolTip(guide, 5),
                 u"absent 2 draws or more: by chance 35.7 of 70 numbers, here 49"_s);
        QCOMPARE(Chance::guideToolTip(guide, 30),
                 u"absent 1 draw or more: by chance 50.0 of 70 numbers, here 50"_s);
        QCOMPARE(Chance::guideToolTip(guide, 6),
                 u"absent 0 draws or more: by chance 70.0 of 70 numbers, here 70"_s);
        // One line per absent count from 0 to the number of draws; expected is 70 × (5/7)^k, so
        // 25.51 for k = 3.
        QCOMPARE(Chance::guideLines(guide), QStringList({u"absent 0 or more: expected 70.00, found 70"_s,
                                                         u"absent 1 or more: expected 50.00, found 50"_s,
                                                         u"absent 2 or more: expected 35.71, found 49"_s,
                                                         u"absent 3 or more: expected 25.51, found 48"_s}));
    }

    void commandLine()
    {
        ProgramFolder folder;
        writeDraws(folder.file(u"Orvanto.dat"_s),
                   {sparseDraw(QDate(2022, 3, 1), {30, 31}), sparseDraw(QDate(2022, 3, 2), {7, 8, 9}),
                    sparseDraw(QDate(2022, 3, 3), {67, 68, 69, 70})});
        // Dates are given as dd.MM.yyyy, and the window covers all three sparse draws.
        const QStringList window{u"--dir"_s,      folder.path(), u"--from"_s,
                                 u"01.03.2022"_s, u"--to"_s,     u"03.03.2022"_s};
        const CliResult plain = runCli(window + QStringList{u"stats"_s, u"numbers"_s});
        const CliResult numbers = runCli(window + QStringList{u"stats"_s, u"numbers"_s, u"--chance"_s});
        QCOMPARE(numbers.exitCode, 0);
        // The chart's lines first, as without --chance, then the four lines of chance.
        QCOMPARE(numbers.lines.mid(0, plain.lines.size()), plain.lines);
        const QStringList chance = numbers.lines.mid(plain.lines.size());
        QCOMPARE(chance.size(), 4);
        QCOMPARE(chance[0], u"expected: 0.86"_s); // 3 draws × 2/7
        // With 3 draws the band's low end, 0.86 − 1.96 × sqrt(3 × 2/7 × 5/7) ≈ −0.68, is negative.
        QVERIFY2(chance[1].startsWith(u"band: -"_s), qPrintable(chance[1]));
        QVERIFY2(chance[2].startsWith(u"chi-square: "_s) && chance[2].endsWith(u" df 69"_s),
                 qPrintable(chance[2]));
        QVERIFY2(chance[3].startsWith(u"p-value: "_s), qPrintable(chance[3]));

        const CliResult overdue = runCli(window + QStringList{u"stats"_s, u"overdue"_s, u"--chance"_s});
        QCOMPARE(overdue.exitCode, 0);
        QVERIFY(overdue.lines.contains(u"absent 0 or more: expected 70.00, found 70"_s));
        // The pair statistic has no chance guide, so --chance with it must end with a non-zero
        // exit code.
        QVERIFY(runCli(window + QStringList{u"stats"_s, u"pairs"_s, u"--chance"_s}).exitCode != 0);
    }
};

QTEST_GUILESS_MAIN(TestStatsChance)
#include "tst_stats_chance.moc"
