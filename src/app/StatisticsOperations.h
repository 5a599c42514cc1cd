#pragma once

#include "common/Outcome.h"

namespace lucenta {

class Session;

/// The statistics over the statistics window, each filling the chart from one read of the draw
/// history (kept in memory while the file is unchanged). A draw file that cannot be read fails the
/// statistic: a missing or unopenable file leaves the chart as it is; a file ending in a partial
/// record leaves barSeries emptied, because the pass clears the bars before it runs into that record.

/// `chartNumbers`: the number distribution from the evaluation start (included) to the draw date.
Outcome runNumberDistribution(Session &session);
/// `chartCrossSums`: the cross-sum distribution.
Outcome runCrossSumDistribution(Session &session);
/// `chartOverdue`: the overdue numbers; a window rule the start picker refuses fails it.
Outcome runOverdueNumbers(Session &session);
/// `chartPairs`, `chartTriples`, `chartQuads`: runs of 2, 3 or 4 consecutive numbers.
Outcome runRunCounts(Session &session, int runLength);
inline Outcome runPairCounts(Session &session)
{
    return runRunCounts(session, 2);
}
inline Outcome runTripleCounts(Session &session)
{
    return runRunCounts(session, 3);
}
inline Outcome runQuadrupleCounts(Session &session)
{
    return runRunCounts(session, 4);
}

} // namespace lucenta
