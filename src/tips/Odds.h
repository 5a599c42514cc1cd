#pragma once

#include "draws/Lottery.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <vector>

namespace lucenta {

/// What chance and the payout table give a tip of 2..10 numbers: the probability of every hit
/// count, what it pays, and what a ticket returns on average.
///
/// Every probability is an exact ratio of whole numbers over C(70, k), the number of tips of k
/// numbers: the largest, C(70, 10) = 396 704 524 216, and every count of winning tips times its
/// multiplier stay well inside 64 bits, so sums of probabilities and returns are exact, and only
/// their display rounds.
namespace Odds {

/// A probability or a return as an exact ratio.
struct Ratio
{
    qint64 numerator = 0;
    qint64 denominator = 1;

    double value() const { return static_cast<double>(numerator) / static_cast<double>(denominator); }
    friend bool operator==(const Ratio &, const Ratio &) = default;
};

/// C(n, k); 0 outside 0 <= k <= n. Exact for n up to 70 with min(k, n - k) up to 20.
qint64 choose(int n, int k);

/// The probability that a tip of `pick` numbers out of `population` shares exactly `hits` with a
/// draw of `drawn` numbers: C(drawn, hits) C(population - drawn, pick - hits) / C(population, pick).
Ratio hitProbability(int hits, int pick, int drawn = 20, int population = 70);

/// One hit count of a pick size.
struct HitOdds
{
    int hits = 0;
    Ratio probability;
    qint32 prize = 0; ///< the multiplier of the stake; 0 when the hit count pays nothing
};

/// The odds of one pick size under one lottery's payout table.
struct PickOdds
{
    int pick = 0;
    std::vector<HitOdds> hits; ///< hit counts 0..pick
    Ratio expectedReturn;      ///< what a unit stake returns on average
    Ratio houseEdge;           ///< 1 - the return: what the lottery keeps of a unit stake
    Ratio anyPrize;            ///< the probability that the hit count pays something
};

/// The pick sizes a tip can have.
constexpr int kSmallestPick = 2;
constexpr int kLargestPick = 10;

/// The odds of `pick` numbers (2..10) under the payout table of `lottery`; the same table the
/// evaluation prices with.
PickOdds pickOdds(Lottery lottery, int pick);
/// The odds of every pick size 2..10.
std::vector<PickOdds> table(Lottery lottery);

/// "1 in 8.91": how many tickets there are on average for one with this result.
QString oneIn(const Ratio &probability);
/// A probability as a percentage with three significant digits and no exponent: "2.59 %",
/// "0.000258 %" ("2,59 %" in French).
QString probabilityText(double probability);
/// A share as a percentage with one decimal: "44.8 %".
QString percent(const Ratio &share);
/// "On average a $1 ticket of 10 numbers returns 44.8 ¢".
QString returnSentence(const PickOdds &odds);

/// The table as `odds --csv` prints it: `pick,hits,probability,prize` with a row per pick size and
/// hit count, then `pick,return,edge,any_prize` with a row per pick size. Probabilities and returns
/// carry 17 significant digits (the nearest double, written so that it reads back unchanged).
QStringList csvLines(Lottery lottery);
/// The table as a player reads it: per pick size a heading with the return, the house edge and
/// the odds of any prize, then a line per hit count.
QStringList readableLines(Lottery lottery);

} // namespace Odds
} // namespace lucenta
