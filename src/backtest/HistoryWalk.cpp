#include "HistoryWalk.h"

#include "draws/WindowRule.h"

#include <algorithm>

namespace lucenta {

HistoryWalk::HistoryWalk(const DrawScan *history, NavigationState start,
                         std::optional<DrawFileError> readError)
    : m_history(history), m_state(std::move(start)), m_readError(std::move(readError))
{
    if (!m_history && !m_readError)
        m_readError = DrawFileError{DrawFileError::Kind::Missing, {}, {}};
}

bool HistoryWalk::stepForward(DrawFileError *error)
{
    return step(true, error);
}

bool HistoryWalk::stepBack(DrawFileError *error)
{
    return step(false, error);
}

bool HistoryWalk::step(bool forward, DrawFileError *error)
{
    if (m_readError) {
        if (error)
            *error = *m_readError;
        return false;
    }
    NavigationState &state = m_state;
    if (forward) {
        applyWindowRule(state.evaluationStart, state.drawDate.date(), state.windowStart);
        ++state.drawCounter;
    } else {
        state.drawCounter = std::max(state.drawCounter - 1, 0);
    }

    // The record a reader from the start would end on: min(DrawCounter, size - 1), or a read error
    // on a partial last record it reaches.
    const DrawScan &history = *m_history;
    const qsizetype wanted = state.drawCounter;
    if (wanted >= history.size() && history.partialTail) {
        if (error)
            *error = history.readError();
        return false;
    }
    if (history.isEmpty()) {
        state.drawCounter = 0;
    } else {
        const qsizetype position = std::min(wanted, history.size() - 1);
        const DrawRecord &record = history.records[static_cast<size_t>(position)];
        if (forward)
            state.drawCounter = static_cast<qint32>(position);
        state.currentDate = record.date;
        std::copy(record.numbers.begin(), record.numbers.end(), state.currentNumbers.begin());
        state.lastTaken = position;
    }
    if (!forward)
        state.windowStart = state.currentDate;
    state.drawDate.setDate(state.currentDate);
    return true;
}

} // namespace lucenta
