#pragma once

#include "common/OleDate.h"
#include "draws/DrawFile.h"

#include <QString>
#include <optional>

namespace lucenta {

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

} // namespace lucenta
