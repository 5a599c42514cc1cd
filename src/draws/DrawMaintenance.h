#pragma once

#include "DrawRecord.h"
#include "Lottery.h"
#include "common/Outcome.h"

#include <QList>
#include <optional>
#include <vector>

namespace lucenta {

/// The hand edits of a draw file as functions from the records read to the records to write.
namespace DrawMaintenance {

/// Why an entered draw cannot become a record.
enum class EntryError
{
    NoStoredDraw, ///< the file holds no record to build on
    WrongCount,   ///< not exactly 20 numbers
    NumberOutOfRange
};

/// The record of a draw entered by hand: built on `newest` (the newest stored record), so the Midday
/// flag and the bytes after it are those of that record; date := `date`, number bytes := `chosen`
/// in ascending order. A given `midday` sets the Midday flag (Ontario's entry names its draw).
///
/// Only an entry of exactly 20 distinct numbers 1..70 makes a record: with fewer, the remaining
/// bytes would keep numbers of another draw (possibly repeating entered ones), and more do not fit.
Result<DrawRecord, EntryError> enteredRecord(const DrawRecord &newest, OleDate date, QList<int> chosen,
                                             std::optional<bool> midday = {});

/// Which stored records an entered draw takes the place of.
enum class Replace
{
    WholeDate, ///< every record of its date (Keno Atlantic: one draw a day)
    SameDraw   ///< the records of its date with its Midday flag (Ontario: Midday and evening apart)
};

/// The replace rule of a lottery's draw file.
Replace replaceRule(Lottery lottery);

/// The stored records that `entered` replaces under `replace`, in file order.
std::vector<DrawRecord> replacedBy(const std::vector<DrawRecord> &records, const DrawRecord &entered,
                                   Replace replace);

/// Writes `entered` into the records: after the newest draw it is appended; otherwise the records it
/// replaces are left out and it stands in front of the first remaining record that comes after it
/// (a later date; on its own date an evening draw comes after a Midday draw). With
/// Replace::WholeDate a date that holds a Midday and an evening draw is left with the one entered
/// draw; with Replace::SameDraw the other draw of the date stays.
std::vector<DrawRecord> insertDraw(const std::vector<DrawRecord> &records, const DrawRecord &entered,
                                   Replace replace = Replace::WholeDate);

/// Leaves out every record of `date` (both draws of an Ontario date), the others in file order.
std::vector<DrawRecord> deleteDate(const std::vector<DrawRecord> &records, OleDate date);

/// Whether a draw of `date` is stored.
bool holdsDate(const std::vector<DrawRecord> &records, OleDate date);

} // namespace DrawMaintenance
} // namespace lucenta
