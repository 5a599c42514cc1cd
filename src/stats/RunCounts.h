#pragma once

#include "StatisticWindow.h"
#include "draws/DrawRecord.h"

#include <array>
#include <vector>

namespace lucenta {

struct ChartModel;

/// How often runs of consecutive numbers (n, n+1, ...) were drawn together in a window.
struct RunCounts
{
    int runLength = 2;
    std::array<int, DrawRecord::kHighestNumber + 1> counts{}; ///< by the run's first number
    int draws = 0;
    int found = 0;
    qsizetype lastTaken = -1; ///< index of the last record taken, -1 for none
    /// What the group check of the last run start in the last draw taken found: what the
    /// match checker would leave in HitCount.
    int lastHitCount = 0;
};

/// Counts runs of `runLength` (2, 3 or 4) numbers. A run counts as the match checker would count
/// its group of six elements padded with 0: only the first `numbersPerTip` elements are compared,
/// so runs longer than NumbersPerTip are never found.
RunCounts countRuns(const std::vector<DrawRecord> &records, const DrawWindow &window, int runLength,
                    int numbersPerTip);

/// The run starts that are checked: 1..69 for pairs, 1..68 for triples and quadruples.
int lastRunStart(int runLength);
/// The bars shown: 69 for pairs, 68 for triples, 70 for quadruples (the last three always 0).
int barCount(int runLength);

/// Fills the chart: one bar per run start in the series colour; pairs and triples fix the value
/// range to their smallest..largest count, quadruples leave it automatic; the title with D and F.
void showRunCounts(ChartModel &chart, const RunCounts &counts);

} // namespace lucenta
