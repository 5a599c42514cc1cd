#pragma once

#include "DrawRecord.h"
#include "Lottery.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace lucenta {

/// A line of an import that did not become a draw.
struct ImportRejection
{
    int line = 0; ///< 1-based line number in the imported file
    QString reason;
};

/// What an import did: the records to store and the account of every line.
struct ImportReport
{
    /// The stored records, unchanged and in their order, with the new draws merged in date order.
    std::vector<DrawRecord> records;
    int added = 0;
    /// Lines whose draw is already stored, or already given by an earlier line, with the same numbers.
    int skipped = 0;
    std::vector<ImportRejection> rejected;

    /// "Lines added: N", "Skipped as already stored: N", "Rejected: N", then one line per rejection.
    QStringList lines() const;
};

/// Reads draws from text and merges them into a draw file's records.
///
/// Accepted forms, line by line, mixed freely:
/// - the text form of the export, "dd.mm.yyyy,n1,...,n20;" (the ";" marks it). It carries no Midday
///   flag: for Ontario Daily Keno the first of two lines of a date is the Midday draw and a single
///   line is the evening draw;
/// - CSV: date, an optional Midday column (1 or 0), 20 numbers. A first line that does not start
///   with a date is a header; a header naming "Midday" in its second column says the column is
///   there. Without a header the first CSV line decides: 21 fields without, 22 with the column.
/// Dates are "dd.mm.yyyy" or "yyyy-mm-dd". A UTF-8 byte-order mark, CR LF or LF line ends, blanks
/// around fields and blank lines are accepted.
///
/// A line is rejected when its date is no date or lies before the lottery's first draw date, when
/// it does not hold 20 numbers, a number is outside 1..70 or repeated, or its draw (date and Midday
/// flag) is already stored, or given by an earlier line, with other numbers. Nothing stored changes:
/// new records are put in front of the first stored record that follows them (Midday before
/// evening) and carry the bytes after the Midday flag from the newest stored record.
namespace DrawImport {

ImportReport merge(const std::vector<DrawRecord> &stored, const QByteArray &text, Lottery lottery);

} // namespace DrawImport
} // namespace lucenta
