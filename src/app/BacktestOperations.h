#pragma once

#include "Outcome.h"
#include "backtest/BacktestSummary.h"
#include "backtest/RandomVerdict.h"
#include "common/RunControl.h"

#include <QStringList>
#include <optional>

namespace lucenta {

class Session;

/// The seven backtests of the "Database" page.
enum class BacktestKind
{
    Once,       ///< `BitBtn9Click`
    Each,       ///< `ErfolgstestClick`
    NextDraw,   ///< `Button7Click`
    SecondNext, ///< `Button8Click`
    ThirdNext,  ///< `Button9Click`
    NextThree,  ///< `Button10Click`
    LastThree   ///< `Button11Click`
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

/// Runs a backtest from the draw date (`DateTimePicker1`) on, writes "Analyse.txt" and asks the user
/// interface to open it. The generate-and-test runs ask for the lucky number through the input box
/// unless `luckyText` gives the text. A failure carries the message the old program showed.
Result<BacktestOutcome> runBacktest(Session &session, BacktestKind kind, const RunControl &control = {},
                                    std::optional<QString> luckyText = std::nullopt);

} // namespace lucenta
