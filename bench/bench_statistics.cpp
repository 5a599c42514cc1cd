/*
 * Times each statistic operation as a button would run it, through a Session opened on a synthetic
 * Ontario draw file. initTestCase writes the file, starts the session and sets both date pickers
 * so they cover every draw. statistic takes the operation and its expected bar count from its data
 * row and runs it. It then checks that nothing was reported to the user, the chart's bar count and
 * the axis title.
 */
#include "BenchSize.h"
#include "SyntheticHistory.h"
#include "app/Session.h"
#include "app/SessionLifecycle.h"
#include "app/StatisticsOperations.h"
#include "draws/DrawFile.h"
#include "stats/CrossSumDistribution.h"
#include "stats/NumberDistribution.h"
#include "stats/OverdueNumbers.h"
#include "stats/RunCounts.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace lucenta;

namespace {
// Counts every message and error. The benchmark requires zero, so any report from a statistic
// fails it.
class SilentUserInterface final : public UserInterface
{
public:
    int reports = 0;
    void showMessage(const QString &) override { ++reports; }
    void showError(const QString &) override { ++reports; }
};

using Statistic = Outcome (*)(Session &);
} // namespace

// Registers the function-pointer type so it can serve as a QTest data column.
Q_DECLARE_METATYPE(Statistic)

/// Each statistic as a button runs it: one read of a 20,000-draw Ontario file, one pass over the
/// whole history, the chart filled.
class BenchStatistics : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    SilentUserInterface m_ui;
    // Created in initTestCase after the draw file exists, and kept for every data row.
    std::unique_ptr<Session> m_session;
    const int kDraws = bench::size(20000, 1000);

private Q_SLOTS:
    void initTestCase()
    {
        const QDate first(1996, 4, 29);
        const auto history = syntheticHistory(Lottery::Ontario, kDraws, 1, first);
        QVERIFY(DrawFile::write(m_dir.filePath(u"Orvanto.dat"_s), history));
        m_session = std::make_unique<Session>(m_dir.path(), m_ui);
        startSession(*m_session);
        // The day before the first draw, so that the statistics that leave out the start date
        // still take every draw.
        const OleDate dayBefore = toOleDate(first) - 1;
        // The earliest limits are lowered first, so the pickers accept the day before the first
        // draw.
        m_session->evaluationStartPicker().setEarliest(dayBefore);
        m_session->drawDatePicker().setEarliest(dayBefore);
        QVERIFY(m_session->evaluationStartPicker().setDate(dayBefore));
        // The draw date sits on the last draw, so the window spans the whole history.
        QVERIFY(m_session->drawDatePicker().setDate(history.back().date));
    }

    void statistic_data()
    {
        QTest::addColumn<Statistic>("run");
        QTest::addColumn<int>("bars");
        QTest::newRow("numbers") << &runNumberDistribution << 70;
        // A bar count of -1 skips the bar check for the cross sums.
        QTest::newRow("crosssums") << &runCrossSumDistribution << -1;
        QTest::newRow("pairs") << &runPairCounts << 69;
        QTest::newRow("triples") << &runTripleCounts << 68;
        QTest::newRow("quads") << &runQuadrupleCounts << 70;
        QTest::newRow("overdue") << &runOverdueNumbers << 70;
    }
    void statistic()
    {
        QFETCH(Statistic, run);
        QFETCH(int, bars);
        bool ok = false;
        QBENCHMARK
        {
            ok = static_cast<bool>(run(*m_session));
        }
        QVERIFY(ok);
        QCOMPARE(m_ui.reports, 0);
        if (bars >= 0)
            QCOMPARE(static_cast<int>(m_session->chart().barSeries.bars.size()), bars);
        // The axis title must name the draw count (20,000, or 1,000 in the smoke run) or begin
        // with Which.
        QVERIFY(m_session->chart().categoryAxis.title.contains(QString::number(kDraws)) ||
                m_session->chart().categoryAxis.title.startsWith(u"Which"_s));
    }
};

QTEST_GUILESS_MAIN(BenchStatistics)
#include "bench_statistics.moc"
