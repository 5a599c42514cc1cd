/*
 * Prepares draws and tip texts for repeated match counting. DrawNumbers sets one bit per drawn
 * value in two 64-bit words, and falls back to its plain list once a value repeats or lies outside
 * 0..127. TipCounter parses its text once and keeps, for every prefix of its leading integers, the
 * bits and whether they are still distinct. count() can then take the popcount path for any
 * NumbersPerTip. countEach() is the path taken when either side lacks usable bits.
 */
#include "TipCounter.h"

#include "TipText.h"

#include <algorithm>
#include <bit>

namespace lucenta {

namespace {
bool setBit(quint64 &low, quint64 &high, qint32 value)
{
    // Values 0..63 go to `low`, 64..127 to `high`; 70 sets bit 6 of `high`. The return value tells
    // whether the bit was already set, which marks a duplicate.
    quint64 &word = value < 64 ? low : high;
    const quint64 bit = quint64(1) << (value & 63);
    const bool wasSet = (word & bit) != 0;
    word |= bit;
    return wasSet;
}
} // namespace

DrawNumbers::DrawNumbers(const DrawnNumbers &numbers) : m_numbers(numbers)
{
    index();
}

DrawNumbers::DrawNumbers(const DrawRecord &record)
{
    for (size_t i = 0; i < m_numbers.size(); ++i)
        m_numbers[i] = record.numbers[i];
    index();
}

void DrawNumbers::index()
{
    for (const int n : m_numbers) {
        // The first negative, too large or repeated value stops the indexing; the partial bits are
        // then never read.
        if (n < 0 || n > 127 || setBit(m_low, m_high, n)) {
            m_distinctSmall = false;
            return;
        }
    }
}

int DrawNumbers::occurrences(qint32 value) const
{
    if (m_distinctSmall) {
        if (value < 0 || value > 127)
            return 0;
        const quint64 word = value < 64 ? m_low : m_high;
        return static_cast<int>((word >> (value & 63)) & 1);
    }
    return static_cast<int>(std::count(m_numbers.begin(), m_numbers.end(), value));
}

TipCounter::TipCounter(QStringView text)
{
    const auto elements = TipText::checkedElements(text);
    m_elements = static_cast<int>(elements.size());
    m_distinct[0] = true;
    for (const QStringView element : elements) {
        const auto value = TipText::elementValue(element);
        if (!value)
            break;
        const int p = m_integers++;
        m_values[static_cast<size_t>(p)] = *value;
        // Prefix p + 1 starts as a copy of prefix p, so entry p describes exactly the first p
        // integers; entry 0 is empty and distinct.
        const auto next = static_cast<size_t>(p + 1);
        m_low[next] = m_low[next - 1];
        m_high[next] = m_high[next - 1];
        m_distinct[next] = m_distinct[next - 1];
        // A value outside 0..127 gets no bit yet keeps the prefix distinct: no bit draw can hold
        // it, so it adds no hit on either path.
        if (*value >= 0 && *value <= 127 && setBit(m_low[next], m_high[next], *value))
            m_distinct[next] = false;
    }
}

int TipCounter::countEach(const DrawNumbers &draw, size_t compared) const
{
    int hits = 0;
    for (size_t i = 0; i < compared; ++i)
        hits += draw.occurrences(m_values[i]);
    return hits;
}

} // namespace lucenta
