#pragma once

#include "draws/DrawRecord.h"

#include <QStringList>
#include <array>

namespace lucenta {

struct ChartModel;

/// How often each number occurs in the TipList, indexed 0..70.
using TipNumberCounts = std::array<int, DrawRecord::kHighestNumber + 1>;

namespace TipDistribution {

/// Elements longer than this are no number (the counting kept them in ten characters).
constexpr int kMaxElementLength = 10;

/// Counts the numbers of the tips in order: every line gets a final "," and is split at its commas,
/// without trimming. The first element that is no integer (an empty line, a blank before a comma,
/// letters, more than ten characters) or lies outside 0..70 ends the counting for the whole list;
/// what was counted before it stays.
TipNumberCounts count(const QStringList &tips);

/// Fills the chart: a bar per number 1..70 (red for the PrimeSet, green otherwise), the value range
/// fixed to the smallest..largest count of 1..70, the title "Number distribution of the tips".
void show(ChartModel &chart, const TipNumberCounts &counts);

QString title();

} // namespace TipDistribution
} // namespace lucenta
