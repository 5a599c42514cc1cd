/*
 * Compares a generate-and-test backtest with random tips. compareWithRandomTips replays many
 * seeded random sets on a thread pool through replay(), computes the backtest's own figures from
 * its hit sums, and ranks both with standing(). sentence() and histogram() turn the finished
 * verdict into text and bins. Tips and draws are held as NumberBits, so a hit count is two
 * popcounts.
 */
#include "RandomVerdict.h"

#include "common/RandomSource.h"
#include "common/Rounding.h"
#include "tips/Evaluation.h"

#include <QCoreApplication>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>
#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <numeric>

using namespace Qt::StringLiterals;

namespace lucenta {

namespace {
/// A set of numbers 1..70 as bits 0..69 of two words.
struct NumberBits
{
    quint64 low = 0;
    quint64 high = 0;

    void add(int number)
    {
        if (number < 1 || number > 70)
            return; // a damaged draw number takes part in no hit
        // Number 1 becomes bit 0 of low, 64 becomes bit 63 of low, and 65 becomes bit 0 of high.
        const int bit = number - 1;
        if (bit < 64)
            low |= quint64(1) << bit;
        else
            high |= quint64(1) << (bit - 64);
    }
    int common(const NumberBits &other) const
    {
        // With 3, 17 and 66 in one set and 17, 66 and 70 in the other, the result is 2.
        return std::popcount(low & other.low) + std::popcount(high & other.high);
    }
};

/// Draws tips of distinct numbers with the program's random generator: a partial shuffle of the
/// numbers 1..70. The shuffle goes on from wherever the previous tip left the order, which gives
/// every set of numbers the same chance all the same.
class TipDrawer final
{
public:
    explicit TipDrawer(quint32 seed) : m_random(seed) { std::iota(m_order.begin(), m_order.end(), 1); }

