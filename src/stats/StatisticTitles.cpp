#include "StatisticTitles.h"

#include "common/Rounding.h"

using namespace Qt::StringLiterals;

namespace lucenta::StatisticTitles {

namespace {
/// The mean is undefined without draws; a dash says so instead of a number.
QString meanText(int draws, qint64 total)
{
    if (draws <= 0)
        return u"-"_s;
    return QString::number(roundHalfEven(static_cast<double>(total) / draws));
}
} // namespace

QString numberDistribution(int draws, qint64 crossSumTotal)
{
    return u"number distribution     draw: "_s + QString::number(draws) + u"    cross sum: "_s +
           meanText(draws, crossSumTotal);
}

QString crossSumDistribution(int draws, qint64 crossSumTotal)
{
    return u"Cross-sum distribution     Draws: "_s + QString::number(draws) + u"    Cross-sum: "_s +
           meanText(draws, crossSumTotal);
}

QString runCounts(int runLength, int draws, int found)
{
    const QString d = QString::number(draws);
    const QString f = QString::number(found);
    switch (runLength) {
    case 2:
        return u"at "_s + d + u" draws was found "_s + f + u" pairs !"_s;
    case 3:
        return u"at "_s + d + u" draws was found  "_s + f + u" three!"_s;
    default:
        return u"at "_s + d + u"  draws was found "_s + f + u" four!"_s;
    }
}

QString overdueNumbers()
{
    return u"Which number is overdue, as was not since as many draws held?"_s;
}

} // namespace lucenta::StatisticTitles
