#pragma once

#include "DatePicker.h"

namespace lucenta {

/// Keeps the statistics window valid: a start date after the draw date is moved to 365 days before
/// it; then `windowStart` takes the start date. When the start picker refuses the moved date (it
/// would lie before the lottery's first date), nothing changes and false is returned.
bool applyWindowRule(DatePicker &evaluationStart, OleDate drawDate, OleDate &windowStart);

} // namespace lucenta
