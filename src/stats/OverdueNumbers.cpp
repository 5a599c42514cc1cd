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

OverdueGaps countOverdueGapsBackward(std::span<const DrawRecord> draws, bool mayHoldZero)
{
    OverdueGaps result;
    const auto total = static_cast<qint32>(draws.size());
    result.draws = total;
    // Each draw raises every gap by one and sets the gaps of its numbers back to 1, so a number last
    // held by the draw at position j ends at 1 + (the draws after it), one never held at 1 + D.
    result.gaps.fill(1 + total);
    std::array<bool, DrawRecord::kHighestNumber + 1> met{};
    int unmet = DrawRecord::kHighestNumber + 1;
    if (!mayHoldZero) {
        met[0] = true;
        --unmet;
    }
    for (qint32 after = 0; after < total && unmet > 0; ++after) {
        const DrawRecord &record = draws[static_cast<size_t>(total - 1 - after)];
        for (const quint8 n : record.numbers) {
            if (n > DrawRecord::kHighestNumber || met[n])
                continue;
            met[n] = true;
            --unmet;
            result.gaps[n] = 1 + after;
        }
    }
    return result;
}

void showOverdueNumbers(ChartModel &chart, const OverdueGaps &gaps)
{
    chart.startStatistic();
    for (int n = 1; n <= DrawRecord::kHighestNumber; ++n)
        chart.barSeries.add(n, gaps.gaps[static_cast<size_t>(n)], ChartModel::numberColor(n));
    const auto [smallest, largest] = std::minmax_element(gaps.gaps.begin() + 1, gaps.gaps.end());
    chart.valueAxis.setFixedRange(*smallest, *largest);
    chart.categoryAxis.automatic = true;
    chart.categoryAxis.title = StatisticTitles::overdueNumbers();
    chart.chance = Chance::gapGuide(gaps);
}

} // namespace lucenta
