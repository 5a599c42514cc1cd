/*
 * Counts how often each number was drawn in a window and fills the chart with one coloured bar per
 * number, a value range fixed to the smallest and largest count, the title and the chance guide.
 */
#include "NumberDistribution.h"

#include "StatisticTitles.h"
#include "stats/ChartModel.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace lucenta {

NumberCounts countNumbers(const std::vector<DrawRecord> &records, const DrawWindow &window)
{
    NumberCounts result;
    for (const DrawRecord &record : records) {
        if (window.contains(record.date))
            result.add(record);
    }
    return result;
}

void showNumberDistribution(ChartModel &chart, const NumberCounts &counts)
{
    chart.startStatistic();
    const auto first = counts.counts.begin() + 1;
    for (int n = 1; n <= DrawRecord::kHighestNumber; ++n)
        chart.barSeries.add(n, counts.counts[n], ChartModel::numberColor(n));
    // The range starts at index 1, so the count of a damaged 0 never widens it.
    const auto [smallest, largest] = std::minmax_element(first, counts.counts.end());
    chart.valueAxis.setFixedRange(*smallest, *largest);
    chart.categoryAxis.automatic = true;
    chart.categoryAxis.title = StatisticTitles::numberDistribution(counts.draws, counts.crossSumTotal);
    chart.chance = Chance::numberGuide(counts);
}

} // namespace lucenta
