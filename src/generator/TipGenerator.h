#pragma once

#include "CandidateFilters.h"
#include "DrawHistory.h"
#include "WeightedPool.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace lucenta {

class GeneratorHost;
class RandomSource;
struct RunControl;
class TipOptionsModel;
class DatePicker;
struct ChartModel;

/// Where a run's candidates were rejected: per test of the chain, and how many attempts each tip
/// took. It tells the user which option to change when a run gives up.
struct GenerationFunnel
{
    std::array<qint64, kFilterStageCount> rejected{};
    /// Of the candidates each test rejected, those every other test would have let through: the
    /// test alone stood in their way. A run's own impossible options show here, whichever test
    /// comes first in the chain.
    std::array<qint64, kFilterStageCount> soleRejected{};
    qint64 attempts = 0;
    qint64 accepted = 0;
    std::vector<qint64> attemptsPerTip; ///< in tip order, the unfinished tip included

    qint64 rejectedBy(FilterStage stage) const { return rejected[static_cast<size_t>(stage)]; }
    qint64 soleRejectedBy(FilterStage stage) const { return soleRejected[static_cast<size_t>(stage)]; }
    /// The test that rejected the most candidates; nothing when none was rejected.
    std::optional<FilterStage> mostRejecting() const;
    /// The test that rejected the most candidates every other test would have let through; else
    /// (no candidate failed one test alone) the test that rejected the most.
    std::optional<FilterStage> mostBlocking() const;
    /// "The test that stopped the most candidates that passed every other test: <option> (<count> of
    /// <attempts> attempts)", or the first test's count where no candidate failed one test alone;
    /// empty when nothing was rejected.
    QString summary() const;
};

/// What a run leaves besides the tips it appended through its host.
struct GenerationResult
{
    enum class End
    {
        Completed,    ///< every tip was built
        LimitReached, ///< a tip found no candidate within RunLimit attempts
        Stopped,      ///< the stop token was raised
        PoolAborted,  ///< the pool review was left with Abort: no end steps
        PoolTooSmall, ///< fewer different numbers in the pool than NumbersPerTip
        Failed,       ///< an error ended the run: no end steps but the restoring ones
    };
    End end = End::Completed;
    QStringList newTips;
    int tipsAsked = 0;         ///< the tips the run was to add: TotalTips less those listed before it
    QString status;            ///< the last status text
    QString message;           ///< for PoolTooSmall and Failed: the text the user sees
    bool tipLineError = false; ///< "ERROR" was shown for a tip line that does not parse
    GenerationFunnel funnel;
    WeightedPool pool;
    RecentDraws recent;

    /// False after an abort in the pool review or an error: the caller skips the positioning and the
    /// full check that end a run.
};

/// The tip generator. It works on values and narrow interfaces: the live option model (read where
/// each option applies, so a change during a run takes effect at the next attempt), the draw history
/// in memory, the random source, the chart model the pool's statistics refill, the two date pickers
/// and a host for the side effects. It holds no session and no widget, so the window, the command
/// line, the tests and the backtests all drive the same engine.
///
/// A backtest calls it in a loop over one DrawHistory:
/// @code
///   DrawHistory history(records);           // once per file
///   for (each evaluation date d) {
///       DatePicker drawDate(d, first), evaluationStart(start, first);
///       BasicGeneratorHost host;             // or one that keeps its tips
///       TipGenerator generator(options, history, random, chart, host);
///       GenerationResult result = generator.run(drawDate, evaluationStart, sameDay);
///       // host.tips() now holds the tip list; check it against the draws after d.
///   }
/// @endcode
class TipGenerator final
{
public:
    TipGenerator(TipOptionsModel &options, const DrawHistory &history, RandomSource &random,
                 ChartModel &chart, GeneratorHost &host);

    /// The run counts with fastCounting() (default) or with the way given, which must outlive the
    /// runs.
    void setCounting(const GeneratorCounting &counting) { m_counting = &counting; }
    /// Asked for a stop each time the run lets the window breathe (a stop ends the run after the
    /// attempt in progress); told the tips done of the tips to make.
    void setRunControl(const RunControl *control) { m_control = control; }

    /// One generation run. `drawDate` (`drawDateField`) is the evaluation date and ends where the
    /// run leaves it (the same-day draws move it); `evaluationStart` (`DateTimePicker2`) may move by
    /// the window rule; `sameDayDate` is `DateTimePicker3`. RequirePair, which the run switches off
    /// halfway through the attempts of a tip, is restored before it returns, whatever the end.
    GenerationResult run(DatePicker &drawDate, DatePicker &evaluationStart, OleDate sameDayDate);

    /// Status text of an attempt: "3.Tip:   4 11 17 ... 68 CS: 694".
    static QString attemptText(int tip, const Candidate &candidate);
    /// Status text when a tip found no candidate: "Change the parameters to calculate 5  Tips ".
    static QString changeParametersText(int totalTips);

private:
    int runLimit() const;

    TipOptionsModel &m_options;
    const DrawHistory &m_history;
    RandomSource &m_random;
    ChartModel &m_chart;
    GeneratorHost &m_host;
    const RunControl *m_control = nullptr;
    const GeneratorCounting *m_counting = &fastCounting();
};

} // namespace lucenta
