#pragma once

#include "DatePicker.h"
#include "DrawFile.h"

#include <optional>
#include <vector>

namespace lucenta {

/// Where navigation stands: what its operations read and write. Each user keeps these fields in
/// its own state (the session, a backtest's walk, a generation run) and lends them for one
/// operation.
struct NavigationPlace
{
    qint32 &drawCounter;         ///< 0-based file position of the current draw
    OleDate &currentDate;        ///< the CurrentDraw's date
    OleDate &windowStart;        ///< the statistics window's start
    DatePicker &drawDate;        ///< `drawDateField`
    DatePicker &evaluationStart; ///< `DateTimePicker2`
};

/// The record an operation took and how its caption looks: 3 blanks after the date for a search
/// that found the first record read, else 2; the Midday marker only after a step, and only for a
/// Midday record.
struct NavigationTake
{
    qsizetype position = 0;
    int blanks = 2;
    bool midday = false;
    bool bySearch = false; ///< a search takes the record's extra bytes too, a step date and numbers only
};

/// What one operation did: the record it took (none on an empty file) or the read error that
/// ended it. A failed operation leaves the place as far as it got, as a reader from the start does.
struct NavigationResult
{
    std::optional<NavigationTake> taken;
    std::optional<DrawFileError> error;

    bool ok() const { return !error; }
};

/// Draw navigation over the draws in memory: search by date, step back, step forward. The one
/// implementation of its rules, for the window's buttons, the backtests' walk and the generator's
/// own draw searches.
///
/// The results are those of reading the file record by record from its start for every operation:
/// the first and the last draw are kept at the ends, DrawCounter is the position of the record
/// taken, and a partial last record is a read error exactly when such a reader reaches it.
///
/// \code
///   DrawNavigator navigator(scan);
///   NavigationPlace place{counter, date, windowStart, drawDatePicker, evaluationStartPicker};
///   const NavigationResult result = navigator.search(place, Lotteries::firstDay(lottery));
///   if (result.taken)
///       show(navigator.caption(*result.taken));
/// \endcode
class DrawNavigator final
{
public:
    /// `records` must outlive the navigator. `partialTail`: a partial record follows the last one.
    DrawNavigator(const std::vector<DrawRecord> &records, bool partialTail, QString path = {});
    explicit DrawNavigator(const DrawScan &scan) : DrawNavigator(scan.records, scan.partialTail, scan.path) {}

    /// `searchDraw`: WindowStart becomes the draw-date picker's date rounded to a day; the
    /// first draw dated on or after it, else the last draw; the picker moves to its date, or to
    /// `firstDay` when it refuses that date.
    NavigationResult search(NavigationPlace place, OleDate firstDay) const;
    /// `stepBack`: the draw before the current one; the first draw stays. WindowStart
    /// becomes the draw's date.
    NavigationResult stepBack(NavigationPlace place) const;
    /// `stepForward`: the draw after the current one; the last draw stays. The window rule
    /// runs first, with the date of the draw being left.
    NavigationResult stepForward(NavigationPlace place) const;

    qsizetype size() const { return static_cast<qsizetype>(m_records.size()); }
    const DrawRecord &record(qsizetype position) const { return m_records[static_cast<size_t>(position)]; }
    /// The draw caption of what an operation took.
    QString caption(const NavigationTake &taken) const;

private:
    NavigationResult step(bool forward, NavigationPlace place) const;
    DrawFileError readError() const;

    const std::vector<DrawRecord> &m_records;
    bool m_partialTail;
    QString m_path;
};

} // namespace lucenta
