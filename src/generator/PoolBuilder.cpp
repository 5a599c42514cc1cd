/*
 * Fills the WeightedPool of one run in fixed stages chosen by the options. build() first stores
 * the pool pointer that every add helper writes through. Each statistic it runs refills the chart,
 * keeps its values in m_statistic and notifies the host, and the band helpers then turn bands of
 * those values into weighted pool entries. Because each band reads the statistic run just before
 * it, and the statistics and the same-day search move the RunState's pickers and window dates, the
 * order of the stages matters. Status text goes to the host throughout, and an optional review
 * lets the user replace the pool.
 */
#include "PoolBuilder.h"

#include "GeneratorHost.h"
#include "RunState.h"
#include "TipOptionsModel.h"
#include "common/Clock.h"
#include "common/Formats.h"
#include "common/IntegerText.h"
#include "draws/WindowRule.h"
#include "stats/NumberDistribution.h"
#include "stats/OverdueNumbers.h"
#include "stats/RunCounts.h"
#include "tips/NumberSelection.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace lucenta {

PoolBuilder::PoolBuilder(const TipOptionsModel &options, RunState &state, const RecentDraws &recent,
                         ChartModel &chart, GeneratorHost &host, OleDate sameDayDate, RandomSource &random)
    : m_options(options), m_state(state), m_recent(recent), m_chart(chart), m_host(host),
      m_sameDayDate(sameDayDate), m_random(random)
{}

void PoolBuilder::status(const QString &text)
{
    m_host.setStatus(text);
}

void PoolBuilder::bandStatus(const Band &band, bool oneBlank)
{
    // Shows the band's bounds and the current pool size; oneBlank puts one blank instead of two
    // before "Max:".
    status(QCoreApplication::translate("PoolBuilder", "Min: ") + QString::number(band.lower) +
           (oneBlank ? QCoreApplication::translate("PoolBuilder", " Max: ")
                     : QCoreApplication::translate("PoolBuilder", "  Max: ")) +
           QString::number(band.upper) + u"  "_s + QString::number(m_pool->size()));
}

void PoolBuilder::runNumberDistribution()
{
    OleDate end = m_state.drawDate.date();
    // When the start picker refuses the moved date, the window keeps its old start and the end
    // falls back to a month before today, as the statistic does on its own.
    if (!applyWindowRule(m_state.evaluationStart, end, m_state.windowStart))
        end = Clock::todayOle() - 30;
    // The window runs from the start set by the window rule to the end date; only this statistic
    // passes true as the third member.
    const DrawWindow window{m_state.windowStart, end, true};
    const NumberCounts counts = m_counting->numberCounts(m_state.history, window);
    showNumberDistribution(m_chart, counts);
    // m_statistic keeps these values for the band helpers that follow; the counting strategy also
    // receives the chart it reads from.
    m_statistic = m_counting->statistic(m_chart, StatisticList::of(counts));
    m_host.datesChanged();
    m_host.chartChanged(false);
}

std::optional<QString> PoolBuilder::runOverdueNumbers()
{
    const OleDate end = m_state.drawDate.date();
    // Unlike the distribution, a refused window ends the run with a message naming a date one year
    // before the end. windowEnd is stored only on success.
    if (!applyWindowRule(m_state.evaluationStart, end, m_state.windowStart)) {
        return QCoreApplication::translate("PoolBuilder",
                                           "The date %1 lies before the earliest allowed date %2.")
            .arg(Formats::date(end - 365), Formats::date(m_state.evaluationStart.earliest()));
    }
    m_state.windowEnd = end;
    const DrawWindow window{m_state.windowStart, end};
    const OverdueGaps gaps = m_counting->overdueGaps(m_state.history, window);
    showOverdueNumbers(m_chart, gaps);
    m_statistic = m_counting->statistic(m_chart, StatisticList::of(gaps));
    m_host.datesChanged();
    m_host.chartChanged(true);
    return std::nullopt;
}

void PoolBuilder::runRunCounts(int runLength)
{
    const OleDate end = m_state.drawDate.date();
    // A refusal is ignored here. windowEnd is stored only for triples and quadruples, so pair
    // counts leave it as it was.
    applyWindowRule(m_state.evaluationStart, end, m_state.windowStart);
    if (runLength > 2)
        m_state.windowEnd = end;
    const RunCounts counts = countRuns(m_state.history.records(), {m_state.windowStart, end}, runLength,
                                       m_options.numbersPerTip());
    showRunCounts(m_chart, counts);
    m_statistic = m_counting->statistic(m_chart, StatisticList::of(counts));
    m_host.datesChanged();
    m_host.chartChanged(true);
}