    NumberBits next(int size)
    {
        NumberBits tip;
        // Clamped so that the shuffle stays inside the 70 places.
        size = std::clamp(size, 0, 70);
        for (int i = 0; i < size; ++i) {
            // Swaps place i with place i + random(70 - i), so after this step the first i + 1
            // places hold this tip's numbers and the order stays a permutation.
            const int j = i + m_random.random(70 - i);
            std::swap(m_order[static_cast<size_t>(i)], m_order[static_cast<size_t>(j)]);
            tip.add(m_order[static_cast<size_t>(i)]);
        }
        return tip;
    }

private:
    RandomSource m_random;
    std::array<int, 70> m_order{};
};

/// One step of splitmix64: a full-period mix of 64 bits, so neighbouring inputs give unrelated seeds.
quint64 mix(quint64 x)
{
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}
} // namespace

namespace RandomTips {

quint32 seed(qint32 luckyNumber, int index)
{
    // The lucky number goes in the high 32 bits and the index in the low 32: lucky number 7 and
    // set 3 give 7·2³² + 3, a distinct key for each pair.
    const quint64 key = (quint64(quint32(luckyNumber)) << 32) | quint32(index);
    return static_cast<quint32>(mix(key) >> 32);
}

std::array<qint32, 21> prizes(Lottery lottery, int tipSize)
{
    std::array<qint32, 21> result{};
    for (const Payout &payout : PayoutTable::row(lottery, tipSize)) {
        // Hit counts outside 0..20 are dropped; a hit count with no payout pays 0.
        if (payout.hits >= 0 && payout.hits < static_cast<int>(result.size()))
            result[static_cast<size_t>(payout.hits)] = payout.multiplier;
    }
    return result;
}

std::pair<qint64, qint64> replay(const ReplayPlan &plan, quint32 seed)
{
    const std::array<qint32, 21> prize = prizes(plan.lottery, plan.tipSize);
    TipDrawer drawer(seed);
    std::vector<NumberBits> tips;
    // With kept tips, the tips are drawn once, as many as the draw that tested the most, and each
    // draw uses its first draw.tips of them.
    if (!plan.freshTips) {
        int most = 0;
        for (const ReplayDraw &draw : plan.draws)
            most = std::max(most, draw.tips);
        for (int i = 0; i < most; ++i)
            tips.push_back(drawer.next(plan.tipSize));
    }
    qint64 won = 0;
    qint64 hits = 0;
    for (const ReplayDraw &draw : plan.draws) {
        NumberBits drawn;
        for (const quint8 n : draw.numbers)
            drawn.add(n);
        if (plan.freshTips) {
            // The drawer's order and random stream carry on between draws, so the whole set still
            // follows from the one seed.
            tips.clear();
            for (int i = 0; i < draw.tips; ++i)
                tips.push_back(drawer.next(plan.tipSize));
        }
        for (int i = 0; i < draw.tips; ++i) {
            // A draw sets at most 20 bits, so common is 0..20 and always indexes the 21 prizes.
            const int common = tips[static_cast<size_t>(i)].common(drawn);
            won += prize[static_cast<size_t>(common)];
            hits += common;
        }
    }
    return {won, hits};
}

std::pair<qint64, qint64> strategyFigures(const ReplayPlan &plan)
{
    const std::array<qint32, 21> prize = prizes(plan.lottery, plan.tipSize);
    qint64 won = 0;
    qint64 hits = 0;
    for (size_t k = 0; k < plan.sums.size(); ++k) {
        // For example, sums[3] = 4 adds four 3-hit prizes and 12 hits.
        won += qint64(plan.sums[k]) * prize[k];
        hits += qint64(plan.sums[k]) * static_cast<qint64>(k);
    }
    return {won, hits};
}

Standing standing(qint64 value, const std::vector<qint64> &sample)
{
    Standing result;
    result.value = value;
    for (const qint64 other : sample) {
        if (other < value)
            ++result.below;
        else if (other == value)
            ++result.equal;
        else
            ++result.above;
    }
    const double sets = static_cast<double>(sample.size());
    if (sample.empty())
        return result;
    // Example: 10 sets with 6 below, 2 equal and 2 above give percentile 70, pValue 5/11 and
    // lowerPValue 9/11. The added 1 counts the backtest itself, so neither p-value is ever 0.
    result.percentile = 100.0 * (result.below + 0.5 * result.equal) / sets;
    result.pValue = (1.0 + result.equal + result.above) / (sets + 1);
    result.lowerPValue = (1.0 + result.below + result.equal) / (sets + 1);
    return result;
}

QString ordinal(int n)
{
    const int lastTwo = std::abs(n) % 100;
    const int last = std::abs(n) % 10;
    // The endings 11..13 of each hundred take "th" (111th); otherwise the last digit picks "st",
    // "nd" or "rd" (21st, 102nd).
    if (lastTwo < 11 || lastTwo > 13) {
        if (last == 1)
            return QCoreApplication::translate("RandomVerdict", "%1st").arg(n);
        if (last == 2)
            return QCoreApplication::translate("RandomVerdict", "%1nd").arg(n);
        if (last == 3)
            return QCoreApplication::translate("RandomVerdict", "%1rd").arg(n);
    }
    return QCoreApplication::translate("RandomVerdict", "%1th").arg(n);
}

} // namespace RandomTips

QString RandomVerdict::sentence() const
{
    if (nothingTested)
        return QCoreApplication::translate("RandomVerdict", "No tip was tested");
    // 100 only when every random set did worse, 0 only when every one did better: a rounded
    // 99.96 must not claim a clean sweep.
    int shown = static_cast<int>(roundHalfEven(winnings.percentile));
    if (winnings.below < sets)
        shown = std::min(shown, 99);
    if (winnings.above < sets)
        shown = std::max(shown, 1);
    const QString rank =
        QCoreApplication::translate("RandomVerdict", "%1 percentile").arg(RandomTips::ordinal(shown));
    // The two p-values add up to (2 + sets + equal) / (sets + 1), which is more than 1, so at most
    // one of these tests can hold.
    if (winnings.pValue <= 0.05)
        return QCoreApplication::translate("RandomVerdict", "Better than random tips: %1").arg(rank);
    if (winnings.lowerPValue <= 0.05)
        return QCoreApplication::translate("RandomVerdict", "Worse than random tips: %1").arg(rank);
    return QCoreApplication::translate("RandomVerdict", "No better than random tips: %1").arg(rank);
}

VerdictHistogram histogram(const RandomVerdict &verdict, int mostBins)
{
    VerdictHistogram result;
    const qint64 strategy = verdict.winnings.value;
    std::vector<qint64> sorted = verdict.randomWinnings;
    std::sort(sorted.begin(), sorted.end());
    qint64 low = strategy;
    qint64 high = strategy;
    if (!sorted.empty()) {
        low = std::min(low, sorted.front());
        high = std::max(high, sorted.back());
    }
    // The winnings below which 99 % of the sets lie; the tail beyond it goes to an overflow bin
    // when it stretches the scale more than twice over.
    qint64 top = high;
    if (!sorted.empty()) {
        const auto kept = static_cast<size_t>(std::ceil(0.99 * static_cast<double>(sorted.size())));
        // With 100 sets, kept is 99 and the cut is sorted[98]; the clamp keeps index 0 for a
        // single set.
        const qint64 percentile = sorted[std::clamp<size_t>(kept, 1, sorted.size()) - 1];
        if (high - low + 1 > 2 * (percentile - low + 1))
            top = percentile;
    }
    result.overflow = top < high;
    // The overflow bin comes out of the mostBins budget, and at least one regular bin always
    // stays.
    const int regularBins = std::max(mostBins - (result.overflow ? 1 : 0), 1);
    const qint64 span = top - low + 1;
    const qint64 bins = std::clamp<qint64>(span, 1, regularBins);
    result.first = low;
    // Example: low 0, 99th percentile 40, high 500, 24 bins. Since 501 > 82, top is 40 and span is
    // 41. Asking for 23 bins gives width 2, then 21 regular bins plus the overflow bin. A span
    // that fits the bins gives width 1.
    result.width = (span + bins - 1) / bins;
    const auto regular = static_cast<size_t>((span + result.width - 1) / result.width);
    result.counts.assign(regular + (result.overflow ? 1 : 0), 0);
    const auto binOf = [&](qint64 won) {
        // The clamp puts every value above top into the overflow bin.
        return std::min(static_cast<size_t>((won - low) / result.width), result.counts.size() - 1);
    };
    for (const qint64 won : verdict.randomWinnings)
        ++result.counts[binOf(won)];
    result.strategyBin = static_cast<int>(binOf(strategy));
    result.strategyPosition =
        result.overflow && strategy > top
            ? static_cast<double>(result.strategyBin)
            : (static_cast<double>(strategy - low) + 0.5) / static_cast<double>(result.width) - 0.5;
    return result;
}

RandomVerdict compareWithRandomTips(const ReplayPlan &plan, int sets, const RunControl &control, int threads)
{
    RandomVerdict verdict;
    // Returns with sets 0 and no standings when no draw compared any tip.
    if (std::none_of(plan.draws.begin(), plan.draws.end(),
                     [](const ReplayDraw &draw) { return draw.tips > 0; })) {
        verdict.nothingTested = true;
        return verdict;
    }
    verdict.sets = std::max(sets, 1);
    verdict.randomWinnings.assign(static_cast<size_t>(verdict.sets), 0);
    verdict.randomHits.assign(static_cast<size_t>(verdict.sets), 0);
    std::vector<int> indices(static_cast<size_t>(verdict.sets));
    std::iota(indices.begin(), indices.end(), 0);
    std::atomic<bool> stop{false};
    QSemaphore finished;

    // Declared after everything the sets write to, so that its end (which waits for the threads)
    // comes first.
    QThreadPool pool;
    pool.setMaxThreadCount(threads > 0 ? threads : std::max(QThread::idealThreadCount(), 1));
    // Each set writes only its own slots: the results do not depend on which thread ran it.
    QFuture<void> future = QtConcurrent::map(&pool, indices, [&](int index) {
        if (!stop.load(std::memory_order_relaxed)) {
            const auto [won, hits] = RandomTips::replay(plan, RandomTips::seed(plan.luckyNumber, index));
            verdict.randomWinnings[static_cast<size_t>(index)] = won;
            verdict.randomHits[static_cast<size_t>(index)] = hits;
        }
        // Released for skipped sets too, so the waiting loop counts every task that ran.
        finished.release();
    });

    // The calling thread only waits, reports and asks whether to stop.
    int done = 0;
    while (done < verdict.sets) {
        // Waits up to 25 ms for one set, then takes all other finished sets at once. report and
        // shouldStop run every round, whether or not a set finished.
        if (finished.tryAcquire(1, 25)) {
            ++done;
            const int more = finished.available();
            if (more > 0 && finished.tryAcquire(more))
                done += more;
        }
        control.report(done, verdict.sets);
        if (control.shouldStop()) {
            // Tasks that still start see the flag and do nothing; cancel asks QtConcurrent to
            // start no more.
            stop.store(true);
            future.cancel();
            verdict.cancelled = true;
            break;
        }
    }
    // Both waits must come before returning, because the tasks refer to verdict, plan, stop and
    // finished in this frame.
    future.waitForFinished();
    pool.waitForDone();
    // A cancelled run returns without ranking the partial random figures.
    if (verdict.cancelled)
        return verdict;

    const auto [won, hits] = RandomTips::strategyFigures(plan);
    verdict.winnings = RandomTips::standing(won, verdict.randomWinnings);
    verdict.hits = RandomTips::standing(hits, verdict.randomHits);
    return verdict;
}

} // namespace lucenta
