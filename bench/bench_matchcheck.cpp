/*
 * Compares two ways of counting one tip's matches over a synthetic Ontario history. The first
 * calls countMatches with the tip text against every draw. The second builds a TipCounter from the
 * text once and feeds it each record. The second test recomputes the literal total outside the
 * timing and requires both totals to agree.
 */
#include "BenchSize.h"
#include "MatchCheck.h"
#include "SyntheticHistory.h"
#include "tips/TipCounter.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace lucenta;

/// One tip text against 20,000 draws: the literal check re-parses the text for every draw, the
/// parse-once counter reads it once and prepares each draw as bits.
class BenchMatchCheck : public QObject
{
    Q_OBJECT

    std::vector<DrawnNumbers> m_draws;
    std::vector<DrawRecord> m_records;
    const QString m_tip = u"03,11,17,23,29,38,45,52,60,68"_s;

private Q_SLOTS:
    void initTestCase()
    {
        m_records = syntheticHistory(Lottery::Ontario, bench::size(20000, 500), 1, QDate(1996, 4, 29));
        // Copies the leading numbers of each record into a DrawnNumbers for the literal check, as
        // many as that array holds.
        for (const DrawRecord &record : m_records) {
            DrawnNumbers drawn{};
            for (size_t i = 0; i < drawn.size(); ++i)
                drawn[i] = record.numbers[i];
            m_draws.push_back(drawn);
        }
    }

    void literalCheck()
    {
        qint64 total = 0;
        QBENCHMARK
        {
            total = 0;
            for (const DrawnNumbers &drawn : m_draws)
                total += countMatches(m_tip, drawn, 10);
        }
        // A zero total would mean the tip never matched, and the later comparison of the two
        // counters would then prove little.
        QVERIFY(total > 0);
    }

    void parseOnceCounter()
    {
        qint64 total = 0;
        QBENCHMARK
        {
            total = 0;
            const TipCounter counter(m_tip);
            for (const DrawRecord &record : m_records)
                total += counter.count(DrawNumbers(record), 10);
        }
        // The reference total is counted outside the benchmark, so it adds nothing to the timed
        // cost.
        qint64 expected = 0;
        for (const DrawnNumbers &drawn : m_draws)
            expected += countMatches(m_tip, drawn, 10);
        QCOMPARE(total, expected);
    }
};

QTEST_GUILESS_MAIN(BenchMatchCheck)
#include "bench_matchcheck.moc"