void PoolBuilder::addGroups(int runLength, const Band &band, bool oneBlank)
{
    bandStatus(band, oneBlank);
    const StatisticList &list = m_statistic;
    // The last entries of a list never enter: their runs would reach past 70.
    const int last = static_cast<int>(list.values.size()) - runLength;
    // Entry i stands for the run that starts at number i + 1. Example: with 70 values and
    // runLength 3, last is 67, so the highest run added is 68, 69, 70, each with weight one.
    for (int i = 0; i <= last; ++i) {
        if (!band.contains(list.values[static_cast<size_t>(i)]))
            continue;
        for (int k = 1; k <= runLength; ++k)
            m_pool->add(i + k);
    }
}

void PoolBuilder::addNumbers(const Band &band, int times, bool oneBlank)
{
    bandStatus(band, oneBlank);
    const StatisticList &list = m_statistic;
    // Entry i stands for number i + 1; each number whose value lies in the band gets `times`
    // weight.
    for (size_t i = 0; i < list.values.size(); ++i) {
        if (band.contains(list.values[i]))
            m_pool->add(static_cast<int>(i) + 1, times);
    }
}

void PoolBuilder::addDrawNumbers(const std::array<int, 20> &numbers)
{
    // A damaged record's values outside 1..70 are no number a tip can hold.
    for (const int n : numbers) {
        if (DrawRecord::isValidNumber(n))
            m_pool->add(n);
    }
}

void PoolBuilder::addSameDayDraws()
{
    // Visits the same month and day in every year from the evaluation start up to the year of the
    // same-day date. Example: start 15 March, day 10 March; (3,15) > (3,10), so the first year is
    // the one after the start's year.
    const QDate sameDay = oleToDate(m_sameDayDate);
    const QDate start = oleToDate(m_state.evaluationStart.date());
    const int month = sameDay.month();
    const int day = sameDay.day();
    int firstYear = start.year();
    if (std::pair(start.month(), start.day()) > std::pair(month, day))
        ++firstYear;
    for (int year = firstYear; year <= sameDay.year(); ++year) {
        // A year without this day (29 February) is skipped.
        const QDate date(year, month, day);
        if (!date.isValid())
            continue;
        m_state.drawDate.setDate(toOleDate(date));
        // The search takes the first draw on or after that date, else the last, so a year with no
        // draw on the day adds the next draw it finds. The draw-date picker is left at the last
        // year's date.
        m_state.search();
        addDrawNumbers(m_state.currentNumbers);
    }
    m_host.datesChanged();
}

PoolOutcome PoolBuilder::review()
{
    m_host.showTipsPage();
    // When the host offers no selection of its own, a local one drawing from the run's random
    // source is used.
    NumberSelection local(m_random);
    NumberSelection *selection = m_host.poolReviewSelection();
    if (!selection)
        selection = &local;
    selection->renew();
    // The weights are indexed by the number itself, from 1; a number is preselected exactly when
    // its weight is above zero.
    const auto weights = m_pool->weights();
    for (int n = 1; n <= NumberPool::kNumbers; ++n) {
        const int weight = weights[static_cast<size_t>(n)];
        selection->setChosen(n, weight > 0);
        selection->setWeight(n, QString::number(weight));
    }
    switch (m_host.showPoolReview(*selection)) {
    case ModalResult::Ok:
        return {};
    case ModalResult::Retry:
        // Retry replaces the pool with the user's choice. A chosen number whose weight reads 0
        // still enters once, so every ticked number can be drawn.
        m_pool->clear();
        for (int n = 1; n <= NumberPool::kNumbers; ++n) {
            if (!selection->isChosen(n))
                continue;
            const QString text = selection->weight(n);
            const auto weight = parseInteger(text);
            if (!weight)
                return {PoolOutcome::End::Failed,
                        QCoreApplication::translate("PoolBuilder", "'%1' is not a valid integer value.")
                            .arg(text)};
            m_pool->add(n, *weight == 0 ? 1 : *weight);
        }
        return {};
    default:
        // Any other result of the review window ends the run as aborted.
        return {PoolOutcome::End::Aborted, {}};
    }
}

