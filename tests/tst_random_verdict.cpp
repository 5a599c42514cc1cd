/*
 * Tests the comparison of a backtest with random tips. compareWithRandomTips plays many sets of
 * random tips over a ReplayPlan's draws and ranks the plan's own hit sums and winnings among those
 * sets. It turns each standing into a percentile, a p-value and a sentence. Plans come from
 * synthetic histories, with the strategy's sums either set by hand or produced by
 * randomStrategySums. Further tests cover the histogram built from a verdict, the session
 * operation that takes a backtest outcome and the command-line flag; they check that a comparison
 * leaves the report file and the session's seed alone and repeats exactly from the same lucky
 * number.
 */
#include "CliRunner.h"
#include "SessionFixture.h"
#include "SyntheticHistory.h"
#include "app/BacktestOperations.h"
#include "app/NavigationOperations.h"
#include "app/VersusRandomOperation.h"
#include "backtest/ChanceYardstick.h"
#include "backtest/RandomVerdict.h"
#include "common/Clock.h"
#include "common/Formats.h"
#include "common/RandomSource.h"
#include "tips/Odds.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <numeric>
#include <set>

using namespace Qt::StringLiterals;
using namespace lucenta;
using namespace lucenta::test;

namespace {
// Installed as the fixed clock in initTestCase and removed in cleanupTestCase, so dated output
// does not depend on when the tests run.
const QDateTime kNow(QDate(2030, 1, 1), QTime(12, 0));

/// A plan over the first `draws` draws of a synthetic history, `tips` tips a draw, sums empty.
ReplayPlan planOver(int draws, int tipSize, int tips, bool freshTips, Lottery lottery = Lottery::Atlantic)
{
    ReplayPlan plan;
    plan.lottery = lottery;
    plan.tipSize = tipSize;
    plan.freshTips = freshTips;
    // The draws always come from the Atlantic synthetic history, whatever `lottery` is; only the
    // plan's lottery field follows the argument. Every draw gets the same tip count.
    for (const DrawRecord &record : syntheticHistory(Lottery::Atlantic, draws, 17, QDate(2015, 1, 1))) {
        ReplayDraw draw;
        std::copy(record.numbers.begin(), record.numbers.end(), draw.numbers.begin());
        draw.tips = tips;
        plan.draws.push_back(draw);
    }
    return plan;
}

/// A tip of `size` distinct numbers drawn by rejection, the way a player's random picks would be:
/// another method than the comparison's own shuffle.
std::set<int> pickTip(RandomSource &random, int size)
{
    // random.random(70) yields 0..69, so adding 1 gives 1..70. The set absorbs repeats and the
    // loop draws again, so `size` must not exceed 70 or the loop never ends.
    std::set<int> tip;
    while (static_cast<int>(tip.size()) < size)
        tip.insert(random.random(70) + 1);
    return tip;
}

/// The sums of a strategy that plays random tips from `seed`.
HitSums randomStrategySums(const ReplayPlan &plan, quint32 seed)
{
    // The generator is separate from the comparison's own, so the strategy's tips do not share a
    // stream with the random sets it is ranked against.
    RandomSource random(seed);
    HitSums sums{};
    std::vector<std::set<int>> tips;
    for (const ReplayDraw &draw : plan.draws) {
        // Unless tips are fresh, they are drawn once at the first draw and reused, so no later
        // draw may ask for more tips than the first.
        if (plan.freshTips || tips.empty()) {
            tips.clear();
            for (int i = 0; i < draw.tips; ++i)
                tips.push_back(pickTip(random, plan.tipSize));
        }
        // sums[h] counts the tip-draw pairs with exactly h hits, so sums needs an entry for every
        // hit count up to the tip size.
        for (int i = 0; i < draw.tips; ++i) {
            int hits = 0;
            for (const quint8 n : draw.numbers)
                hits += tips[static_cast<size_t>(i)].count(n) ? 1 : 0;
            ++sums[static_cast<size_t>(hits)];
        }
    }
    return sums;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file gives an empty array, so a before/after comparison still works
    // when no report was written.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

class TestRandomVerdict : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Clock::setFixed(kNow); }
    void cleanupTestCase() { Clock::reset(); }

