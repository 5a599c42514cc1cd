#pragma once

#include "StatisticWindow.h"
#include "draws/DrawRecord.h"

#include <array>
#include <span>
#include <vector>

namespace lucenta {

struct ChartModel;

/// For each number, 1 + the draws of the window that came after the last one containing it: 1 for
/// a number of the last draw, 1 + D for a number not drawn at all.
struct OverdueGaps
{
    std::array<qint32, DrawRecord::kHighestNumber + 1> gaps; ///< index 0 is carried along, never shown
    int draws = 0;

    OverdueGaps() { gaps.fill(1); }
    friend bool operator==(const OverdueGaps &, const OverdueGaps &) = default;
};

OverdueGaps countOverdueGaps(const std::vector<DrawRecord> &records, const DrawWindow &window);

/// The same gaps for a window given as its draws in file order, found from the newest draw back:
/// a number's gap is fixed by the first draw met that holds it, so the scan ends once every number
/// has been met (usually after a few dozen draws). With `mayHoldZero` false the caller knows that
/// no draw holds a 0 (index 0 of the gaps then needs no search).
OverdueGaps countOverdueGapsBackward(std::span<const DrawRecord> draws, bool mayHoldZero = true);

/// Fills the chart: a bar per number 1..70 with its gap, red for the PrimeSet and green otherwise,
/// the value range fixed to the smallest..largest gap, and the title.
void showOverdueNumbers(ChartModel &chart, const OverdueGaps &gaps);

} // namespace lucenta
