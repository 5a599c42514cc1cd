/*
 * Moves a start date lying after the draw date back 365 days, then copies it into windowStart.
 */
#include "WindowRule.h"

namespace lucenta {

bool applyWindowRule(DatePicker &evaluationStart, OleDate drawDate, OleDate &windowStart)
{
    if (evaluationStart.date() > drawDate && !evaluationStart.setDate(drawDate - 365))
        return false;
    windowStart = evaluationStart.date();
    return true;
}

} // namespace lucenta