    void copyingTheNextDrawBeatsEverySet_data()
    {
        QTest::addColumn<bool>("freshTips");
        QTest::addColumn<int>("tipSize");
        QTest::newRow("once, 10 numbers") << false << 10;
        QTest::newRow("each, 10 numbers") << true << 10;
        QTest::newRow("once, 4 numbers") << false << 4;
    }
    void copyingTheNextDrawBeatsEverySet()
    {
        QFETCH(bool, freshTips);
        QFETCH(int, tipSize);
        // Tips that copy numbers of the draw they are tested against hit all their numbers.
        ReplayPlan plan = planOver(80, tipSize, 3, freshTips);
        // Every one of the 80 * 3 = 240 tips hits all tipSize numbers. No random set can match
        // that, so all 300 fall below: the percentile is 100 and the p-value is (1 + 0 ties + 0
        // above) / (300 + 1) = 1/301. The hits value is 240 * tipSize.
        plan.sums[static_cast<size_t>(tipSize)] = 3 * 80;
        plan.luckyNumber = 99;
        const RandomVerdict verdict = compareWithRandomTips(plan, 300);
        QVERIFY(!verdict.cancelled);
        QCOMPARE(verdict.sets, 300);
        QCOMPARE(verdict.winnings.below, 300);
        QCOMPARE(verdict.winnings.percentile, 100.0);
        QCOMPARE(verdict.winnings.pValue, 1.0 / 301);
        QCOMPARE(verdict.hits.percentile, 100.0);
        QCOMPARE(verdict.hits.value, qint64(3 * 80 * tipSize));
        QCOMPARE(verdict.sentence(), u"Better than random tips: 100th percentile"_s);
    }

    void randomStrategySpreadsOverPercentiles_data()
    {
        QTest::addColumn<bool>("freshTips");
        QTest::newRow("once") << false;
        QTest::newRow("each") << true;
    }
    void randomStrategySpreadsOverPercentiles()
    {
        // A strategy that is itself random stands anywhere among random sets, evenly: over many
        // seeds its percentiles average near 50 and fall on both sides of it.
        QFETCH(bool, freshTips);
        constexpr int kSeeds = 16;
        ReplayPlan plan = planOver(60, 6, 4, freshTips);
        double winningsTotal = 0;
        double hitsTotal = 0;
        int winningsBelowHalf = 0;
        int hitsBelowHalf = 0;
        for (int seed = 1; seed <= kSeeds; ++seed) {
            // Each seed gives a different random strategy. Its sums are ranked against 150 random
            // sets drawn from that seed's lucky number.
            plan.sums = randomStrategySums(plan, static_cast<quint32>(seed) * 1000003u);
            plan.luckyNumber = seed;
            const RandomVerdict verdict = compareWithRandomTips(plan, 150);
            winningsTotal += verdict.winnings.percentile;
            hitsTotal += verdict.hits.percentile;
            winningsBelowHalf += verdict.winnings.percentile < 50 ? 1 : 0;
            hitsBelowHalf += verdict.hits.percentile < 50 ? 1 : 0;
        }
        const double winningsMean = winningsTotal / kSeeds;
        const double hitsMean = hitsTotal / kSeeds;
        // The bounds around 50 leave room for the spread of only 16 samples. The winnings count on
        // either side of 50 is held to a looser bound than the hits count.
        QVERIFY2(winningsMean > 28 && winningsMean < 72, qPrintable(QString::number(winningsMean)));
        QVERIFY2(hitsMean > 28 && hitsMean < 72, qPrintable(QString::number(hitsMean)));
        QVERIFY2(hitsBelowHalf >= 2 && hitsBelowHalf <= kSeeds - 2,
                 qPrintable(QString::number(hitsBelowHalf)));
        QVERIFY2(winningsBelowHalf >= 1 && winningsBelowHalf <= kSeeds - 1,
                 qPrintable(QString::number(winningsBelowHalf)));
    }

