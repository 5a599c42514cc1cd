#include "DrawHistory.h"

#include "common/Rounding.h"
#include "tips/MatchCheck.h"

#include <algorithm>

namespace lucenta {

DrawHistory::DrawHistory(std::vector<DrawRecord> records) : m_records(std::move(records))
{
    m_sets.reserve(m_records.size());
    for (const DrawRecord &record : m_records) {
        NumberMask set;
        for (const quint8 n : record.numbers) {
            // Values outside 1..70 never equal a number of a tip.
            if (!DrawRecord::isValidNumber(n))
                continue;
            if (set.test(n))
                set.set(0);
            set.set(n);
        }
        m_sets.push_back(set);
    }
}

qsizetype DrawHistory::searchIndex(OleDate date) const
{
    if (m_records.empty())
        return -1;
    const auto target = static_cast<OleDate>(roundHalfEven(date));
    for (qsizetype i = 0; i < size(); ++i) {
        if (record(i).date >= target)
            return i;
    }
    return size() - 1;
}

HistoryWindow DrawHistory::window(OleDate after, OleDate upTo) const
{
    HistoryWindow window{after, upTo, {}, {}};
    for (qsizetype i = 0; i < size(); ++i) {
        const OleDate date = record(i).date;
        if (date > after && date <= upTo) {
            window.sets.push_back(m_sets[static_cast<size_t>(i)]);
            window.records.push_back(static_cast<qint32>(i));
        }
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

bool DrawHistory::noneReaches(const HistoryWindow &window, const NumberMask &candidate, int limit) const
{
    const NumberMask *sets = window.sets.data();
    const size_t count = window.sets.size();
    for (size_t i = 0; i < count; ++i) {
        int hits = candidate.common(sets[i]);
        if (sets[i].low & 1u) [[unlikely]]
            hits += repeatedMatches(window.records[i], candidate);
        if (hits >= limit)
            return false;
    }
    return true;
}

bool DrawHistory::noneReachesLiteral(OleDate after, OleDate upTo, const QString &text, int numbersPerTip,
                                     int limit) const
{
    for (const DrawRecord &record : m_records) {
        if (!(record.date > after && record.date <= upTo))
            continue;
        DrawnNumbers drawn;
        std::copy(record.numbers.begin(), record.numbers.end(), drawn.begin());
        if (countMatches(text, drawn, numbersPerTip) >= limit)
            return false;
    }
    return true;
}

} // namespace lucenta
