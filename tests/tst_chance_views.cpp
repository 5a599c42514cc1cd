/*
 * Tests of the chart, odds and backtest-verdict views, each of which builds a model or window,
 * shows it, waits until it is exposed and then checks axes, series values, tooltips, table texts
 * and grabbed pixels. The unnamed-namespace helpers supply the shared design size, a sample set of
 * number counts, a mapping from chart values to view pixels and a tolerant colour match. Every
 * test gets a fresh ProgramFolder and a Dialogs responder whose first callback does nothing, set
 * in init; cleanup clears the responder and resets Clock so no test sees another's state.
 */
#include "DrawFixtures.h"
#include "Pixels.h"
#include "SyntheticHistory.h"
#include "app/gui/KenoTipsPage.h"
#include "app/gui/MainWindow.h"
#include "backtest/gui/BacktestResultView.h"
#include "common/Clock.h"
#include "common/gui/Dialogs.h"
#include "stats/ChartModel.h"
#include "stats/NumberDistribution.h"
#include "stats/OverdueNumbers.h"
#include "stats/gui/ChartView.h"
#include "tips/Odds.h"
#include "tips/gui/OddsDialog.h"

#include <QAreaSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChartView>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QRadioButton>
#include <QScrollBar>
#include <QStackedBarSeries>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QValueAxis>

using namespace Qt::StringLiterals;
using namespace lucenta;
using namespace lucenta::test;

namespace {
// Size the window, the odds dialog and the chart views are checked against; the chart views take
// its width with a height of 400.
constexpr QSize kDesign(582, 534);

/// 350 draws (100 expected a number, band 83.4..116.6); number 10 drawn only 70 times, the
/// bottom of the fixed range, so the plot above its stub is empty.
NumberCounts sampleCounts()
{
    NumberCounts counts;
    counts.draws = 350;
    // Every number but 10 gets 85 plus (n × 7) mod 46, so its count lies in 85..130; for example n
    // = 1 gives 92 and n = 7 gives 134 mod 46 = 42, so 127.
    for (int n = 1; n <= 70; ++n)
        counts.counts[static_cast<size_t>(n)] = n == 10 ? 70 : 85 + (n * 7) % 46;
    return counts;
}

// Turns a point in bar-series values into view coordinates by mapping it through the chart to the
// scene and then to the view, so it can index an image of the grabbed view.
QPoint pixelOf(const ChartView &view, double x, double y)
{
    return view.mapFromScene(view.chart()->mapToPosition(QPointF(x, y), view.barSeries()));
}

// Compares red, green and blue within the tolerance and ignores alpha, because antialiasing and
// dashes blend the drawn colour with what lies under it.
bool near(const QColor &a, const QColor &b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}
} // namespace

class TestChanceViews : public QObject
{
    Q_OBJECT

    std::unique_ptr<ProgramFolder> m_folder;

private Q_SLOTS:
    // A fresh folder per test, and a responder whose first callback swallows its text, so no
    // dialog waits for input.
    void init()
    {
        m_folder = std::make_unique<ProgramFolder>();
        Dialogs::setResponder({[](const QString &) {}, {}, {}});
    }
    // Undoes init's responder and any clock change so later tests start from the defaults.
    void cleanup()
    {
        Dialogs::setResponder({});
        Clock::reset();
    }

