#pragma once

#include "draws/DrawRecord.h"

#include <QString>
#include <array>

namespace lucenta {

/// The 20 numbers of a draw as match checking compares them (the CurrentDraw's numbers).
using DrawnNumbers = std::array<int, DrawRecord::kNumbers>;

/// Match checking of one comma-separated text, done literally: the text gets a final ",", is split
/// into at most 26 elements (each taken after removing blanks and control characters in front of
/// it), and its first `numbersPerTip` elements are compared in order with the 20 drawn numbers.
/// Counting stops at the first element that is no integer; a number given twice counts twice.
/// An element longer than 20 characters counts as no integer.
///
/// This is the literal reference that TipCounter must agree with; it re-parses the text on every
/// call, so production code counts with TipCounter.
int countMatches(const QString &text, const DrawnNumbers &drawn, int numbersPerTip);

} // namespace lucenta
