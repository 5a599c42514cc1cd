#pragma once

#include "StatisticWindow.h"
#include "draws/DrawRecord.h"

#include <array>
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
};

OverdueGaps countOverdueGaps(const std::vector<DrawRecord> &records, const DrawWindow &window);

/// Fills the chart: a bar per number 1..70 with its gap, red for the PrimeSet and green otherwise,
/// the value range fixed to the smallest..largest gap, and the title.
void showOverdueNumbers(ChartModel &chart, const OverdueGaps &gaps);

} // namespace lucenta
