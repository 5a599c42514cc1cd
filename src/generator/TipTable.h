#pragma once

#include "NumberMask.h"

#include <QStringList>
#include <array>

namespace lucenta {

/// A candidate tip: n distinct numbers 1..70 in ascending order, with its scaled cross sum.
struct Candidate
{
    static constexpr int kMaxNumbers = 10;
    std::array<int, kMaxNumbers> numbers{};
    int count = 0;
    int scaledCrossSum = 0;

    /// The first `count` numbers (all of them when count is larger) as a set.
    NumberMask mask(int count) const;
    /// The Tip text: two digits at least, joined by "," ("04,11,17,...").
    QString tipText() const;
};

/// The tips a candidate is compared with in the overlap test: rows 1..120 of up to 26 numbers (8 bits
/// each, 0 = empty). Rows 1..c hold the tip list the run started with, the rows of the run's own
/// tips are filled as they are accepted.
class TipTable final
{
public:
    static constexpr int kRows = 120;
    static constexpr int kPositions = 26;

    /// Fills rows 1.. from the tip list lines: each line split at its commas, each element read as an
    /// integer and kept as its low 8 bits. The first element that is no integer (the empty element of
    /// a blank line, a trailing blank) stops the filling: the rows before stay, and false comes back.
    /// Lines after the 120th and elements after the 26th are not kept.
    bool prepare(const QStringList &lines);
    /// Empties every row from `firstTip` on.
    void clearFrom(int firstTip);
    /// Row `tip` takes a finished tip.
    void record(int tip, const Candidate &candidate);

    int number(int row, int position) const { return m_rows[slot(row)][static_cast<size_t>(position)]; }
    /// True when row `row` holds a number among its first `n` positions.
    bool holdsTip(int row, int n) const;
    /// The overlap of the first `n` numbers of row `row` with a candidate: the pairs of positions
    /// that hold the same number (a number a row holds twice counts twice).
    int overlap(int row, int n, const NumberMask &candidate) const;

private:
    static size_t slot(int row) { return static_cast<size_t>(row - 1); }
    std::array<std::array<quint8, kPositions + 1>, kRows> m_rows{};
};

} // namespace lucenta
