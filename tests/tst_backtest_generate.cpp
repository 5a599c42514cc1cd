#include "SyntheticHistory.h"
#include "backtest/AnalysisReport.h"
#include "backtest/ChanceYardstick.h"
#include "backtest/GenerateAndTest.h"
#include "common/RandomSource.h"
#include "draws/Lottery.h"
#include "generator/DrawHistory.h"
#include "generator/TipOptionsModel.h"
#include "stats/ChartModel.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace lucenta;

namespace {
const OleDate kToday = toOleDate(QDate(2030, 1, 1));

/// A generator setting that finds its tips quickly: few tips, no history tests.
void quickOptions(TipOptionsModel &options, int numbersPerTip, int totalTips)
{
    options.setValue(TipOption::EditPool, 0);
    options.setValue(TipOption::HistoryCheck, 0);
    options.setValue(TipOption::RecentCheck, 0);
    options.setValue(TipOption::NumbersPerTip, numbersPerTip);
    options.setValue(TipOption::TotalTips, totalTips);
}

/// Everything one backtest works on, over a synthetic history.
struct Rig
{
    Rig(Lottery lottery, int draws, QDate first) : lottery(lottery)
    {
        scan.records = syntheticHistory(lottery, draws, 11, first);
        history = DrawHistory(scan.records);
    }

    Lottery lottery;
    DrawScan scan;
    DrawHistory history;
    TipOptionsModel options;
    RandomSource random;
    ChartModel chart;

    /// Navigation after the draw search for `date`.
    HistoryWalk walkFrom(OleDate date)
    {
        NavigationState state;
        const OleDate first = Lotteries::firstDay(lottery);
        state.drawDate = DatePicker(date, first);
        state.evaluationStart = DatePicker(first, first);
        HistoryWalk walk(&scan, state);
        if (!walk.search(first))
            qFatal("search failed");
        return walk;
    }

    GenerateAndTestResult run(GenerateMode mode, OleDate start, qint32 lucky = 12345,
                              const RunControl &control = {})
    {
        GenerateAndTestInput input;
        input.mode = mode;
        input.luckyNumber = lucky;
        input.startDate = start;
        input.today = kToday;
        input.twoDrawsADay = lottery == Lottery::Ontario;
        input.firstDay = Lotteries::firstDay(lottery);
        input.sameDayDate = kToday;
        return runGenerateAndTest(input, walkFrom(start), history, options, random, chart, control);
    }
    OleDate dateOf(qsizetype fromEnd) const
    {
        return scan.records[scan.records.size() - 1 - static_cast<size_t>(fromEnd)].date;
    }
};
} // namespace

class TestBacktestGenerate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void nearTheEnd_data();
    void nearTheEnd();
    void middayPairsDoNotEndTheRun();
    void eachRunGeneratesBeforeEveryDraw();
    void sameLuckyNumberSameReport();
    void cancelMidRun();
    void keepsEarlierTipsWithoutDeleteBeforeCalculating();
    void saysWhatWasTested();
};

void TestBacktestGenerate::nearTheEnd_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("fromEnd"); // -1: today
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("numbersPerTip");

    for (const int mode : {0, 1}) {
        const char *name = mode == 0 ? "once" : "each";
        // The last draw is tested twice: the final step stays on it.
        QTest::addRow("%s, third-to-last", name) << mode << 2 << 3 << 10;
        QTest::addRow("%s, next-to-last", name) << mode << 1 << 2 << 5;
        QTest::addRow("%s, last", name) << mode << 0 << 1 << 10;
        QTest::addRow("%s, today", name) << mode << -1 << 0 << 10;
    }
}

