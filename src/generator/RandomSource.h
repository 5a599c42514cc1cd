#pragma once

#include <QtGlobal>

namespace lucenta {

/// The program's one random number generator (`RandomSeed` and Random(N)). Its state is
/// program-wide: the generator, the backtests and the random picking of the number selection
/// window all draw from it, and a lucky number set by the user repeats a generation run exactly.
/// Tests set the seed directly.
class RandomSource final
{
public:
    /// `RandomSeed` as an unsigned value.
    static quint32 seed();
    static void setSeed(quint32 seed);
    /// `RandomSeed` as the user sees it: a signed decimal integer.
    static qint32 signedSeed() { return static_cast<qint32>(seed()); }

    /// Random(N): advances the seed (seed * 134775813 + 1 mod 2^32) and returns the upper 32 bits
    /// of the 64-bit product of the new seed and N, an integer 0..N-1. N below 1 gives 0.
    static int random(int n);

    /// Start-up seed: the low 32 bits of the high-resolution clock, so runs differ between starts.
    static void seedFromClock();
};

/// A candidate's sum scaled to the 20 numbers of a draw: Round(sum / count * 20), halves to even;
/// 0 when the sum is 0.
int scaledCrossSum(int sum, int count);

} // namespace lucenta
