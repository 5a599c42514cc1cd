/*
 * Computes odds as exact integer ratios. choose gives binomial coefficients, and hitProbability
 * builds the hypergeometric share from them. pickOdds pairs every hit count with the lottery's
 * payout row and sums the returns over a common denominator. table, csvLines and readableLines run
 * this for each pick size from 2 to 10 and format it; display helpers go through ShownNumbers for
 * grouping and decimals.
 */
#include "Odds.h"

#include "Evaluation.h"
#include "common/ShownNumbers.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace lucenta::Odds {

namespace {
/// The multiplier the payout row pays for `hits`, 0 when it pays nothing.
qint32 prizeFor(std::span<const Payout> row, int hits)
{
    // The first entry with this hit count is taken; a hit count missing from the row pays 0.
    const auto payout =
        std::find_if(row.begin(), row.end(), [hits](const Payout &p) { return p.hits == hits; });
    return payout == row.end() ? 0 : payout->multiplier;
}

/// Seventeen significant digits: the nearest double written so that it reads back unchanged.
QString exact(double value)
{
    return QString::number(value, 'g', 17);
}

/// In the window's number forms: "1,234.57" in English, "1 234,57" in French.
QString grouped(double value, int decimals)
{
    return ShownNumbers::amount(value, decimals);
}
} // namespace

// The probability is a fraction of 1, so it is scaled to percent before formatting.
QString probabilityText(double probability)
{
    // A percentage without an exponent: "25.89 %", "0.000258 %" rather than "2.583e-06".
    return ShownNumbers::pValue(probability * 100) + u" %"_s;
}

qint64 choose(int n, int k)
{
    // Impossible sizes give 0, so for example hitProbability(5, 4) gets C(20, 5) = 0 and a zero
    // probability.
    if (k < 0 || n < 0 || k > n)
        return 0;
    // Symmetry shortens the loop: C(70, 60) is computed as C(70, 10) in 10 steps.
    k = std::min(k, n - k);
    qint64 result = 1;
    // After step i the result is C(n - k + i, i), so each division is exact; for n <= 70 and the
    // smaller of k and n - k at most 20 (a draw) the product before it stays below 2^63.
    for (int i = 1; i <= k; ++i)
        result = result * (n - k + i) / i;
    // Example C(5, 2): step 1 gives 1·4/1 = 4, step 2 gives 4·5/2 = 10.
    return result;
}

Ratio hitProbability(int hits, int pick, int drawn, int population)
{
    const qint64 all = choose(population, pick);
    // A pick outside 0..population would give a zero denominator, so a zero probability with
    // denominator 1 is returned instead.
    if (all == 0)
        return {0, 1};
    return {choose(drawn, hits) * choose(population - drawn, pick - hits), all};
}

PickOdds pickOdds(Lottery lottery, int pick)
{
    PickOdds odds;
    odds.pick = pick;
    const std::span<const Payout> row = PayoutTable::row(lottery, pick);
    // With the default draw of 20 from 70, this equals the denominator of every hitProbability, so
    // numerators add directly.
    const qint64 tickets = choose(70, pick);
    qint64 returned = 0;
    qint64 paying = 0;
    for (int hits = 0; hits <= pick; ++hits) {
        HitOdds line{hits, hitProbability(hits, pick), prizeFor(row, hits)};
        // The sum of numerator times multiplier over the tickets is what a unit stake returns on
        // average.
        returned += line.probability.numerator * line.prize;
        if (line.prize > 0)
            paying += line.probability.numerator;
        odds.hits.push_back(line);
    }
    odds.expectedReturn = {returned, tickets};
    // The edge is negative only if the table pays back more than the stake on average.
    odds.houseEdge = {tickets - returned, tickets};
    odds.anyPrize = {paying, tickets};
    return odds;
}

std::vector<PickOdds> table(Lottery lottery)
{
    std::vector<PickOdds> result;
    for (int pick = kSmallestPick; pick <= kLargestPick; ++pick)
        result.push_back(pickOdds(lottery, pick));
    return result;
}

QString oneIn(const Ratio &probability)
{
    if (probability.numerator <= 0)
        return QCoreApplication::translate("Odds", "never");
    // Tickets per winning result. A probability of 100/891 shows as "1 in 8.91"; counts of 1000 or
    // more show no decimals.
    const double tickets = static_cast<double>(probability.denominator) / probability.numerator;
    return QCoreApplication::translate("Odds", "1 in ") + grouped(tickets, tickets < 1000 ? 2 : 0);
}

QString percent(const Ratio &share)
{
    // The ratio is a fraction of 1; one decimal of its percent is shown.
    return grouped(share.value() * 100, 1) + u" %"_s;
}

QString returnSentence(const PickOdds &odds)
{
    // The return per unit stake times 100 gives cents of a $1 ticket.
    return QCoreApplication::translate("Odds", "On average a $1 ticket of %1 numbers returns %2 \u00a2")
        .arg(odds.pick)
        .arg(grouped(odds.expectedReturn.value() * 100, 1));
}

QStringList csvLines(Lottery lottery)
{
    const std::vector<PickOdds> odds = table(lottery);
    // Both CSV sections, each with its own header line, go into one list.
    QStringList lines{u"pick,hits,probability,prize"_s};
    for (const PickOdds &pick : odds) {
        for (const HitOdds &hit : pick.hits)
            lines << u"%1,%2,%3,%4"_s.arg(pick.pick)
                         .arg(hit.hits)
                         .arg(exact(hit.probability.value()))
                         .arg(hit.prize);
    }
    lines << u"pick,return,edge,any_prize"_s;
    for (const PickOdds &pick : odds)
        lines << u"%1,%2,%3,%4"_s.arg(pick.pick).arg(
            exact(pick.expectedReturn.value()), exact(pick.houseEdge.value()), exact(pick.anyPrize.value()));
    return lines;
}

QStringList readableLines(Lottery lottery)
{
    QStringList lines{u"%1: what a $1 ticket wins by chance"_s.arg(Lotteries::displayName(lottery))};
    for (const PickOdds &pick : table(lottery)) {
        lines << QString();
        lines << u"%1 numbers: returns %2, house edge %3, any prize %4"_s.arg(pick.pick).arg(
            percent(pick.expectedReturn), percent(pick.houseEdge), oneIn(pick.anyPrize));
        lines << u"hits\tprobability\todds\tprize"_s;
        for (const HitOdds &hit : pick.hits)
            lines << u"%1\t%2\t%3\t%4"_s.arg(hit.hits)
                         .arg(QString::number(hit.probability.value(), 'g', 6), oneIn(hit.probability))
                         .arg(hit.prize);
    }
    return lines;
}

} // namespace lucenta::Odds
