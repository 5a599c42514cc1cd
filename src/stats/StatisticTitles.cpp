/*
 * Builds the translated category-axis titles of the statistics from their draw counts, cross-sum
 * totals and run results. In both distribution titles the mean cross sum is total / draws passed
 * through roundHalfEven, or a dash for a window without draws.
 */
#include "StatisticTitles.h"

#include "common/Rounding.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace lucenta::StatisticTitles {

namespace {
/// The mean is undefined without draws; a dash says so instead of a number.
QString meanText(int draws, qint64 total)
{
    // Returning here keeps total / draws from dividing by zero.
    if (draws <= 0)
        return u"-"_s;
    return QString::number(roundHalfEven(static_cast<double>(total) / draws));
}
} // namespace

QString numberDistribution(int draws, qint64 crossSumTotal)
{
    return QCoreApplication::translate("StatisticTitles", "number distribution     draw: %1    cross sum: %2")
        .arg(QString::number(draws), meanText(draws, crossSumTotal));
}

QString crossSumDistribution(int draws, qint64 crossSumTotal)
{
    return QCoreApplication::translate("StatisticTitles",
                                       "Cross-sum distribution     Draws: %1    Cross-sum: %2")
        .arg(QString::number(draws), meanText(draws, crossSumTotal));
}

QString runCounts(int runLength, int draws, int found)
{
    const QString d = QString::number(draws);
    const QString f = QString::number(found);
    // Run length 2 takes the pairs text and 3 the triples text; every other length, not only 4,
    // takes the quadruples text.
    switch (runLength) {
    case 2:
        return QCoreApplication::translate("StatisticTitles", "at %1 draws was found %2 pairs !").arg(d, f);
    case 3:
        return QCoreApplication::translate("StatisticTitles", "at %1 draws was found  %2 three!").arg(d, f);
    default:
        return QCoreApplication::translate("StatisticTitles", "at %1  draws was found %2 four!").arg(d, f);
    }
}

QString overdueNumbers()
{
    // This title takes no counts, so it is the same for every window.
    return QCoreApplication::translate("StatisticTitles",
                                       "Which number is overdue, as was not since as many draws held?");
}

} // namespace lucenta::StatisticTitles
