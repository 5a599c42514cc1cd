#pragma once

#include <QtGlobal>
#include <array>

namespace lucenta {

/// Counters indexed by hit count 0..20: how many (tip, draw) comparisons found exactly k numbers.
/// Signed 32 bits, as the reports print them.
using HitSums = std::array<qint32, 21>;

/// The histogram of one full check: how many tips of the list had k hits, k = 0..20.
using HitHistogram = std::array<quint32, 21>;

} // namespace lucenta
