#pragma once

#include "HitSums.h"
#include "common/RunControl.h"
#include "draws/Lottery.h"

#include <QString>
#include <array>
#include <vector>

namespace lucenta {

/// One draw a generate-and-test backtest tested its tips against, and how many tips it compared
/// with it (the tip-draw pairs its sums hold for that draw).
struct ReplayDraw
{
    std::array<quint8, 20> numbers{};
    int tips = 0;
};

/// What the comparison with random tips replays: the draws of a generate-and-test backtest in the
/// order it tested them, the size of its tips, and what it scored.
struct ReplayPlan
{
    Lottery lottery = Lottery::Ontario;
    int tipSize = 10;
    /// True when the backtest generated fresh tips before every draw: the random tips are then
    /// drawn afresh for every draw as well; otherwise one random set is tested against them all.
    bool freshTips = false;
    std::vector<ReplayDraw> draws;
    HitSums sums{};         ///< the backtest's sums by hit count
    qint32 luckyNumber = 0; ///< where the seeds of the random sets come from
};

/// Where a backtest's figure falls among the same figure of the random sets.
struct Standing
{
    qint64 value = 0; ///< the backtest's own figure
    int below = 0;    ///< random sets that did worse
    int equal = 0;    ///< random sets that did the same
    int above = 0;    ///< random sets that did better
    /// The share of the random sets below, counting ties half: 0..100. A strategy no better than
    /// chance lands anywhere, evenly; 100 means it beat every random set.
    double percentile = 50;
    /// The chance that random tips do at least as well: (1 + equal + above) / (1 + sets). Small
    /// values (below 0.05) are what a strategy that beats chance would show.
    double pValue = 1;
    /// The same from the other side: (1 + below + equal) / (1 + sets).
    double lowerPValue = 1;
};

/// The backtest against random tips of the same size and count on the same draws.
struct RandomVerdict
{
    int sets = 0;
    Standing winnings;                  ///< total winnings per unit stake
    Standing hits;                      ///< total hits over all tip-draw pairs
    std::vector<qint64> randomWinnings; ///< of every random set, by its index
    std::vector<qint64> randomHits;
    bool cancelled = false;
    /// The backtest compared no tip with any draw (the generator gave up before every one): there
    /// is nothing to measure, no random set is replayed and there is no verdict.
    bool nothingTested = false;

    /// "No better than random tips: 38th percentile", from the winnings; "No tip was tested" when
    /// nothing was.
    QString sentence() const;
};

/// The comparison of a generate-and-test backtest with random tips.
///
/// Random set i draws its tips with the program's random generator from a seed of its own, made
/// from the lucky number and i; the user's generator is never touched, so the backtest's own tips
/// stay what they are, and the same lucky number gives the same verdict. The sets are independent,
/// so they run on a pool of threads and give the same results for any number of threads.
///
/// Usage:
/// \code
///   RandomVerdict verdict = compareWithRandomTips(plan, 1000, control);
///   if (!verdict.cancelled)
///       print(verdict.winnings.percentile, verdict.winnings.pValue, verdict.sentence());
/// \endcode
namespace RandomTips {

/// The seed of random set `index` for a lucky number.
quint32 seed(qint32 luckyNumber, int index);

/// What a tip of `hits` hits wins per unit stake; 0 outside the payout row.
std::array<qint32, 21> prizes(Lottery lottery, int tipSize);

/// One random set: its winnings per unit stake and its hits over the plan's draws.
std::pair<qint64, qint64> replay(const ReplayPlan &plan, quint32 seed);

/// The backtest's own winnings per unit stake and hits, from its sums.
std::pair<qint64, qint64> strategyFigures(const ReplayPlan &plan);

/// Where `value` stands among `sample`.
Standing standing(qint64 value, const std::vector<qint64> &sample);

/// "1st", "2nd", "3rd", "4th", "11th", "21st", "100th".
QString ordinal(int n);

} // namespace RandomTips

/// The random sets' winnings in bins for a histogram, with where the backtest falls.
struct VerdictHistogram
{
    qint64 first = 0; ///< the smallest winnings of the first bin
    qint64 width = 1; ///< winnings per bin: bin i holds first + i·width .. first + (i+1)·width − 1
    std::vector<int> counts;
    int strategyBin = 0;
    /// The backtest's winnings on the scale of the bins' centres: i for the centre of bin i.
    double strategyPosition = 0;
    /// The last bin is an overflow bin: it holds every winnings from first + (bins − 1)·width up,
    /// however far the few lucky sets (and the backtest) lie beyond the others.
    bool overflow = false;
};

/// At most `mostBins` bins of whole-number width over the random sets' winnings and the backtest's.
/// A few sets that hit a big prize would squeeze all the others into the first bin: when the top
/// one per cent lies far beyond the rest, the bins cover the range up to the 99th percentile and
/// one overflow bin after them holds the rest.
VerdictHistogram histogram(const RandomVerdict &verdict, int mostBins = 24);

/// Runs `sets` random sets (at least 1) on `threads` threads (0: one per core); none when the plan
/// holds no tip-draw pair (RandomVerdict::nothingTested). `control` is asked
/// from the calling thread a few times a second; a stop ends the run as cancelled. Progress counts
/// the finished sets.
RandomVerdict compareWithRandomTips(const ReplayPlan &plan, int sets, const RunControl &control = {},
                                    int threads = 0);

} // namespace lucenta
