// The comparison of a backtest with random tips: 1000 random sets replayed over 365 draws of
// 10-number tips, on one thread and on two. Run by hand:
//   ./build/bench/bench_verdict [--sets 1000] [--draws 365] [--tips 10] [--runs 3]
// Prints the wall time and the process's CPU time of each case, best of the runs, and fails when
// the thread counts disagree.
#include "SyntheticHistory.h"
#include "backtest/RandomVerdict.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <ctime>

using namespace lucenta;

namespace {
// CPU time of all the process's threads in milliseconds, so with two threads it can exceed the
// wall time. For example, 2 s and 500,000 ns give 2000.5 ms.
double processCpuMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

int option(const QStringList &arguments, const QString &name, int fallback)
{
    const qsizetype at = arguments.indexOf(name);
    // The value after the flag, or `fallback` when the flag is absent or is the last argument. A
    // non-numeric value gives 0 through toInt, so "--runs x" gives 0 runs.
    return at >= 0 && at + 1 < arguments.size() ? arguments[at + 1].toInt() : fallback;
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const int sets = option(arguments, QStringLiteral("--sets"), 1000);
    const int draws = option(arguments, QStringLiteral("--draws"), 365);
    const int tips = option(arguments, QStringLiteral("--tips"), 10);
    const int runs = option(arguments, QStringLiteral("--runs"), 3);

    ReplayPlan plan;
    plan.lottery = Lottery::Ontario;
    plan.tipSize = 10;
    plan.luckyNumber = 4711;
    for (const DrawRecord &record : syntheticHistory(Lottery::Atlantic, draws, 7, QDate(2020, 1, 1))) {
        ReplayDraw draw;
        // Only the numbers of each synthetic draw are replayed, each with the same tip count.
        std::copy(record.numbers.begin(), record.numbers.end(), draw.numbers.begin());
        draw.tips = tips;
        plan.draws.push_back(draw);
    }
    // With the defaults this is 365 × 10 = 3650.
    plan.sums[3] = draws * tips;

    std::printf("%d random sets over %d draws of %d tips of 10 numbers\n", sets, draws, tips);
    bool agree = true;
    for (const bool fresh : {false, true}) {
        plan.freshTips = fresh;
        // Holds the winnings of the very first run of this tip mode; every later run, at either
        // thread count, must equal it.
        std::vector<qint64> first;
        for (const int threads : {1, 2}) {
            // Large start values let the first run's times become the best.
            double bestWall = 1e300;
            double bestCpu = 1e300;
            // At least one run happens even with "--runs 0".
            for (int run = 0; run < std::max(runs, 1); ++run) {
                QElapsedTimer wall;
                const double cpu = processCpuMilliseconds();
                wall.start();
                const RandomVerdict verdict = compareWithRandomTips(plan, sets, {}, threads);
                bestWall = std::min(bestWall, static_cast<double>(wall.nsecsElapsed()) / 1e6);
                bestCpu = std::min(bestCpu, processCpuMilliseconds() - cpu);
                if (first.empty())
                    first = verdict.randomWinnings;
                agree = agree && verdict.randomWinnings == first;
            }
            std::printf("%-32s %d thread%s: %8.1f ms wall, %8.1f ms CPU\n",
                        fresh ? "fresh tips before every draw," : "one set of tips for all draws,", threads,
                        threads == 1 ? " " : "s", bestWall, bestCpu);
        }
    }
    // A nonzero exit code makes a mismatch between thread counts visible to a script.
    if (!agree) {
        std::printf("the thread counts gave different results\n");
        return 1;
    }
    return 0;
}
