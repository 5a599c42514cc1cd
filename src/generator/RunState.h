#pragma once

#include "DrawHistory.h"
#include "common/Rounding.h"
#include "draws/DatePicker.h"

#include <algorithm>
#include <array>

namespace lucenta {

/// The state a generation run shares between its steps: the two date pickers it reads and moves,
/// WindowStart and WindowEnd, and the CurrentDraw as the run's own draw searches leave it. The
/// searches work on the history in memory; they move the pickers and WindowStart as the draw
/// navigation does, and the run's host repositions the window's CurrentDraw when the run ends.
struct RunState
{
    RunState(const DrawHistory &history, DatePicker &drawDate, DatePicker &evaluationStart)
        : history(history), drawDate(drawDate), evaluationStart(evaluationStart)
    {}

    const DrawHistory &history;
    DatePicker &drawDate;        ///< `DateTimePicker1`
    DatePicker &evaluationStart; ///< `DateTimePicker2`
    OleDate windowStart = 0;
    OleDate windowEnd = 0;
    std::array<int, DrawRecord::kNumbers> currentNumbers{};
    OleDate currentDate = 0;
    qsizetype drawCounter = 0;

    /// The search by the draw-date picker (`SpeedButton5Click`): the first draw on or after its date,
    /// else the last; the picker moves to that draw's date (or to its earliest date when it refuses).
    /// An empty history changes nothing but WindowStart.
    void search()
    {
        windowStart = static_cast<OleDate>(roundHalfEven(drawDate.date()));
        const qsizetype index = history.searchIndex(drawDate.date());
        if (index < 0)
            return;
        take(index);
        if (!drawDate.setDate(currentDate))
            drawDate.setDate(drawDate.earliest());
    }
    /// One draw back (`SpeedButton6Click`); the first draw stays.
    void stepBack()
    {
        if (history.isEmpty())
            return;
        drawCounter = std::max<qsizetype>(drawCounter - 1, 0);
        take(std::min(drawCounter, history.size() - 1));
        windowStart = currentDate;
        drawDate.setDate(currentDate);
    }

private:
    void take(qsizetype index)
    {
        const DrawRecord &record = history.record(index);
        drawCounter = index;
        currentDate = record.date;
        std::copy(record.numbers.begin(), record.numbers.end(), currentNumbers.begin());
    }
};

} // namespace lucenta
