/*
 * Bundles a generator's inputs so that a test sets options and runs it in a line or two. The
 * pickers and sameDay are fixed at construction; run() reseeds the shared random source and builds
 * a fresh generator each call, and pool() builds only the pool from the same history, options and
 * pickers. Options persist between calls, so a test may change one and run again.
 */
#pragma once

#include "LiteralCounting.h"
#include "common/RandomSource.h"
#include "draws/Lottery.h"
#include "generator/DrawHistory.h"
#include "generator/GeneratorHost.h"
#include "generator/PoolBuilder.h"
#include "generator/RunState.h"
#include "generator/ScaledCrossSum.h"
#include "generator/TipGenerator.h"
#include "generator/TipOptionsModel.h"
#include "stats/ChartModel.h"

#include <QDate>

namespace lucenta::test {

/// One generator with everything it works on: options, a history in memory, pickers, chart, host.
struct GeneratorRig
{
    // Both pickers take the Ontario lottery's first day along with their date; sameDay is one day
    // past the evaluation date, e.g. 3 March gives 4 March.
    GeneratorRig(std::vector<DrawRecord> records, QDate evaluationDate, QDate evaluationStart)
        : history(std::move(records)),
          drawDate(toOleDate(evaluationDate), Lotteries::firstDay(Lottery::Ontario)),
          evaluationStart(toOleDate(evaluationStart), Lotteries::firstDay(Lottery::Ontario)),
          sameDay(toOleDate(evaluationDate.addDays(1)))
    {}

    TipOptionsModel options;
    DrawHistory history;
    ChartModel chart;
    RandomSource random;
    DatePicker drawDate;
    DatePicker evaluationStart;
    OleDate sameDay;
    BasicGeneratorHost host;

    void set(TipOption option, int value) { options.setValue(option, value); }

    /// No preference, no removal, no test but the always-present cross sum, with its widest range.
    void everythingOff()
    {
        for (const TipOption option :
             {TipOption::PreferFrequentNumbers, TipOption::PreferOverdueNumbers, TipOption::PreferRareNumbers,
              TipOption::HistoryCheck, TipOption::RecentCheck, TipOption::LastDrawLimits,
              TipOption::PenultimateLimits, TipOption::AntepenultimateLimits, TipOption::LimitMaxOverlap,
              TipOption::LimitMinOverlap, TipOption::OverlapEveryTip, TipOption::RequirePair,
              TipOption::ForbidRuns})
            set(option, 0);
        set(TipOption::CrossSumMin, 1);
        set(TipOption::CrossSumMax, 1400);
    }

    GenerationResult run(quint32 seed, HistoryCounting counting = HistoryCounting::Fast)
    {
        // Seeding before the generator is built makes equal seeds and options give equal results.
        random.setSeed(seed);
        TipGenerator generator(options, history, random, chart, host);
        // Set before run(), so the whole run counts the literal way.
        if (counting == HistoryCounting::Literal)
            reference::countLiterally(generator);
        return generator.run(drawDate, evaluationStart, sameDay);
    }

    /// The pool as a run builds it, with the three recent draws the run takes.
    WeightedPool pool(PoolOutcome *outcome = nullptr)
    {
        RunState state(history, drawDate, evaluationStart);
        RecentDraws recent;
        const OleDate date = drawDate.date();
        // After the search, currentNumbers is taken as the last draw, and each stepBack yields the
        // draw before it.
        state.search();
        recent.last = state.currentNumbers;
        state.stepBack();
        recent.penultimate = state.currentNumbers;
        state.stepBack();
        recent.antepenultimate = state.currentNumbers;
        // The picker goes back to its saved date and the state is searched again, so the pool is
        // built from the draw date, not from the third draw back.
        drawDate.setDate(date);
        state.search();
        WeightedPool pool;
        // The builder fills `pool` in place; a null `outcome` drops the returned outcome.
        const PoolOutcome result =
            PoolBuilder(options, state, recent, chart, host, sameDay, random).build(pool);
        if (outcome)
            *outcome = result;
        return pool;
    }
};

} // namespace lucenta::test
