#pragma once

#include "DrawFile.h"
#include "Lottery.h"

#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

namespace lucenta {

/// One finding of the integrity check.
struct IntegrityIssue
{
    enum class Kind
    {
        MissingDraw,  ///< a date without its draw (Ontario: without its Midday or evening draw)
        RepeatedDraw, ///< a second record of the same date and Midday flag
        OutOfOrder,   ///< a record dated before the one in front of it (or Midday after evening)
        BadNumber,    ///< a number outside 1..70 or repeated within the draw
        BadFlag,      ///< a Midday flag other than 0 or 1, or a Midday draw of Keno Atlantic
        TimeOfDay,    ///< a date with a time of day
        BadDate,      ///< no calendar day, before the lottery's first draw date or after today
        PartialRecord ///< the file ends in an incomplete record
    };
    Kind kind = Kind::MissingDraw;
    qsizetype position = -1; ///< 0-based record position, -1 for a missing draw or the partial record
    OleDate date = 0;
    QString text;
};

/// The findings of the integrity check of one draw file.
struct IntegrityReport
{
    qsizetype draws = 0;
    OleDate firstDate = 0;
    OleDate lastDate = 0;
    std::vector<IntegrityIssue> issues;

    bool clean() const { return issues.empty(); }
    /// The report as the user reads it: a summary line, one line per finding, a closing count.
    QStringList lines() const;
};

/// Checks a draw file's records against what its lottery draws.
///
/// Keno Atlantic draws once a day, Ontario Daily Keno at Midday and in the evening. Every date from
/// the first to the newest draw is expected to hold its draws. A file that starts more than a week
/// before its first Midday draw reaches back before the Midday draws began, so Midday draws are
/// expected only from the first one on; otherwise from the first date. A file that ends with the
/// Midday draw of its newest date is not missing that evening's draw yet.
namespace DrawIntegrity {

/// `fileSize` is the file's length in bytes, used to tell the size of a partial last record.
/// A record dated after `today` is a problem of its own (an invalid `today` sets no such limit), as is
/// one whose date is no calendar day or lies before the lottery's first draw date; such a record
/// counts for no date, so the span of missing draws runs over the sound dates only.
IntegrityReport check(const DrawScan &scan, Lottery lottery, qint64 fileSize = -1, QDate today = {});

/// Why `date` cannot be the date of a stored draw of `lottery`: it is no calendar day (NaN, the
/// infinities, beyond 31.12.9999), lies before the lottery's first draw date, or after `today`
/// (an invalid `today` sets no such limit). Empty when it can.
QString dateProblem(OleDate date, Lottery lottery, QDate today);

/// Why a record cannot be a stored draw: a date that dateProblem() refuses, or a number outside
/// 1..70. Empty for a sound record.
QString recordProblem(const DrawRecord &record, Lottery lottery, QDate today);

/// The first record that an edit must not write around (recordProblem()), with its position and the
/// reason as the user reads it; nothing for a sound file.
std::optional<std::pair<qsizetype, QString>> firstDamaged(const std::vector<DrawRecord> &records,
                                                          Lottery lottery, QDate today);

} // namespace DrawIntegrity
} // namespace lucenta
