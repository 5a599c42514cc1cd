/*
 * Checks Evaluation, which turns a list of hit counts, one per tip, into a payout message for a
 * lottery, a number of numbers per tip and a stake. The stake comes from
 * Evaluation::stakeOfChoice, which maps a choice position to an amount. tally sorts hit counts
 * 0..10 into counters and counts the others as unpriced. Each message line reads "count x hits er
 * \t amount", where the amount is count times the row's multiplier times the stake. The helpers
 * check the message frame and give back only the priced lines, and the cases cover both lotteries'
 * payout rows, edge stakes, empty input and amounts beyond 32 bits.
 */
#include "tips/Evaluation.h"

#include <QTest>
#include <limits>

using namespace Qt::StringLiterals;
using namespace lucenta;

namespace {
/// A HitList with `tips` entries of each hit count given as "hits:tips".
QStringList hitList(std::initializer_list<std::pair<int, int>> groups)
{
    // hitList({{3, 2}, {0, 1}}) gives "3", "3", "0".
    QStringList list;
    for (const auto &[hits, tips] : groups) {
        for (int i = 0; i < tips; ++i)
            list << QString::number(hits);
    }
    return list;
}

/// The message lines between "you have " and the empty line.
QStringList pricedLines(const QString &message)
{
    QStringList lines = message.split(u'\n');
    // A message needs at least the opening, the empty line and the closing: "you have \n\nwithout
    // guarantee" splits into three lines.
    if (lines.size() < 3 || lines.first() != u"you have "_s || lines.at(lines.size() - 2) != QString() ||
        lines.last() != u"without guarantee"_s)
        return {u"malformed message: "_s + message};
    // Leaves out the opening and the last two lines; with the three-line empty frame this gives no
    // lines.
    return lines.mid(1, lines.size() - 3);
}
} // namespace

