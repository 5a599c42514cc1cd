#pragma once

#include "StatisticWindow.h"
#include "draws/DrawRecord.h"

#include <vector>

namespace lucenta {

struct ChartModel;

/// How often each cross sum occurred in a window.
struct CrossSumCounts
{
    /// Every sum 20 byte values can have, so a damaged record still has its place.
    static constexpr int kLargestSum = DrawRecord::kNumbers * 255;

    std::vector<int> counts = std::vector<int>(kLargestSum + 1, 0);
    int smallest = 6000; ///< above any sum until a draw is taken
    int largest = 0;
    int draws = 0;
    qint64 total = 0;
};

CrossSumCounts countCrossSums(const std::vector<DrawRecord> &records, const DrawWindow &window);

/// Fills the chart: a bar in the series colour for every sum from the smallest to the largest
/// that occurred (0 for the sums between that did not), an automatic value axis, and the title.
void showCrossSumDistribution(ChartModel &chart, const CrossSumCounts &counts);

} // namespace lucenta
