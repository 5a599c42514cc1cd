/*
 * Times one refresh and paint of a ChartView for two statistics over a synthetic Ontario history.
 * Each test fills a ChartModel once; measure then rebuilds and renders the view into an image on
 * every iteration.
 */
#include "BenchSize.h"
#include "SyntheticHistory.h"
#include "stats/ChartModel.h"
#include "stats/CrossSumDistribution.h"
#include "stats/NumberDistribution.h"
#include "stats/gui/ChartView.h"

#include <QPainter>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace lucenta;

/// Rebuilding and painting the chart after a statistic over a 20,000-draw Ontario history
/// (run with QT_QPA_PLATFORM=offscreen).
class BenchChartView : public QObject
{
    Q_OBJECT

    std::vector<DrawRecord> m_history;

    // The view and the image are made once outside the loop, so only refresh and painting are
    // timed.
    void measure(const ChartModel &model)
    {
        ChartView view(model);
        view.resize(560, 420);
        QImage image(view.size(), QImage::Format_ARGB32);
        QBENCHMARK
        {
            view.refresh();
            QPainter painter(&image);
            view.render(&painter);
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_history = syntheticHistory(Lottery::Ontario, bench::size(20000, 3000), 1, QDate(1996, 4, 29));
    }

    void numberDistribution()
    {
        ChartModel model;
        showNumberDistribution(model, countNumbers(m_history, {0, 1e9, true}));
        measure(model);
    }

    void crossSumDistribution()
    {
        ChartModel model;
        showCrossSumDistribution(model, countCrossSums(m_history, {0, 1e9, false}));
        // Checks that the cross-sum chart really has many bars (over 400) before its painting is
        // timed.
        QVERIFY(model.barSeries.bars.size() > 400);
        measure(model);
    }
};

// QTEST_MAIN rather than the GUI-less form, because the view is a widget.
QTEST_MAIN(BenchChartView)
#include "bench_chartview.moc"
