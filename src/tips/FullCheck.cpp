#include "FullCheck.h"

#include "TipCounter.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace lucenta {

namespace {
/// Blank means: nothing but characters of code 32 or less (not the wider Unicode idea of blanks).
bool isBlank(const QString &line)
{
    return std::all_of(line.begin(), line.end(), [](QChar c) { return c.unicode() <= 32; });
}
} // namespace

FullCheckResult fullCheck(const QStringList &tips, const DrawnNumbers &drawn, int numbersPerTip)
{
    FullCheckResult result;
    result.tips.reserve(tips.size());
    result.hits.reserve(tips.size());
    const DrawNumbers draw(drawn);
    const qsizetype lines = tips.size();
    for (qsizetype next = 0; next < lines; ++next) {
        // One step per remaining line: a blank line is dropped and its follower taken untested.
        if (isBlank(tips[next]) && ++next >= lines)
            break;
        const QString &tip = tips[next];
        const int hitCount = TipCounter(tip).count(draw, numbersPerTip);
        if (hitCount >= 3)
            ++result.soundCount;
        result.best = std::max(result.best, hitCount);
        // Only a damaged draw can give more than 20 hits; the histogram has no place for it.
        if (hitCount < static_cast<int>(result.histogram.size()))
            ++result.histogram[static_cast<size_t>(hitCount)];
        result.lastHitCount = hitCount;
        result.tips << tip;
        result.hits << QString::number(hitCount);
    }
    return result;
}

QString maxWinText(int best)
{
    return best > 0 ? u"Max Win:  %1x"_s.arg(best) : QString();
}

} // namespace lucenta
