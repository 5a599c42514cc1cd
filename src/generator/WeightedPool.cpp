/*
 * Builds a 1-based weighted pool in which a number appears once per weight unit, and derives
 * per-number weights from it. StatisticList brings chart or count data to a common value/range
 * form. PoolBands turns that range into the value bands used to select numbers.
 */
#include "WeightedPool.h"

#include "common/Rounding.h"

#include <algorithm>

namespace lucenta {

void WeightedPool::add(int number, int times)
{
    for (int i = 0; i < times; ++i) {
        // Once the pool is full, further copies are only counted in m_ignored, and m_size never
        // exceeds kCapacity.
        if (m_size >= kCapacity) {
            ++m_ignored;
            continue;
        }
        ++m_size;
        m_entries[static_cast<size_t>(m_size)] = static_cast<quint8>(number);
    }
}

void WeightedPool::clear()
{
    m_entries.fill(0);
    m_size = 0;
    m_ignored = 0;
}

std::array<int, 256> WeightedPool::weights() const
{
    std::array<int, 256> weights{};
    // Entry 0 is unused; entries 1..m_size are counted, indexed by the stored byte.
    for (int i = 1; i <= m_size; ++i)
        ++weights[m_entries[static_cast<size_t>(i)]];
    return weights;
}

int WeightedPool::distinctNumbers() const
{
    const auto counts = weights();
    // Starts at index 1, so a stored 0 never counts as a number.
    return static_cast<int>(std::count_if(counts.begin() + 1, counts.end(), [](int c) { return c > 0; }));
}

std::vector<int> WeightedPool::entries() const
{
    return {m_entries.begin() + 1, m_entries.begin() + 1 + m_size};
}

StatisticList StatisticList::fromChart(const ChartModel &chart)
{
    StatisticList list;
    list.values.reserve(chart.barSeries.bars.size());
    for (const ChartBar &bar : chart.barSeries.bars)
        list.values.push_back(bar.y);
    // The range comes from the chart, not from the copied bar values.
    std::tie(list.minimum, list.maximum) = chart.valueRange();
    return list;
}

namespace {
/// Bars 1..last of a statistic indexed by number, with the range fixed to their smallest..largest.
template <typename Values> StatisticList fixedRange(const Values &values, int last)
{
    StatisticList list;
    // Skips index 0 of the source, so value k-1 belongs to number k.
    list.values.assign(values.begin() + 1, values.begin() + 1 + last);
    const auto [smallest, largest] = std::minmax_element(list.values.begin(), list.values.end());
    list.minimum = *smallest;
    list.maximum = *largest;
    return list;
}
} // namespace

StatisticList StatisticList::of(const NumberCounts &counts)
{
    return fixedRange(counts.counts, DrawRecord::kHighestNumber);
}

StatisticList StatisticList::of(const OverdueGaps &gaps)
{
    return fixedRange(gaps.gaps, DrawRecord::kHighestNumber);
}

StatisticList StatisticList::of(const RunCounts &counts)
{
    const int bars = barCount(counts.runLength);
    if (counts.runLength != 4)
        return fixedRange(counts.counts, bars);
    // The quadruples leave the axis automatic: 0 up to the largest bar.
    StatisticList list;
    list.values.assign(counts.counts.begin() + 1, counts.counts.begin() + 1 + bars);
    // The maximum is never below 0. The minimum keeps the default set by StatisticList.
    list.maximum = std::max(0.0, *std::max_element(list.values.begin(), list.values.end()));
    return list;
}

namespace PoolBands {

Band frequentGroups(const StatisticList &list)
{
    // Takes the top 30% of the range. With a minimum of 10 and a maximum of 50, 50 - 40 × 0.3 =
    // 38, giving the band 38..50.
    return {roundHalfEven(list.maximum - (list.maximum - list.minimum) * 0.3), roundHalfEven(list.maximum),
            false};
}

Band rareGroups(const StatisticList &list)
{
    // Starts at 0 and covers the bottom 30%. With 10..50, the band is 0..22.
    return {0, roundHalfEven(list.minimum + (list.maximum - list.minimum) * 0.3), false};
}

Band frequentNumbers(const StatisticList &list, int percent, bool half)
{
    // Setting `half` halves the share: percent 30 gives 0.3, or 0.15 with half.
    const double share = percent / (half ? 200.0 : 100.0);
    // With 10..50, percent 30 and half set: 50 - 0.15 × 40 = 44, giving the band 44..50.
    return {roundHalfEven(list.maximum - share * (list.maximum - list.minimum)), roundHalfEven(list.maximum),
            true};
}

Band rareNumbers(const StatisticList &list, int percent, bool half)
{
    const double share = percent / (half ? 200.0 : 100.0);
    // Mirrors frequentNumbers from the minimum. With 10..50 and percent 30, the band is 10..22.
    return {roundHalfEven(list.minimum), roundHalfEven(list.minimum + share * (list.maximum - list.minimum)),
            true};
}

} // namespace PoolBands
} // namespace lucenta
