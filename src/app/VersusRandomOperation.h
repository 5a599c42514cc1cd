#pragma once

#include "BacktestOperations.h"
#include "backtest/RandomVerdict.h"
#include "common/Outcome.h"

namespace lucenta {

/// How many random tip sets the comparison with chance replays unless told otherwise.
constexpr int kDefaultRandomSets = 1000;
/// The most it replays: enough for a fine percentile, few enough to finish.
constexpr int kMostRandomSets = 1000000;

/// Compares a finished generate-and-test backtest with `sets` sets of random tips of the same size
/// and count on the same draws (see compareWithRandomTips). It reads only the outcome: the report
/// file, the session and the user's random generator stay as they are. A recurrence test, which
/// has no tips of its own to compare, and a number of sets outside 1..kMostRandomSets fail with a
/// message.
Result<RandomVerdict> compareBacktestWithRandomTips(const BacktestOutcome &outcome, int sets,
                                                    const RunControl &control = {}, int threads = 0);

/// The verdict's lines as the command line prints them: `percentile P`, `p-value X`, the same for
/// the hits, and the sentence; only the sentence when no tip was tested.
QStringList verdictLines(const RandomVerdict &verdict);

} // namespace lucenta
