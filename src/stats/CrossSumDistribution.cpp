/*
 * Counts the cross sums of the draws inside a window and shows them as bars from the smallest to
 * the largest sum met, with the draws and the mean cross sum in the title.
 */
#include "CrossSumDistribution.h"

#include "StatisticTitles.h"
#include "stats/ChartModel.h"

#include <algorithm>

namespace lucenta {

CrossSumCounts countCrossSums(const std::vector<DrawRecord> &records, const DrawWindow &window)
{
    CrossSumCounts result;
    for (const DrawRecord &record : records) {
        if (!window.contains(record.date))
            continue;
        // The sum indexes counts directly; the table has a place for every sum the byte values can
        // give.
        const int sum = record.crossSum();
        ++result.counts[static_cast<size_t>(sum)];
        result.smallest = std::min(result.smallest, sum);
        result.largest = std::max(result.largest, sum);
        ++result.draws;
        result.total += sum;
    }
    return result;
}

void showCrossSumDistribution(ChartModel &chart, const CrossSumCounts &counts)
{
    chart.startStatistic();
    // With no draws smallest stays 6000, above largest 0, so no bar is added.
    for (int sum = counts.smallest; sum <= counts.largest; ++sum)
        chart.barSeries.add(sum, counts.counts[static_cast<size_t>(sum)]);
    chart.valueAxis.automatic = true;
    chart.categoryAxis.automatic = true;
    chart.categoryAxis.title = StatisticTitles::crossSumDistribution(counts.draws, counts.total);
}

} // namespace lucenta
