#pragma once

#include "DrawHistory.h"
#include "TipTable.h"
#include "WeightedPool.h"

namespace lucenta {

class RandomSource;

/// How a generator run counts against the history and draws its candidates. The program counts the
/// fast way (fastCounting()): the history tests over prepared number sets, the pool's statistics
/// from running counts and backward scans, candidates drawn into a set of numbers. The differential
/// tests hand in the literal reference they keep, and both must give the same tips from the same
/// random numbers.
class GeneratorCounting
{
public:
    virtual ~GeneratorCounting() = default;

    /// The history test of a candidate: true when no draw dated after `after` and on or before
    /// `upTo` has `limit` or more matches with the candidate's first `numbersPerTip` numbers.
    /// `cache` is the filter's window for these dates, prepared again when the dates change.
    virtual bool noneReaches(const DrawHistory &history, HistoryWindow &cache, OleDate after, OleDate upTo,
                             const Candidate &candidate, int numbersPerTip, int limit) const = 0;
    /// The pool's number distribution over the draws of `window`.
    virtual NumberCounts numberCounts(const DrawHistory &history, const DrawWindow &window) const = 0;
    /// The pool's overdue numbers over the draws of `window`.
    virtual OverdueGaps overdueGaps(const DrawHistory &history, const DrawWindow &window) const = 0;
    /// The statistic's list once `chart` shows the statistic whose values give `values`.
    virtual StatisticList statistic(const ChartModel &chart, StatisticList values) const = 0;
    /// Draws `count` distinct numbers from the pool (an entry 0 or a number already taken is drawn
    /// again) into the candidate's first places in ascending order; returns their sum.
    virtual int fill(Candidate &candidate, int count, const WeightedPool &pool,
                     RandomSource &random) const = 0;
};

/// The program's way of counting.
const GeneratorCounting &fastCounting();

} // namespace lucenta
