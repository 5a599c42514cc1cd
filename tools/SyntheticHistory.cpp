/*
 * Builds a reproducible history: one generator seeded by the caller shuffles 1..70 anew for each
 * draw and keeps its first DrawRecord::kNumbers values.
 */
#include "SyntheticHistory.h"

#include <algorithm>
#include <numeric>
#include <random>

namespace lucenta {

std::vector<DrawRecord> syntheticHistory(Lottery lottery, int draws, quint32 seed, QDate firstDay)
{
    std::mt19937 random(seed);
    std::array<quint8, 70> all{};
    std::iota(all.begin(), all.end(), quint8(1));
    std::vector<DrawRecord> history;
    history.reserve(static_cast<size_t>(std::max(draws, 0)));
    const bool twiceDaily = lottery == Lottery::Ontario;
    for (int i = 0; i < draws; ++i) {
        DrawRecord record;
        // Ontario puts two draws on each day: i = 0 and 1 fall on firstDay, 2 and 3 on the next,
        // and the even one is marked midday.
        const int day = twiceDaily ? i / 2 : i;
        record.date = toOleDate(firstDay.addDays(day));
        record.midday = twiceDaily && i % 2 == 0 ? 1 : 0;
        std::shuffle(all.begin(), all.end(), random);
        std::copy_n(all.begin(), DrawRecord::kNumbers, record.numbers.begin());
        history.push_back(record);
    }
    return history;
}

} // namespace lucenta