    void randomSetsPlayFairTips()
    {
        // On average the random sets win what the odds table says and hit 2/7 of their numbers.
        ReplayPlan plan = planOver(200, 2, 10, true);
        plan.luckyNumber = 5;
        const RandomVerdict verdict = compareWithRandomTips(plan, 400);
        double won = 0;
        double hits = 0;
        for (int i = 0; i < verdict.sets; ++i) {
            won += static_cast<double>(verdict.randomWinnings[static_cast<size_t>(i)]);
            hits += static_cast<double>(verdict.randomHits[static_cast<size_t>(i)]);
        }
        // 400 sets * 200 draws * 10 tips = 800000 tip-draw pairs. Each of a tip's two numbers is
        // drawn with chance 2/7, so hits average 4/7 (about 0.571) per pair. Winnings per pair
        // should match the odds table's expected return for 2-number tips.
        const double pairs = 400.0 * 200 * 10;
        const double expected = Odds::pickOdds(Lottery::Atlantic, 2).expectedReturn.value();
        QVERIFY2(std::abs(won / pairs - expected) < 0.015, qPrintable(QString::number(won / pairs)));
        QVERIFY2(std::abs(hits / pairs - 2 * 2.0 / 7) < 0.01, qPrintable(QString::number(hits / pairs)));
    }

    // Every thread count, 0 included, must give the same per-set winnings and hits, percentile,
    // p-value and sentence as a single thread. So the random sets cannot depend on how the work is
    // split among threads.
    void sameVerdictForAnyThreadCount()
    {
        ReplayPlan plan = planOver(120, 10, 5, false, Lottery::Ontario);
        plan.sums = randomStrategySums(plan, 77);
        plan.luckyNumber = -12345;
        const RandomVerdict one = compareWithRandomTips(plan, 200, {}, 1);
        for (const int threads : {2, 3, 0}) {
            const RandomVerdict other = compareWithRandomTips(plan, 200, {}, threads);
            QCOMPARE(other.randomWinnings, one.randomWinnings);
            QCOMPARE(other.randomHits, one.randomHits);
            QCOMPARE(other.winnings.percentile, one.winnings.percentile);
            QCOMPARE(other.hits.pValue, one.hits.pValue);
            QCOMPARE(other.sentence(), one.sentence());
        }
        // Another lucky number gives other random sets.
        plan.luckyNumber = 12345;
        QVERIFY(compareWithRandomTips(plan, 200, {}, 2).randomHits != one.randomHits);
        // RandomTips::seed changes when either of its two arguments changes by one.
        QVERIFY(RandomTips::seed(1, 0) != RandomTips::seed(1, 1));
        QVERIFY(RandomTips::seed(1, 0) != RandomTips::seed(2, 0));
    }

    void progressAndCancel()
    {
        ReplayPlan plan = planOver(365, 10, 10, true);
        QList<qint64> reported;
        RunControl control;
        // The progress callback always reports the requested 40 sets as its total. The done values
        // must never decrease and must end at 40.
        control.progress = [&](qint64 done, qint64 total) {
            QCOMPARE(total, qint64(40));
            reported << done;
        };
        const RandomVerdict whole = compareWithRandomTips(plan, 40, control, 2);
        QVERIFY(!whole.cancelled);
        QVERIFY(std::is_sorted(reported.begin(), reported.end()));
        QCOMPARE(reported.last(), qint64(40));

        // A stop asked for at the first look ends the run long before its 100 000 sets.
        int asked = 0;
        RunControl stopping;
        // stopRequested says yes on its first call. asked staying at 1 shows the run stops asking
        // once told to stop, and the verdict is marked cancelled with progress short of the total.
        stopping.stopRequested = [&] { return ++asked >= 1; };
        qint64 lastDone = 0;
        stopping.progress = [&](qint64 done, qint64) { lastDone = done; };
        const RandomVerdict stopped = compareWithRandomTips(plan, 100000, stopping, 2);
        QVERIFY(stopped.cancelled);
        QCOMPARE(asked, 1);
        QVERIFY(lastDone < 100000);
    }

