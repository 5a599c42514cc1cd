/*
 * Measures backtest hit sums against random tips with the hypergeometric distribution.
 * hitProbability() works in log space through lgamma. expectedSums() scales it by the pair count
 * from pairs(). winnings() totals actual and expected payouts for a multiplier function;
 * lotteryWinnings() supplies it from PayoutTable. comparisonLines() turns sums, expectations and
 * money into text.
 */
#include "ChanceYardstick.h"

#include "common/Formats.h"
#include "tips/Evaluation.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace lucenta::Chance {

namespace {
/// ln C(n, k); the counts here (at most C(70, 35)) are far beyond 64 bits, their ratios are not.
double logChoose(int n, int k)
{
    // ln C(n, k) = lnΓ(n+1) − lnΓ(k+1) − lnΓ(n−k+1); for C(4, 2) that is ln 24 − ln 2 − ln 2 = ln
    // 6.
    return std::lgamma(n + 1.0) - std::lgamma(k + 1.0) - std::lgamma(n - k + 1.0);
}
} // namespace

double hitProbability(int k, int tipSize, int drawn, int population)
{
    // Sizes that cannot exist give 0 before lgamma sees a negative argument.
    if (population < 0 || drawn < 0 || tipSize < 0 || drawn > population || tipSize > population)
        return 0;
    // Rejects impossible counts: more hits than the tip or the draw holds, or more misses than
    // undrawn numbers. A tip of 60 with 0 hits needs 60 misses among 50, so it gives 0.
    if (k < 0 || k > tipSize || k > drawn || tipSize - k > population - drawn)
        return 0;
    // C(drawn, k)·C(population−drawn, tipSize−k)/C(population, tipSize). With tipSize 1 and k 1:
    // 20·1/70 ≈ 0.286.
    return std::exp(logChoose(drawn, k) + logChoose(population - drawn, tipSize - k) -
                    logChoose(population, tipSize));
}

std::array<double, 21> expectedSums(int tipSize, qint64 pairs)
{
    std::array<double, 21> sums{};
    for (size_t k = 0; k < sums.size(); ++k)
        sums[k] = static_cast<double>(pairs) * hitProbability(static_cast<int>(k), tipSize);
    return sums;
}

qint64 pairs(const HitSums &sums)
{
    qint64 total = 0;
    for (const qint32 sum : sums)
        total += sum;
    return total;
}

Winnings winnings(const HitSums &sums, int tipSize, int stake, const std::function<int(int)> &multiplier)
{
    Winnings result;
    const qint64 count = pairs(sums);
    // For example, stake 2 over 500 pairs stakes 1000. The cast makes the product 64-bit.
    result.staked = qint64(stake) * count;
    double perTip = 0;
    for (size_t k = 0; k < sums.size(); ++k) {
        // Without a multiplier function every hit count pays 0, so won and expected stay 0.
        const int m = multiplier ? multiplier(static_cast<int>(k)) : 0;
        result.won += qint64(stake) * sums[k] * m;
        // perTip gathers Σ P(k)·m(k), the average multiplier a random tip earns on one draw.
        perTip += hitProbability(static_cast<int>(k), tipSize) * m;
    }
    // For example, stake 1, 1000 pairs and perTip 0.8 expect 800.
    result.expected = static_cast<double>(stake) * static_cast<double>(count) * perTip;
    return result;
}

std::optional<Winnings> lotteryWinnings(const HitSums &sums, int tipSize, int stake, Lottery lottery)
{
    const auto row = PayoutTable::row(lottery, tipSize);
    if (row.empty())
        return std::nullopt;
    // The lambda holds its own copy of the row; a hit count with no entry in it pays 0.
    return winnings(sums, tipSize, stake, [row](int hits) {
        const auto payout =
            std::find_if(row.begin(), row.end(), [hits](const Payout &p) { return p.hits == hits; });
        return payout == row.end() ? 0 : payout->multiplier;
    });
}

QStringList comparisonLines(const HitSums &sums, int tipSize, int stake, Lottery lottery)
{
    const qint64 count = pairs(sums);
    QStringList lines;
    lines << u"chance: %1 tip-draw pairs, tips of %2 of 70 numbers against 20 drawn"_s.arg(count).arg(
        tipSize);
    lines << u"hits\tbacktest\tchance"_s;
    const std::array<double, 21> expected = expectedSums(tipSize, count);
    // Rows run from 0 to tipSize, held to 0..20: a tip of 10 gives 11 rows.
    const int last = std::clamp(tipSize, 0, 20);
    for (int k = 0; k <= last; ++k) {
        lines << u"%1\t%2\t%3"_s.arg(k)
                     .arg(sums[static_cast<size_t>(k)])
                     .arg(Formats::decimal(expected[static_cast<size_t>(k)], 2));
    }
    // The money line appears only when the lottery has a payout row for the size; otherwise a line
    // says it pays nothing.
    if (const auto money = lotteryWinnings(sums, tipSize, stake, lottery)) {
        lines << u"%1, stake %2: staked %3, won %4, random tips %5"_s.arg(Lotteries::displayName(lottery))
                     .arg(stake)
                     .arg(money->staked)
                     .arg(money->won)
                     .arg(Formats::decimal(money->expected, 2));
    } else {
        lines
            << u"%1 pays nothing for tips of %2 numbers"_s.arg(Lotteries::displayName(lottery)).arg(tipSize);
    }
    return lines;
}

} // namespace lucenta::Chance
