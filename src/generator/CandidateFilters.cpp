/*
 * Checks one generated tip candidate against the tip options, stage by stage in a fixed order, and
 * reports the first stage that rejects it. It also gives each stage its text and its settings key.
 * The last three draws are turned into number masks once, at construction. The two history stages
 * read their date windows from the shared run state and reset the chart's statistic before the
 * first of them runs, guarded by m_chartCleared. test() runs every stage with the history stages
 * in the middle. onlyRejectedBy() skips one stage and moves the history stages to the end.
 */
#include "CandidateFilters.h"

#include "RunState.h"
#include "TipOptionsModel.h"
#include "common/PrimeSet.h"
#include "common/Rounding.h"
#include "draws/DatePicker.h"
#include "draws/WindowRule.h"
#include "stats/ChartModel.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace lucenta {

namespace FilterStages {

QString description(FilterStage stage)
{
    switch (stage) {
    case FilterStage::Overlap:
        return QCoreApplication::translate("CandidateFilters",
                                           "maximum / minimum of matches with other tips");
    case FilterStage::Pair:
        return QCoreApplication::translate("CandidateFilters", "Tip enforcing one pairing per");
    case FilterStage::Runs:
        return QCoreApplication::translate("CandidateFilters", "no threesomes, foursomes ... pairs");
    case FilterStage::CrossSum:
        return QCoreApplication::translate("CandidateFilters", "cross sum in the tip");
    case FilterStage::LastDraw:
        return QCoreApplication::translate("CandidateFilters",
                                           "maximum and minimum number of the last drawing");
    case FilterStage::PenultimateDraw:
        return QCoreApplication::translate("CandidateFilters",
                                           "maximum and minimum number of penultimate drawing");
    case FilterStage::AntepenultimateDraw:
        return QCoreApplication::translate("CandidateFilters",
                                           "maximum and minimum number one before the draw");
    case FilterStage::History:
        return QCoreApplication::translate("CandidateFilters",
                                           "Tip must still comply with any ... from the database");
    case FilterStage::Recent:
        return QCoreApplication::translate("CandidateFilters",
                                           "Tip may not correspond to ... in the last ... draws");
    case FilterStage::Even:
        return QCoreApplication::translate("CandidateFilters", "at least ... even numbers in any tip");
    case FilterStage::Odd:
        return QCoreApplication::translate("CandidateFilters", "at least ... odd numbers in any tip");
    case FilterStage::Primes:
        return QCoreApplication::translate("CandidateFilters", "at least ... prime numbers in any tip");
    }
    return {};
}

QString key(FilterStage stage)
{
    static const char *const keys[] = {
        "overlap",         "pair",    "runs",   "cross-sum", "last-draw", "penultimate",
        "antepenultimate", "history", "recent", "even",      "odd",       "primes"};
    // The key is picked by the stage's position in the enum, so this array must list the keys in
    // FilterStage order.
    return QString::fromLatin1(keys[static_cast<int>(stage)]);
}

} // namespace FilterStages

namespace {
NumberMask drawSet(const std::array<int, 20> &numbers)
{
    // Numbers outside 1..70, such as zeros left in a draw that was never read, are left out of the
    // mask.
    NumberMask set;
    for (const int n : numbers) {
        if (n >= 1 && n <= 70)
            set.set(n);
    }
    return set;
}

NumberMask primeSet()
{
    NumberMask set;
    for (const int n : PrimeSet::kMembers)
        set.set(n);
    return set;
}

// Built once, when the program starts, from the prime members.
const NumberMask kPrimes = primeSet();
} // namespace

CandidateFilters::CandidateFilters(const TipOptionsModel &options, const DrawHistory &history,
                                   const RecentDraws &recent, RunState &state, ChartModel &chart,
                                   const GeneratorCounting &counting)
    : m_options(options), m_history(history), m_dates(state), m_chart(chart),
      m_counting(counting), m_recent{drawSet(recent.last), drawSet(recent.penultimate),
                                     drawSet(recent.antepenultimate)}
{}

int CandidateFilters::recentDays(int recentDrawCount)
{
    // Turns a count of draws into whole weeks, rounding ties to even. For example, 9 draws give
    // 1.5, which rounds to 2, so 14 days; 15 give 2.5, also 14 days; 20 give 3.33, so 21 days.
    return static_cast<int>(roundHalfEven(recentDrawCount / 6.0)) * 7;
}

void CandidateFilters::clearChart()
{
    // The history tests use the chart's series as the statistics do: barSeries shown and emptied.
    if (m_chartCleared)
        return;
    m_chart.startStatistic();
    m_chartCleared = true;
}