    // Each row sets how many of 1000 random values fall below, on and above the strategy. The
    // percentile 100 * (below + equal / 2) / 1000 is cut to a whole number: "middle" gives 38.4,
    // shown as "38th", and "top but one" gives 99.95, shown as "99th". The word also depends on
    // the p-value: 93.0 with p = 71/1001 is still "No better", while 99.95 with p = 2/1001 is
    // "Better". At the low end 2.1 is "Worse" but 11.1 is not.
    void standingAndSentence_data()
    {
        QTest::addColumn<int>("below");
        QTest::addColumn<int>("equal");
        QTest::addColumn<int>("above");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("middle") << 380 << 8 << 612 << u"No better than random tips: 38th percentile"_s;
        QTest::newRow("all ties") << 0 << 1000 << 0 << u"No better than random tips: 50th percentile"_s;
        QTest::newRow("top but one") << 999 << 1 << 0 << u"Better than random tips: 99th percentile"_s;
        QTest::newRow("top") << 1000 << 0 << 0 << u"Better than random tips: 100th percentile"_s;
        QTest::newRow("bottom") << 0 << 0 << 1000 << u"Worse than random tips: 0th percentile"_s;
        QTest::newRow("low") << 21 << 0 << 979 << u"Worse than random tips: 2nd percentile"_s;
        QTest::newRow("high, not sure") << 930 << 0 << 70 << u"No better than random tips: 93rd percentile"_s;
        QTest::newRow("eleventh") << 111 << 0 << 889 << u"No better than random tips: 11th percentile"_s;
        QTest::newRow("twenty-first") << 210 << 0 << 790 << u"No better than random tips: 21st percentile"_s;
    }
    void standingAndSentence()
    {
        QFETCH(int, below);
        QFETCH(int, equal);
        QFETCH(int, above);
        QFETCH(QString, sentence);
        std::vector<qint64> sample;
        // Values 10, 20 and 30 lie below, on and above the strategy value 20 passed to standing.
        sample.insert(sample.end(), static_cast<size_t>(below), 10);
        sample.insert(sample.end(), static_cast<size_t>(equal), 20);
        sample.insert(sample.end(), static_cast<size_t>(above), 30);
        RandomVerdict verdict;
        verdict.sets = 1000;
        verdict.winnings = RandomTips::standing(20, sample);
        QCOMPARE(verdict.winnings.below, below);
        QCOMPARE(verdict.winnings.equal, equal);
        QCOMPARE(verdict.winnings.above, above);
        QCOMPARE(verdict.winnings.percentile, 100.0 * (below + 0.5 * equal) / 1000);
        QCOMPARE(verdict.winnings.pValue, (1.0 + equal + above) / 1001);
        QCOMPARE(verdict.sentence(), sentence);
    }

    void histogramBins()
    {
        RandomVerdict verdict;
        verdict.randomWinnings = {0, 0, 7, 14, 7};
        verdict.winnings.value = 21;
        // With winnings {0, 0, 7, 14, 7} and the strategy at 21, up to 24 bins allow width 1. The
        // range 0..21 needs 22 bins, so bin i holds value i and the strategy lands in bin 21.
        const VerdictHistogram fine = histogram(verdict, 24);
        QCOMPARE(fine.first, qint64(0));
        QCOMPARE(fine.width, qint64(1));
        QCOMPARE(static_cast<int>(fine.counts.size()), 22);
        QCOMPARE(fine.counts[0], 2);
        QCOMPARE(fine.counts[7], 2);
        QCOMPARE(fine.counts[14], 1);
        QCOMPARE(fine.strategyBin, 21);
        QCOMPARE(fine.strategyPosition, 21.0);

        // At most 5 bins force width 5, with bins starting at 0, 5, 10, 15 and 20. They hold {0,
        // 0}, {7, 7}, {14} and nothing, and 21 falls in the last one, bin 4.
        const VerdictHistogram coarse = histogram(verdict, 5);
        QCOMPARE(coarse.width, qint64(5));
        QCOMPARE(coarse.counts, std::vector<int>({2, 2, 1, 0, 0}));
        QCOMPARE(coarse.strategyBin, 4);
        QCOMPARE(coarse.strategyPosition, 3.8);
    }

