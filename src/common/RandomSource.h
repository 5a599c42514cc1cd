#pragma once

#include <QtGlobal>

namespace lucenta {

/// A random number generator as the program draws from it (`RandomSeed` and Random(N)). The
/// session owns the one the window and the command line use: the generator, the backtests and the
/// random picking of the number selection window all draw from it, and a lucky number set by the
/// user repeats a generation run exactly. A backtest or a test can own another.
class RandomSource final
{
public:
    RandomSource() = default;
    explicit RandomSource(quint32 seed) : m_seed(seed) {}

    /// `RandomSeed` as an unsigned value.
    quint32 seed() const { return m_seed; }
    void setSeed(quint32 seed) { m_seed = seed; }
    /// `RandomSeed` as the user sees it: a signed decimal integer.
    qint32 signedSeed() const { return static_cast<qint32>(m_seed); }

    /// Random(N): advances the seed (seed * 134775813 + 1 mod 2^32) and returns the upper 32 bits
    /// of the 64-bit product of the new seed and N, an integer 0..N-1. N below 1 gives 0.
    int random(int n)
    {
        m_seed = m_seed * 134775813u + 1u; // unsigned arithmetic wraps modulo 2^32
        if (n < 1)
            return 0;
        return static_cast<int>((quint64(m_seed) * quint64(quint32(n))) >> 32);
    }

    /// Start-up seed: the low 32 bits of the high-resolution clock, so runs differ between starts.
    void seedFromClock();

private:
    quint32 m_seed = 0;
};

} // namespace lucenta
