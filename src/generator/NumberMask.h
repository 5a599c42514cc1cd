#pragma once

#include <QtGlobal>
#include <bit>

namespace lucenta {

/// A set of numbers 0..127 as two 64-bit words: what the generator's tests compare with one AND and
/// a popcount instead of a loop over texts or positions.
struct NumberMask
{
    static constexpr int kBits = 128;

    quint64 low = 0;  ///< numbers 0..63
    quint64 high = 0; ///< numbers 64..127

    static bool fits(int n) { return n >= 0 && n < 128; }
    void set(int n)
    {
        if (n < 64)
            low |= quint64(1) << n;
        else
            high |= quint64(1) << (n - 64);
    }
    bool test(int n) const { return n < 64 ? (low >> n) & 1 : (high >> (n - 64)) & 1; }
    /// How many numbers both sets hold.
    int common(const NumberMask &other) const
    {
        return std::popcount(low & other.low) + std::popcount(high & other.high);
    }
    int size() const { return std::popcount(low) + std::popcount(high); }
    /// Writes the numbers of the set in ascending order to `out` (room for size() values).
    void ascending(int *out) const
    {
        for (quint64 word = low; word != 0; word &= word - 1)
            *out++ = std::countr_zero(word);
        for (quint64 word = high; word != 0; word &= word - 1)
            *out++ = 64 + std::countr_zero(word);
    }
    bool isEmpty() const { return low == 0 && high == 0; }
    friend bool operator==(const NumberMask &, const NumberMask &) = default;
};

} // namespace lucenta
