#pragma once

#include "HitSums.h"
#include "draws/Lottery.h"

#include <QStringList>
#include <array>
#include <functional>
#include <optional>

namespace lucenta {

/// Chance as the yardstick of a backtest: what tips of the same size would have scored, and won,
/// had their numbers been picked at random on the same draws.
namespace Chance {

/// The probability that a tip of `tipSize` distinct numbers out of `population` shares exactly `k`
/// with a draw of `drawn` distinct numbers (the hypergeometric distribution). 0 outside the
/// possible range.
double hitProbability(int k, int tipSize, int drawn = 20, int population = 70);

/// Expected sums for `pairs` tip-draw comparisons with tips of `tipSize` numbers out of 70 against
/// draws of 20: pairs × hitProbability(k) for k = 0..20.
std::array<double, 21> expectedSums(int tipSize, qint64 pairs);

/// The comparisons a backtest's sums stand for: their total.
qint64 pairs(const HitSums &sums);

/// Winnings of a backtest's sums and of random tips, at one stake per tip and draw.
struct Winnings
{
    qint64 staked = 0;   ///< stake × pairs
    qint64 won = 0;      ///< what the tested tips would have won
    double expected = 0; ///< what random tips of the same size would have won on average
};

/// `multiplier(k)` is the payout row of the tip size: the multiplier for k hits, 0 when k pays
/// nothing.
Winnings winnings(const HitSums &sums, int tipSize, int stake, const std::function<int(int)> &multiplier);

/// The winnings under the payout row of `lottery` for tips of `tipSize` numbers; nothing when the
/// lottery has no row for that size (a draw tip of 20 numbers).
std::optional<Winnings> lotteryWinnings(const HitSums &sums, int tipSize, int stake, Lottery lottery);

/// The comparison as text, one line each: the pairs, then per hit count 0..tipSize the backtest's
/// sum and the chance expectation (TAB-separated), then the winnings or why there are none.
QStringList comparisonLines(const HitSums &sums, int tipSize, int stake, Lottery lottery);

} // namespace Chance
} // namespace lucenta
