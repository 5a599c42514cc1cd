/*
 * Prices a full check's hit list. tally sorts the hit counts into counters for 0..10 plus unpriced
 * entries, row picks the lottery's payout row, and message writes one line for each paying hit
 * count that some tips reached, then the unpriced line and the closing text.
 */
#include "Evaluation.h"

#include "common/IntegerText.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace lucenta {

namespace PayoutTable {

namespace {
// Keno Atlantic pays a few more small results than Ontario Daily Keno (6 of 10, 5 of 9, 5 of 8,
// 4 of 6, 3 of 4); 6 of 7, 5 of 6, 4 of 5 and 4 of 4 pay different amounts; 0 of 10 pays in both.
constexpr Payout kAtlantic10[] = {{10, 250000}, {9, 5000}, {8, 200}, {7, 25}, {6, 5}, {0, 2}};
constexpr Payout kAtlantic9[] = {{9, 50000}, {8, 1000}, {7, 100}, {6, 5}, {5, 2}};
constexpr Payout kAtlantic8[] = {{8, 25000}, {7, 200}, {6, 10}, {5, 2}};
constexpr Payout kAtlantic7[] = {{7, 5000}, {6, 100}, {5, 5}};
constexpr Payout kAtlantic6[] = {{6, 1000}, {5, 15}, {4, 2}};
constexpr Payout kAtlantic5[] = {{5, 250}, {4, 10}};
constexpr Payout kAtlantic4[] = {{4, 75}, {3, 3}};
constexpr Payout kAtlantic3[] = {{3, 25}};
constexpr Payout kAtlantic2[] = {{2, 7}};

constexpr Payout kOntario10[] = {{10, 250000}, {9, 5000}, {8, 200}, {7, 25}, {0, 2}};
constexpr Payout kOntario9[] = {{9, 50000}, {8, 1000}, {7, 100}, {6, 5}};
constexpr Payout kOntario8[] = {{8, 25000}, {7, 200}, {6, 10}};
constexpr Payout kOntario7[] = {{7, 5000}, {6, 50}, {5, 5}};
constexpr Payout kOntario6[] = {{6, 1000}, {5, 25}};
constexpr Payout kOntario5[] = {{5, 250}, {4, 5}};
constexpr Payout kOntario4[] = {{4, 100}};
constexpr Payout kOntario3[] = {{3, 25}};
constexpr Payout kOntario2[] = {{2, 7}};

/// Indexed by NumbersPerTip - 2.
constexpr std::span<const Payout> kAtlantic[] = {kAtlantic2, kAtlantic3, kAtlantic4, kAtlantic5, kAtlantic6,
                                                 kAtlantic7, kAtlantic8, kAtlantic9, kAtlantic10};
// Both tables hold nine rows, for 2 through 10 numbers, so row() can index them directly once its
// range check passes.
constexpr std::span<const Payout> kOntario[] = {kOntario2, kOntario3, kOntario4, kOntario5, kOntario6,
                                                kOntario7, kOntario8, kOntario9, kOntario10};
} // namespace

std::span<const Payout> row(Lottery lottery, int numbersPerTip)
{
    if (numbersPerTip < 2 || numbersPerTip > 10)
        return {};
    // With 6 numbers per tip the index is 4, the kAtlantic6 or kOntario6 row; any lottery other
    // than Atlantic takes the Ontario table.
    const auto index = static_cast<size_t>(numbersPerTip - 2);
    return lottery == Lottery::Atlantic ? kAtlantic[index] : kOntario[index];
}

} // namespace PayoutTable

namespace Evaluation {

int stakeOfChoice(int choice)
{
    // Negative positions and those past the four stakes give stake 0, which makes every amount 0.
    if (choice < 0 || choice >= static_cast<int>(kStakes.size()))
        return 0;
    return kStakes[static_cast<size_t>(choice)];
}

Tally tally(const QStringList &hitList)
{
    Tally result;
    for (const QString &entry : hitList) {
        const auto hits = parseInteger(entry);
        // An entry that does not parse, is negative or exceeds 10, such as "x" or "15", is counted
        // as unpriced rather than dropped.
        if (hits && *hits >= 0 && *hits < static_cast<int>(result.counts.size()))
            ++result.counts[static_cast<size_t>(*hits)];
        else
            ++result.unpriced;
    }
    return result;
}

QString label(int hits)
{
    // Two-digit counts get one blank fewer, so " x 10er " and " x  9er " have the same width.
    return hits >= 10 ? QCoreApplication::translate("Evaluation", " x %1er ").arg(hits)
                      : QCoreApplication::translate("Evaluation", " x  %1er ").arg(hits);
}

qint64 amount(int stake, int tips, qint32 multiplier)
{
    // The first factor is widened before multiplying, so both products are formed in 64 bits.
    return qint64(stake) * tips * multiplier;
}

QString unpricedLine(int entries)
{
    return QCoreApplication::translate("Evaluation", "%1 x  not priced (hits outside 0..10)").arg(entries);
}

QString message(const Tally &tally, Lottery lottery, int numbersPerTip, int stake)
{
    QString text = QCoreApplication::translate("Evaluation", "you have \n");
    for (const Payout &payout : PayoutTable::row(lottery, numbersPerTip)) {
        // Every row's hit counts lie in 0..10, so the index stays within the eleven counters.
        const int tips = tally.counts[static_cast<size_t>(payout.hits)];
        // For Ontario, 5 numbers per tip, stake 2 and three tips with 4 hits, the line reads "3 x
        // 4er \t30" (2 × 3 × 5).
        if (tips > 0)
            text += QString::number(tips) + label(payout.hits) + u'\t' +
                    QCoreApplication::translate("Evaluation", "%1", "an amount of dollars")
                        .arg(amount(stake, tips, payout.multiplier)) +
                    u'\n';
    }
    if (tally.unpriced > 0)
        text += unpricedLine(tally.unpriced) + u'\n';
    text += QCoreApplication::translate("Evaluation", "\nwithout guarantee");
    return text;
}

} // namespace Evaluation
} // namespace lucenta
