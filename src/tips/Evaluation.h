#pragma once

#include "draws/Lottery.h"

#include <QString>
#include <QStringList>
#include <array>
#include <span>

namespace lucenta {

/// What one hit count pays for a tip of a given size: the stake times this multiplier.
struct Payout
{
    int hits = 0;
    qint32 multiplier = 0;

    friend bool operator==(const Payout &, const Payout &) = default;
};

/// The payout tables of both lotteries, one row per NumbersPerTip 2..10, each in the order in which
/// the evaluation lists its lines. Hit counts missing from a row pay nothing.
namespace PayoutTable {

/// The row for `numbersPerTip` of `lottery`; empty outside 2..10.
std::span<const Payout> row(Lottery lottery, int numbersPerTip);

} // namespace PayoutTable

/// Pricing the result of the last full check: how many tips hit how many numbers and what each group
/// pays, for the selected lottery, NumbersPerTip and stake.
namespace Evaluation {

/// The stakes of the "Cost per Tip" entries "1", "2", "5" and "10" by their position.
constexpr std::array<int, 4> kStakes{1, 2, 5, 10};
/// The stake of the selected "Cost per Tip" position; 0 when none (or no such entry) is selected.
int stakeOfChoice(int choice);

/// Tips by hit count 0..10. HitList entries outside 0..10 (a 20-number tip of a recurrence test hits
/// up to 20) have no counter: they are counted apart and never priced.
struct Tally
{
    std::array<int, 11> counts{};
    int unpriced = 0;
};

/// Counts the HitList entries: each one read as an integer; one that is none or lies outside 0..10
/// goes to `unpriced`.
Tally tally(const QStringList &hitList);

/// The text after the count of a line: " x 10er ", " x  9er " ... " x  0er ".
QString label(int hits);

/// The amount a group pays: stake times tips times multiplier. A list of at most 120 tips stays
/// well within 32 bits (120 x 10 x 250000); the product is formed in 64 bits so that a longer list
/// loaded from a file cannot wrap around.
qint64 amount(int stake, int tips, qint32 multiplier);

/// The evaluation message: "you have ", then for every paying hit count of the row that some tips
/// reached a line "<count><label>\t<amount>", then (only when there are any) a line for the unpriced
/// entries, an empty line and "without guarantee". Lines are separated by "\n".
QString message(const Tally &tally, Lottery lottery, int numbersPerTip, int stake);
inline QString message(const QStringList &hitList, Lottery lottery, int numbersPerTip, int stake)
{
    return message(tally(hitList), lottery, numbersPerTip, stake);
}

/// The line for HitList entries that lie outside 0..10: "<n> x  not priced (hits outside 0..10)".
QString unpricedLine(int entries);

} // namespace Evaluation
} // namespace lucenta