    void numberChartShowsTheBandWithoutTouchingTheChart()
    {
        ChartModel model;
        showNumberDistribution(model, sampleCounts());
        // A copy of the model with the chance guide cleared is the baseline: the two views must
        // differ only where the guide is drawn.
        const ChartModel withoutGuide = [&] {
            ChartModel copy = model;
            copy.chance = {};
            return copy;
        }();
        ChartView view(model);
        ChartView plain(withoutGuide);
        // Both views get the same size and are exposed before grabbing, so one pixel position
        // means the same value in each image.
        for (ChartView *v : {&view, &plain}) {
            v->resize(kDesign.width(), 400);
            v->show();
            QVERIFY(QTest::qWaitForWindowExposed(v));
        }
        QCoreApplication::processEvents();

        // Title, bars and axes are those of the chart without the guide.
        QCOMPARE(view.categoryAxis()->titleText(), plain.categoryAxis()->titleText());
        QCOMPARE(view.valueAxis()->min(), plain.valueAxis()->min());
        QCOMPARE(view.valueAxis()->max(), plain.valueAxis()->max());
        // The value axis starts at 70, the count of number 10, so bar index 9 has no height above
        // the axis and its pixels show only the background and the guide.
        QCOMPARE(view.valueAxis()->min(), 70.0);
        QCOMPARE(view.categoryAxis()->min(), plain.categoryAxis()->min());
        QCOMPARE(view.categoryAxis()->max(), plain.categoryAxis()->max());
        QCOMPARE(view.barSeries()->barSets().size(), plain.barSeries()->barSets().size());
        for (int set = 0; set < view.barSeries()->barSets().size(); ++set) {
            for (int i = 0; i < 70; ++i)
                QCOMPARE(view.barSeries()->barSets()[set]->at(i), plain.barSeries()->barSets()[set]->at(i));
        }
        QVERIFY(!plain.chanceBand());
        QVERIFY(view.chanceBand());
        QCOMPARE(view.expectedLine()->at(0).y(), 100.0);
        QCOMPARE(view.chanceBand()->upperSeries()->at(1).y(), model.chance.high);
        QCOMPARE(view.chanceBand()->lowerSeries()->at(1).y(), model.chance.low);

        // The pixels over number 10 (bar index 9): inside the band they are tinted, below and
        // above it they are the plain chart's, and the dashed line of 100 is drawn.
        const QImage guided = view.grab().toImage();
        const QImage bare = plain.grab().toImage();
        const auto colourAt = [](const QImage &image, QPoint p) { return image.pixelColor(p); };
        // Values inside the band 83.4..116.6, two near each edge; a guided pixel must differ from
        // the bare one and lean towards blue.
        for (const double inside : {88.0, 95.0, 107.0, 113.0}) {
            const QPoint p = pixelOf(view, 9, inside);
            const QColor tinted = colourAt(guided, p);
            const QColor untouched = colourAt(bare, p);
            QVERIFY2(tinted != untouched, qPrintable(QString::number(inside)));
            QVERIFY2(tinted.blue() > tinted.red() + 20, qPrintable(tinted.name()));
        }
        // Values below and above the band, where both images must match exactly.
        for (const double outside : {76.0, 79.0, 121.0, 124.0}) {
            const QPoint p = pixelOf(view, 9, outside);
            QVERIFY2(colourAt(guided, p) == colourAt(bare, p), qPrintable(QString::number(outside)));
        }
        int linePixels = 0;
        // The expected line at 100 is scanned from the first to the last bar's x across three
        // pixel rows to allow for pen width; because the line is dashed, only a count above 100 is
        // required.
        const int lineY = pixelOf(view, 0, 100).y();
        for (int x = pixelOf(view, 0, 100).x(); x < pixelOf(view, 69, 100).x(); ++x) {
            for (int dy = -1; dy <= 1; ++dy)
                linePixels +=
                    near(colourAt(guided, QPoint(x, lineY + dy)), ChartView::expectedColor(), 40) ? 1 : 0;
        }
        QVERIFY2(linePixels > 100, qPrintable(QString::number(linePixels)));

        // The chi-square statistic is in every bar's tooltip, under its value.
        const QString tip = view.barToolTip(9);
        // Bar index 9 is number 10, with count 70 against an expectation of 100.
        QVERIFY2(
            tip.startsWith(u"10: 70\nby chance 100.0, 95 % of numbers within 83.4 to 116.6\nchi-square "_s),
            qPrintable(tip));
        // 69 degrees of freedom: 70 numbers less one.
        QVERIFY(tip.contains(u"(69 df), p = "_s));
    }

    void bandBeyondTheRangeKeepsTheRange()
    {
        // Counts close together: the fixed range 95..105 lies inside the band, and stays.
        NumberCounts counts;
        counts.draws = 350;
        // Counts 95 + n mod 11 lie in 95..105, all inside the band, so the axis must keep that
        // range rather than widen to the band.
        for (int n = 1; n <= 70; ++n)
            counts.counts[static_cast<size_t>(n)] = 95 + n % 11;
        ChartModel model;
        showNumberDistribution(model, counts);
        ChartView view(model);
        view.resize(kDesign.width(), 400);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QCOMPARE(view.valueAxis()->min(), 95.0);
        QCOMPARE(view.valueAxis()->max(), 105.0);
        QVERIFY(model.chance.low < 95 && model.chance.high > 105);
    }

