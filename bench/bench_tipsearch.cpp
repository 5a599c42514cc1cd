/*
 * Benchmarks the history search and the tip distribution over a synthetic Ontario history.
 * initTestCase builds the draw records and 120 tips of ten distinct numbers once, and both
 * benchmarks read them unchanged.
 */
#include "BenchSize.h"
#include "SyntheticHistory.h"
#include "stats/ChartModel.h"
#include "tips/HistorySearch.h"
#include "tips/TipDistribution.h"

#include <QRandomGenerator>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace lucenta;

/// The search of 120 tips of 10 numbers in 20,000 draws (the whole history as the window), and the
/// distribution of those tips.
class BenchTipSearch : public QObject
{
    Q_OBJECT

    std::vector<DrawRecord> m_records;
    QStringList m_tips;

private Q_SLOTS:
    void initTestCase()
    {
        m_records = syntheticHistory(Lottery::Ontario, bench::size(20000, 500), 1, QDate(1996, 4, 29));
        // A fixed seed gives the same 120 tips on every run, so timings compare.
        QRandomGenerator random(3);
        for (int t = 0; t < 120; ++t) {
            QList<int> numbers;
            while (numbers.size() < 10) {
                // The upper bound is exclusive, so numbers fall in 1..70, and the loop skips
                // repeats until ten distinct ones are held.
                const int n = random.bounded(1, 71);
                if (!numbers.contains(n))
                    numbers << n;
            }
            std::sort(numbers.begin(), numbers.end());
            QStringList parts;
            for (const int n : numbers)
                parts << u"%1"_s.arg(n, 2, 10, QLatin1Char('0'));
            m_tips << parts.join(u',');
        }
    }

    void search()
    {
        HistorySearch::Result result;
        QBENCHMARK
        {
            result =
                HistorySearch::run(m_records, m_records.front().date, m_records.back().date, m_tips, 10, 8);
        }
        QCOMPARE(result.draws, static_cast<int>(m_records.size()));
    }

    void distribution()
    {
        ChartModel chart;
        QBENCHMARK
        {
            TipDistribution::show(chart, TipDistribution::count(m_tips));
        }
        // One bar per number from 1 to 70.
        QCOMPARE(chart.barSeries.bars.size(), size_t(70));
    }
};

QTEST_GUILESS_MAIN(BenchTipSearch)
#include "bench_tipsearch.moc"
