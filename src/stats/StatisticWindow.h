#pragma once

#include "common/OleDate.h"
#include "draws/DrawFile.h"

#include <QString>
#include <optional>

namespace lucenta {

class Session;

/// The draws a statistic reads: dated after the start (or on it, for the number distribution) and
/// on or before the end. Dates are whole days, so the comparison is on day numbers.
struct DrawWindow
{
    OleDate start = 0;
    OleDate end = 0;
    bool startIncluded = false;

    bool contains(OleDate date) const
    {
        return (startIncluded ? date >= start : date > start) && date <= end;
    }
};

/// The window rule at the start of a statistic, with `end` as the draw date: a start date after it
/// moves the evaluation-start picker to 365 days before it, then WindowStart takes the start date.
/// When the picker refuses the moved date, the picker and WindowStart stay as they were and the
/// text of the picker's refusal comes back.
std::optional<QString> applyStatisticWindowRule(Session &session, OleDate end);

/// Reads the draw file for a statistic whose window is set. When it cannot be read the error is
/// reported and nothing comes back: a missing or unopenable file leaves the chart as it is; a file
/// ending in a partial record leaves Series2 emptied, because the pass clears the bars before it
/// runs into that record.
std::optional<DrawScan> readStatisticDraws(Session &session);

} // namespace lucenta
