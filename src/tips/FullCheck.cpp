#include "FullCheck.h"

#include "TipCounter.h"

#include <QCoreApplication>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace lucenta {

namespace {
/// Blank means: nothing but characters of code 32 or less (not the wider Unicode idea of blanks).
bool blankLine(const QString &line)
{
    return std::all_of(line.begin(), line.end(), [](QChar c) { return c.unicode() <= 32; });
}
} // namespace

PreparedTips::PreparedTips(const QStringList &lines) : m_lines(lines)
{
    m_counters.reserve(static_cast<size_t>(lines.size()));
    m_blank.reserve(static_cast<size_t>(lines.size()));
    for (const QString &line : lines) {
        m_counters.emplace_back(line);
        m_blank.push_back(blankLine(line));
    }
}

void PreparedTips::keep(const std::vector<qsizetype> &kept, const QStringList &lines)
{
    std::vector<TipCounter> counters;
    std::vector<bool> blank;
    counters.reserve(kept.size());
    blank.reserve(kept.size());
    for (const qsizetype line : kept) {
        counters.push_back(m_counters[static_cast<size_t>(line)]);
        blank.push_back(m_blank[static_cast<size_t>(line)]);
    }
    m_counters = std::move(counters);
    m_blank = std::move(blank);
    m_lines = lines;
}

FullCheckResult fullCheck(const QStringList &tips, const DrawnNumbers &drawn, int numbersPerTip)
{
    return fullCheck(PreparedTips(tips), DrawNumbers(drawn), numbersPerTip);
}

FullCheckResult fullCheck(const PreparedTips &tips, const DrawNumbers &draw, int numbersPerTip)
{
    FullCheckResult result;
    result.tips.reserve(tips.size());
    result.hits.reserve(tips.size());
    result.kept.reserve(static_cast<size_t>(tips.size()));
    const qsizetype lines = tips.size();
    for (qsizetype next = 0; next < lines; ++next) {
        // One step per remaining line: a blank line is dropped and its follower taken untested.
        if (tips.isBlank(next) && ++next >= lines)
            break;
        const int hitCount = tips.counter(next).count(draw, numbersPerTip);
        if (hitCount >= 3)
            ++result.soundCount;
        result.best = std::max(result.best, hitCount);
        // Only a damaged draw can give more than 20 hits; the histogram has no place for it.
        if (hitCount < static_cast<int>(result.histogram.size()))
            ++result.histogram[static_cast<size_t>(hitCount)];
        result.lastHitCount = hitCount;
        result.tips << tips.lines()[next];
        result.hits << QString::number(hitCount);
        result.kept.push_back(next);
    }
    return result;
}

QString maxWinText(int best)
{
    return best > 0 ? QCoreApplication::translate("Operations", "Max Win:  %1x").arg(best) : QString();
}

} // namespace lucenta
