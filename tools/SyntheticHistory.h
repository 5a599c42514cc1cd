#pragma once

#include "draws/DrawRecord.h"
#include "draws/Lottery.h"

#include <vector>

namespace lucenta {

/// A seeded, made-up draw history for tests and benchmarks: Keno Atlantic draws once a day,
/// Ontario twice (the Midday draw stored first). Numbers are 20 distinct of 1..70 in drawing order.
std::vector<DrawRecord> syntheticHistory(Lottery lottery, int draws, quint32 seed, QDate firstDay);

} // namespace lucenta
