#include "DrawHistory.h"

#include "common/Rounding.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace lucenta {

DrawHistory::DrawHistory(std::vector<DrawRecord> records) : m_records(std::move(records))
{
    m_sets.reserve(m_records.size());
    m_checkpoints.reserve(m_records.size() / kCheckpointEvery + 1);
    NumberCounts running;
    for (const DrawRecord &record : m_records) {
        const auto index = static_cast<qsizetype>(m_sets.size());
        if (index % kCheckpointEvery == 0)
            m_checkpoints.push_back(running);
        running.add(record);
        if (std::find(record.numbers.begin(), record.numbers.end(), 0) != record.numbers.end())
            m_zeroRecords.push_back(index);
        NumberMask set;
        for (const quint8 n : record.numbers) {
            // Values outside 1..70 never equal a number of a tip.
            if (!DrawRecord::isValidNumber(n))
                continue;
            if (set.test(n))
                set.set(0);
            set.set(n);
        }
        if (set.test(0))
            m_repeatRecords.push_back(index);
        m_sets.push_back(set);
    }
    if (size() % kCheckpointEvery == 0)
        m_checkpoints.push_back(running);
    // The same sets by number: bit i of column n says whether record i holds n.
    m_words = (size() + 63) / 64;
    m_columns.assign(static_cast<size_t>(DrawRecord::kHighestNumber * m_words), 0);
    for (qsizetype i = 0; i < size(); ++i) {
        for (const quint8 n : record(i).numbers) {
            if (DrawRecord::isValidNumber(n))
                m_columns[static_cast<size_t>((n - 1) * m_words + i / 64)] |= quint64(1) << (i % 64);
        }
    }
    m_dateOrder = inDateOrder(m_records);
}

bool DrawHistory::inDateOrder(const std::vector<DrawRecord> &records)
{
    // A date that is no number belongs to no window, but would sit inside a run of records.
    return std::none_of(records.begin(), records.end(),
                        [](const DrawRecord &r) { return std::isnan(r.date); }) &&
           std::is_sorted(records.begin(), records.end(),
                          [](const DrawRecord &a, const DrawRecord &b) { return a.date < b.date; });
}

DrawHistory DrawHistory::upTo(qsizetype last) const
{
    const qsizetype count = std::clamp<qsizetype>(last + 1, 0, size());
    if (count == size())
        return *this;
    DrawHistory cut;
    const auto end = static_cast<std::ptrdiff_t>(count);
    cut.m_records.assign(m_records.begin(), m_records.begin() + end);
    cut.m_sets.assign(m_sets.begin(), m_sets.begin() + end);
    cut.m_checkpoints.assign(m_checkpoints.begin(),
                             m_checkpoints.begin() +
                                 static_cast<std::ptrdiff_t>(count / kCheckpointEvery + 1));
    const auto before = [count](qsizetype index) { return index < count; };
    std::copy_if(m_zeroRecords.begin(), m_zeroRecords.end(), std::back_inserter(cut.m_zeroRecords), before);
    std::copy_if(m_repeatRecords.begin(), m_repeatRecords.end(), std::back_inserter(cut.m_repeatRecords),
                 before);
    cut.m_words = (count + 63) / 64;
    cut.m_columns.assign(static_cast<size_t>(DrawRecord::kHighestNumber * cut.m_words), 0);
    for (qsizetype n = 0; n < DrawRecord::kHighestNumber; ++n)
        std::copy_n(m_columns.begin() + static_cast<std::ptrdiff_t>(n * m_words), cut.m_words,
                    cut.m_columns.begin() + static_cast<std::ptrdiff_t>(n * cut.m_words));
    if (count % 64 != 0) {
        // The bits of the records after the cut, in its last word.
        const quint64 kept = ~(~quint64(0) << (count % 64));
        for (qsizetype n = 0; n < DrawRecord::kHighestNumber; ++n)
            cut.m_columns[static_cast<size_t>(n * cut.m_words + cut.m_words - 1)] &= kept;
    }
    cut.m_dateOrder = m_dateOrder || inDateOrder(cut.m_records);
    return cut;
}

std::pair<qsizetype, qsizetype> DrawHistory::range(const DrawWindow &window) const
{
    const auto begin = std::partition_point(m_records.begin(), m_records.end(), [&](const DrawRecord &r) {
        return window.startIncluded ? r.date < window.start : r.date <= window.start;
    });
    const auto end = std::partition_point(begin, m_records.end(),
                                          [&](const DrawRecord &r) { return r.date <= window.end; });
    return {begin - m_records.begin(), end - m_records.begin()};
}

NumberCounts DrawHistory::countsBefore(qsizetype end) const
{
    const qsizetype checkpoint = end / kCheckpointEvery;
    NumberCounts counts = m_checkpoints[static_cast<size_t>(checkpoint)];
    for (qsizetype i = checkpoint * kCheckpointEvery; i < end; ++i)
        counts.add(record(i));
    return counts;
}

NumberCounts DrawHistory::numberCounts(const DrawWindow &window) const
{
    if (!m_dateOrder || m_records.empty())
        return countNumbers(m_records, window);
    const auto [first, end] = range(window);
    NumberCounts counts = countsBefore(end);
    counts -= countsBefore(first);
    return counts;
}

