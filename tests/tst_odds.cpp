/*
 * Checks the keno odds against independent computations. Small games are counted exhaustively as
 * bit patterns. The 70-number games are checked against the ratio between neighbouring hit counts
 * and against a logarithmic computation, and prizes against the payout table. Known returns and
 * player texts are compared to the last digit. Probabilities are exact ratios of 64-bit integers,
 * so most checks cross-multiply instead of comparing doubles. The CSV export is read back field by
 * field, and the command line must print the same CSV and summary lines.
 */
#include "CliRunner.h"
#include "DrawFixtures.h"
#include "backtest/ChanceYardstick.h"
#include "tips/Evaluation.h"
#include "tips/Odds.h"

#include <QTest>
#include <bit>
#include <cmath>

using namespace Qt::StringLiterals;
using namespace lucenta;
using namespace lucenta::test;

// Lets Lottery serve as a column type in the data-driven tests.
Q_DECLARE_METATYPE(lucenta::Lottery)

namespace {
/// Counts by brute force how many of all draws of `drawn` out of `population` share exactly `hits`
/// numbers with the tip {0 .. pick-1}: every subset of the population is one bit pattern.
qint64 countDraws(int hits, int pick, int drawn, int population)
{
    // The tip is the lowest pick bits. Example: pick 4 gives 0b1111.
    const quint32 tip = (1u << pick) - 1;
    qint64 count = 0;
    // Walks all 2^population subsets, so population must stay below 32 for the shift. At 18 this
    // is already 262,144 subsets.
    for (quint32 draw = 0; draw < (1u << population); ++draw) {
        // Only subsets of exactly drawn numbers are draws, and of those, only the ones sharing
        // hits numbers with the tip are counted.
        if (std::popcount(draw) == drawn && std::popcount(draw & tip) == hits)
            ++count;
    }
    return count;
}

/// Significant digits of a decimal text as written (without sign, leading zeros or exponent).
int significantDigits(const QString &text)
{
    // Example: "-0.00123e-5" becomes "000123" and then "123", which is three digits. Trailing
    // zeros still count.
    QString mantissa = text.section(u'e', 0, 0).remove(u'.').remove(u'-');
    while (mantissa.startsWith(u'0'))
        mantissa.remove(0, 1);
    return static_cast<int>(mantissa.size());
}
} // namespace

