#pragma once

#include "draws/DatePicker.h"
#include "draws/DrawFile.h"
#include "draws/DrawNavigator.h"
#include "tips/TipCounter.h"

#include <optional>

namespace lucenta {

/// Where draw navigation stands: the fields a step reads and writes. A walk starts from the
/// session's values and hands them back when it ends.
struct NavigationState
{
    qint32 drawCounter = 0;        ///< 0-based file position of the current draw
    OleDate currentDate = 0;       ///< the CurrentDraw's date
    DrawnNumbers currentNumbers{}; ///< the CurrentDraw's 20 numbers
    DatePicker drawDate;           ///< `drawDateField`
    DatePicker evaluationStart;    ///< `DateTimePicker2`
    OleDate windowStart = 0;
    /// Position of the record the last step or search took, when one took a record, and how its
    /// caption looks: 3 blanks for a search that found the first record read, else 2; the Midday
    /// marker only after a step.
    std::optional<qsizetype> lastTaken;
    int captionBlanks = 2;
    bool captionMidday = false;
    bool takenBySearch = false; ///< a search takes the extra bytes too, a step only date and numbers
};

/// A backtest's walk through the history in memory: draw navigation (DrawNavigator) over the walk's
/// own state, which starts from the session's values and is handed back when the walk ends. A
/// history that could not be read makes every step fail with the error of reading it.
class HistoryWalk final
{
public:
    HistoryWalk(const DrawScan *history, NavigationState start, std::optional<DrawFileError> readError = {});

    /// `searchDraw`: the first draw dated on or after the draw-date picker's date, else the
    /// last draw; the picker moves to its date, or to `firstDay` when it refuses that.
    DrawFileResult<void> search(OleDate firstDay);
    /// `stepForward`: the draw after the current one, the last draw stays. Applies the window
    /// rule with the date of the draw being left first.
    DrawFileResult<void> stepForward();
    /// `stepBack`: the draw before the current one, the first draw stays.
    DrawFileResult<void> stepBack();

    const NavigationState &state() const { return m_state; }
    /// The date pickers, for a generator run that reads and moves them between the steps.
    NavigationState &state() { return m_state; }
    /// The date `drawDateField` shows: what the backtests compare before and after each step.
    OleDate pickerDate() const { return m_state.drawDate.date(); }
    const DrawnNumbers &numbers() const { return m_state.currentNumbers; }
    /// Draws in the history (0 when it could not be read).
    qsizetype size() const { return m_history ? m_history->size() : 0; }

private:
    enum class Operation
    {
        Search,
        Back,
        Forward
    };
    DrawFileResult<void> run(Operation operation, OleDate firstDay);
    void take(const NavigationResult &result);

    const DrawScan *m_history;
    NavigationState m_state;
    std::optional<DrawFileError> m_readError;
};

/// What decides how long a backtest's walk goes on.
struct WalkRule
{
    OleDate pickedDate = 0; ///< `drawDateField` before the draw search: the date the user picked
    OleDate today = 0;
    bool twoDrawsADay = false; ///< the lottery has a Midday and an evening draw on each day
};

/// The loop of a backtest's walk. A pass is made while the date the draw-date picker shows after
/// the pass before differs from the one it showed before that pass; before the first pass the
/// date compared is the one the user picked (not the draw the search found), and it is compared
/// with today, so a walk started on today's date makes no pass. Where every day has two draws
/// of one date, a pass that moved to another record goes on as well: the step from the Midday
/// to the evening draw does not end the walk. In a lottery with one draw a day a date that comes
/// twice in a row still ends it.
///
/// @code
///   WalkLoop loop(rule);
///   while (loop.going()) {
///       loop.beginPass(walk);
///       ... moves of the walk ...
///       loop.endPass(walk);
///   }
/// @endcode
class WalkLoop final
{
public:
    explicit WalkLoop(const WalkRule &rule)
        : m_twoDrawsADay(rule.twoDrawsADay), m_after(rule.pickedDate), m_before(rule.today)
    {}

    bool going() const { return m_after != m_before || m_moved; }
    void beginPass(const HistoryWalk &walk)
    {
        m_before = m_after;
        m_passStart = walk.state().drawCounter;
        m_moved = false;
    }
    void endPass(const HistoryWalk &walk)
    {
        m_after = walk.pickerDate();
        m_moved = m_twoDrawsADay && walk.state().drawCounter != m_passStart;
    }

private:
    bool m_twoDrawsADay;
    OleDate m_after;  ///< C: the picker's date after the last pass (the picked date before any)
    OleDate m_before; ///< P: its date before the last pass (today before any)
    qint32 m_passStart = 0;
    bool m_moved = false;
};

} // namespace lucenta
