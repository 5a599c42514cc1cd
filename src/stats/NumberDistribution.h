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
};

NumberCounts countNumbers(const std::vector<DrawRecord> &records, const DrawWindow &window);

/// Fills the chart: a bar per number 1..70 (red for the PrimeSet, green otherwise), the value
/// range fixed to the smallest..largest count, the title with the draws and the mean cross sum.
void showNumberDistribution(ChartModel &chart, const NumberCounts &counts);

} // namespace lucenta