    void overdueTooltipSaysWhatChanceLeavesAbsent()
    {
        const std::vector<DrawRecord> records = syntheticHistory(Lottery::Atlantic, 30, 5, QDate(2020, 1, 1));
        ChartModel model;
        showOverdueNumbers(model, countOverdueGaps(records, {0, 1e9}));
        ChartView view(model);
        QVERIFY(!view.chanceBand());
        // The expected tooltip is built from the model's own first bar, so the test does not
        // depend on the synthetic gaps; the absence it names is one less than the bar's value.
        const int gap = static_cast<int>(model.barSeries.bars[0].y);
        const QString tip = view.barToolTip(0);
        QVERIFY2(tip.startsWith(u"1: %1\nabsent %2 "_s.arg(gap).arg(gap - 1)), qPrintable(tip));
        QVERIFY(tip.contains(u" of 70 numbers, here "_s));
    }

    void oddsFromTheTipsPage()
    {
        // The draws file is written before MainWindow is built on the folder.
        writeDraws(m_folder->file(u"Orvanto.dat"_s),
                   syntheticHistory(Lottery::Ontario, 40, 3, QDate(2021, 1, 1)));
        MainWindow window(m_folder->path(), LinkAddresses{});
        window.resize(kDesign);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Numbers per tip is set to 7 before the dialog opens, so the dialog starts on that pick.
        window.session().preferences().options().setValue(TipOption::NumbersPerTip, 7);

        // The button sits in the tip panel of the design-size page, whole and unhidden.
        QToolButton *button = window.tipsPage->oddsButton;
        QVERIFY(button->isVisible());
        // The button's rectangle in page coordinates, checked to lie within the page.
        const QRect onPage(button->mapTo(window.tipsPage, QPoint(0, 0)), button->size());
        QVERIFY2(window.tipsPage->rect().contains(onPage),
                 qPrintable(u"%1,%2"_s.arg(onPage.right()).arg(onPage.bottom())));
        QVERIFY(button->width() >= button->sizeHint().width());

        button->click();
        OddsDialog *odds = window.oddsDialog();
        QVERIFY(odds && odds->isVisible());
        QCOMPARE(odds->lottery(), Lottery::Ontario);
        QCOMPARE(odds->heading()->text(), u"Ontario Daily Keno: the odds of a $1 ticket"_s);
        QCOMPARE(odds->pickTable()->rowCount(), 9);
        for (int row = 0; row < 9; ++row) {
            // Rows run from pick 2 to pick 10, nine in all, so pick 7 is row 7 − 2 = 5 and only
            // that row is highlighted.
            const bool current = row == 7 - 2;
            QCOMPARE(odds->pickTable()->item(row, 0)->background().color() == OddsDialog::highlight(),
                     current);
        }
        QCOMPARE(odds->pickTable()->item(5, 1)->text(),
                 Odds::percent(Odds::pickOdds(Lottery::Ontario, 7).expectedReturn));
        // Pick 7 has rows for 0 through 7 hits; row 7, column 3 is the prize for all seven.
        QCOMPARE(odds->hitTable()->rowCount(), 8);
        QCOMPARE(odds->hitTable()->item(7, 3)->text(), u"5,000"_s);
        QCOMPARE(odds->sentence()->text(), Odds::returnSentence(Odds::pickOdds(Lottery::Ontario, 7)));

        // Another row shows its hit counts; the highlight stays on "Numbers per Tip".
        odds->pickTable()->setCurrentCell(8, 0);
        QCOMPARE(odds->chosenPick(), 10);
        QCOMPARE(odds->hitTable()->rowCount(), 11);
        QCOMPARE(odds->sentence()->text(), u"On average a $1 ticket of 10 numbers returns 44.8 \u00a2"_s);
        // The highlight marks the setting's row 5, not the row just chosen.
        QCOMPARE(odds->pickTable()->item(5, 0)->background().color(), OddsDialog::highlight());

        // The lottery changes: the open table follows.
        window.tipsPage->atlanticButton->click();
        QCOMPARE(odds->lottery(), Lottery::Atlantic);
        // After the lottery switch the chosen pick is 7 again, the value of the setting.
        QCOMPARE(odds->chosenPick(), 7);
        QCOMPARE(odds->hitTable()->item(6, 3)->text(), u"100"_s); // 6 of 7: 100 in Atlantic, 50 in Ontario
    }

