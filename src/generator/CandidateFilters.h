#pragma once

#include "DrawHistory.h"
#include "GeneratorCounting.h"
#include "TipTable.h"

#include <QString>
#include <array>
#include <optional>

namespace lucenta {

class TipOptionsModel;
struct RunState;
struct ChartModel;

/// The tests of the filter chain, in the order they run. The first one that fails rejects a candidate.
enum class FilterStage
{
    Overlap,
    Pair,
    Runs,
    CrossSum,
    LastDraw,
    PenultimateDraw,
    AntepenultimateDraw,
    History,
    Recent,
    Even,
    Odd,
    Primes,
};
constexpr int kFilterStageCount = static_cast<int>(FilterStage::Primes) + 1;

namespace FilterStages {
/// What the user would change to let more candidates through, in the option captions' words.
QString description(FilterStage stage);
/// A short key for the command line ("overlap", "cross-sum" ...).
QString key(FilterStage stage);
} // namespace FilterStages

/// The 20 numbers of the three most recent draws, as the run took them.
struct RecentDraws
{
    std::array<int, 20> last{};
    std::array<int, 20> penultimate{};
    std::array<int, 20> antepenultimate{};
};

/// The filter chain. It reads every option at every test, so a change made while a run works
/// applies from the next attempt on; it keeps nothing between attempts but the prepared windows of
/// the history tests, which it prepares again when their dates change.
class CandidateFilters final
{
public:
    CandidateFilters(const TipOptionsModel &options, const DrawHistory &history, const RecentDraws &recent,
                     RunState &state, ChartModel &chart, const GeneratorCounting &counting = fastCounting());

    /// Tests candidate `tip` (its tip number, from 1); nothing when it passes, else the failing test.
    /// The overlap test compares it with every tip of `table` before it (rows 1..tip-1 that hold one).
    std::optional<FilterStage> test(const Candidate &candidate, int tip, const TipTable &table);
    /// After `rejected` turned `candidate` down: whether every other test would have let it through.
    /// The history tests are asked only once the run has reached them itself (they read their
    /// windows and clear the chart when first asked); until then a candidate they would have to
    /// decide counts as not passing.
    bool onlyRejectedBy(FilterStage rejected, const Candidate &candidate, int tip, const TipTable &table);

    /// `Secheroderfuenfer`: no draw of the statistics window has `limit` or more matches. Applies
    /// the window rule first and sets WindowStart and WindowEnd.
    bool Secheroderfuenfer(const Candidate &candidate, int limit);
    /// `Dreiodervier`: the same over the draws of the last RecentDrawCount / 6 weeks (rounded).
    bool Dreiodervier(const Candidate &candidate, int limit);
    /// `primzahlen`: members of the PrimeSet among the first NumbersPerTip numbers of the candidate.
    int primzahlen(const Candidate &candidate) const;

    /// Days of the recent-draws window: Round(RecentDrawCount / 6) * 7.
    static int recentDays(int recentDrawCount);
    /// The statistics or recent window was read (the chart's bars were cleared as they are).
    bool chartCleared() const { return m_chartCleared; }

private:
    /// The chain without `skipped`; with `historyLast` the history tests go after the others, and
    /// they are not asked before the run reached them (the first of them then "fails").
    std::optional<FilterStage> firstFailure(const Candidate &candidate, int tip, const TipTable &table,
                                            std::optional<FilterStage> skipped, bool historyLast);
    bool historyClear(const Candidate &candidate, int limit, OleDate after, OleDate upTo,
                      HistoryWindow &cache);
    void clearChart();

    const TipOptionsModel &m_options;
    const DrawHistory &m_history;
    RunState &m_dates;
    ChartModel &m_chart;
    const GeneratorCounting &m_counting;
    std::array<NumberMask, 3> m_recent;
    HistoryWindow m_statisticsWindow;
    HistoryWindow m_recentWindow;
    bool m_chartCleared = false;
};

} // namespace lucenta