PoolOutcome PoolBuilder::build(WeightedPool &pool)
{
    // Set first, because every add helper writes through m_pool; clearing it makes a reused pool
    // start empty.
    m_pool = &pool;
    pool.clear();
    const TipOptionsModel &o = m_options;
    const auto on = [&](TipOption option) { return o.isOn(option); };

    if (on(TipOption::UseLastDraws)) {
        // A count of 0 adds the last draw, 1 also the penultimate, 2 all three; a negative count
        // adds none.
        const int count = o.value(TipOption::LastDrawsCount);
        if (count >= 0)
            addDrawNumbers(m_recent.last);
        if (count >= 1)
            addDrawNumbers(m_recent.penultimate);
        if (count >= 2)
            addDrawNumbers(m_recent.antepenultimate);
    }

    struct Groups
    {
        TipOption frequent, rare;
        int runLength;
        const char *frequentStatus, *rareStatus;
    };
    static constexpr Groups kGroups[] = {
        {TipOption::PreferFrequentPairs, TipOption::PreferRarePairs, 2, "Calculation of pair production",
         "Calculation of pair production"},
        {TipOption::PreferFrequentTriples, TipOption::PreferRareTriples, 3,
         "Calculation of triplet formation", "Berechnung der Dreiergruppenbildung"},
        {TipOption::PreferFrequentQuads, TipOption::PreferRareQuads, 4,
         "Calculation of the four group formation", "Calculation of the four group formation"},
    };
    // When both the frequent and the rare option of a group kind are on, the rare band reuses the
    // counts run for the frequent one, so the statistic runs only once.
    for (const Groups &groups : kGroups) {
        if (on(groups.frequent)) {
            status(QString::fromLatin1(groups.frequentStatus));
            runRunCounts(groups.runLength);
            addGroups(groups.runLength, PoolBands::frequentGroups(m_statistic), false);
        }
        if (on(groups.rare)) {
            if (!on(groups.frequent)) {
                status(QString::fromLatin1(groups.rareStatus));
                runRunCounts(groups.runLength);
            }
            // The rare band's status uses a single blank only for quadruples.
            addGroups(groups.runLength, PoolBands::rareGroups(m_statistic), groups.runLength == 4);
        }
    }

    // Each call adds the full band with weight 2 and then the band with the half flag with weight
    // 1, both read from the statistic run last.
    const auto numberBands = [&](bool frequent, int percent, bool firstOneBlank) {
        const StatisticList &list = m_statistic;
        const auto band = [&](bool half) {
            return frequent ? PoolBands::frequentNumbers(list, percent, half)
                            : PoolBands::rareNumbers(list, percent, half);
        };
        addNumbers(band(false), 2, firstOneBlank);
        addNumbers(band(true), 1, false);
    };
    if (on(TipOption::PreferFrequentNumbers)) {
        status(QCoreApplication::translate("PoolBuilder", "Calculation of the number distribution"));
        runNumberDistribution();
        numberBands(true, o.value(TipOption::FrequentPercent), false);
    }
    if (on(TipOption::PreferRareNumbers)) {
        // The rare bands reuse the distribution when the frequent one already ran it.
        if (!on(TipOption::PreferFrequentNumbers)) {
            status(QCoreApplication::translate("PoolBuilder", "Calculation of the number distribution"));
            runNumberDistribution();
        }
        numberBands(false, o.value(TipOption::RarePercent), false);
    }
    if (on(TipOption::PreferOverdueNumbers)) {
        status(QCoreApplication::translate("PoolBuilder", "Calculation of the outstanding numbers"));
        // A refused window ends the build here; the stages after it do not run.
        if (const auto refusal = runOverdueNumbers())
            return {PoolOutcome::End::Failed, *refusal};
        // The overdue values are read with the frequent-number bands, and the first status of
        // these bands uses one blank.
        numberBands(true, o.value(TipOption::OverduePercent), true);
    }

    if (on(TipOption::PreferNeighbours)) {
        status(
            QCoreApplication::translate("PoolBuilder", "Calculation of the adjacent numbers of last draw"));
        // Each valid number of the last draw gives weight 4 to both its neighbours; 1 has only 2
        // as a neighbour and 70 only 69.
        for (const int x : m_recent.last) {
            if (!DrawRecord::isValidNumber(x))
                continue;
            if (x > 1)
                pool.add(x - 1, 4);
            if (x < 70)
                pool.add(x + 1, 4);
        }
    }
    // Unless only preferred numbers are wanted, every number 1..70 gets weight one, so any of them
    // can be drawn.
    if (!on(TipOption::PreferredOnly)) {
        for (int n = 1; n <= 70; ++n)
            pool.add(n);
    }

    // A maximum of 0 with its limit on removes all of that draw's numbers, including the weight
    // just given to every number. The same-day draws come later and can bring these numbers back.
    if (o.value(TipOption::LastDrawMax) == 0 && on(TipOption::LastDrawLimits))
        pool.removeAll(m_recent.last);
    if (o.value(TipOption::PenultimateMax) == 0 && on(TipOption::PenultimateLimits))
        pool.removeAll(m_recent.penultimate);
    if (o.value(TipOption::AntepenultimateMax) == 0 && on(TipOption::AntepenultimateLimits))
        pool.removeAll(m_recent.antepenultimate);

    if (on(TipOption::UseSameDayDraws))
        addSameDayDraws();

    // The outcome stays Built unless the review changes it.
    PoolOutcome outcome;
    if (on(TipOption::EditPool))
        outcome = review();
    // The pool-full notice is shown only for a built pool that refused additions.
    if (outcome.end == PoolOutcome::End::Built && pool.ignoredAdditions() > 0) {
        status(QCoreApplication::translate("PoolBuilder",
                                           "The pool is full: %1 numbers, %2 further additions ignored")
                   .arg(WeightedPool::kCapacity)
                   .arg(pool.ignoredAdditions()));
    }
    return outcome;
}

} // namespace lucenta