bool CandidateFilters::historyClear(const Candidate &candidate, int limit, OleDate after, OleDate upTo,
                                    HistoryWindow &cache)
{
    // True when the candidate passes. The counting is asked whether any draw between `after` and
    // `upTo` reaches `limit` matches, and the window's cache is passed along so it can be kept
    // between candidates.
    return m_counting.noneReaches(m_history, cache, after, upTo, candidate, m_options.numbersPerTip(), limit);
}

bool CandidateFilters::Secheroderfuenfer(const Candidate &candidate, int limit)
{
    // Each call first keeps the start date no later than the draw date. The window then runs from
    // the picked start to the draw date, and m_statisticsWindow serves as its cache.
    applyWindowRule(m_dates.evaluationStart, m_dates.drawDate.date(), m_dates.windowStart);
    m_dates.windowEnd = m_dates.drawDate.date();
    clearChart();
    return historyClear(candidate, limit, m_dates.windowStart, m_dates.windowEnd, m_statisticsWindow);
}

bool CandidateFilters::Dreiodervier(const Candidate &candidate, int limit)
{
    const OleDate end = m_dates.drawDate.date();
    // The window ends at the draw date and reaches back recentDays() days; with RecentDrawCount 20
    // that is 21 days, cached in m_recentWindow.
    const OleDate start = end - recentDays(m_options.value(TipOption::RecentDrawCount));
    m_dates.windowEnd = end;
    clearChart();
    return historyClear(candidate, limit, start, end, m_recentWindow);
}

int CandidateFilters::primzahlen(const Candidate &candidate) const
{
    // The number of the candidate's numbers that are prime.
    return candidate.mask(m_options.numbersPerTip()).common(kPrimes);
}

// The tests compare number sets with a popcount: where the processor has the instruction, a
// version built for it is chosen at load time (not on Windows, whose loader cannot choose: there
// LUCENTA_POPCNT builds for the instruction throughout).
#if defined(__GNUC__) && defined(__x86_64__) && !defined(__clang__) && !defined(__POPCNT__) &&               \
    !defined(_WIN32)
__attribute__((target_clones("popcnt", "default")))
#endif
std::optional<FilterStage>
CandidateFilters::test(const Candidate &candidate, int tip, const TipTable &table)
{
    // With nothing skipped, every stage is asked, and the history stages run in their place as 8
    // and 9.
    return firstFailure(candidate, tip, table, std::nullopt, false);
}

bool CandidateFilters::onlyRejectedBy(FilterStage rejected, const Candidate &candidate, int tip,
                                      const TipTable &table)
{
    // True when no stage other than `rejected` fails. The history stages then run last, so they
    // are tried only after every cheaper stage has passed.
    return !firstFailure(candidate, tip, table, rejected, true);
}

#if defined(__GNUC__) && defined(__x86_64__) && !defined(__clang__) && !defined(__POPCNT__) &&               \
    !defined(_WIN32)
