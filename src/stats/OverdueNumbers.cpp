#include "OverdueNumbers.h"

#include "StatisticTitles.h"
#include "stats/ChartModel.h"

#include <algorithm>

namespace lucenta {

OverdueGaps countOverdueGaps(const std::vector<DrawRecord> &records, const DrawWindow &window)
{
    OverdueGaps result;
    for (const DrawRecord &record : records) {
        if (!window.contains(record.date))
            continue;
        ++result.draws;
        for (qint32 &gap : result.gaps)
            ++gap;
        for (const quint8 n : record.numbers) {
            if (n <= DrawRecord::kHighestNumber)
                result.gaps[n] = 1;
        }
    }
    return result;
}

void showOverdueNumbers(ChartModel &chart, const OverdueGaps &gaps)
{
    chart.startStatistic();
    for (int n = 1; n <= DrawRecord::kHighestNumber; ++n)
        chart.Series2.add(n, gaps.gaps[static_cast<size_t>(n)], ChartModel::numberColor(n));
    const auto [smallest, largest] = std::minmax_element(gaps.gaps.begin() + 1, gaps.gaps.end());
    chart.LeftAxis.setFixedRange(*smallest, *largest);
    chart.BottomAxis.automatic = true;
    chart.BottomAxis.title = StatisticTitles::overdueNumbers();
    chart.chance = Chance::gapGuide(gaps);
}

} // namespace lucenta