    void oddsFitTheDesignSize_data()
    {
        QTest::addColumn<int>("lottery");
        QTest::addColumn<bool>("resizedAfterShow");
        // The longest texts: the top prizes and the smallest chances of ten numbers.
        QTest::newRow("Keno Atlantic") << static_cast<int>(Lottery::Atlantic) << false;
        QTest::newRow("Ontario Daily Keno") << static_cast<int>(Lottery::Ontario) << false;
        // Shown at its own size first, then brought to the design size.
        QTest::newRow("Keno Atlantic, resized when shown") << static_cast<int>(Lottery::Atlantic) << true;
        QTest::newRow("Ontario Daily Keno, resized when shown") << static_cast<int>(Lottery::Ontario) << true;
    }
    void oddsFitTheDesignSize()
    {
        QFETCH(int, lottery);
        QFETCH(bool, resizedAfterShow);
        // The table opens from the main window and takes its font.
        QWidget mainWindow;
        // The dialog is parented to a widget with a fixed font so its texts are measured as they
        // would be under the main window.
        mainWindow.setFont(QFont(u"Arial"_s, 9));
        OddsDialog odds(&mainWindow);
        odds.showOdds(static_cast<Lottery>(lottery), 10);
        // One row resizes before showing, the other after, since a dialog shown at its own size
        // may lay out differently once resized.
        if (!resizedAfterShow)
            odds.resize(kDesign);
        odds.show();
        QVERIFY(QTest::qWaitForWindowExposed(&odds));
        QCoreApplication::processEvents();
        if (resizedAfterShow) {
            odds.resize(kDesign);
            QCoreApplication::processEvents();
        }
        QCOMPARE(odds.size(), kDesign);
        // Every row and column of both tables shows without scrolling, the sentence unclipped.
        for (QTableWidget *table : {odds.pickTable(), odds.hitTable()}) {
            // A scroll bar maximum of 0 means every row and column fits without scrolling.
            QCOMPARE(table->verticalScrollBar()->maximum(), 0);
            QCOMPARE(table->horizontalScrollBar()->maximum(), 0);
        }
        // The wrapped sentence must be at least as tall as it asks to be at its width, or its last
        // line would be cut.
        QVERIFY(odds.sentence()->height() >= odds.sentence()->heightForWidth(odds.sentence()->width()));
        const QImage image = drawn(&odds);
        const QRect sentence(odds.sentence()->mapTo(&odds, QPoint(0, 0)), odds.sentence()->size());
        // Bounds of the painted pixels inside the sentence's rectangle, measured against the
        // window colour; an empty result would mean the sentence was not drawn.
        const QRect ink = inkBounds(image, odds.palette().color(QPalette::Window), sentence);
        QVERIFY(!ink.isEmpty());
        QVERIFY(odds.rect().contains(sentence));
        // The dialog's minimum size must fit within the design size, or it could not be brought
        // down to it.
        QVERIFY(odds.minimumSizeHint().width() <= kDesign.width());
        QVERIFY(odds.minimumSizeHint().height() <= kDesign.height());
    }

