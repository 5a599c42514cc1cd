#include "NumberDistribution.h"

#include "StatisticTitles.h"
#include "app/Session.h"
#include "common/Clock.h"
#include "stats/ChartModel.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace lucenta {

NumberCounts countNumbers(const std::vector<DrawRecord> &records, const DrawWindow &window)
{
    NumberCounts result;
    for (const DrawRecord &record : records) {
        if (!window.contains(record.date))
            continue;
        for (const quint8 n : record.numbers) {
            // A damaged record must not reach outside the table.
            if (n <= DrawRecord::kHighestNumber)
                ++result.counts[n];
            result.crossSumTotal += n;
        }
        ++result.draws;
    }
    return result;
}

void showNumberDistribution(ChartModel &chart, const NumberCounts &counts)
{
    chart.startStatistic();
    const auto first = counts.counts.begin() + 1;
    for (int n = 1; n <= DrawRecord::kHighestNumber; ++n)
        chart.Series2.add(n, counts.counts[n], ChartModel::numberColor(n));
    const auto [smallest, largest] = std::minmax_element(first, counts.counts.end());
    chart.LeftAxis.setFixedRange(*smallest, *largest);
    chart.BottomAxis.automatic = true;
    chart.BottomAxis.title = StatisticTitles::numberDistribution(counts.draws, counts.crossSumTotal);
}

void runNumberDistribution(Session &session)
{
    const BusyScope busy(session.ui());
    OleDate end = session.drawDatePicker().date();
    // When the start picker refuses the moved date the window keeps its old start, and the end
    // falls back to a month before today.
    if (applyStatisticWindowRule(session, end))
        end = Clock::todayOle() - 30;

    const auto scan = readStatisticDraws(session);
    if (!scan)
        return;
    const DrawWindow window{session.state().windowStart, end, true};
    showNumberDistribution(session.chart(), countNumbers(scan->records, window));
    session.notifyChartChanged();
}

} // namespace lucenta
