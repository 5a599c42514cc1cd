#pragma once

#include "DrawRecord.h"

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
/// in ascending order.
///
/// Only an entry of exactly 20 distinct numbers 1..70 makes a record: with fewer, the remaining
/// bytes would keep numbers of another draw (possibly repeating entered ones), and more do not fit.
std::optional<DrawRecord> enteredRecord(const DrawRecord &newest, OleDate date, QList<int> chosen,
                                        EntryError *error = nullptr);

/// Writes `entered` into the records: after the newest draw it is appended; otherwise every record
/// of its date is left out and the entered record stands in front of the first record dated on or
/// after it. A date that holds a Midday and an evening draw is thus left with the one entered draw.
std::vector<DrawRecord> insertDraw(const std::vector<DrawRecord> &records, const DrawRecord &entered);

/// Leaves out every record of `date` (both draws of an Ontario date), the others in file order.
std::vector<DrawRecord> deleteDate(const std::vector<DrawRecord> &records, OleDate date);

/// Whether a draw of `date` is stored.
bool holdsDate(const std::vector<DrawRecord> &records, OleDate date);

} // namespace DrawMaintenance
} // namespace lucenta
