#pragma once

#include "Outcome.h"
#include "draws/DrawCaption.h"
#include "draws/DrawRecord.h"

#include <QString>

namespace lucenta {

class Session;

/// Chooses the CurrentDraw: search by the draw-date picker's date, step back, step forward and the
/// change of lottery. Every operation writes the draw caption and the cross-sum text, moves the
/// draw-date picker to the draw's date and ends with the full match check.
///
/// Searching takes the whole file in one read; a step reads only the record it goes to. The
/// results are those of reading the file record by record from its start: the first and last draw
/// are kept at the ends, DrawCounter is the position of the record shown, and a partial last record
/// is a read error exactly when such a reader would have reached it.
class DrawNavigation final
{
public:
    explicit DrawNavigation(Session &session) : m_session(session) {}

    /// `SpeedButton5Click`: the first draw dated on or after the draw-date picker's date, else the
    /// last draw. Without a draw file it fails with "First read the data of draws" and changes nothing.
    Outcome search();
    /// `SpeedButton6Click`: the draw before the current one; the first draw stays.
    Outcome stepBack();
    /// `SpeedButton7Click`: the draw after the current one; the last draw stays. Applies the window
    /// rule with the date of the draw being left first.
    Outcome stepForward();
    /// The "Keno Lottery" choice: 0 Keno Atlantic, any other Ontario Daily Keno. Sets the draw file
    /// and the date limits of both pickers, puts the draw-date picker on today and searches.
    Outcome selectLottery(int index);

    static QString caption(const DrawRecord &record, int blanks, bool middayMarker)
    {
        return DrawCaption::caption(record, blanks, middayMarker);
    }
    static QString crossSumText(int sum) { return DrawCaption::crossSumText(sum); }

private:
    enum class Step
    {
        Back,
        Forward
    };
    Outcome step(Step direction);
    void showDraw(const DrawRecord &record, int blanks, bool middayMarker);

    Session &m_session;
};

} // namespace lucenta
