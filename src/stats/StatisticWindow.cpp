/*
 * Prepares a statistic run. One function moves the evaluation start picker by the window rule and
 * returns an error text when the end is too early. The other reads the draw file and turns a scan
 * with a partial tail into a reported error.
 */
#include "StatisticWindow.h"

#include "app/Session.h"
#include "common/Formats.h"
#include "draws/WindowRule.h"

using namespace Qt::StringLiterals;

namespace lucenta {

std::optional<QString> applyStatisticWindowRule(Session &session, OleDate end)
{
    DatePicker &picker = session.evaluationStartPicker();
    const OleDate before = picker.date();
    if (!applyWindowRule(picker, end, session.state().windowStart)) {
        return u"The date %1 lies before the earliest allowed date %2."_s.arg(
            Formats::date(end - 365), Formats::date(picker.earliest()));
    }
    // Listeners are told only when the rule actually moved the date.
    if (picker.date() != before)
        session.notifyPickersChanged();
    return std::nullopt;
}

std::optional<DrawScan> readStatisticDraws(Session &session)
{
    DrawFileError error;
    auto scan = DrawFile::read(session.drawFilePath(), &error);
    // A partial tail still resets the chart to a started statistic before the scan is dropped and
    // its read error reported.
    if (scan && scan->partialTail) {
        session.chart().startStatistic();
        session.notifyChartChanged();
        error = scan->readError();
        scan.reset();
    }
    if (!scan)
        session.reportFileError(error);
    return scan;
}

} // namespace lucenta
