#pragma once

#include "tips/TipCounter.h"

#include <QString>

namespace lucenta {

/// Match checking of one comma-separated text, done literally: the text gets a final ",", is split
/// into at most 26 elements (each taken after removing blanks and control characters in front of
/// it), and its first `numbersPerTip` elements are compared in order with the 20 drawn numbers.
/// Counting stops at the first element that is no integer; a number given twice counts twice.
/// An element longer than 20 characters counts as no integer.
///
/// This is the literal reference that TipCounter must agree with; it re-parses the text on every
/// call, so the program counts with TipCounter.
int countMatches(const QString &text, const DrawnNumbers &drawn, int numbersPerTip);

} // namespace lucenta
