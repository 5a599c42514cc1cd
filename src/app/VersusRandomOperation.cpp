/*
 * Checks a finished backtest before its replay goes to compareWithRandomTips, and turns the
 * verdict that comes back into the lines a caller prints. A recurrence test, which carries no
 * replay, fails with a translated message. So does a set count outside 1..kMostRandomSets. Either
 * check stops the call before any replay starts.
 */
#include "VersusRandomOperation.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace lucenta {

Result<RandomVerdict> compareBacktestWithRandomTips(const BacktestOutcome &outcome, int sets,
                                                    const RunControl &control, int threads)
{
    // The replay check runs first, so a recurrence outcome reports that it has no tips even when
    // the set count is bad too.
    if (!outcome.replay)
        return Failure::message(QCoreApplication::translate(
            "Operations", "Only the tip backtests can be compared with random tips."));
    // The check is inclusive at both ends: 1 and kMostRandomSets pass, while 0 and kMostRandomSets
    // + 1 fail.
    if (sets < 1 || sets > kMostRandomSets)
        return Failure::message(
            QCoreApplication::translate("Operations", "The number of random tip sets must lie in 1..%1.")
                .arg(kMostRandomSets));
    return compareWithRandomTips(*outcome.replay, sets, control, threads);
}

QStringList verdictLines(const RandomVerdict &verdict)
{
    // With nothing tested, the figures are left out and only the sentence is returned.
    if (verdict.nothingTested)
        return {verdict.sentence()};
    // Six significant digits in 'g' form: 0.0123456789 shows as 0.0123457, and a p-value of
    // 0.000001 shows as 1e-06.
    const auto number = [](double value) { return QString::number(value, 'g', 6); };
    // Only the fractional percentiles and p-values go through number; the set count, winnings and
    // hits are passed to arg as they are. The sentence always comes last.
    return {u"random sets %1"_s.arg(verdict.sets),
            u"winnings %1"_s.arg(verdict.winnings.value),
            u"percentile %1"_s.arg(number(verdict.winnings.percentile)),
            u"p-value %1"_s.arg(number(verdict.winnings.pValue)),
            u"hits %1"_s.arg(verdict.hits.value),
            u"hits percentile %1"_s.arg(number(verdict.hits.percentile)),
            u"hits p-value %1"_s.arg(number(verdict.hits.pValue)),
            verdict.sentence()};
}

} // namespace lucenta