    void histogramPutsAFarTailIntoAnOverflowBin_data()
    {
        QTest::addColumn<qint64>("strategy");
        QTest::addColumn<int>("strategyBin");
        QTest::newRow("backtest among the sets") << qint64(50) << 9;
        QTest::newRow("backtest in the tail") << qint64(30000) << 20;
    }
    void histogramPutsAFarTailIntoAnOverflowBin()
    {
        // 990 sets win 2..100, ten hit a big prize: the bins cover 2..100, the ten share the
        // overflow bin instead of squeezing the 990 into the first bar.
        QFETCH(qint64, strategy);
        QFETCH(int, strategyBin);
        RandomVerdict verdict;
        // i % 99 runs 0..98, so each value from 2 to 100 occurs 10 times.
        for (int i = 0; i < 990; ++i)
            verdict.randomWinnings.push_back(2 + i % 99);
        for (int i = 0; i < 10; ++i)
            verdict.randomWinnings.push_back(20000 + 2000 * i);
        verdict.winnings.value = strategy;
        const VerdictHistogram bins = histogram(verdict, 25);
        QVERIFY(bins.overflow);
        QCOMPARE(bins.first, qint64(2));
        QCOMPARE(bins.width, qint64(5)); // 99 values in at most 24 regular bins
        // 99 values at width 5 need 20 regular bins, plus one overflow bin that holds the ten big
        // prizes.
        QCOMPARE(static_cast<int>(bins.counts.size()), 21);
        QCOMPARE(bins.counts.back(), 10);
        QCOMPARE(std::accumulate(bins.counts.begin(), bins.counts.end() - 1, 0), 990);
        // The fullest bin holds 5 values * 10 sets = 50.
        QCOMPARE(*std::max_element(bins.counts.begin(), bins.counts.end()), 50);
        // Strategy 50 lands at (50 - 2) / 5 = 9.6, which is bin 9. Strategy 30000 lies past the
        // scale and goes to overflow bin 20.
        QCOMPARE(bins.strategyBin, strategyBin);
        if (strategy > 100)
            QCOMPARE(bins.strategyPosition, 20.0);

        // A tail close to the others stays on the scale.
        verdict.randomWinnings.back() = 150;
        for (int i = 990; i < 999; ++i)
            verdict.randomWinnings[static_cast<size_t>(i)] = 120;
        verdict.winnings.value = 50;
        QVERIFY(!histogram(verdict, 25).overflow);
    }

    void operationLeavesReportAndLuckyStream_data()
    {
        QTest::addColumn<bool>("once");
        QTest::newRow("once") << true;
        QTest::newRow("each") << false;
    }
    void operationLeavesReportAndLuckyStream()
    {
        QFETCH(bool, once);
        // Writes 80 synthetic Atlantic draws as the program's draw file, selects the first lottery
        // and asks for 4 tips of 7 numbers. The backtest starts at the date of the eleventh record
        // from the end.
        SessionFixture f;
        const std::vector<DrawRecord> records = syntheticHistory(Lottery::Atlantic, 80, 3, QDate(2012, 5, 1));
        writeDraws(f.folder.file(u"KenoAl.dat"_s), records);
        f.session.report(DrawNavigation(f.session).selectLottery(0));
        f.session.preferences().options().setValue(TipOption::EditPool, 0);
        f.session.preferences().options().setValue(TipOption::TotalTips, 4);
        f.session.preferences().options().setValue(TipOption::NumbersPerTip, 7);
        QVERIFY(f.session.drawDatePicker().setDate(records[records.size() - 11].date));
        const Result<BacktestOutcome> outcome =
            runBacktest(f.session, once ? BacktestKind::Once : BacktestKind::Each, {}, u"4711"_s);
        QVERIFY(outcome.ok());
        QVERIFY(outcome->replay.has_value());
        const ReplayPlan &plan = *outcome->replay;
        QCOMPARE(plan.freshTips, !once);
        QCOMPARE(plan.tipSize, 7);
        QCOMPARE(plan.luckyNumber, 4711);
        QCOMPARE(plan.lottery, Lottery::Atlantic);
        // There is one replay draw per backtest step, each with 4 tips. So the plan's tip-draw
        // pairs equal the pairs counted in the backtest summary's sums.
        QCOMPARE(static_cast<int>(plan.draws.size()), outcome->steps);
        qint64 pairs = 0;
        for (const ReplayDraw &draw : plan.draws)
            pairs += draw.tips;
        QCOMPARE(pairs, Chance::pairs(outcome->summary.sums));
        QCOMPARE(pairs, qint64(4) * outcome->steps);

        const QString report = f.folder.file(u"Analyse.txt"_s);
        const QByteArray before = fileBytes(report);
        const quint32 seed = f.session.random().seed();
        // The report bytes and the session's seed are taken before the comparison. Both must be
        // unchanged after it, so the comparison neither rewrites the report nor draws from the
        // session's random source.
        const Result<RandomVerdict> verdict = compareBacktestWithRandomTips(*outcome, 100);
        QVERIFY(verdict.ok());
        QCOMPARE(fileBytes(report), before);
        QCOMPARE(f.session.random().seed(), seed);
        // Repeatable from the lucky number alone.
        QCOMPARE(compareBacktestWithRandomTips(*outcome, 100)->randomWinnings, verdict->randomWinnings);

        // A comparison over 0 sets is refused. So is one for a next-draw backtest, which leaves no
        // replay plan.
        QVERIFY(!compareBacktestWithRandomTips(*outcome, 0).ok());
        const Result<BacktestOutcome> recurrence = runBacktest(f.session, BacktestKind::NextDraw);
        QVERIFY(recurrence.ok());
        QVERIFY(!recurrence->replay);
        QVERIFY(!compareBacktestWithRandomTips(*recurrence, 100).ok());
    }

