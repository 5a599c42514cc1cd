#pragma once

#include "ChanceYardstick.h"
#include "HitSums.h"
#include "TipSupply.h"

#include <QStringList>
#include <optional>

namespace lucenta {

/// What the window shows after a backtest: the report as written, and the sums beside what tips of
/// the same size would have scored and won by chance on the same draws.
struct BacktestSummary
{
    QStringList reportLines;
    HitSums sums{};
    int tipSize = 10;
    Lottery lottery = Lottery::Ontario;
    int stake = 1;
    std::optional<Chance::Winnings> winnings; ///< nothing when the lottery pays nothing for the size
    std::optional<TipSupply> supply;          ///< the tips a generate-and-test run had to test

    static BacktestSummary make(QStringList reportLines, const HitSums &sums, int tipSize, Lottery lottery,
                                int stake)
    {
        BacktestSummary summary{std::move(reportLines), sums,        tipSize, lottery, stake,
                                std::nullopt,           std::nullopt};
        summary.winnings = Chance::lotteryWinnings(sums, tipSize, stake, lottery);
        return summary;
    }
};

} // namespace lucenta