__attribute__((target_clones("popcnt", "default")))
#endif
std::optional<FilterStage>
CandidateFilters::firstFailure(const Candidate &candidate, int tip, const TipTable &table,
                               std::optional<FilterStage> skipped, bool historyLast)
{
    // Only the skipped stage is passed over; with nullopt every stage is asked.
    const auto asked = [&](FilterStage stage) { return stage != skipped; };
    const TipOptionsModel &o = m_options;
    const int n = candidate.count;
    const NumberMask set = candidate.mask(n);
    const auto on = [&](TipOption option) { return o.isOn(option); };
    const auto value = [&](TipOption option) { return o.value(option); };

    // 1. Overlap with every earlier tip of the table.
    if (asked(FilterStage::Overlap)) {
        // OverlapEveryTip turns on both bounds, whatever the two separate switches say.
        const bool every = on(TipOption::OverlapEveryTip);
        const bool checkMax = every || on(TipOption::LimitMaxOverlap);
        const bool checkMin = every || on(TipOption::LimitMinOverlap);
        if (checkMax || checkMin) {
            const int maxOverlap = value(TipOption::MaxOverlap);
            const int minOverlap = value(TipOption::MinOverlap);
            // Rows are 1-based, and only the tips before `tip` are compared, never more than the
            // table holds. Rows not holding a tip of n numbers are passed over.
            for (int row = 1; row < tip && row <= TipTable::kRows; ++row) {
                if (!table.holdsTip(row, n))
                    continue;
                const int k = table.overlap(row, n, set);
                // The bounds are inclusive. With max 3 and min 1, an overlap of 4 rejects, and so
                // does 0 when the minimum is checked.
                if ((checkMax && k > maxOverlap) || (checkMin && k < minOverlap))
                    return FilterStage::Overlap;
            }
        }
    }

    const auto &numbers = candidate.numbers;
    const auto at = [&](int p) { return numbers[static_cast<size_t>(p)]; };
    // 2. A pair of consecutive numbers required.
    if (asked(FilterStage::Pair) && on(TipOption::RequirePair)) {
        bool pair = false;
        // Compares neighbours in the candidate's order. With fewer than two numbers no pair can
        // exist, so the stage rejects.
        for (int p = 0; p + 1 < n && !pair; ++p)
            pair = at(p) + 1 == at(p + 1);
        if (!pair)
            return FilterStage::Pair;
    }
    // 3. No three consecutive numbers.
    if (asked(FilterStage::Runs) && on(TipOption::ForbidRuns)) {
        // Rejects any three neighbours that step by one, such as 5, 6, 7. With fewer than three
        // numbers it never rejects.
        for (int p = 0; p + 2 < n; ++p) {
            if (at(p) + 1 == at(p + 1) && at(p) + 2 == at(p + 2))
                return FilterStage::Runs;
        }
    }
    // 4. Scaled cross sum, always.
    if (asked(FilterStage::CrossSum) && (candidate.scaledCrossSum < value(TipOption::CrossSumMin) ||
                                         candidate.scaledCrossSum > value(TipOption::CrossSumMax)))
        return FilterStage::CrossSum;
    // 5.-7. Numbers shared with the last three draws.
    struct Limits
    {
        TipOption check, max, min;
        FilterStage stage;
    };
    static constexpr Limits kLimits[] = {
        {TipOption::LastDrawLimits, TipOption::LastDrawMax, TipOption::LastDrawMin, FilterStage::LastDraw},
        {TipOption::PenultimateLimits, TipOption::PenultimateMax, TipOption::PenultimateMin,
         FilterStage::PenultimateDraw},
        {TipOption::AntepenultimateLimits, TipOption::AntepenultimateMax, TipOption::AntepenultimateMin,
         FilterStage::AntepenultimateDraw},
    };
    // Index d pairs each row of kLimits with the mask at the same place in m_recent, built in the
    // order last, penultimate, antepenultimate.
    for (size_t d = 0; d < 3; ++d) {
        const Limits &limits = kLimits[d];
        if (!asked(limits.stage) || !on(limits.check))
            continue;
        // Counts the numbers the candidate shares with draw d, so the stage also catches too few
        // shared numbers, not only too many.
        const int common = set.common(m_recent[d]);
        if (common > value(limits.max) || common < value(limits.min))
            return limits.stage;
    }
    // 8.-9. The history.
    const auto historyFailure = [&]() -> std::optional<FilterStage> {
        // Before the run reached them the history tests are not asked: reading their windows would
        // clear the chart of a run that never got there.
        const bool reached = !historyLast || m_chartCleared;
        // A stage not yet reached counts as a failure without being tested. Otherwise
        // Secheroderfuenfer() runs only when the stage is both asked and switched on.
        if (asked(FilterStage::History) && on(TipOption::HistoryCheck) &&
            (!reached || !Secheroderfuenfer(candidate, value(TipOption::HistoryMaxHits))))
            return FilterStage::History;
        if (asked(FilterStage::Recent) && on(TipOption::RecentCheck) &&
            (!reached || !Dreiodervier(candidate, value(TipOption::RecentMaxHits))))
            return FilterStage::Recent;
        return std::nullopt;
    };
    // In test() order, a history failure is reported before the parity and prime stages.
    if (!historyLast) {
        if (const auto failed = historyFailure())
            return failed;
    }
    // 10.-12. Even, odd and prime numbers.
    int even = 0;
    // The odd count below is derived as n minus the even count.
    for (int p = 0; p < n; ++p)
        even += at(p) % 2 == 0 ? 1 : 0;
    if (asked(FilterStage::Even) && on(TipOption::RequireEven) && even < value(TipOption::MinEven))
        return FilterStage::Even;
    if (asked(FilterStage::Odd) && on(TipOption::RequireOdd) && n - even < value(TipOption::MinOdd))
        return FilterStage::Odd;
    if (asked(FilterStage::Primes) && on(TipOption::RequirePrimes) &&
        primzahlen(candidate) < value(TipOption::MinPrimes))
        return FilterStage::Primes;
    // When history runs last, it is reached only after every other stage has passed.
    return historyLast ? historyFailure() : std::nullopt;
}

} // namespace lucenta
