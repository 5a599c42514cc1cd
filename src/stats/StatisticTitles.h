#pragma once

#include <QString>

namespace lucenta {

/// The bottom-axis titles of the statistics, blanks exactly as the user knows them.
namespace StatisticTitles {

/// "number distribution     draw: D    cross sum: M", M the mean cross sum rounded half to even.
QString numberDistribution(int draws, qint64 crossSumTotal);
/// "Cross-sum distribution     Draws: D    Cross-sum: M".
QString crossSumDistribution(int draws, qint64 crossSumTotal);
/// The pair, triple and quadruple titles for D draws and F runs found.
QString runCounts(int runLength, int draws, int found);
QString overdueNumbers();

} // namespace StatisticTitles
} // namespace lucenta