class TestOdds : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void smallGamesAgainstExhaustiveCounts_data()
    {
        QTest::addColumn<int>("population");
        QTest::addColumn<int>("drawn");
        QTest::addColumn<int>("pick");
        QTest::newRow("3 of 10, tip 2") << 10 << 3 << 2;
        QTest::newRow("5 of 12, tip 4") << 12 << 5 << 4;
        QTest::newRow("6 of 16, tip 5") << 16 << 6 << 5;
        // Hit counts above drawn can never occur, so their ratio must have numerator 0.
        QTest::newRow("4 of 14, tip 6 (more picked than drawn)") << 14 << 4 << 6;
        QTest::newRow("8 of 18, tip 10") << 18 << 8 << 10;
    }
    void smallGamesAgainstExhaustiveCounts()
    {
        QFETCH(int, population);
        QFETCH(int, drawn);
        QFETCH(int, pick);
        // Every draw falls into exactly one hit count, so the counts must add up to C(population,
        // drawn).
        const qint64 draws = Odds::choose(population, drawn);
        qint64 total = 0;
        for (int hits = 0; hits <= pick; ++hits) {
            const qint64 count = countDraws(hits, pick, drawn, population);
            const Odds::Ratio p = Odds::hitProbability(hits, pick, drawn, population);
            // count / draws == numerator / denominator, compared without rounding.
            QCOMPARE(count * p.denominator, p.numerator * draws);
            total += count;
        }
        QCOMPARE(total, draws);
    }

    void kenoAgainstClosedForms()
    {
        for (const Lottery lottery : {Lottery::Atlantic, Lottery::Ontario}) {
            for (int pick = 2; pick <= 10; ++pick) {
                const Odds::PickOdds odds = Odds::pickOdds(lottery, pick);
                QCOMPARE(odds.pick, pick);
                QCOMPARE(static_cast<int>(odds.hits.size()), pick + 1);
                qint64 sum = 0;
                for (const Odds::HitOdds &hit : odds.hits) {
                    const Odds::Ratio &p = hit.probability;
                    // All ratios for one pick share the denominator C(70, pick), so their
                    // numerators can be summed directly.
                    QCOMPARE(p.denominator, Odds::choose(70, pick));
                    sum += p.numerator;
                    // The hypergeometric law computed another way (through logarithms of
                    // factorials) agrees to the last digits.
                    QVERIFY(std::abs(p.value() - Chance::hitProbability(hit.hits, pick)) <=
                            1e-13 * p.value());
                    // Neighbouring hit counts: p(h+1) / p(h) = (20-h)(k-h) / ((h+1)(50-k+h+1)), exactly.
                    if (hit.hits < pick) {
                        const Odds::Ratio next = odds.hits[static_cast<size_t>(hit.hits + 1)].probability;
                        const int h = hit.hits;
                        // Example: for pick 2 and h 0, next times 1 times 49 must equal p times 20
                        // times 2.
                        QCOMPARE(next.numerator * (h + 1) * (50 - pick + h + 1),
                                 p.numerator * (20 - h) * (pick - h));
                    }
                }
                // The probabilities of all hit counts add up to exactly 1.
                QCOMPARE(sum, Odds::choose(70, pick));
                // Return and edge add up to exactly one stake.
                QCOMPARE(odds.expectedReturn.numerator + odds.houseEdge.numerator,
                         odds.expectedReturn.denominator);
            }
        }
        QCOMPARE(Odds::choose(70, 10), Q_INT64_C(396704524216));
        QCOMPARE(Odds::choose(20, 10), Q_INT64_C(184756));
        // Choosing more than exist gives 0, not an error.
        QCOMPARE(Odds::choose(5, 7), Q_INT64_C(0));
    }

    void prizesAreTheEvaluationsTable()
    {
        for (const Lottery lottery : {Lottery::Atlantic, Lottery::Ontario}) {
            for (int pick = 2; pick <= 10; ++pick) {
                const Odds::PickOdds odds = Odds::pickOdds(lottery, pick);
                // Hit counts missing from the payout row keep prize 0.
                std::array<qint32, 11> paid{};
                for (const Payout &payout : PayoutTable::row(lottery, pick))
                    paid[static_cast<size_t>(payout.hits)] = payout.multiplier;
                qint64 paying = 0;
                for (const Odds::HitOdds &hit : odds.hits) {
                    QCOMPARE(hit.prize, paid[static_cast<size_t>(hit.hits)]);
                    // anyPrize must sum exactly the hit counts that pay.
                    if (hit.prize > 0)
                        paying += hit.probability.numerator;
                }
                QCOMPARE(odds.anyPrize.numerator, paying);
            }
        }
    }

    void knownReturns_data()
    {
        QTest::addColumn<Lottery>("lottery");
        QTest::addColumn<int>("pick");
        QTest::addColumn<double>("expectedReturn");
        QTest::addColumn<double>("anyPrize");
        // Worked out with exact fractions from the payout tables.
        QTest::newRow("Ontario 10") << Lottery::Ontario << 10 << 0.4476152791323224 << 0.030134685757934307;
        QTest::newRow("Ontario 9") << Lottery::Ontario << 9 << 0.4304115218686821 << 0.01324123846679372;
        QTest::newRow("Ontario 6") << Lottery::Ontario << 6 << 0.44342419423535584 << 0.006207938719294982;
        QTest::newRow("Ontario 4") << Lottery::Ontario << 4 << 0.528413831463799 << 0.00528413831463799;
        QTest::newRow("Ontario 2") << Lottery::Ontario << 2 << 0.5507246376811594 << 0.07867494824016563;
        QTest::newRow("Atlantic 10") << Lottery::Atlantic << 10 << 0.560122541529205 << 0.05263613823731084;
        QTest::newRow("Atlantic 8") << Lottery::Atlantic << 8 << 0.5303846056604006 << 0.03764281359998427;
        QTest::newRow("Atlantic 4") << Lottery::Atlantic << 4 << 0.5828093729380136 << 0.06745047142802611;
        QTest::newRow("Atlantic 3") << Lottery::Atlantic << 3 << 0.5206430398246255 << 0.02082572159298502;
    }
    void knownReturns()
    {
        QFETCH(Lottery, lottery);
        QFETCH(int, pick);
        QFETCH(double, expectedReturn);
        QFETCH(double, anyPrize);
        const Odds::PickOdds odds = Odds::pickOdds(lottery, pick);
        // A margin of 1e-15 near values of 0.5 leaves room for only a few rounding steps, so the
        // doubles must come from the exact ratios.
        QVERIFY(std::abs(odds.expectedReturn.value() - expectedReturn) < 1e-15);
        QVERIFY(std::abs(odds.houseEdge.value() - (1 - expectedReturn)) < 1e-15);
        QVERIFY(std::abs(odds.anyPrize.value() - anyPrize) < 1e-15);
    }

    void textsForThePlayer()
    {
        const Odds::PickOdds ten = Odds::pickOdds(Lottery::Ontario, 10);
        QVERIFY(std::abs(ten.expectedReturn.value() - 0.448) < 0.001);
        QCOMPARE(Odds::returnSentence(ten), u"On average a $1 ticket of 10 numbers returns 44.8 \u00a2"_s);
        QCOMPARE(Odds::percent(ten.expectedReturn), u"44.8 %"_s);
        QCOMPARE(Odds::percent(ten.houseEdge), u"55.2 %"_s);
        // 10 of 10: C(70,10) / C(20,10) = 2 147 180.7...
        QCOMPARE(Odds::oneIn(ten.hits[10].probability), u"1 in 2,147,181"_s);
        // anyPrize is about 0.0301, which gives 1 in 33.18.
        QCOMPARE(Odds::oneIn(ten.anyPrize), u"1 in 33.18"_s);
        QCOMPARE(Odds::returnSentence(Odds::pickOdds(Lottery::Atlantic, 2)),
                 u"On average a $1 ticket of 2 numbers returns 55.1 \u00a2"_s);
    }

    void csvLines()
    {
        for (const Lottery lottery : {Lottery::Atlantic, Lottery::Ontario}) {
            const QStringList lines = Odds::csvLines(lottery);
            // 2 headers, sum over k = 2..10 of (k + 1) = 63 hit rows, 9 pick rows.
            QCOMPARE(lines.size(), 2 + 63 + 9);
            QCOMPARE(lines[0], u"pick,hits,probability,prize"_s);
            // Index 64 is the second header, after 1 header and 63 hit rows. Pick 2's summary is
            // therefore at 65.
            QCOMPARE(lines[64], u"pick,return,edge,any_prize"_s);
            int row = 1;
            for (int pick = 2; pick <= 10; ++pick) {
                const Odds::PickOdds odds = Odds::pickOdds(lottery, pick);
                for (const Odds::HitOdds &hit : odds.hits) {
                    const QStringList fields = lines[row++].split(u',');
                    QCOMPARE(fields.size(), 4);
                    QCOMPARE(fields[0], QString::number(pick));
                    QCOMPARE(fields[1], QString::number(hit.hits));
                    // Reads back as the nearest double to the exact ratio, written with at least
                    // 15 significant digits.
                    QCOMPARE(fields[2].toDouble(), hit.probability.value());
                    QVERIFY2(significantDigits(fields[2]) >= 15, qPrintable(fields[2]));
                    QCOMPARE(fields[3], QString::number(hit.prize));
                }
                const QStringList summary = lines[64 + pick - 1].split(u',');
                QCOMPARE(summary.size(), 4);
                QCOMPARE(summary[0], QString::number(pick));
                QCOMPARE(summary[1].toDouble(), odds.expectedReturn.value());
                QCOMPARE(summary[2].toDouble(), odds.houseEdge.value());
                QCOMPARE(summary[3].toDouble(), odds.anyPrize.value());
                // Return and edge need 12 significant digits. The any-prize column is compared by
                // value only.
                for (int field = 1; field <= 2; ++field)
                    QVERIFY2(significantDigits(summary[field]) >= 12, qPrintable(summary[field]));
            }
        }
    }

    void commandLine()
    {
        ProgramFolder folder;
        const QStringList common{u"--dir"_s, folder.path(), u"--lottery"_s};
        const CliResult csv = runCli(common + QStringList{u"ontario"_s, u"odds"_s, u"--csv"_s});
        QCOMPARE(csv.exitCode, 0);
        // The command's output must equal the library's own CSV, joined with newlines and ending
        // in one newline.
        QCOMPARE(csv.out, Odds::csvLines(Lottery::Ontario).join(u'\n') + u'\n');
        QVERIFY(csv.out.contains(u"\n10,10,"_s));

        const CliResult atlantic = runCli(common + QStringList{u"atlantic"_s, u"odds"_s, u"--csv"_s});
        QCOMPARE(atlantic.out, Odds::csvLines(Lottery::Atlantic).join(u'\n') + u'\n');
        QVERIFY(atlantic.out != csv.out);

        const CliResult readable = runCli(common + QStringList{u"ontario"_s, u"odds"_s});
        QCOMPARE(readable.exitCode, 0);
        QCOMPARE(readable.lines.first(), u"Ontario Daily Keno: what a $1 ticket wins by chance"_s);
        QVERIFY(readable.lines.contains(
            u"10 numbers: returns 44.8 %, house edge 55.2 %, any prize 1 in 33.18"_s));
        // A trailing 10 after odds makes the command exit with a nonzero code.
        QVERIFY(runCli(common + QStringList{u"ontario"_s, u"odds"_s, u"10"_s}).exitCode != 0);
    }
};

QTEST_GUILESS_MAIN(TestOdds)
#include "tst_odds.moc"
