#pragma once

#include "TipText.h"
#include "draws/DrawRecord.h"

#include <QStringView>
#include <algorithm>
#include <array>
#include <bit>

namespace lucenta {

/// The 20 numbers of a draw as match checking compares them (the CurrentDraw's numbers).
using DrawnNumbers = std::array<int, DrawRecord::kNumbers>;

/// A draw prepared for many match counts: a bit per number for the usual draw of 20 distinct
/// numbers, the plain list for anything else (a damaged draw, or scratch values of other callers).
class DrawNumbers final
{
public:
    explicit DrawNumbers(const DrawnNumbers &numbers);
    explicit DrawNumbers(const DrawRecord &record);

    /// How often `value` occurs among the 20 numbers.
    int occurrences(qint32 value) const;

private:
    friend class TipCounter;
    void index();

    DrawnNumbers m_numbers{};
    quint64 m_low = 0;           ///< bits of the values 0..63
    quint64 m_high = 0;          ///< bits of the values 64..127
    bool m_distinctSmall = true; ///< all 20 values distinct and within 0..127: the bits say everything
};

/// A tip text parsed once, then counted against any number of draws with the same result as the
/// literal match checking of the text on every count (the tests keep it as the reference): the
/// text gets a final ",", is split into at most 26 elements (each taken after removing blanks and
/// control characters in front of it), and its first NumbersPerTip elements are compared in order
/// with the 20 drawn numbers. Counting stops at the first element that is no integer; a number
/// given twice counts twice; an element longer than 20 characters counts as no integer.
class TipCounter final
{
public:
    explicit TipCounter(QStringView text);

    int count(const DrawNumbers &draw, int numbersPerTip) const
    {
        const size_t p = compared(numbersPerTip);
        if (draw.m_distinctSmall && m_distinct[p])
            return std::popcount(m_low[p] & draw.m_low) + std::popcount(m_high[p] & draw.m_high);
        return countEach(draw, p);
    }
    int count(const DrawnNumbers &drawn, int numbersPerTip) const
    {
        return count(DrawNumbers(drawn), numbersPerTip);
    }

    /// The bits of the numbers count() compares for `numbersPerTip`, when they are distinct values
    /// of 0..127: then count() against a draw of 20 distinct such values is the popcount of the
    /// bits both hold. False (and the bits untouched) otherwise.
    bool bits(int numbersPerTip, quint64 *low, quint64 *high) const
    {
        const size_t p = compared(numbersPerTip);
        if (!m_distinct[p])
            return false;
        *low = m_low[p];
        *high = m_high[p];
        return true;
    }
    /// Whether a draw's numbers are 20 distinct values of 0..127 (see bits()).
    static bool isBitDraw(const DrawNumbers &draw) { return draw.m_distinctSmall; }
    static int bitHits(const DrawNumbers &draw, quint64 low, quint64 high)
    {
        return std::popcount(low & draw.m_low) + std::popcount(high & draw.m_high);
    }

    /// Elements the text splits into (at most 26) and how many of them, from the first, are integers.
    int elementCount() const { return m_elements; }
    int leadingIntegers() const { return m_integers; }

private:
    static constexpr int kMaxElements = TipText::kMaxElements;
    /// How many of the tip's integers are compared: no more than NumbersPerTip, and none after the
    /// first element that is no integer.
    size_t compared(int numbersPerTip) const
    {
        return static_cast<size_t>(std::min({m_elements, std::max(numbersPerTip, 0), m_integers}));
    }
    int countEach(const DrawNumbers &draw, size_t compared) const;

    int m_elements = 0;
    int m_integers = 0;
    std::array<qint32, kMaxElements> m_values{};
    /// For the first p integers: their bits (values 0..127 only) and whether they are distinct.
    std::array<quint64, kMaxElements + 1> m_low{};
    std::array<quint64, kMaxElements + 1> m_high{};
    std::array<bool, kMaxElements + 1> m_distinct{};
};

} // namespace lucenta
