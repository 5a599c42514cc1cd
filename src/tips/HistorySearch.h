#pragma once

#include "common/RunControl.h"
#include "draws/DrawRecord.h"

#include <QStringList>
#include <array>
#include <vector>

namespace lucenta {

struct ChartModel;

/// The search of the tips in the history: every draw of a date window is checked against the whole
/// TipList, and the draws where some tip reaches the threshold are collected.
namespace HistorySearch {

struct Result
{
    /// Positions (in `records`) of the draws whose best tip reached the threshold, in file order.
    std::vector<qsizetype> hits;
    /// Position of the last draw of the window in file order, -1 when the window holds none.
    qsizetype lastDraw = -1;
    /// Draws of the window that were checked.
    int draws = 0;
    /// Draws of the window by the best hit count of their best tip, 0..9.
    std::array<int, 10> bestResults{};
    /// The control asked to stop: the draws after the last checked one were left unchecked.
    bool stopped = false;
};

/// Checks each draw dated from `start` to `end` (both included) with the full check's rules: the
/// best hit count of any tip line, each compared on its first `numbersPerTip` elements; blank lines
/// count no hits. With `checkEnabled` off the full check finds nothing, so every draw's best is 0.
/// Each tip is parsed once for the whole pass.
/// `control` is asked before every draw of the window; a stop ends the pass there (`stopped`), with
/// the draws checked so far counted. Progress is the draws checked of the window's draws, reported
/// every few draws and at the end.
Result run(const std::vector<DrawRecord> &records, OleDate start, OleDate end, const QStringList &tips,
           int numbersPerTip, int threshold, bool checkEnabled = true, const RunControl &control = {});

/// The bars the search leaves in the chart: positions 0..9, each the number of draws of the window
/// whose best tip hit that many numbers, in the series colour, on an automatic value axis.
void show(ChartModel &chart, const Result &result);

/// Title of those bars.
QString title();

} // namespace HistorySearch
} // namespace lucenta
