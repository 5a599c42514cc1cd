#pragma once

#include "generator/CandidateFilters.h"
#include "generator/DrawHistory.h"
#include "generator/TipTable.h"

#include <QString>

namespace lucenta {
class TipGenerator;
}

/// The literal way of counting the generator's history tests, as they were first written: the
/// match checker on the candidate text for every draw of the window. Slow, and kept only as the
/// reference the differential tests and the generator benchmark compare the fast way with.
namespace lucenta::reference {

/// "4,11,17,23,29,38,45,52,60,68,": a candidate as the literal history test hands it to the match
/// checker.
QString checkText(const Candidate &candidate);

/// True when no draw dated after `after` and on or before `upTo` has `limit` or more matches with
/// `text`, each draw checked by the match checker (countMatches), in file order.
bool noneReachesLiteral(const DrawHistory &history, OleDate after, OleDate upTo, const QString &text,
                        int numbersPerTip, int limit);

/// The history test of noneReachesLiteral() on checkText(), for CandidateFilters.
const HistoryTest &literalHistoryTest();

/// Makes `generator` count the literal way throughout: the pool and the candidates
/// (HistoryCounting::Literal) and the history tests (literalHistoryTest()).
void countLiterally(TipGenerator &generator);

} // namespace lucenta::reference