class TestEvaluation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    /// Both lotteries side by side, each row as "hits multiplier" pairs in the order the message
    /// lists them. A tally with one tip at every hit count 0..10 and stake 1 makes every paying
    /// hit count of the row produce its line, so the message shows the whole row.
    void payoutRows_data()
    {
        QTest::addColumn<int>("numbersPerTip");
        QTest::addColumn<QString>("atlantic");
        QTest::addColumn<QString>("ontario");
        QTest::newRow("10") << 10 << u"10 250000, 9 5000, 8 200, 7 25, 6 5, 0 2"_s
                            << u"10 250000, 9 5000, 8 200, 7 25, 0 2"_s;
        QTest::newRow("9") << 9 << u"9 50000, 8 1000, 7 100, 6 5, 5 2"_s << u"9 50000, 8 1000, 7 100, 6 5"_s;
        QTest::newRow("8") << 8 << u"8 25000, 7 200, 6 10, 5 2"_s << u"8 25000, 7 200, 6 10"_s;
        QTest::newRow("7") << 7 << u"7 5000, 6 100, 5 5"_s << u"7 5000, 6 50, 5 5"_s;
        QTest::newRow("6") << 6 << u"6 1000, 5 15, 4 2"_s << u"6 1000, 5 25"_s;
        QTest::newRow("5") << 5 << u"5 250, 4 10"_s << u"5 250, 4 5"_s;
        QTest::newRow("4") << 4 << u"4 75, 3 3"_s << u"4 100"_s;
        QTest::newRow("3") << 3 << u"3 25"_s << u"3 25"_s;
        QTest::newRow("2") << 2 << u"2 7"_s << u"2 7"_s;
    }
    void payoutRows()
    {
        QFETCH(int, numbersPerTip);
        QFETCH(QString, atlantic);
        QFETCH(QString, ontario);
        // One tip for each hit count 0..10, so every paying count of a row yields a line with
        // count 1.
        const QStringList everyCount = hitList(
            {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}, {9, 1}, {10, 1}});
        for (const auto &[lottery, row] :
             {std::pair{Lottery::Atlantic, atlantic}, std::pair{Lottery::Ontario, ontario}}) {
            QStringList expected;
            for (const QString &pair : row.split(u", "_s)) {
                const QStringList parts = pair.split(u' ');
                const int hits = parts[0].toInt();
                // Hit counts below 10 get an extra blank, so " x  9er " lines up with " x 10er ".
                const QString label = hits == 10 ? u" x 10er "_s : u" x  %1er "_s.arg(hits);
                expected << u"1"_s + label + u'\t' + parts[1];
            }
            // At stake 1 and count 1, each line's amount equals the row's multiplier.
            QCOMPARE(pricedLines(Evaluation::message(everyCount, lottery, numbersPerTip, 1)), expected);
        }
    }

    void amounts_data()
    {
        QTest::addColumn<int>("lottery");
        QTest::addColumn<int>("numbersPerTip");
        QTest::addColumn<int>("stakeChoice");
        QTest::addColumn<QStringList>("hits");
        QTest::addColumn<QStringList>("lines");
        // Atlantic, 4 numbers, position 1 is stake 2: one 4 pays 75 x 2 = 150, two 3s pay 2 x 3 x
        // 2 = 12, and the 1 pays nothing and gets no line.
        QTest::newRow("Atlantic 4 of 4 and two 3 of 4 at stake 2")
            << 0 << 4 << 1 << QStringList{u"4"_s, u"3"_s, u"3"_s, u"1"_s}
            << QStringList{u"1 x  4er \t150"_s, u"2 x  3er \t12"_s};
        QTest::newRow("Ontario pays the 4 only")
            << 1 << 4 << 1 << QStringList{u"4"_s, u"3"_s, u"3"_s, u"1"_s} << QStringList{u"1 x  4er \t200"_s};
        // Ontario 10-number row at stake 1: a 7 pays 25 and two 0s pay 2 x 2 = 4.
        QTest::newRow("Ontario 7 and two 0 of 10") << 1 << 10 << 0 << QStringList{u"7"_s, u"0"_s, u"0"_s}
                                                   << QStringList{u"1 x  7er \t25"_s, u"2 x  0er \t4"_s};
        // Three 0s at stake 5 pay 3 x 2 x 5 = 30 in both lotteries.
        QTest::newRow("Atlantic three 0 of 10, stake 5")
            << 0 << 10 << 2 << QStringList{u"0"_s, u"0"_s, u"0"_s} << QStringList{u"3 x  0er \t30"_s};
        QTest::newRow("Ontario three 0 of 10, stake 5")
            << 1 << 10 << 2 << QStringList{u"0"_s, u"0"_s, u"0"_s} << QStringList{u"3 x  0er \t30"_s};
        QTest::newRow("no stake selected: counts stay, amounts 0")
            << 0 << 10 << -1 << QStringList{u"10"_s, u"6"_s, u"0"_s}
            << QStringList{u"1 x 10er \t0"_s, u"1 x  6er \t0"_s, u"1 x  0er \t0"_s};
        // Position 4 maps to no stake, so the count is listed with amount 0.
        QTest::newRow("a typed stake is no position")
            << 0 << 2 << 4 << QStringList{u"2"_s} << QStringList{u"1 x  2er \t0"_s};
        // Priced on the 3-number row at position 3, stake 10: the 3 pays 25 x 10 = 250, and 7
        // hits, absent from that row, get no line.
        QTest::newRow("row by NumbersPerTip, not by the tips' size")
            << 1 << 3 << 3 << QStringList{u"3"_s, u"7"_s} << QStringList{u"1 x  3er \t250"_s};
        QTest::newRow("empty HitList") << 0 << 10 << 0 << QStringList{} << QStringList{};
        // 12, 20 and -1 lie outside 0..10 and share one unpriced line of count 3, while the 10
        // pays 250000.
        QTest::newRow("recurrence test counts are reported apart")
            << 1 << 10 << 0 << QStringList{u"12"_s, u"10"_s, u"20"_s, u"-1"_s}
            << QStringList{u"1 x 10er \t250000"_s, u"3 x  not priced (hits outside 0..10)"_s};
    }
    void amounts()
    {
        QFETCH(int, lottery);
        QFETCH(int, numbersPerTip);
        QFETCH(int, stakeChoice);
        QFETCH(QStringList, hits);
        QFETCH(QStringList, lines);
        const QString message = Evaluation::message(hits, static_cast<Lottery>(lottery), numbersPerTip,
                                                    Evaluation::stakeOfChoice(stakeChoice));
        QCOMPARE(pricedLines(message), lines);
    }

    void emptyMessageHasItsFrame()
    {
        // One tip with 1 hit pays nothing in the 10-number row, so only the frame remains.
        QCOMPARE(Evaluation::message(QStringList{u"1"_s}, Lottery::Atlantic, 10, 1),
                 u"you have \n\nwithout guarantee"_s);
    }

    void stakesByPosition()
    {
        QCOMPARE(Evaluation::stakeOfChoice(0), 1);
        QCOMPARE(Evaluation::stakeOfChoice(1), 2);
        QCOMPARE(Evaluation::stakeOfChoice(2), 5);
        QCOMPARE(Evaluation::stakeOfChoice(3), 10);
        // -1 is the position when nothing is selected and gives a stake of 0.
        QCOMPARE(Evaluation::stakeOfChoice(-1), 0);
    }

    void largestAmountFits32Bits()
    {
        const QStringList allTen(120, u"10"_s);
        const QStringList lines = pricedLines(Evaluation::message(allTen, Lottery::Ontario, 10, 10));
        QCOMPARE(lines, QStringList{u"120 x 10er \t300000000"_s});
        // 120 x 250000 x 10 = 300000000, below the qint32 maximum of 2147483647.
        QVERIFY(Evaluation::amount(10, 120, 250000) <= std::numeric_limits<qint32>::max());
    }

    void longerListsDoNotWrap()
    {
        // 1000 tips of 10 hits at stake 10 exceed 32 bits; the amount must stay exact.
        const QStringList lines =
            pricedLines(Evaluation::message(QStringList(1000, u"10"_s), Lottery::Atlantic, 10, 10));
        // 1000 x 250000 x 10 = 2500000000 is above 2147483647, so the amount must be computed in a
        // wider type.
        QCOMPARE(lines, QStringList{u"1000 x 10er \t2500000000"_s});
    }

    void tallyCountsOnlyItsRange()
    {
        const Evaluation::Tally tally =
            Evaluation::tally({u"0"_s, u"10"_s, u"11"_s, u"20"_s, u"x"_s, u"3"_s, u"3"_s});
        QCOMPARE(tally.counts[0], 1);
        QCOMPARE(tally.counts[3], 2);
        QCOMPARE(tally.counts[10], 1);
        // Four counted plus three unpriced make up all seven entries.
        QCOMPARE(tally.unpriced, 3);
        int sum = 0;
        for (const int c : tally.counts)
            sum += c;
        QCOMPARE(sum, 4);
    }
};

QTEST_GUILESS_MAIN(TestEvaluation)
#include "tst_evaluation.moc"
