/*
 * Fills the GeneratorCounting interface by handing the history tests and both pool statistics to
 * DrawHistory, passing statistic values through unchanged, and drawing candidates into a
 * NumberMask; fastCounting() returns one shared function-local instance.
 */
#include "GeneratorCounting.h"

#include "common/RandomSource.h"

namespace lucenta {

namespace {
class FastCounting final : public GeneratorCounting
{
public:
    bool noneReaches(const DrawHistory &history, HistoryWindow &cache, OleDate after, OleDate upTo,
                     const Candidate &candidate, int numbersPerTip, int limit) const override
    {
        // The window is rebuilt only when the dates change, so repeated tests over the same dates
        // reuse it.
        if (cache.after != after || cache.upTo != upTo)
            cache = history.window(after, upTo);
        return history.noneReaches(cache, candidate.mask(numbersPerTip), limit);
    }

    NumberCounts numberCounts(const DrawHistory &history, const DrawWindow &window) const override
    {
        return history.numberCounts(window);
    }

    OverdueGaps overdueGaps(const DrawHistory &history, const DrawWindow &window) const override
    {
        return history.overdueGaps(window);
    }

    StatisticList statistic(const ChartModel &, StatisticList values) const override { return values; }

    int fill(Candidate &candidate, int count, const WeightedPool &pool, RandomSource &random) const override
    {
        // Kept as a set: the set read in ascending order is the sorted candidate.
        const int drawRange = pool.size() + 1;
        NumberMask taken;
        int sum = 0;
        for (int k = 0; k < count;) {
            const int number = pool.entry(random.random(drawRange));
            // A zero entry or a repeat draws again without advancing k, so the loop ends only
            // after `count` distinct numbers.
            if (number == 0 || taken.test(number))
                continue;
            taken.set(number);
            sum += number;
            ++k;
        }
        // Drawing 12, 3, 40 writes 3, 12, 40 and returns 55.
        taken.ascending(candidate.numbers.data());
        return sum;
    }
};
} // namespace

const GeneratorCounting &fastCounting()
{
    static const FastCounting counting;
    return counting;
}

} // namespace lucenta
