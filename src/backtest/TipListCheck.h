#pragma once

#include "HitSums.h"
#include "tips/TipCounter.h"

#include <QStringList>
#include <vector>

namespace lucenta {

/// What one full check of a tip list against a draw leaves behind.
struct CheckTally
{
    HitHistogram histogram{};
    int best = 0;        ///< the largest hit count, the status bar's "Max Win"
    int loudHits = 0;    ///< tips with 3 or more hits: each would have started the hit sound
    QStringList hitList; ///< the hit count of every tip, as the HitList shows it
};

/// The full match check of a tip list, with every tip parsed once for a whole walk. It gives the
/// same histogram, hit list and best result as the check over the session's list, and removes
/// blank lines in the same way: each check drops a blank line and takes the line after it in its
/// place without a second test, so of two blank lines in a row the second survives one check.
class TipListCheck final
{
public:
    explicit TipListCheck(QStringList tips);

    /// Checks every tip against `draw`, comparing the first `numbersPerTip` elements of each.
    CheckTally check(const DrawNumbers &draw, int numbersPerTip);
    /// The same without the hit list, for walks that only add up the histogram.
    HitHistogram histogram(const DrawNumbers &draw, int numbersPerTip, int *loudHits = nullptr);

    /// The tip list as the checks have left it.
    const QStringList &tips() const { return m_tips; }

private:
    void dropBlankLines();

    QStringList m_tips;
    std::vector<TipCounter> m_counters;
    bool m_mayHaveBlanks = true;
};

/// A line that the full check removes: nothing but characters of code 32 or less.
bool isBlankTipLine(const QString &line);

} // namespace lucenta
