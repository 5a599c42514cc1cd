#pragma once

#include "NumberMask.h"
#include "common/OleDate.h"
#include "draws/DrawRecord.h"

#include <QString>
#include <vector>

namespace lucenta {

/// The draws of a statistics or recent-draws window, prepared for the history tests: each draw's
/// numbers 1..70 as a set. A draw that holds a number twice (a damaged record) has bit 0 of its set
/// raised, and its further occurrences are counted from the history, so the counts stay exactly
/// those of the match checker.
struct HistoryWindow
{
    OleDate after = 0;
    OleDate upTo = 0;
    std::vector<NumberMask> sets;
    std::vector<qint32> records; ///< the record of each set, in file order
};

/// The draw history held in memory for the generator: the records in file order, read once by the
/// caller, and each record's numbers as a set. A run, and every run of a backtest over the same
/// file, works on one DrawHistory; nothing here reads the file again.
class DrawHistory final
{
public:
    DrawHistory() = default;
    explicit DrawHistory(std::vector<DrawRecord> records);

    const std::vector<DrawRecord> &records() const { return m_records; }
    const DrawRecord &record(qsizetype index) const { return m_records[static_cast<size_t>(index)]; }
    qsizetype size() const { return static_cast<qsizetype>(m_records.size()); }
    bool isEmpty() const { return m_records.empty(); }

    /// Where the search by date lands: the first record in file order dated on or after `date`
    /// rounded to a whole day, else the last record; -1 for an empty history.
    qsizetype searchIndex(OleDate date) const;

    /// The draws dated after `after` and on or before `upTo`.
    HistoryWindow window(OleDate after, OleDate upTo) const;

    /// True when no draw of the window has `limit` or more matches with `candidate` (the numbers
    /// the match checker compares), counted as the match checker counts them: a number a damaged
    /// draw holds twice counts twice. Stops at the first draw that reaches the limit.
    bool noneReaches(const HistoryWindow &window, const NumberMask &candidate, int limit) const;

    /// The reference: the match checker on the candidate text for every draw of the window, in file
    /// order, as the history tests were first written.
    bool noneReachesLiteral(OleDate after, OleDate upTo, const QString &text, int numbersPerTip,
                            int limit) const;

private:
    int repeatedMatches(qint32 record, const NumberMask &candidate) const;

    std::vector<DrawRecord> m_records;
    std::vector<NumberMask> m_sets;
};

} // namespace lucenta
