#pragma once

#include "draws/DrawRecord.h"

#include <QString>
#include <array>

namespace lucenta {

class Session;

/// The 20 numbers of a draw as match checking compares them (the CurrentDraw's numbers).
using DrawnNumbers = std::array<int, DrawRecord::kNumbers>;

/// Match checking of one comma-separated text, done literally: the text gets a final ",", is split
/// into at most 26 elements (each taken after removing blanks and control characters in front of
/// it), and its first `numbersPerTip` elements are compared in order with the 20 drawn numbers.
/// Counting stops at the first element that is no integer; a number given twice counts twice.
/// An element longer than 20 characters counts as no integer.
///
/// This is the reference that TipCounter must agree with; it re-parses the text on every call.
int countMatches(const QString &text, const DrawnNumbers &drawn, int numbersPerTip);

/// `Zettelcheck`: checks `text` against the CurrentDraw with the current NumbersPerTip and leaves
/// the result in HitCount (which is also returned).
int Zettelcheck(Session &session, const QString &text);

/// `Komplettcheck`: the full check of the TipList against the CurrentDraw. Rebuilds HitList and
/// HitHistogram, removes blank lines, shows the best result in the first status panel and starts
/// the hit sound for every tip with 3 or more matches. Returns the best hit count; with
/// CheckEnabled off it only clears HitHistogram and returns 0.
int Komplettcheck(Session &session);

} // namespace lucenta
