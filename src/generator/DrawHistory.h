#pragma once

#include "NumberMask.h"
#include "common/OleDate.h"
#include "draws/DrawRecord.h"
#include "stats/NumberDistribution.h"
#include "stats/OverdueNumbers.h"
#include "stats/StatisticWindow.h"

#include <QString>
#include <vector>

namespace lucenta {

/// The draws of a statistics or recent-draws window: a run of records when the history is in date
/// order (the normal case), else the list of the records that belong, in file order.
struct HistoryWindow
{
    OleDate after = -1;
    OleDate upTo = -1;
    qsizetype first = 0;
    qsizetype count = 0;
    std::vector<qint32> picked; ///< used instead of first/count for a history out of date order
    bool contiguous = true;

    qsizetype size() const { return contiguous ? count : static_cast<qsizetype>(picked.size()); }
};

/// The draw history held in memory for the generator: the records in file order, read once by the
/// caller, and each record's numbers 1..70 as a set, so the history tests count matches with an AND
/// and a popcount. A draw that holds a number twice (a damaged record) has bit 0 of its set raised,
/// and its further occurrences are counted from the record, so the counts stay exactly those of
/// the match checker. A run, and every run of a backtest over the same
/// file, works on one DrawHistory; nothing here reads the file again.
///
/// The statistics the pool reads come from here as values, without counting from the first draw
/// at every run: the number counts as the difference of two running counts (kept at every 64th
/// draw), the overdue gaps by a scan back from the window's newest draw. Both are exactly what the
/// counting functions of the statistics give over the same window; a history out of date order
/// (or with a draw whose date is no number) is counted by those functions.
class DrawHistory final
{
public:
    DrawHistory() = default;
    explicit DrawHistory(std::vector<DrawRecord> records);

    const std::vector<DrawRecord> &records() const { return m_records; }
    const DrawRecord &record(qsizetype index) const { return m_records[static_cast<size_t>(index)]; }
    qsizetype size() const { return static_cast<qsizetype>(m_records.size()); }
    bool isEmpty() const { return m_records.empty(); }

    /// The history of the records 0..`last` alone: what the generator may see when the draws after
    /// `last` are to be tested against its tips. Copied from this one without counting again.
    DrawHistory upTo(qsizetype last) const;

    /// The draws dated after `after` and on or before `upTo`.
    HistoryWindow window(OleDate after, OleDate upTo) const;

    /// True when no draw of the window has `limit` or more matches with `candidate` (the numbers
    /// the match checker compares), counted as the match checker counts them: a number a damaged
    /// draw holds twice counts twice. Stops at the first draw that reaches the limit.
    bool noneReaches(const HistoryWindow &window, const NumberMask &candidate, int limit) const;

    /// countNumbers() over the draws of `window`.
    NumberCounts numberCounts(const DrawWindow &window) const;
    /// countOverdueGaps() over the draws of `window`.
    OverdueGaps overdueGaps(const DrawWindow &window) const;

private:
    int repeatedMatches(qint32 record, const NumberMask &candidate) const;
    /// The records of a window in a history in date order: [first, end).
    std::pair<qsizetype, qsizetype> range(const DrawWindow &window) const;
    /// countNumbers() over the records before `end`.
    NumberCounts countsBefore(qsizetype end) const;

    static constexpr qsizetype kCheckpointEvery = 64;

    std::vector<DrawRecord> m_records;
    std::vector<NumberMask> m_sets;
    /// Entry k: the number counts of the records before k * kCheckpointEvery, for every k up to
    /// size() / kCheckpointEvery (a window may end at the last record).
    std::vector<NumberCounts> m_checkpoints;
    /// The records holding a 0 (damaged), in file order.
    std::vector<qsizetype> m_zeroRecords;
    /// The records holding a number twice (damaged, bit 0 of their set raised), in file order.
    std::vector<qsizetype> m_repeatRecords;
    /// For each number 1..70 a bit per record (m_words words each): whether the record holds it.
    std::vector<quint64> m_columns;
    qsizetype m_words = 0;
    bool m_dateOrder = true;

    static bool inDateOrder(const std::vector<DrawRecord> &records);
};

} // namespace lucenta
