#pragma once

#include "TipCounter.h"

#include <QStringList>
#include <array>
#include <vector>

namespace lucenta {

/// A tip list parsed once, for a full check against many draws (the tip search). The list a full
/// check leaves (blank lines dropped) is taken over without parsing again.
class PreparedTips final
{
public:
    explicit PreparedTips(const QStringList &lines = {});

    const QStringList &lines() const { return m_lines; }
    qsizetype size() const { return m_lines.size(); }
    bool isBlank(qsizetype line) const { return m_blank[static_cast<size_t>(line)]; }
    const TipCounter &counter(qsizetype line) const { return m_counters[static_cast<size_t>(line)]; }

    /// The lines `kept` (positions in this list, ascending) as the new list `lines`.
    void keep(const std::vector<qsizetype> &kept, const QStringList &lines);

private:
    QStringList m_lines;
    std::vector<TipCounter> m_counters;
    std::vector<bool> m_blank;
};

/// What the full check of a tip list against one draw leaves behind.
struct FullCheckResult
{
    QStringList tips;                    ///< the list with its blank lines removed (see fullCheck)
    QStringList hits;                    ///< the hit count of each remaining line, as text
    std::array<quint32, 21> histogram{}; ///< tips by hit count 0..20
    int best = 0;                        ///< the best hit count
    int lastHitCount = -1;               ///< the count of the last line checked, -1 without lines
    int soundCount = 0;                  ///< lines with 3 or more hits, each of which plays the hit sound
    std::vector<qsizetype> kept;         ///< the positions in the checked list of the lines in `tips`
};

/// Checks every line of `tips` against `drawn` with `numbersPerTip`, as the full check does: a blank
/// line goes, and the line after it is checked in its place without a second test, so of two blank
/// lines in a row the second stays and counts as a tip with no hits. Counts with the parse-once
/// counter; one pass over the list.
FullCheckResult fullCheck(const QStringList &tips, const DrawnNumbers &drawn, int numbersPerTip);
/// The same over a list parsed before.
FullCheckResult fullCheck(const PreparedTips &tips, const DrawNumbers &draw, int numbersPerTip);

/// The first status panel's text after a full check: "Max Win:  Nx", or nothing without a hit.
QString maxWinText(int best);

} // namespace lucenta
