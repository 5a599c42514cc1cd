#pragma once

#include "DrawRecord.h"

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
    /// last draw. Without a draw file it shows "First read the data of draws" and changes nothing.
    void search();
    /// `SpeedButton6Click`: the draw before the current one; the first draw stays.
    void stepBack();
    /// `SpeedButton7Click`: the draw after the current one; the last draw stays. Applies the window
    /// rule with the date of the draw being left first.
    void stepForward();
    /// The "Keno Lottery" choice: 0 Keno Atlantic, any other Ontario Daily Keno. Sets the draw file
    /// and the date limits of both pickers, puts the draw-date picker on today and searches.
    void selectLottery(int index);

    /// "DDD dd.mm.yy", `blanks` blanks, " (Midday) " when asked for, then each number after two blanks.
    static QString caption(const DrawRecord &record, int blanks, bool middayMarker);
    /// "cross sum: " and the sum of the 20 numbers.
    static QString crossSumText(int sum);

private:
    enum class Step
    {
        Back,
        Forward
    };
    void step(Step direction);
    void showDraw(const DrawRecord &record, int blanks, bool middayMarker);

    Session &m_session;
};

} // namespace lucenta
