#pragma once

#include "common/Outcome.h"
#include "draws/DrawCaption.h"
#include "draws/DrawRecord.h"

#include <QString>

namespace lucenta {

class Session;

/// Chooses the CurrentDraw: search by the draw-date picker's date, step back, step forward and the
/// change of lottery. Every operation writes the draw caption and the cross-sum text, moves the
/// draw-date picker to the draw's date and ends with the full match check.
///
/// The rules are those of the one navigation engine (DrawNavigator) over the draw file as the
/// session holds it in memory (read again only when the file changed).
class DrawNavigation final
{
public:
    explicit DrawNavigation(Session &session) : m_session(session) {}

    /// `searchDraw`: the first draw dated on or after the draw-date picker's date, else the
    /// last draw. Without a draw file it fails with "First read the data of draws" and changes nothing.
    Outcome search();
    /// `stepBack`: the draw before the current one; the first draw stays.
    Outcome stepBack();
    /// `stepForward`: the draw after the current one; the last draw stays. Applies the window
    /// rule with the date of the draw being left first.
    Outcome stepForward();
    /// The "Keno Lottery" choice: 0 Keno Atlantic, any other Ontario Daily Keno. Sets the draw file
    /// and the date limits of both pickers, puts the draw-date picker on today and searches. Where
    /// the search takes no draw of the new lottery (no draw file), the caption and the cross-sum
    /// text are empty rather than showing the other lottery's draw.
    Outcome selectLottery(int index);

    static QString caption(const DrawRecord &record, int blanks, bool middayMarker)
    {
        return DrawCaption::caption(record, blanks, middayMarker);
    }
    static QString crossSumText(int sum) { return DrawCaption::crossSumText(sum); }

private:
    enum class Operation
    {
        Search,
        Back,
        Forward
    };
    Outcome navigate(Operation operation);

    Session &m_session;
};

} // namespace lucenta