void TestBacktestGenerate::nearTheEnd()
{
    QFETCH(int, mode);
    QFETCH(int, fromEnd);
    QFETCH(int, steps);
    QFETCH(int, numbersPerTip);

    Rig rig(Lottery::Atlantic, 200, QDate(2010, 1, 1));
    quickOptions(rig.options, numbersPerTip, 4);
    const OleDate start = fromEnd < 0 ? kToday : rig.dateOf(fromEnd);
    const GenerateAndTestResult result = rig.run(static_cast<GenerateMode>(mode), start);

    QVERIFY2(!result.error, qPrintable(result.error.value_or(QString())));
    QVERIFY(!result.cancelled);
    QCOMPARE(result.steps, steps);
    // Without a step the fresh-tips run generates nothing.
    QCOMPARE(result.tips.size(), mode == 1 && steps == 0 ? 0 : 4);
    // Every tip is counted once per step, on its hit count.
    QCOMPARE(Chance::pairs(result.sums), qint64(steps) * 4);
    for (int k = numbersPerTip + 1; k <= 20; ++k)
        QCOMPARE(result.sums[static_cast<size_t>(k)], 0);
    QCOMPARE(result.generations, mode == 0 ? 1 : steps);
    const qsizetype last = rig.scan.size() - 1;
    QCOMPARE(result.navigation.drawCounter, steps > 0 || fromEnd < 0 ? last : last - fromEnd);
    QCOMPARE(result.navigation.drawDate.date(),
             rig.scan.records[static_cast<size_t>(result.navigation.drawCounter)].date);

    const QStringList report = mode == 0 ? AnalysisReport::onceLines(result.sums, numbersPerTip, result.steps)
                                         : AnalysisReport::eachLines(result.sums, result.steps);
    QCOMPARE(report.size(), mode == 0 ? numbersPerTip + 4 : 23);
}

void TestBacktestGenerate::middayPairsDoNotEndTheRun()
{
    // Ontario: a Midday and an evening draw a day. The search for a date lands on its Midday draw;
    // the step to the evening draw keeps the date but moves to another record, so the run goes on
    // to the end of the file (the final step stays on the last draw, tested once more).
    Rig rig(Lottery::Ontario, 60, QDate(2015, 3, 1));
    quickOptions(rig.options, 10, 3);
    const qsizetype evening = 21;
    QVERIFY(!rig.scan.records[evening].isMidday());
    QVERIFY(rig.scan.records[evening - 1].isMidday());
    const qsizetype last = rig.scan.size() - 1;
    for (const GenerateMode mode : {GenerateMode::Once, GenerateMode::Each}) {
        const GenerateAndTestResult result = rig.run(mode, rig.scan.records[evening].date);
        QCOMPARE(result.steps, qint32(last - (evening - 1) + 1));
        QCOMPARE(result.navigation.drawCounter, qint32(last));
        QCOMPARE(Chance::pairs(result.sums), qint64(result.steps) * 3);
    }
}

void TestBacktestGenerate::eachRunGeneratesBeforeEveryDraw()
{
    // Fresh tips for every draw: the tips of the last generation differ from those of the first
    // because the history reaches further, though every generation starts from the same seed.
    Rig rig(Lottery::Atlantic, 200, QDate(2010, 1, 1));
    quickOptions(rig.options, 10, 3);
    const GenerateAndTestResult once = rig.run(GenerateMode::Once, rig.dateOf(30));
    const GenerateAndTestResult each = rig.run(GenerateMode::Each, rig.dateOf(30));
    QCOMPARE(once.steps, 31);
    QCOMPARE(each.steps, 31);
    QCOMPARE(each.generations, 31);
    QVERIFY(once.tips != each.tips);
    QVERIFY(once.sums != each.sums);
}

void TestBacktestGenerate::sameLuckyNumberSameReport()
{
    Rig rig(Lottery::Atlantic, 150, QDate(2010, 1, 1));
    quickOptions(rig.options, 6, 5);
    const OleDate start = rig.dateOf(20);
    for (const GenerateMode mode : {GenerateMode::Once, GenerateMode::Each}) {
        rig.random.setSeed(1);
        const GenerateAndTestResult first = rig.run(mode, start, 7);
        rig.random.setSeed(99);
        const GenerateAndTestResult second = rig.run(mode, start, 7);
        QCOMPARE(first.sums, second.sums);
        QCOMPARE(first.tips, second.tips);
        const GenerateAndTestResult other = rig.run(mode, start, 8);
        QVERIFY(other.tips != first.tips);
    }
}

void TestBacktestGenerate::cancelMidRun()
{
    Rig rig(Lottery::Atlantic, 200, QDate(2010, 1, 1));
    quickOptions(rig.options, 10, 3);
    for (const GenerateMode mode : {GenerateMode::Once, GenerateMode::Each}) {
        qint64 done = 0;
        RunControl control;
        control.progress = [&](qint64 passes, qint64) { done = passes; };
        control.stopRequested = [&] { return done >= 7; };
        const GenerateAndTestResult result = rig.run(mode, rig.dateOf(50), 12345, control);
        QVERIFY(result.cancelled);
        QCOMPARE(result.steps, 7);
    }
}

