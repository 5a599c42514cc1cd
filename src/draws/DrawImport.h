#pragma once

#include "DrawRecord.h"
#include "DrawTable.h"
#include "Lottery.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace lucenta {

/// What an import did: the records to store and the account of every line.
struct ImportReport
{
    /// The stored records, unchanged and in their order, with the new draws merged in date order.
    std::vector<DrawRecord> records;
    int added = 0;
    /// Lines whose draw is already stored, or already given by an earlier line, with the same numbers.
    int skipped = 0;
    std::vector<ImportRejection> rejected;
    /// Of `rejected`, the lines whose draw is stored with other numbers.
    int conflicts = 0;
    /// The lines of `skipped`, in order.
    std::vector<int> skippedLines;
    /// Lines of text around the table, passed over.
    std::vector<ImportRejection> passedOver;
    /// The new records (as merged into `records`), each with its line, in date order.
    std::vector<std::pair<DrawRecord, int>> addedDraws;
    /// Dates "a/b/yyyy" that read both as day/month and as month/day: nothing was read; the order
    /// must be given. `undecidedExample` is one such date.
    bool dateOrderUndecided = false;
    QString undecidedExample;
    /// The order given for "a/b/yyyy" dates makes the date of line `wrongOrderLine`
    /// (`wrongOrderDate`) impossible: nothing was read.
    int wrongOrderLine = 0;
    QString wrongOrderDate;
    DateOrder dateOrderGiven = DateOrder::Undecided;
    /// The lines of an Ontario table of one game do not say which draw they are: nothing was read;
    /// the caller must choose (DrawChoice). `undecidedDrawLines` counts them.
    bool drawUndecided = false;
    int undecidedDrawLines = 0;
    /// The whole input was refused (JSON of another shape, numbers one a line, ...): why.
    QString refusal;
    /// Nothing was written: the report says what an import would do.
    bool dryRun = false;
    /// The reading was stopped: nothing may be stored.
    bool stopped = false;

    /// Whether nothing was read: an undecided or impossible date order, an undecided draw, a refusal,
    /// a stop.
    bool refused() const
    {
        return stopped || dateOrderUndecided || wrongOrderLine > 0 || drawUndecided || !refusal.isEmpty();
    }

    /// "Lines added: N" ("Lines that would be added: N" for a dry run), "Skipped as already stored: N",
    /// "Rejected: N", then in line order one line per rejected line ("line N: reason") and per skipped line
    /// or run of lines ("line N: skipped,
    /// ..." or "lines N-M: skipped, ...").
    QStringList lines() const;
};

/// Reads draws from a draw table (readDrawTable: the text and CSV forms of the export, web tables,
/// CSV downloads, ...) and merges them into a draw file's records.
///
/// A line is rejected when its date is no date, lies before the lottery's first draw date or after
/// today, when it does not hold 20 numbers, a number is outside 1..70 or repeated, or its draw (date
/// and Midday flag) is already stored, or given by an earlier line, with other numbers. A line equal to a
/// stored draw, or to an earlier line, is skipped. Nothing stored changes:
/// new records are put in front of the first stored record that follows them (Midday before
/// evening) and carry the bytes after the Midday flag from the newest stored record.
namespace DrawImport {

ImportReport merge(const std::vector<DrawRecord> &stored, const QByteArray &text, Lottery lottery,
                   DateOrder order = DateOrder::Undecided, const RunControl &control = {},
                   DrawChoice draw = DrawChoice::Undecided);

} // namespace DrawImport
} // namespace lucenta
