#include "StatisticsOperations.h"

#include "Session.h"
#include "common/Clock.h"
#include "common/Formats.h"
#include "draws/WindowRule.h"
#include "stats/CrossSumDistribution.h"
#include "stats/NumberDistribution.h"
#include "stats/OverdueNumbers.h"
#include "stats/RunCounts.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace lucenta {

namespace {

/// The window rule at the start of a statistic, with `end` as the draw date: a start date after it
/// moves the evaluation-start picker to 365 days before it, then WindowStart takes the start date.
/// When the picker refuses the moved date, the picker and WindowStart stay as they were and the
/// text of the picker's refusal comes back.
std::optional<QString> applyStatisticWindowRule(Session &session, OleDate end)
{
    DatePicker &picker = session.evaluationStartPicker();
    OleDate windowStart = session.state().windowStart;
    if (!applyWindowRule(picker, end, windowStart)) {
        return QCoreApplication::translate("Operations",
                                           "The date %1 lies before the earliest allowed date %2.")
            .arg(Formats::date(end - 365), Formats::date(picker.earliest()));
    }
    session.setWindowStart(windowStart);
    return std::nullopt;
}

/// The history a statistic reads once its window is set; see the header for the failures.
Result<std::shared_ptr<const DrawScan>> statisticDraws(Session &session)
{
    auto history = session.draws().history();
    if (history && (*history)->partialTail) {
        ChartModel chart = session.chart();
        chart.startStatistic();
        session.setChart(std::move(chart));
        return (*history)->readError().asFailure();
    }
    return history;
}

/// Reads the history and lets `show` fill the chart from the draws after WindowStart up to WindowEnd.
template <typename Show> Outcome showOverWindow(Session &session, Show &&show)
{
    const auto draws = statisticDraws(session);
    if (!draws)
        return draws.failure();
    ChartModel chart = session.chart();
    show(chart, (*draws)->records, DrawWindow{session.state().windowStart, session.state().windowEnd});
    session.setChart(std::move(chart));
    return {};
}

} // namespace

Outcome runNumberDistribution(Session &session)
{
    const BusyScope busy(session.ui());
    OleDate end = session.drawDatePicker().date();
    // When the start picker refuses the moved date the window keeps its old start, and the end
    // falls back to a month before today.
    if (applyStatisticWindowRule(session, end))
        end = Clock::todayOle() - 30;

    const auto draws = statisticDraws(session);
    if (!draws)
        return draws.failure();
    const DrawWindow window{session.state().windowStart, end, true};
    ChartModel chart = session.chart();
    showNumberDistribution(chart, countNumbers((*draws)->records, window));
    session.setChart(std::move(chart));
    return {};
}

Outcome runCrossSumDistribution(Session &session)
{
    const BusyScope busy(session.ui());
    // A start date the picker refuses leaves the old start; the end stays the draw date.
    applyStatisticWindowRule(session, session.drawDatePicker().date());
    session.setWindowEnd(session.drawDatePicker().date());

    return showOverWindow(session,
                          [](ChartModel &chart, const std::vector<DrawRecord> &records, DrawWindow window) {
                              showCrossSumDistribution(chart, countCrossSums(records, window));
                          });
}

Outcome runOverdueNumbers(Session &session)
{
    const BusyScope busy(session.ui());
    if (const auto refusal = applyStatisticWindowRule(session, session.drawDatePicker().date()))
        return Failure::error(*refusal);
    session.setWindowEnd(session.drawDatePicker().date());

    const Outcome outcome = showOverWindow(
        session, [](ChartModel &chart, const std::vector<DrawRecord> &records, DrawWindow window) {
            showOverdueNumbers(chart, countOverdueGaps(records, window));
        });
    if (outcome)
        session.texts().showPage(WindowTexts::Page::Chart);
    return outcome;
}

Outcome runRunCounts(Session &session, int runLength)
{
    const BusyScope busy(session.ui());
    // A start date the picker refuses leaves the old start; the end stays the draw date.
    const OleDate end = session.drawDatePicker().date();
    applyStatisticWindowRule(session, end);
    if (runLength > 2)
        session.setWindowEnd(end);

    const auto draws = statisticDraws(session);
    if (!draws)
        return draws.failure();
    const std::vector<DrawRecord> &records = (*draws)->records;
    const RunCounts counts = countRuns(records, {session.state().windowStart, end}, runLength,
                                       session.preferences().options().numbersPerTip());
    // The CurrentDraw served as the scratch record of every group check: it keeps its date and
    // holds the numbers of the last draw taken.
    if (counts.lastTaken >= 0) {
        const DrawRecord &last = records[static_cast<size_t>(counts.lastTaken)];
        session.updateState([&](MainWindowState &state) {
            std::copy(last.numbers.begin(), last.numbers.end(), state.currentDraw.numbers.begin());
            state.hitCount = static_cast<quint8>(counts.lastHitCount);
        });
    }
    ChartModel chart = session.chart();
    showRunCounts(chart, counts);
    session.setChart(std::move(chart));
    session.texts().showPage(WindowTexts::Page::Chart);
    return {};
}

} // namespace lucenta
