#pragma once

#include "HistoryWalk.h"
#include "HitSums.h"
#include "RandomVerdict.h"
#include "TipListCheck.h"
#include "TipSupply.h"
#include "common/RunControl.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace lucenta {

class DrawHistory;
class RandomSource;
class TipOptionsModel;
struct ChartModel;

/// The two generate-and-test runs.
enum class GenerateMode
{
    Once, ///< tips generated once, tested against every following draw
    Each  ///< fresh tips before every draw, from the history up to the draw before
};

struct GenerateAndTestInput
{
    GenerateMode mode = GenerateMode::Once;
    qint32 luckyNumber = 0;
    OleDate startDate = 0; ///< `drawDateField` before the draw search
    OleDate today = 0;
    bool twoDrawsADay = false; ///< the lottery has a Midday and an evening draw each day (WalkLoop)
    OleDate firstDay = 0;      ///< the lottery's first date: where a refused search date goes
    OleDate sameDayDate = 0;   ///< `DateTimePicker3`
    QStringList tips;          ///< the TipList before the run
    /// Shows a message of the generator as a generation run does ("ERROR": a tip line that does not parse).
    std::function<void(const QString &)> showMessage;
    /// Told at every step the position of the draw it tested and the tip list checked against it.
    std::function<void(qint32 position, const QStringList &tips)> stepTested;
};

struct GenerateAndTestResult
{
    HitSums sums{};
    qint32 steps = 0;
    int numbersPerTip = 10;
    int generations = 0;

    bool cancelled = false;
    /// Why the run ended without a report: a step that could not read the file, or an error that
    /// ended a generation.
    std::optional<QString> error;

    NavigationState navigation;
    QStringList tips;     ///< the TipList as the last generation and the checks left it
    CheckTally lastCheck; ///< the full check of the last step (or of the last generation's end)
    int loudChecks = 0;   ///< tips with 3 or more hits over all checks
    QString generatorStatus;
    /// Every draw a step tested, with the tips its sums counted there: what the comparison with
    /// random tips replays.
    std::vector<ReplayDraw> tested;
    TipSupply supply;
};

/// Runs a generate-and-test backtest over a history held in memory: the generator engine without a
/// window for the tips, the steps of draw navigation over `walk` for the draws, and the full check
/// of the tip list parsed once per generation. `walk` stands where the draw search put it; the
/// steps go on as WalkLoop says.
/// The random source is seeded with the lucky number before the generation (before every
/// generation in GenerateMode::Each). The generator sees `history` only up to the record the walk
/// stands on, so the draws the following step tests are never among those it learns from, even
/// where they share its date (the evening draw after an Ontario Midday draw). The options are read
/// as they are: the caller switches the pool review off.
GenerateAndTestResult runGenerateAndTest(const GenerateAndTestInput &input, HistoryWalk walk,
                                         const DrawHistory &history, TipOptionsModel &options,
                                         RandomSource &random, ChartModel &chart,
                                         const RunControl &control = {});

} // namespace lucenta
