#pragma once

#include "common/Outcome.h"
#include "draws/DrawRecord.h"
#include "tips/HistorySearch.h"

#include <QString>
#include <functional>

namespace lucenta {

class Session;

/// The search of the tips in the history and the tip distribution.
namespace TipHistory {

/// The input box of the search: caption, prompt, and the preset (NumbersPerTip).
QString thresholdTitle();
QString thresholdPrompt();
QString thresholdPreset(const Session &session);
/// The answer as an integer; text that is no integer ends the search with a conversion error.
Result<int> parseThreshold(const QString &answer);

/// Asks for the threshold in the input box; Cancel gives the preset. An answer that is no integer
/// fails with the conversion error.
Result<int> askThreshold(Session &session);

/// "A hit on: dd.mm.yyyy"
QString hitMessage(const DrawRecord &record);
/// The cross-sum text the search shows: "Cross-sum: " and the sum.
QString crossSumText(int sum);

/// Called for every draw where some tip reaches the threshold, after it has been shown and checked
/// (with HitDisplay::EveryHit).
using HitHandler = std::function<void(const DrawRecord &record)>;

/// Which draws of the search become the CurrentDraw with the full check (hit list, status text,
/// sound): every hit and the last draw, as the window shows them, or only the last draw (the
/// command line, which prints each hit's date and caption and needs nothing else of it).
enum class HitDisplay
{
    EveryHit,
    LastDrawOnly,
};

/// Checks the TipList against every draw from the evaluation start to the draw date (the window rule
/// applies first; WindowStart and WindowEnd take the bounds). Every draw where some tip hits at least
/// `threshold` numbers becomes the CurrentDraw, is shown and fully checked, and goes to `onHit`; at
/// the end the last draw of the window is the CurrentDraw (unless it was a hit, which the handler
/// saw last). The chart then shows the draws by the best hit count of the tips, 0..9. The tips are
/// parsed once for the whole search.
/// `control` (or the session's stop request) is asked before every draw; a stop ends the search
/// there and what was found up to it is shown as above, the last checked draw standing for the last
/// draw of the window (a partial last record is then not reached, so it is no failure).
/// Progress is the draws checked of the window's draws.
Result<HistorySearch::Result> search(Session &session, int threshold, const HitHandler &onHit,
                                     HitDisplay display = HitDisplay::EveryHit,
                                     const RunControl &control = {});

/// Counts the numbers of the TipList and shows them on the chart; asks for the "Chart" page.
void showDistribution(Session &session);

} // namespace TipHistory
} // namespace lucenta