OverdueGaps DrawHistory::overdueGaps(const DrawWindow &window) const
{
    if (!m_dateOrder)
        return countOverdueGaps(m_records, window);
    const auto [first, end] = range(window);
    const auto zero = std::lower_bound(m_zeroRecords.begin(), m_zeroRecords.end(), first);
    const bool mayHoldZero = zero != m_zeroRecords.end() && *zero < end;
    return countOverdueGapsBackward(
        std::span(m_records).subspan(static_cast<size_t>(first), static_cast<size_t>(end - first)),
        mayHoldZero);
}

HistoryWindow DrawHistory::window(OleDate after, OleDate upTo) const
{
    HistoryWindow window;
    window.after = after;
    window.upTo = upTo;
    if (m_dateOrder) {
        const auto begin = std::partition_point(m_records.begin(), m_records.end(),
                                                [&](const DrawRecord &r) { return r.date <= after; });
        const auto end =
            std::partition_point(begin, m_records.end(), [&](const DrawRecord &r) { return r.date <= upTo; });
        window.first = begin - m_records.begin();
        window.count = end - begin;
        return window;
    }
    window.contiguous = false;
    for (qsizetype i = 0; i < size(); ++i) {
        const OleDate date = record(i).date;
        if (date > after && date <= upTo)
            window.picked.push_back(static_cast<qint32>(i));
    }
    return window;
}

int DrawHistory::repeatedMatches(qint32 index, const NumberMask &candidate) const
{
    // Every occurrence after the first of a candidate number adds one match.
    int extra = 0;
    NumberMask seen;
    for (const quint8 n : record(index).numbers) {
        if (!DrawRecord::isValidNumber(n))
            continue;
        if (seen.test(n) && candidate.test(n))
            ++extra;
        seen.set(n);
    }
    return extra;
}

// The scan is the generator's hot loop: where the processor has a popcount instruction, a version
// built for it is chosen at load time (not on Windows, whose loader cannot choose: there
// LUCENTA_POPCNT builds for the instruction throughout).
#if defined(__GNUC__) && defined(__x86_64__) && !defined(__clang__) && !defined(__POPCNT__) &&               \
    !defined(_WIN32)
#define LUCENTA_POPCOUNT_CLONES __attribute__((target_clones("popcnt", "default")))
#else
#define LUCENTA_POPCOUNT_CLONES
#endif

LUCENTA_POPCOUNT_CLONES
bool DrawHistory::noneReaches(const HistoryWindow &window, const NumberMask &candidate, int limit) const
{
    const auto reaches = [&](qsizetype index) {
        const NumberMask &set = m_sets[static_cast<size_t>(index)];
        int hits = candidate.common(set);
        if (set.low & 1u) [[unlikely]]
            hits += repeatedMatches(static_cast<qint32>(index), candidate);
        return hits >= limit;
    };
    if (!window.contiguous) {
        for (const qint32 index : window.picked) {
            if (reaches(index))
                return false;
        }
        return true;
    }
    const qsizetype end = window.first + window.count;
    const auto repeat = std::lower_bound(m_repeatRecords.begin(), m_repeatRecords.end(), window.first);
    if (repeat != m_repeatRecords.end() && *repeat < end) {
        for (qsizetype i = window.first; i < end; ++i) {
            if (reaches(i))
                return false;
        }
        return true;
    }
    // No draw of the window holds a number twice, so a draw's matches are the candidate's numbers it
    // holds. The columns of the candidate's numbers are added up 64 draws at a time, each draw's
    // count in four bit planes, and the draws whose count reaches the limit are looked for.
    int numbers[NumberMask::kBits];
    int k = 0;
    for (int n = 1; n <= DrawRecord::kHighestNumber; ++n) {
        if (candidate.test(n))
            numbers[k++] = n;
    }
    if (window.count == 0)
        return true;
    if (limit <= 0)
        return false;
    if (limit > k)
        return true;
    if (k > 15) {
        // More numbers than four bit planes can count (never a tip of the generator): draw by draw.
        for (qsizetype i = window.first; i < end; ++i) {
            if (candidate.common(m_sets[static_cast<size_t>(i)]) >= limit)
                return false;
        }
        return true;
    }
    const quint64 *columns[NumberMask::kBits];
    for (int j = 0; j < k; ++j)
        columns[j] = m_columns.data() + (numbers[j] - 1) * m_words;
    const qsizetype firstWord = window.first / 64;
    const qsizetype lastWord = (end - 1) / 64;
    for (qsizetype w = firstWord; w <= lastWord; ++w) {
        quint64 planes[4] = {0, 0, 0, 0};
        for (int j = 0; j < k; ++j) {
            quint64 carry = columns[j][w];
            for (quint64 &plane : planes) {
                const quint64 next = plane & carry;
                plane ^= carry;
                carry = next;
            }
        }
        // Lanes whose count, read from the highest plane down, is at least the limit.
        quint64 greater = 0;
        quint64 equal = ~quint64(0);
        for (int p = 3; p >= 0; --p) {
            if ((limit >> p) & 1) {
                equal &= planes[p];
            } else {
                greater |= equal & planes[p];
                equal &= ~planes[p];
            }
        }
        quint64 reached = greater | equal;
        if (w == firstWord)
            reached &= ~quint64(0) << (window.first % 64);
        if (w == lastWord && end % 64 != 0)
            reached &= ~(~quint64(0) << (end % 64));
        if (reached != 0)
            return false;
    }
    return true;
}

} // namespace lucenta