void TestBacktestGenerate::keepsEarlierTipsWithoutDeleteBeforeCalculating()
{
    Rig rig(Lottery::Atlantic, 100, QDate(2010, 1, 1));
    quickOptions(rig.options, 10, 4);
    rig.options.setValue(TipOption::DeleteBeforeCalculating, 0);
    GenerateAndTestInput input;
    input.luckyNumber = 5;
    input.startDate = rig.dateOf(2);
    input.today = kToday;
    input.firstDay = Lotteries::firstDay(Lottery::Atlantic);
    // A listed tip and a blank line: two tips are added behind them, the full check at the end of
    // the generation drops the blank line, and the listed tip is tested with the new ones.
    input.tips = {u"01,02,03,04,05,06,07,08,09,10"_s, u" "_s};
    const GenerateAndTestResult result = runGenerateAndTest(input, rig.walkFrom(input.startDate), rig.history,
                                                            rig.options, rig.random, rig.chart);
    QCOMPARE(result.tips.size(), 3);
    QCOMPARE(result.tips.first(), u"01,02,03,04,05,06,07,08,09,10"_s);
    QCOMPARE(Chance::pairs(result.sums), qint64(result.steps) * 3);
}

/// A generator that gives up: tips of 3 numbers that may share no number with any of the last 8
/// draws, 1,000 attempts a tip. It finds one before some draws and none before others.
void TestBacktestGenerate::saysWhatWasTested()
{
    Rig rig(Lottery::Atlantic, 150, QDate(2010, 1, 1));
    quickOptions(rig.options, 3, 2);
    rig.options.setValue(TipOption::RecentCheck, 1);
    rig.options.setValue(TipOption::RecentMaxHits, 1);
    rig.options.setValue(TipOption::RecentDrawCount, 8);
    rig.options.setValue(TipOption::MaxRunsThousands, 1);
    const GenerateAndTestResult each = rig.run(GenerateMode::Each, rig.dateOf(40), 3);
    QCOMPARE(each.steps, 41);
    const TipSupply &supply = each.supply;
    QCOMPARE(supply.asked, qint64(41) * 2);
    // Fresh tips for every draw: each tip made is tested once.
    QCOMPARE(supply.generated, Chance::pairs(each.sums));
    QVERIFY2(supply.generated > 0 && supply.gaveUp(), qPrintable(supply.line()));
    const auto without = std::count_if(each.tested.begin(), each.tested.end(),
                                       [](const ReplayDraw &draw) { return draw.tips == 0; });
    QVERIFY(without > 0 && without < 41);
    QCOMPARE(qint64(supply.drawsWithoutTips), qint64(without));
    QCOMPARE(supply.line(),
             u"tips generated %1 of 82 asked; no tips before %2 draws (the generator gave up)"_s
                 .arg(supply.generated)
                 .arg(without));

    // Tips generated once: a listed tip is kept and tested, the generator makes none of the one asked.
    rig.options.setValue(TipOption::RecentDrawCount, 40);
    rig.options.setValue(TipOption::DeleteBeforeCalculating, 0);
    GenerateAndTestInput input;
    input.luckyNumber = 3;
    input.startDate = rig.dateOf(5);
    input.today = kToday;
    input.firstDay = Lotteries::firstDay(Lottery::Atlantic);
    input.tips = {u"01,02,03"_s};
    const GenerateAndTestResult once = runGenerateAndTest(input, rig.walkFrom(input.startDate), rig.history,
                                                          rig.options, rig.random, rig.chart);
    QCOMPARE(once.steps, 6);
    QCOMPARE(once.supply.line(),
             u"tips generated 0 of 1 asked; no tips before 0 draws (the generator gave up)"_s);

    // Nothing tested at all: there is nothing to compare with random tips.
    rig.options.setValue(TipOption::DeleteBeforeCalculating, 1);
    const GenerateAndTestResult none = rig.run(GenerateMode::Once, rig.dateOf(5), 3);
    QCOMPARE(none.supply.line(),
             u"tips generated 0 of 2 asked; no tips before 6 draws (the generator gave up)"_s);
    const ReplayPlan plan{Lottery::Atlantic, 3, false, none.tested, none.sums, 3};
    const RandomVerdict verdict = compareWithRandomTips(plan, 20);
    QVERIFY(verdict.nothingTested);
    QCOMPARE(verdict.sets, 0);
    QCOMPARE(verdict.sentence(), u"No tip was tested"_s);
    const ReplayPlan tested{Lottery::Atlantic, 3, true, each.tested, each.sums, 3};
    QVERIFY(!compareWithRandomTips(tested, 20).nothingTested);
}

QTEST_GUILESS_MAIN(TestBacktestGenerate)
#include "tst_backtest_generate.moc"
