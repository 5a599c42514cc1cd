/*
 * Serves the history search and the tip distribution, and supplies the threshold input box that
 * the search's threshold comes from. `search` holds the Searching run state and the busy cursor,
 * fixes the window bounds, and marks the chart's statistic start. It runs HistorySearch once over
 * all records. It then replays the chosen draws as the CurrentDraw with a full check, and last
 * sets the result bars. `showDistribution` counts the TipList's numbers onto the chart.
 */
#include "HistorySearchOperations.h"

#include "CheckOperations.h"
#include "Session.h"
#include "common/Formats.h"
#include "common/IntegerText.h"
#include "draws/DrawCaption.h"
#include "draws/WindowRule.h"
#include "tips/FullCheck.h"
#include "tips/TipDistribution.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace lucenta::TipHistory {

QString thresholdTitle()
{
    return QCoreApplication::translate("Operations", "Stop at conformity of x numbers");
}

QString thresholdPrompt()
{
    return QCoreApplication::translate("Operations", "x numbers");
}

QString thresholdPreset(const Session &session)
{
    return QString::number(session.preferences().options().numbersPerTip());
}

Result<int> parseThreshold(const QString &answer)
{
    // No range is checked here: 0, a negative number or one above NumbersPerTip passes as it is.
    const auto value = parseInteger(answer);
    if (!value)
        return Failure::error(u"\"%1\" is no integer."_s.arg(answer));
    return *value;
}

Result<int> askThreshold(Session &session)
{
    const QString preset = thresholdPreset(session);
    // A cancelled box gives no value, so the preset itself is parsed and Cancel always yields
    // NumbersPerTip.
    return parseThreshold(session.ui().askText(thresholdTitle(), thresholdPrompt(), preset).value_or(preset));
}

QString hitMessage(const DrawRecord &record)
{
    return QCoreApplication::translate("Operations", "A hit on: ") + Formats::date(record.date);
}

QString crossSumText(int sum)
{
    return QCoreApplication::translate("Operations", "Cross-sum: ") + QString::number(sum);
}

Result<HistorySearch::Result> search(Session &session, int threshold, const HitHandler &onHit,
                                     HitDisplay display, const RunControl &control)
{
    // While another job holds the run state the search stops here, before it changes any window
    // bound or the chart.
    const RunScope run(session, Session::Run::Searching);
    if (!run)
        return Failure::message(Session::busyText());
    const BusyScope busy(session.ui());
    // A history that cannot be read ends the search with its failure, before WindowStart or
    // WindowEnd change.
    const auto history = session.draws().history();
    if (!history)
        return history.failure();

    // The window runs from the evaluation start to the draw date; a start the picker refuses keeps
    // the previous WindowStart.
    const OleDate end = session.drawDatePicker().date();
    OleDate windowStart = session.state().windowStart;
    applyWindowRule(session.evaluationStartPicker(), end, windowStart);
    // WindowStart is written even when the rule left it unchanged, and WindowEnd always takes the
    // draw date.
    session.setWindowStart(windowStart);
    session.setWindowEnd(end);

    // The chart is changed on a copy and handed back with setChart; the same pattern closes the
    // search.
    ChartModel chart = session.chart();
    chart.startStatistic();
    session.setChart(chart);

    RunControl searchControl;
    searchControl.progress = control.progress;
    // Either the caller's control or the session's stop request ends the run; the captures are
    // references, valid only while HistorySearch::run works.
    searchControl.stopRequested = [&session, &control] {
        return control.shouldStop() || session.stopRequested();
    };
    const std::vector<DrawRecord> &records = (*history)->records;
    const HistorySearch::Result result = HistorySearch::run(
        records, windowStart, end, session.tipBook().tips(), session.preferences().options().numbersPerTip(),
        threshold, session.state().checkEnabled, searchControl);

    // Every draw was checked above; the window shows (and fully checks) the draws it stops at and
    // the one it ends on, so only those replace the CurrentDraw, the hit list and the status text.
    PreparedTips tips(session.tipBook().tips());
    // Each shown draw takes date, numbers and extras, keeps the drawCounter as it was, sets the
    // draw texts and fully checks every tip.
    const auto show = [&](qsizetype index) {
        const DrawRecord &record = records[static_cast<size_t>(index)];
        CurrentDraw draw = session.state().currentDraw;
        draw.take(record);
        session.setCurrentDraw(draw, session.state().drawCounter);
        session.texts().setDrawTexts(DrawCaption::caption(record, 2, false), crossSumText(record.crossSum()));
        checkAllTips(session, tips);
        return record;
    };
    if (display == HitDisplay::EveryHit) {
        for (const qsizetype index : result.hits) {
            const DrawRecord record = show(index);
            if (onHit)
                onHit(record);
        }
        // This avoids showing the last draw twice: with hits {3, 7} and lastDraw 7 nothing more is
        // shown, while with lastDraw 9 draw 9 is shown after the hits. lastDraw below 0 means no
        // draw was checked.
        if (result.lastDraw >= 0 && (result.hits.empty() || result.hits.back() != result.lastDraw))
            show(result.lastDraw);
    } else {
        // Here the handler gets each hit's record without it becoming the CurrentDraw; only the
        // last draw is shown and checked.
        for (const qsizetype index : result.hits) {
            if (onHit)
                onHit(records[static_cast<size_t>(index)]);
        }
        if (result.lastDraw >= 0)
            show(result.lastDraw);
    }

    // A reader that goes on to the end of the file fails on a partial last record, before the bars.
    if ((*history)->partialTail && !result.stopped)
        return (*history)->readError().asFailure();
    // The chart is read again from the session, so changes made while the draws were replayed are
    // not overwritten by the earlier copy.
    chart = session.chart();
    HistorySearch::show(chart, result);
    session.setChart(chart);
    // A stopped search also returns its result, with the bars of what it found up to the stop.
    return result;
}

void showDistribution(Session &session)
{
    // The busy cursor lasts through the count, the chart update and the page request.
    const BusyScope busy(session.ui());
    ChartModel chart = session.chart();
    TipDistribution::show(chart, TipDistribution::count(session.tipBook().tips()));
    session.setChart(chart);
    session.texts().showPage(WindowTexts::Page::Chart);
}

} // namespace lucenta::TipHistory
