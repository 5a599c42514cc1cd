#include "HistoryWalk.h"

#include "common/Rounding.h"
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

void HistoryWalk::take(qsizetype position, int blanks, bool midday, bool bySearch)
{
    const DrawRecord &record = m_history->records[static_cast<size_t>(position)];
    m_state.currentDate = record.date;
    std::copy(record.numbers.begin(), record.numbers.end(), m_state.currentNumbers.begin());
    m_state.lastTaken = position;
    m_state.captionBlanks = blanks;
    m_state.captionMidday = midday && record.isMidday();
    m_state.takenBySearch = bySearch;
}

bool HistoryWalk::search(OleDate firstDay, DrawFileError *error)
{
    if (m_readError) {
        if (error)
            *error = *m_readError;
        return false;
    }
    // As a reader from the start: up to the first record dated on or after the target.
    NavigationState &state = m_state;
    const DrawScan &history = *m_history;
    const OleDate target = static_cast<OleDate>(roundHalfEven(state.drawDate.date()));
    state.windowStart = target;
    state.drawCounter = 1;
    OleDate lastDate = 0;
    qsizetype read = 0;
    const auto readNext = [&]() -> bool {
        if (read >= history.size()) {
            if (error)
                *error = history.readError();
            return false;
        }
        lastDate = history.records[static_cast<size_t>(read++)].date;
        return true;
    };
    if (!history.atEnd(0)) {
        if (!readNext())
            return false;
        if (lastDate >= target)
            take(0, 3, false, true);
    }
    while (!history.atEnd(read) && target > lastDate) {
        if (!readNext())
            return false;
        ++state.drawCounter;
        if (lastDate >= target)
            take(read - 1, 2, false, true);
    }
    --state.drawCounter;
    if (history.atEnd(read) && lastDate > 0)
        take(read - 1, 2, false, true);
    if (!state.drawDate.setDate(state.currentDate))
        state.drawDate.setDate(firstDay);
    return true;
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
        if (forward)
            state.drawCounter = static_cast<qint32>(position);
        take(position, 2, true, false);
    }
    if (!forward)
        state.windowStart = state.currentDate;
    state.drawDate.setDate(state.currentDate);
    return true;
}

} // namespace lucenta
