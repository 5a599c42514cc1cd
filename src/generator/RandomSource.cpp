/*
 * Keeps the one generator state in a function-local static that every static member shares. seed
 * and setSeed read and write it, random advances it by a linear congruential step, and
 * seedFromClock sets it from the steady clock's tick count.
 */
#include "RandomSource.h"

#include "common/Rounding.h"

#include <chrono>

namespace lucenta {

namespace {
quint32 &randomSeed()
{
    static quint32 state = 0;
    return state;
}
} // namespace

quint32 RandomSource::seed()
{
    return randomSeed();
}

void RandomSource::setSeed(quint32 seed)
{
    randomSeed() = seed;
}

int RandomSource::random(int n)
{
    quint32 &state = randomSeed();
    // The state advances even when n is below 1.
    state = state * 134775813u + 1u; // unsigned arithmetic wraps modulo 2^32
    if (n < 1)
        return 0;
    // Example: state 2^31 and n 10 give (2^31 · 10) >> 32 = 5.
    return static_cast<int>((quint64(state) * quint64(quint32(n))) >> 32);
}

void RandomSource::seedFromClock()
{
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    setSeed(static_cast<quint32>(static_cast<quint64>(ticks)));
}

int scaledCrossSum(int sum, int count)
{
    if (sum == 0 || count == 0)
        return 0;
    return static_cast<int>(roundHalfEven(static_cast<double>(sum) / count * 20));
}

} // namespace lucenta