    // At the size it opens with, before the user resizes it, both tables show whole, and no
    // probability is written with an exponent.
    void oddsOpenWhole_data()
    {
        QTest::addColumn<int>("lottery");
        QTest::newRow("Keno Atlantic") << static_cast<int>(Lottery::Atlantic);
        QTest::newRow("Ontario Daily Keno") << static_cast<int>(Lottery::Ontario);
    }
    void oddsOpenWhole()
    {
        QFETCH(int, lottery);
        QWidget mainWindow;
        mainWindow.setFont(QFont(u"Arial"_s, 9));
        OddsDialog odds(&mainWindow);
        odds.showOdds(static_cast<Lottery>(lottery), 5);
        odds.show();
        QVERIFY(QTest::qWaitForWindowExposed(&odds));
        QCoreApplication::processEvents();
        // The largest pick has the most rows.
        odds.pickTable()->setCurrentCell(Odds::kLargestPick - Odds::kSmallestPick, 0);
        QCoreApplication::processEvents();
        QCOMPARE(odds.hitTable()->rowCount(), Odds::kLargestPick + 1);
        for (QTableWidget *table : {odds.pickTable(), odds.hitTable()}) {
            QCOMPARE(table->verticalScrollBar()->maximum(), 0);
            QCOMPARE(table->horizontalScrollBar()->maximum(), 0);
            for (int row = 0; row < table->rowCount(); ++row) {
                for (int column = 0; column < table->columnCount(); ++column) {
                    const QString text = table->item(row, column)->text();
                    // Rejects any text written with a negative exponent.
                    QVERIFY2(!text.contains(u"e-"_s), qPrintable(text));
                }
            }
        }
        // The smallest chance of ten numbers as odds: "1 in 8,911,711" with the group separators.
        QVERIFY2(odds.hitTable()->item(10, 2)->text().startsWith(u"1 in "_s),
                 qPrintable(odds.hitTable()->item(10, 2)->text()));
        QVERIFY(odds.hitTable()->item(10, 2)->text().contains(u","_s));
    }

    void verdictHistogramMarksTheBacktest()
    {
        RandomVerdict verdict;
        verdict.sets = 200;
        // Random winnings 40 + (i × 37) mod 60 lie in 40..99 and hits in 300..312; the backtest's
        // winnings of 118 lie above every set, which gives the 100th percentile.
        for (int i = 0; i < 200; ++i) {
            verdict.randomWinnings.push_back(40 + (i * 37) % 60);
            verdict.randomHits.push_back(300 + i % 13);
        }
        verdict.winnings = RandomTips::standing(118, verdict.randomWinnings);
        verdict.hits = RandomTips::standing(305, verdict.randomHits);

        BacktestResultView view;
        view.resize(980, 440);
        HitSums sums{};
        sums[0] = 40;
        view.setSummary(
            BacktestSummary::make({u"Current setting brought: "_s}, sums, 10, Lottery::Ontario, 1));
        // The verdict chart stays hidden until a verdict is set.
        QVERIFY(!view.verdictChartView()->isVisibleTo(&view));
        view.setVerdict(verdict);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QCoreApplication::processEvents();
        QVERIFY(view.verdictChartView()->isVisible());

        const VerdictHistogram bins = histogram(verdict);
        QCOMPARE(view.randomBars()->count(), static_cast<int>(bins.counts.size()));
        int total = 0;
        for (int i = 0; i < view.randomBars()->count(); ++i)
            total += static_cast<int>(view.randomBars()->at(i));
        // Each of the 200 sets falls in exactly one bar, so the bars sum to 200.
        QCOMPARE(total, 200);
        QCOMPARE(view.strategyMarker()->at(0).x(), bins.strategyPosition);
        QCOMPARE(view.verdictLabel()->text().left(verdict.sentence().size()), verdict.sentence());
        QCOMPARE(verdict.sentence(), u"Better than random tips: 100th percentile"_s);

        // The mark is drawn where the backtest's winnings fall.
        QChartView *chartView = view.verdictChartView();
        // The marker's point at height 1 mapped to view pixels; five pixels three rows above it
        // are checked for the marker colour.
        const QPoint mark = chartView->mapFromScene(
            chartView->chart()->mapToPosition(QPointF(bins.strategyPosition, 1), view.strategyMarker()));
        const QImage image = chartView->grab().toImage();
        int red = 0;
        for (int dx = -2; dx <= 2; ++dx)
            red +=
                near(image.pixelColor(mark + QPoint(dx, -3)), BacktestResultView::markerColor(), 40) ? 1 : 0;
        QVERIFY2(red >= 1, qPrintable(QString::number(red)));

        // A new backtest clears the verdict until its own comparison is done.
        view.setSummary(BacktestSummary::make({}, sums, 10, Lottery::Ontario, 1));
        QVERIFY(!view.verdictChartView()->isVisible());
        view.setVerdictMissing(u"The comparison with random tips was cancelled."_s);
        QCOMPARE(view.verdictLabel()->text(), u"The comparison with random tips was cancelled."_s);
    }
};

QTEST_MAIN(TestChanceViews)
#include "tst_chance_views.moc"
