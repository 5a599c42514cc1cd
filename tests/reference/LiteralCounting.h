#pragma once

#include "generator/DrawHistory.h"
#include "generator/GeneratorCounting.h"
#include "generator/TipTable.h"

#include <QString>

namespace lucenta {
class TipGenerator;

/// How a test runs the generator: the program's way, or the literal reference.
enum class HistoryCounting
{
    Fast,
    Literal
};
} // namespace lucenta

/// The generator's first, literal way of counting, kept as the reference the differential tests
/// and the generator benchmark compare the program's fast way with: the match checker on the
/// candidate text for every draw of a history test's window, every statistic counted from the first
/// draw and read back from the chart, candidates filled position by position and sorted.
namespace lucenta::reference {

/// "4,11,17,23,29,38,45,52,60,68,": a candidate as the literal history test hands it to the match
/// checker.
QString checkText(const Candidate &candidate);

/// True when no draw dated after `after` and on or before `upTo` has `limit` or more matches with
/// `text`, each draw checked by the match checker (countMatches), in file order.
bool noneReachesLiteral(const DrawHistory &history, OleDate after, OleDate upTo, const QString &text,
                        int numbersPerTip, int limit);

/// The literal way of counting, for TipGenerator::setCounting() and CandidateFilters.
const GeneratorCounting &literalCounting();

/// Makes `generator` count the literal way throughout.
void countLiterally(TipGenerator &generator);

} // namespace lucenta::reference
