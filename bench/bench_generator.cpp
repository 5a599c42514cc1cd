/*
 * Measures TipGenerator default runs over a synthetic Ontario history by thread CPU time, once
 * with fast history counting and once with reference::countLiterally switched on. main runs the
 * fast path for seeds 1 to 40, then the literal path for the first three seeds. It compares each
 * literal run's tips with the fast run of the same seed. A mismatch ends the program with exit
 * code 1; otherwise it prints per-run times and the literal-to-fast ratio.
 */
#include "BenchSize.h"
#include "LiteralCounting.h"
#include "SyntheticHistory.h"
#include "common/RandomSource.h"
#include "draws/DatePicker.h"
#include "draws/Lottery.h"
#include "generator/DrawHistory.h"
#include "generator/GeneratorHost.h"
#include "generator/ScaledCrossSum.h"
#include "generator/TipGenerator.h"
#include "generator/TipOptionsModel.h"
#include "stats/ChartModel.h"

#include <QCoreApplication>
#include <cstdio>
#include <ctime>

using namespace lucenta;

namespace {
/// CPU time of this thread: the machine is shared, so wall time says more about the neighbours.
double cpuMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    // Seconds and nanoseconds become milliseconds: 2 s and 500,000,000 ns give 2,000 + 500 = 2,500
    // ms.
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct Timed
{
    double milliseconds = 0;
    QStringList tips;
    qint64 attempts = 0;
};

/// A run with the default options over the whole history as the window.
Timed defaultRun(const DrawHistory &history, quint32 seed, HistoryCounting counting)
{
    TipOptionsModel options;
    ChartModel chart;
    RandomSource random;
    BasicGeneratorHost host;
    const OleDate first = Lotteries::firstDay(Lottery::Ontario);
    DatePicker drawDate(history.records().back().date, first);
    DatePicker evaluationStart(first, first);
    // Equal seeds make the literal and fast runs of one seed comparable tip by tip.
    random.setSeed(seed);
    TipGenerator generator(options, history, random, chart, host);
    // Literal counting is switched on before the clock starts, so its setup is not part of the
    // timed run.
    if (counting == HistoryCounting::Literal)
        reference::countLiterally(generator);
    const double start = cpuMilliseconds();
    // The third date passed is the day after the last draw.
    const GenerationResult result = generator.run(drawDate, evaluationStart, drawDate.date() + 1);
    Timed timed;
    timed.milliseconds = cpuMilliseconds() - start;
    timed.tips = host.tips();
    timed.attempts = result.funnel.attempts;
    return timed;
}
} // namespace

/// A default generation run over a synthetic Ontario history of 20,000 draws: the history tests
/// over prepared number sets against the literal text check, same seeds, same tips.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int fastRuns = bench::size(40, 1);
    // "--fast" leaves the literal runs out (for profiling the fast path).
    const int literalRuns = app.arguments().contains(QStringLiteral("--fast")) ? 0 : bench::size(3, 1);
    auto records = syntheticHistory(Lottery::Ontario, bench::size(20000, 2000), 7, QDate(1996, 4, 29));
    const auto draws = static_cast<int>(records.size());
    const double start = cpuMilliseconds();
    // Only building the DrawHistory is timed here, not generating the records.
    const DrawHistory history(std::move(records));
    std::printf("prepare the history (%d draws): %.2f ms\n", draws, cpuMilliseconds() - start);

    double fastTotal = 0;
    qint64 attempts = 0;
    std::vector<Timed> fast;
    for (int seed = 1; seed <= fastRuns; ++seed) {
        fast.push_back(defaultRun(history, static_cast<quint32>(seed), HistoryCounting::Fast));
        fastTotal += fast.back().milliseconds;
        attempts += fast.back().attempts;
    }
    std::printf("default run, fast path: %.2f ms CPU per run (%d runs, %.0f attempts per run)\n",
                fastTotal / fastRuns, fastRuns, static_cast<double>(attempts) / fastRuns);

    double literalTotal = 0;
    double fastSame = 0;
    for (int seed = 1; seed <= literalRuns; ++seed) {
        const Timed literal = defaultRun(history, static_cast<quint32>(seed), HistoryCounting::Literal);
        literalTotal += literal.milliseconds;
        // Adds up the fast times of the same seeds only, so the ratio compares like with like.
        // Seed n reads fast[n-1], which exists because literalRuns never exceeds fastRuns (3 of
        // 40, or 1 of 1).
        fastSame += fast[static_cast<size_t>(seed - 1)].milliseconds;
        if (literal.tips != fast[static_cast<size_t>(seed - 1)].tips) {
            std::printf("seed %d: the two paths give different tips\n", seed);
            return 1;
        }
    }
    if (literalRuns > 0) {
        std::printf("default run, literal path: %.1f ms CPU per run (%d runs, same tips)\n",
                    literalTotal / literalRuns, literalRuns);
        // E.g. 300 ms literal against 10 ms fast for the same seeds prints 30x.
        std::printf("literal / fast: %.0fx\n", literalTotal / fastSame);
    }
    return 0;
}
