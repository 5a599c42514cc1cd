#include "ChanceYardstick.h"

#include <cmath>

namespace lucenta::Chance {

namespace {
/// ln C(n, k); the counts here (at most C(70, 35)) are far beyond 64 bits, their ratios are not.
double logChoose(int n, int k)
{
    return std::lgamma(n + 1.0) - std::lgamma(k + 1.0) - std::lgamma(n - k + 1.0);
}
} // namespace

double hitProbability(int k, int tipSize, int drawn, int population)
{
    if (population < 0 || drawn < 0 || tipSize < 0 || drawn > population || tipSize > population)
        return 0;
    if (k < 0 || k > tipSize || k > drawn || tipSize - k > population - drawn)
        return 0;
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
    result.staked = qint64(stake) * count;
    double perTip = 0;
    for (size_t k = 0; k < sums.size(); ++k) {
        const int m = multiplier ? multiplier(static_cast<int>(k)) : 0;
        result.won += qint64(stake) * sums[k] * m;
        perTip += hitProbability(static_cast<int>(k), tipSize) * m;
    }
    result.expected = static_cast<double>(stake) * static_cast<double>(count) * perTip;
    return result;
}

} // namespace lucenta::Chance
