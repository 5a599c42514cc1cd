#pragma once

#include "backtest/BacktestSummary.h"
#include "backtest/RandomVerdict.h"
#include "common/Outcome.h"
#include "common/RunControl.h"

#include <QStringList>
#include <optional>

namespace lucenta {

class Session;

/// The seven backtests of the "Database" page.
enum class BacktestKind
{
    Once,       ///< tips generated once, tested against every following draw
    Each,       ///< fresh tips before every draw
    NextDraw,   ///< recurrence of a draw's numbers in the next draw
    SecondNext, ///< ... in the draw after the next
    ThirdNext,  ///< ... in the third draw ahead
    NextThree,  ///< ... in each of the next three draws
    LastThree   ///< ... in each of the three draws before
};

/// How a backtest ended when it did not fail.
struct BacktestOutcome
{
    bool cancelled = false; ///< no report written, options as they were
    QString reportPath;     ///< ProgramDir + "Analyse.txt"
    BacktestSummary summary;
    qint32 steps = 0;
    /// What a comparison with random tips replays; only the generate-and-test runs have one.
    std::optional<ReplayPlan> replay;
};

/// Runs a backtest from the draw date (`drawDateField`) on, writes "Analyse.txt" and asks the user
/// interface to open it. The generate-and-test runs ask for the lucky number through the input box
/// unless `luckyText` gives the text. A failure carries the message to show.
Result<BacktestOutcome> runBacktest(Session &session, BacktestKind kind, const RunControl &control = {},
                                    std::optional<QString> luckyText = std::nullopt);

} // namespace lucenta
