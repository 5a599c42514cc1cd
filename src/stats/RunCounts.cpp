#include "RunCounts.h"

#include "StatisticTitles.h"
#include "stats/ChartModel.h"

#include <algorithm>
#include <bitset>

namespace lucenta {

namespace {
// The group handed to the match checker has six elements: the run, then "0"s that never match.
constexpr int kGroupElements = 6;
} // namespace

int lastRunStart(int runLength)
{
    return runLength == 2 ? 69 : 68;
}

int barCount(int runLength)
{
    switch (runLength) {
    case 2:
        return 69;
    case 3:
        return 68;
    default:
        return 70;
    }
}

RunCounts countRuns(const std::vector<DrawRecord> &records, const DrawWindow &window, int runLength,
                    int numbersPerTip)
{
    RunCounts result;
    result.runLength = runLength;
    // Only this many of the run's numbers reach the comparison.
    const int compared = std::clamp(numbersPerTip, 0, std::min(runLength, kGroupElements));
    const int lastStart = lastRunStart(runLength);
    for (qsizetype i = 0; i < static_cast<qsizetype>(records.size()); ++i) {
        const DrawRecord &record = records[static_cast<size_t>(i)];
        if (!window.contains(record.date))
            continue;
        ++result.draws;
        result.lastTaken = i;
        // Numbers outside 1..70 (a damaged record) are no member of any run.
        std::bitset<DrawRecord::kHighestNumber + 5> drawn;
        for (const quint8 n : record.numbers) {
            if (DrawRecord::isValidNumber(n))
                drawn.set(n);
        }
        if (compared == runLength) {
            // Bit n stays set when n and the numbers after it up to the run's length were drawn.
            auto starts = drawn;
            for (int k = 1; k < runLength; ++k)
                starts &= drawn >> static_cast<size_t>(k);
            for (int n = 1; n <= lastStart; ++n) {
                if (starts.test(static_cast<size_t>(n))) {
                    ++result.counts[static_cast<size_t>(n)];
                    ++result.found;
                }
            }
        }
        int hits = 0;
        for (int k = 0; k < compared; ++k)
            hits += drawn.test(static_cast<size_t>(lastStart + k)) ? 1 : 0;
        result.lastHitCount = hits;
    }
    return result;
}

void showRunCounts(ChartModel &chart, const RunCounts &counts)
{
    chart.startStatistic();
    const int bars = barCount(counts.runLength);
    for (int n = 1; n <= bars; ++n)
        chart.barSeries.add(n, counts.counts[static_cast<size_t>(n)]);
    if (counts.runLength == 4) {
        chart.valueAxis.automatic = true;
    } else {
        const auto first = counts.counts.begin() + 1;
        const auto [smallest, largest] = std::minmax_element(first, first + bars);
        chart.valueAxis.setFixedRange(*smallest, *largest);
    }
    chart.categoryAxis.automatic = true;
    chart.categoryAxis.title = StatisticTitles::runCounts(counts.runLength, counts.draws, counts.found);
}

} // namespace lucenta
