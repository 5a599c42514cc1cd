#pragma once

#include "CandidateFilters.h"
#include "WeightedPool.h"

#include <QString>

namespace lucenta {

class GeneratorHost;
class RandomSource;
class TipOptionsModel;
struct ChartModel;
struct RunState;

/// How building the pool ended.
struct PoolOutcome
{
    enum class End
    {
        Built,
        Aborted, ///< the review window was left with Abort or closed
        Failed,  ///< an error ends the run (`error` holds the text the user sees)
    };
    End end = End::Built;
    QString error;
};

/// Builds the WeightedPool of a run from the options, in a fixed order: the last draws, the bands of
/// the pair, triple and quadruple counts, of the number distribution and of the overdue numbers, the
/// neighbours of the last draw, every number once, the removal of the numbers of recent draws, the
/// draws of one calendar day in every year, and the user's review. The statistics run over the
/// history in memory; the bands are read from their values, and the chart model is filled with
/// each for the window to show.
class PoolBuilder final
{
public:
    PoolBuilder(const TipOptionsModel &options, RunState &state, const RecentDraws &recent, ChartModel &chart,
                GeneratorHost &host, OleDate sameDayDate, RandomSource &random);

    PoolOutcome build(WeightedPool &pool);

    /// The statistics count with fastCounting() (default) or with the way given (the tests' literal
    /// reference counts from the first draw and reads the bands back from the chart).
    void setCounting(const GeneratorCounting &counting) { m_counting = &counting; }

    /// The statistics as the pool runs them; each refills the chart.
    void runNumberDistribution();
    /// Fails with the picker's refusal when the window rule cannot move the evaluation start.
    std::optional<QString> runOverdueNumbers();
    void runRunCounts(int runLength);

private:
    void status(const QString &text);
    void bandStatus(const Band &band, bool oneBlank);
    void addGroups(int runLength, const Band &band, bool oneBlank);
    void addNumbers(const Band &band, int times, bool oneBlank);
    void addDrawNumbers(const std::array<int, 20> &numbers);
    void addSameDayDraws();
    PoolOutcome review();

    const TipOptionsModel &m_options;
    RunState &m_state;
    const RecentDraws &m_recent;
    ChartModel &m_chart;
    GeneratorHost &m_host;
    OleDate m_sameDayDate;
    RandomSource &m_random; ///< the review window's random picking draws from it
    WeightedPool *m_pool = nullptr;
    const GeneratorCounting *m_counting = &fastCounting();
    StatisticList m_statistic; ///< the values of the statistic run last
};

} // namespace lucenta
