#pragma once

#include "DrawHistory.h"
#include "draws/DatePicker.h"
#include "draws/DrawNavigator.h"

#include <algorithm>
#include <array>

namespace lucenta {

/// The state a generation run shares between its steps: the two date pickers it reads and moves,
/// WindowStart and WindowEnd, and the CurrentDraw as the run's own draw searches leave it. The
/// searches are draw navigation (DrawNavigator) over the history in memory; the run's host
/// repositions the window's CurrentDraw when the run ends.
struct RunState
{
    RunState(const DrawHistory &history, DatePicker &drawDate, DatePicker &evaluationStart)
        : history(history), drawDate(drawDate), evaluationStart(evaluationStart)
    {}

    const DrawHistory &history;
    DatePicker &drawDate;        ///< `drawDateField`
    DatePicker &evaluationStart; ///< `DateTimePicker2`
    OleDate windowStart = 0;
    OleDate windowEnd = 0;
    std::array<int, DrawRecord::kNumbers> currentNumbers{};
    OleDate currentDate = 0;
    qint32 drawCounter = 0;

    /// The search by the draw-date picker (`searchDraw`): the first draw on or after its date,
    /// else the last; the picker moves to that draw's date (or to its earliest date when it refuses).
    void search() { take(navigator().search(place(), drawDate.earliest())); }
    /// One draw back (`stepBack`); the first draw stays.
    void stepBack() { take(navigator().stepBack(place())); }

private:
    DrawNavigator navigator() const { return DrawNavigator(history.records(), false); }
    NavigationPlace place() { return {drawCounter, currentDate, windowStart, drawDate, evaluationStart}; }
    void take(const NavigationResult &result)
    {
        if (!result.taken)
            return;
        const DrawRecord &record = history.record(result.taken->position);
        std::copy(record.numbers.begin(), record.numbers.end(), currentNumbers.begin());
    }
};

} // namespace lucenta
