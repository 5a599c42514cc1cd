#include "app/gui/Translations.h"
#include "backtest/AnalysisReport.h"
#include "backtest/RandomVerdict.h"
#include "backtest/gui/BacktestResultView.h"
#include "common/ShownNumbers.h"

#include <QBarSet>
#include <QCategoryAxis>
#include <QChartView>
#include <QGraphicsTextItem>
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
    void histogramTextsStandWhole_data();
    void histogramTextsStandWhole();
    void cleanup();
};

namespace {
/// A title as drawn: with plain blanks where it has no-break ones.
QString plain(QString text)
{
    return text.replace(QChar::Nbsp, u' ');
}

/// The texts the chart draws (titles, axis labels, legend), as shown: cut ones end in an ellipsis.
QStringList drawnTexts(const QChartView &view)
{
    QStringList texts;
    for (const QGraphicsItem *item : view.scene()->items()) {
        if (const auto *text = dynamic_cast<const QGraphicsTextItem *>(item); text && text->isVisible())
            texts << plain(text->toPlainText());
    }
    return texts;
}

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

void TestBacktestView::cleanup()
{
    Translations::install(LanguageChoice::English);
}

void TestBacktestView::histogramTextsStandWhole_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("English") << static_cast<int>(LanguageChoice::English);
    QTest::newRow("French") << static_cast<int>(LanguageChoice::French);
}

// A long backtest against 1,000 random sets of which a few hit a big prize: the bars once spread
// over 2..50,000 with 990 sets in the first, and the winnings and the titles were cut ("11...").
void TestBacktestView::histogramTextsStandWhole()
{
    QFETCH(int, language);
    Translations::install(static_cast<LanguageChoice>(language));
    HitSums sums{};
    sums[0] = 20000;
    sums[1] = 15000;
    sums[2] = 4694;
    RandomVerdict verdict;
    verdict.sets = 1000;
    for (int i = 0; i < 990; ++i) {
        verdict.randomWinnings.push_back(9000 + (i * 37) % 3001);
        verdict.randomHits.push_back(11000 + i % 13);
    }
    for (int i = 0; i < 10; ++i) {
        verdict.randomWinnings.push_back(30000 + 2000 * i);
        verdict.randomHits.push_back(11000);
    }
    verdict.winnings = RandomTips::standing(11234, verdict.randomWinnings);
    verdict.hits = RandomTips::standing(11006, verdict.randomHits);

    BacktestResultView view;
    view.resize(1092, 712); // the result window's first size within its margins
    view.setSummary(BacktestSummary::make({}, sums, 5, Lottery::Ontario, 1));
    view.setVerdict(verdict);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCoreApplication::processEvents();

    // The 990 sets spread over the bars; the ten lucky ones in the overflow bar, named.
    const VerdictHistogram bins = histogram(verdict);
    QVERIFY(bins.overflow);
    QVERIFY(view.overflowBars());
    const int last = view.randomBars()->count() - 1;
    QCOMPARE(view.overflowBars()->at(last), 10.0);
    QCOMPARE(view.randomBars()->at(last), 0.0);
    double most = 0;
    for (int i = 0; i < last; ++i)
        most = std::max(most, view.randomBars()->at(i));
    QVERIFY2(most < 990 / 4, qPrintable(QString::number(most)));
    const QString from = ShownNumbers::count(bins.first + bins.width * last);
    QVERIFY2(view.overflowBars()->label().contains(from), qPrintable(view.overflowBars()->label()));

    // Every text both charts draw stands whole: the winnings under the bars, the axis titles, the
    // legends.
    auto *won = qobject_cast<QCategoryAxis *>(view.verdictChartView()->chart()->axes(Qt::Horizontal).first());
    QVERIFY(won);
    QCOMPARE(won->categoriesLabels().last(), u"\u2265"_s + from);
    QCOMPARE(won->categoriesLabels().first(), ShownNumbers::count(bins.first));
    for (const QChartView *chart : {view.chartView(), view.verdictChartView()}) {
        const QStringList texts = drawnTexts(*chart);
        for (const QString &text : texts)
            QVERIFY2(!text.contains(u"..."_s) && !text.contains(u'\u2026'), qPrintable(text));
        // ... and inside the chart, not beyond its edge.
        const QRectF area = chart->chart()->geometry();
        for (const QGraphicsItem *item : chart->scene()->items()) {
            const auto *text = dynamic_cast<const QGraphicsTextItem *>(item);
            if (text && text->isVisible() && !text->toPlainText().isEmpty()) {
                const QRectF drawn = text->mapRectToScene(text->boundingRect());
                QVERIFY2(area.contains(drawn), qPrintable(text->toPlainText()));
            }
        }
        for (const QAbstractAxis *axis : chart->chart()->axes())
            QVERIFY2(texts.contains(plain(axis->titleText())), qPrintable(axis->titleText()));
        QVERIFY2(texts.contains(plain(chart->chart()->title())), qPrintable(chart->chart()->title()));
    }
    for (const QString &label : won->categoriesLabels())
        QVERIFY2(drawnTexts(*view.verdictChartView()).contains(plain(label)), qPrintable(label));
}

QTEST_MAIN(TestBacktestView)
#include "tst_backtest_view.moc"
