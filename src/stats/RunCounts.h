#pragma once

#include "StatisticWindow.h"
#include "draws/DrawRecord.h"

#include <array>
#include <vector>

namespace lucenta {

class Session;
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

/// The pair (`Button2Click`), triple (`Button3Click`) and quadruple (`Button4Click`) counts over the
/// draws after the evaluation start up to the draw date. They leave the numbers of the last draw
/// taken in the CurrentDraw, triples and quadruples set WindowEnd, and all show the "Chart" page.
void runPairCounts(Session &session);
void runTripleCounts(Session &session);
void runQuadrupleCounts(Session &session);
void runRunCounts(Session &session, int runLength);

} // namespace lucenta
