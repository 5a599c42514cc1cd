#include "backtest/AnalysisReport.h"
#include "backtest/gui/BacktestResultView.h"

#include <QBarSet>
#include <QChartView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QValueAxis>
#include <cmath>

using namespace Qt::StringLiterals;
using namespace lucenta;

class TestBacktestView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void chartShowsSumsBesideChance();
    void drawTipHasNoPayoutRow();
    void reportSaysWhatWasTested();
    void countAxisLabelsAreWholeAndDistinct_data();
    void countAxisLabelsAreWholeAndDistinct();
};

namespace {
/// The positions of the value axis's ticks as Qt places them.
QList<double> tickPositions(const QValueAxis &axis)
{
    QList<double> ticks;
    if (axis.tickType() == QValueAxis::TicksDynamic) {
        const double first =
            axis.tickAnchor() +
            std::ceil((axis.min() - axis.tickAnchor()) / axis.tickInterval()) * axis.tickInterval();
        for (double at = first; at <= axis.max() + 1e-9; at += axis.tickInterval())
            ticks << at;
    } else {
        for (int i = 0; i < axis.tickCount(); ++i)
            ticks << axis.min() + i * (axis.max() - axis.min()) / (axis.tickCount() - 1);
    }
    return ticks;
}
} // namespace

void TestBacktestView::chartShowsSumsBesideChance()
{
    HitSums sums{};
    sums[0] = 300;
    sums[1] = 50;
    sums[4] = 15;
    const QStringList lines = AnalysisReport::onceLines(sums, 4, 73);
    BacktestResultView view;
    view.resize(582, 400);
    view.setSummary(BacktestSummary::make(lines, sums, 4, Lottery::Ontario, 2));

    QCOMPARE(view.reportView()->toPlainText(), lines.join(u'\n'));
    QCOMPARE(view.backtestBars()->count(), 5);
    QCOMPARE(view.chanceBars()->count(), 5);
    for (int k = 0; k <= 4; ++k) {
        QCOMPARE(view.backtestBars()->at(k), double(sums[static_cast<size_t>(k)]));
        QVERIFY(std::abs(view.chanceBars()->at(k) - 365 * Chance::hitProbability(k, 4)) < 1e-9);
    }
    // 4 of 4 pays 100 in Ontario: 15 × 2 × 100.
    // The window's English forms: a comma between thousands (a point would read as a decimal).
    QCOMPARE(view.winningsLabel()->text().left(44), u"Ontario Daily Keno, stake 2: won 3,000 of 73"_s);

    // Both bar colours are drawn: the chart is not empty.
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QImage image = view.chartView()->grab().toImage();
    bool green = false;
    bool grey = false;
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2) {
            const QColor c = image.pixelColor(x, y);
            green = green || c == view.backtestBars()->color();
            grey = grey || c == view.chanceBars()->color();
        }
    }
    QVERIFY(green);
    QVERIFY(grey);
}

void TestBacktestView::drawTipHasNoPayoutRow()
{
    HitSums sums{};
    sums[6] = 2;
    BacktestResultView view;
    view.setSummary(BacktestSummary::make({}, sums, 20, Lottery::Atlantic, 1));
    QCOMPARE(view.backtestBars()->count(), 21);
    QCOMPARE(view.winningsLabel()->text(), u"Keno Atlantic pays nothing for tips of 20 numbers."_s);
}

/// Below the report of a tip backtest, one line says how many of the tips asked for were made and
/// before how many draws there was none; the report itself stays as written to the file.
void TestBacktestView::reportSaysWhatWasTested()
{
    HitSums sums{};
    sums[0] = 39694;
    const QStringList lines = AnalysisReport::eachLines(sums, 15996);
    BacktestSummary summary = BacktestSummary::make(lines, sums, 5, Lottery::Ontario, 1);
    BacktestResultView view;
    view.setSummary(summary);
    QCOMPARE(view.reportView()->toPlainText(), lines.join(u'\n'));

    summary.supply = TipSupply{39694, 79980, 812};
    view.setSummary(summary);
    QCOMPARE(
        view.reportView()->toPlainText(),
        lines.join(u'\n') +
            u"\ntips generated 39,694 of 79,980 asked; no tips before 812 draws (the generator gave up)"_s);
    summary.supply = TipSupply{10, 10, 0};
    view.setSummary(summary);
    QCOMPARE(view.reportView()->toPlainText().split(u'\n').last(),
             u"tips generated 10 of 10 asked; no tips before 0 draws"_s);
}

void TestBacktestView::countAxisLabelsAreWholeAndDistinct_data()
{
    QTest::addColumn<int>("largestSum");
    for (const int top : {0, 1, 2, 3, 7, 40, 123456})
        QTest::addRow("%d", top) << top;
}

// Small sums once gave the count axis five ticks on fractions, labelled "0 1 1 2 2 3".
void TestBacktestView::countAxisLabelsAreWholeAndDistinct()
{
    QFETCH(int, largestSum);
    HitSums sums{};
    sums[0] = largestSum;
    sums[2] = largestSum / 2;
    BacktestResultView view;
    view.setSummary(BacktestSummary::make({}, sums, 4, Lottery::Ontario, 1));
    const auto axes = view.chartView()->chart()->axes(Qt::Vertical);
    QCOMPARE(axes.size(), 1);
    const auto *axis = qobject_cast<QValueAxis *>(axes.first());
    QVERIFY(axis);
    QVERIFY(axis->max() >= largestSum);

    const QList<double> ticks = tickPositions(*axis);
    QVERIFY2(ticks.size() >= 2 && ticks.size() <= 10, qPrintable(QString::number(ticks.size())));
    QStringList labels;
    for (const double at : ticks) {
        QCOMPARE(at, std::round(at));
        labels << QString::asprintf(axis->labelFormat().toLatin1().constData(), at);
    }
    QCOMPARE(labels.removeDuplicates(), 0);
}

QTEST_MAIN(TestBacktestView)
#include "tst_backtest_view.moc"