    void commandLine()
    {
        // Runs the command-line program on a temporary folder with a fixed today and one option
        // set. "once" backtests from the date of the ninth draw from the end with lucky number 31.
        ProgramFolder folder;
        const std::vector<DrawRecord> records = syntheticHistory(Lottery::Atlantic, 60, 3, QDate(2012, 5, 1));
        writeDraws(folder.file(u"KenoAl.dat"_s), records);
        const QString date = Formats::date(records[records.size() - 9].date);
        const QStringList common{u"--dir"_s,   folder.path(),   u"--lottery"_s, u"atlantic"_s,
                                 u"--today"_s, u"01.01.2030"_s, u"--set"_s,     u"UpDown9=3"_s};
        const QStringList once{u"backtest"_s, u"once"_s, u"--date"_s, date, u"--seed"_s, u"31"_s};

        const CliResult plain = runCli(common + once);
        QCOMPARE(plain.exitCode, 0);
        const QByteArray report = fileBytes(folder.file(u"Analyse.txt"_s));
        // Adding --versus-random 200 must leave Analyse.txt byte for byte as the plain run wrote
        // it. The plain output must be printed unchanged, followed by 8 verdict lines.
        const CliResult versus = runCli(common + once + QStringList{u"--versus-random"_s, u"200"_s});
        QCOMPARE(versus.exitCode, 0);
        // The report and its printout stay as they were; the verdict follows them.
        QCOMPARE(fileBytes(folder.file(u"Analyse.txt"_s)), report);
        QVERIFY(versus.out.startsWith(plain.out));
        const QStringList verdict = versus.lines.mid(plain.lines.size());
        QCOMPARE(verdict.size(), 8);
        QCOMPARE(verdict[0], u"random sets 200"_s);
        // Only the set count, percentile, p-value and closing sentence are checked by line; their
        // formats allow decimals and exponents.
        QVERIFY2(QRegularExpression(u"^percentile \\d+(\\.\\d+)?$"_s).match(verdict[2]).hasMatch(),
                 qPrintable(verdict[2]));
        QVERIFY2(QRegularExpression(u"^p-value (0|1)(\\.\\d+)?(e-\\d+)?$"_s).match(verdict[3]).hasMatch(),
                 qPrintable(verdict[3]));
        QVERIFY2(
            QRegularExpression(u"^(Better|No better|Worse) than random tips: \\d+(st|nd|rd|th) percentile$"_s)
                .match(verdict.last())
                .hasMatch(),
            qPrintable(verdict.last()));
        // The same lucky number, the same verdict.
        QCOMPARE(runCli(common + once + QStringList{u"--versus-random"_s, u"200"_s}).out, versus.out);

        // The flag is refused for a next-draw backtest, for a set count of 0 and for one that is
        // not a number, each with a non-zero exit code.
        QVERIFY(runCli(common + QStringList{u"backtest"_s, u"next"_s, u"--date"_s, date, u"--versus-random"_s,
                                            u"10"_s})
                    .exitCode != 0);
        QVERIFY(runCli(common + once + QStringList{u"--versus-random"_s, u"0"_s}).exitCode != 0);
        QVERIFY(runCli(common + once + QStringList{u"--versus-random"_s, u"many"_s}).exitCode != 0);
    }
};

QTEST_GUILESS_MAIN(TestRandomVerdict)
#include "tst_random_verdict.moc"
