/*
 * Runs draw navigation for a backtest. Each public step goes through run(), which hands the walk's
 * own position to a DrawNavigator over the in-memory history. When the navigator took a record,
 * take() copies that record into the state. A held read error ends every step at once, so the
 * history is never dereferenced when it is null.
 */
#include "HistoryWalk.h"

#include "draws/DrawNavigator.h"

#include <algorithm>

namespace lucenta {

HistoryWalk::HistoryWalk(const DrawScan *history, NavigationState start,
                         std::optional<DrawFileError> readError)
    : m_history(history), m_state(std::move(start)), m_readError(std::move(readError))
{
    // Without this, a null history with no error would reach the navigator; with it, every step
    // reports a missing file.
    if (!m_history && !m_readError)
        m_readError = DrawFileError{DrawFileError::Kind::Missing, {}, {}};
}

void HistoryWalk::take(const NavigationResult &result)
{
    if (!result.taken)
        return;
    const NavigationTake &taken = *result.taken;
    // Only the numbers and the caption fields are written here; the other navigation fields are
    // not touched by take().
    const DrawRecord &record = m_history->records[static_cast<size_t>(taken.position)];
    std::copy(record.numbers.begin(), record.numbers.end(), m_state.currentNumbers.begin());
    m_state.lastTaken = taken.position;
    m_state.captionBlanks = taken.blanks;
    m_state.captionMidday = taken.midday;
    m_state.takenBySearch = taken.bySearch;
}

DrawFileResult<void> HistoryWalk::run(Operation operation, OleDate firstDay)
{
    if (m_readError)
        return *m_readError;
    NavigationState &state = m_state;
    const DrawNavigator navigator(*m_history);
    const NavigationPlace place{state.drawCounter, state.currentDate, state.windowStart, state.drawDate,
                                state.evaluationStart};
    const NavigationResult result = operation == Operation::Search ? navigator.search(place, firstDay)
                                    : operation == Operation::Back ? navigator.stepBack(place)
                                                                   : navigator.stepForward(place);
    if (result.error)
        return *result.error;
    take(result);
    return {};
}

DrawFileResult<void> HistoryWalk::search(OleDate firstDay)
{
    return run(Operation::Search, firstDay);
}

DrawFileResult<void> HistoryWalk::stepForward()
{
    return run(Operation::Forward, 0);
}

DrawFileResult<void> HistoryWalk::stepBack()
{
    return run(Operation::Back, 0);
}

} // namespace lucenta
