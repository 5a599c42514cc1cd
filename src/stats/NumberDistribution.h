#pragma once

#include "StatisticWindow.h"
#include "draws/DrawFile.h"

#include <array>
#include <optional>
#include <vector>

namespace lucenta {

struct ChartModel;

/// How often each number was drawn in a window, with the draws and their cross sums.
struct NumberCounts
{
    std::array<int, DrawRecord::kHighestNumber + 1> counts{}; ///< by number; a damaged 0 lands in 0
    int draws = 0;
    qint64 crossSumTotal = 0;

    /// Takes one more draw, as countNumbers does for each draw of its window.
    void add(const DrawRecord &record)
    {
        for (const quint8 n : record.numbers) {
            // A damaged record must not reach outside the table.
            if (n <= DrawRecord::kHighestNumber)
                ++counts[n];
            crossSumTotal += n;
        }
        ++draws;
    }
    /// Leaves the counts of the draws this holds and `part` does not, where `part` counted some of
    /// the same draws: what a running count over a file gives for the run of draws between two points.
    NumberCounts &operator-=(const NumberCounts &part)
    {
        for (size_t n = 0; n < counts.size(); ++n)
            counts[n] -= part.counts[n];
        draws -= part.draws;
        crossSumTotal -= part.crossSumTotal;
        return *this;
    }
    friend bool operator==(const NumberCounts &, const NumberCounts &) = default;
};

NumberCounts countNumbers(const std::vector<DrawRecord> &records, const DrawWindow &window);

/// Fills the chart: a bar per number 1..70 (red for the PrimeSet, green otherwise), the value
/// range fixed to the smallest..largest count, the title with the draws and the mean cross sum.
void showNumberDistribution(ChartModel &chart, const NumberCounts &counts);

} // namespace lucenta
