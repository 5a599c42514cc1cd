/*
 * Runs the full hit check of one tip list against draw after draw, with a TipCounter built once
 * per tip in the constructor and kept at the same index as its tip string. Both check and
 * histogram first drop blank lines, removing the tip and its counter together so the two lists
 * stay aligned. They then count each counter's hits against the draw and cap the count at 255.
 * m_mayHaveBlanks lets later calls skip the blank scan once a scan finds none left.
 */
#include "TipListCheck.h"

#include <algorithm>

namespace lucenta {

bool isBlankTipLine(const QString &line)
{
    // An empty line is blank too: all_of over no characters is true.
    return std::all_of(line.begin(), line.end(), [](QChar c) { return c.unicode() <= 32; });
}

TipListCheck::TipListCheck(QStringList tips) : m_tips(std::move(tips))
{
    m_counters.reserve(static_cast<size_t>(m_tips.size()));
    for (const QString &tip : std::as_const(m_tips))
        m_counters.emplace_back(tip);
}

void TipListCheck::dropBlankLines()
{
    if (!m_mayHaveBlanks)
        return;
    const qsizetype lines = m_tips.size();
    for (qsizetype i = 0; i < lines; ++i) {
        // After a removal i still moves on, so the line that slid into slot i is only tested by
        // the next call. The rescan below keeps the flag set so that call looks again.
        if (i < m_tips.size() && isBlankTipLine(m_tips[i])) {
            m_tips.removeAt(i);
            m_counters.erase(m_counters.begin() + i);
        }
        if (i >= m_tips.size())
            break;
    }
    m_mayHaveBlanks = std::any_of(m_tips.cbegin(), m_tips.cend(), isBlankTipLine);
}

CheckTally TipListCheck::check(const DrawNumbers &draw, int numbersPerTip)
{
    dropBlankLines();
    CheckTally tally;
    tally.hitList.reserve(m_tips.size());
    for (const TipCounter &counter : m_counters) {
        // The hit count is kept in 8 bits; only a damaged draw with repeated numbers goes past 20,
        // and the histogram has no place for that.
        const int hits = std::min(counter.count(draw, numbersPerTip), 255);
        if (hits >= 3)
            ++tally.loudHits;
        tally.best = std::max(tally.best, hits);
        // Counts with no slot in the histogram still raise best and appear in the hit list.
        if (hits < static_cast<int>(tally.histogram.size()))
            ++tally.histogram[static_cast<size_t>(hits)];
        tally.hitList << QString::number(hits);
    }
    return tally;
}

HitHistogram TipListCheck::histogram(const DrawNumbers &draw, int numbersPerTip, int *loudHits)
{
    dropBlankLines();
    HitHistogram histogram{};
    for (const TipCounter &counter : m_counters) {
        const int hits = std::min(counter.count(draw, numbersPerTip), 255);
        if (loudHits && hits >= 3)
            ++*loudHits;
        if (hits < static_cast<int>(histogram.size()))
            ++histogram[static_cast<size_t>(hits)];
    }
    return histogram;
}

} // namespace lucenta
