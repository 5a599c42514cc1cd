#pragma once

#include "stats/ChartModel.h"
#include "stats/NumberDistribution.h"
#include "stats/OverdueNumbers.h"
#include "stats/RunCounts.h"

#include <QtGlobal>
#include <array>
#include <vector>

namespace lucenta {

/// The list the generator draws candidates from: a number's chance is proportional to how often it
/// occurs. Entry 0 is always empty; entries 1..size() hold numbers in the order they were added,
/// and that order decides which tips a given seed yields. The pool holds at most kCapacity entries;
/// further additions are ignored and counted.
class WeightedPool final
{
public:
    static constexpr int kCapacity = 1400;

    int size() const { return m_size; }
    /// Entry i, 0..size(); entry 0 is always 0 (empty).
    int entry(int i) const { return m_entries[static_cast<size_t>(i)]; }
    /// Adds `number` `times` times (as an 8-bit value, as the pool stores it).
    void add(int number, int times = 1);
    /// Additions refused because the pool was full.
    int ignoredAdditions() const { return m_ignored; }
    /// Removes every occurrence of the numbers in `drawn`: an entry that matches takes the last
    /// entry's number, the pool shrinks by one and the same entry is examined again.
    template <typename Numbers> void removeAll(const Numbers &drawn)
    {
        int m = 1;
        while (m <= m_size) {
            const int value = m_entries[static_cast<size_t>(m)];
            if (std::find(drawn.begin(), drawn.end(), value) != drawn.end()) {
                m_entries[static_cast<size_t>(m)] = m_entries[static_cast<size_t>(m_size)];
                m_entries[static_cast<size_t>(m_size)] = 0;
                --m_size;
            } else {
                ++m;
            }
        }
    }
    void clear();

    /// How often each value 0..255 occurs in entries 1..size().
    std::array<int, 256> weights() const;
    /// The different non-empty values the pool holds.
    int distinctNumbers() const;
    std::vector<int> entries() const;

private:
    std::array<quint8, kCapacity + 1> m_entries{};
    int m_size = 0;
    int m_ignored = 0;
};

/// What a statistic leaves for the pool: its bar values in order and the value range.
struct StatisticList
{
    std::vector<double> values;
    double minimum = 0;
    double maximum = 0;

    /// The bars of barSeries and the range the chart shows (for an automatic axis 0 up to the largest
    /// bar: the range the quadruple counts are drawn with).
    static StatisticList fromChart(const ChartModel &chart);
    /// The same list straight from a statistic's values: what fromChart() reads after the statistic
    /// has filled a chart (showNumberDistribution, showOverdueNumbers, showRunCounts).
    static StatisticList of(const NumberCounts &counts);
    static StatisticList of(const OverdueGaps &gaps);
    static StatisticList of(const RunCounts &counts);
};

/// A band of a statistic list: the entries whose value lies between two rounded limits.
struct Band
{
    qint64 lower = 0;
    qint64 upper = 0;
    bool lowerIncluded = true;

    bool contains(double value) const
    {
        return (lowerIncluded ? value >= lower : value > lower) && value <= upper;
    }
};

namespace PoolBands {
/// The most frequent groups: lower < v <= upper, lower = Round(Max - (Max - Min) * 0.3).
Band frequentGroups(const StatisticList &list);
/// The rarest groups that occurred at all: 0 < v <= Round(Min + (Max - Min) * 0.3).
Band rareGroups(const StatisticList &list);
/// The numbers with the largest values: Round(Max - p/100 * (Max - Min)) <= v <= Round(Max); the
/// half band takes p/200.
Band frequentNumbers(const StatisticList &list, int percent, bool half);
/// The numbers with the smallest values: Round(Min) <= v <= Round(Min + p/100 * (Max - Min)).
Band rareNumbers(const StatisticList &list, int percent, bool half);
} // namespace PoolBands

} // namespace lucenta
