/*
 * Tests the chart page and its ChartView: statistic buttons fill the session's ChartModel and the
 * view redraws from it. Bars are split into coloured sets, values at the bottom of a fixed range
 * are drawn as stubs, and the value axis and label spacing are chosen from the model. Tooltips are
 * checked both through direct hover signals and through real mouse moves in the main window. init
 * writes a synthetic 400-draw history into a fresh folder, records every dialog text in m_dialogs
 * and fixes the clock, so each test can assert which dialogs appeared. Window tests go through
 * startWindow, which sets the draw date and evaluation start before any statistic runs.
 */
#include "DrawFixtures.h"
#include "SyntheticHistory.h"
#include "app/gui/ChartPage.h"
#include "app/gui/DatabasePage.h"
#include "app/gui/MainWindow.h"
#include "common/Clock.h"
#include "common/gui/Dialogs.h"
#include "stats/ChartModel.h"
#include "stats/gui/ChartView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBarSet>
#include <QCategoryAxis>
#include <QLegend>
#include <QSignalSpy>
#include <QStackedBarSeries>
#include <QStyle>
#include <QTabWidget>
#include <QTest>
#include <QToolTip>
#include <QValueAxis>
#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;
using namespace lucenta;
using namespace lucenta::test;

namespace {
const QDate kFirst(2021, 1, 1);
constexpr int kDraws = 400;
// kDraws / 2 - 1 = 199, so kLast lies 199 days after kFirst and the history spans 200 calendar
// days; the draw dates the window tests pick are taken from this day.
const QDate kLast = kFirst.addDays(kDraws / 2 - 1);

// Builds a model without a window: bar n gets the value n % 7 + 2, so values run from 2 to 8 and
// fit the fixed range 2..8 exactly. For example, bar 7 gets 2, the bottom of the range, and bar 10
// gets 5, which gives the tooltips "7: 2" and "10: 5" checked below.
ChartModel numberChart(int bars)
{
    ChartModel model;
    model.startStatistic();
    for (int n = 1; n <= bars; ++n)
        model.barSeries.add(n, n % 7 + 2, ChartModel::numberColor(n));
    model.valueAxis.setFixedRange(2, 8);
    model.categoryAxis.title = u"number distribution     draw: 5"_s;
    return model;
}

// Every bar set has one slot per bar, with 0 where the bar belongs to the other colour, so the
// length of the first set is the number of bars drawn; a view with no sets counts as 0.
int barsDrawn(const ChartView &view)
{
    const QList<QBarSet *> sets = view.barSeries()->barSets();
    return sets.isEmpty() ? 0 : static_cast<int>(sets.first()->count());
}
} // namespace

class TestChartView : public QObject
{
    Q_OBJECT

    std::unique_ptr<ProgramFolder> m_folder;
    // Every dialog text shown during the current test, in order; init clears it so that an empty
    // list means no dialog appeared.
    QStringList m_dialogs;

    // The draw date is set to kLast and the evaluation start 100 days earlier, both as OLE dates,
    // before any statistic runs, so the draw counts in the chart titles are the same on every run.
    std::unique_ptr<MainWindow> startWindow()
    {
        auto window = std::make_unique<MainWindow>(m_folder->path(), LinkAddresses{});
        Session &session = window->session();
        session.drawDatePicker().setDate(toOleDate(kLast));
        session.evaluationStartPicker().setDate(toOleDate(kLast.addDays(-100)));
        return window;
    }

private Q_SLOTS:
    void init()
    {
        m_folder = std::make_unique<ProgramFolder>();
        writeDraws(m_folder->file(u"Orvanto.dat"_s), syntheticHistory(Lottery::Ontario, kDraws, 3, kFirst));
        m_dialogs.clear();
        // Only the first callback of the responder is given; it collects the text instead of
        // showing a dialog, which lets tests compare exact messages without blocking.
        Dialogs::setResponder({[this](const QString &text) { m_dialogs << text; }, {}, {}});
        // Fixing the clock to 10:00 on the day after kLast makes everything the program derives
        // from the current time the same on every run; cleanup resets it.
        Clock::setFixed(QDateTime(kLast.addDays(1), QTime(10, 0)));
    }
    void cleanup()
    {
        Dialogs::setResponder({});
        Clock::reset();
    }

    // A bars value of -1 means the bar count is not checked. showsChart says whether the click
    // switches to the Chart page or leaves the Database page current. Titles are compared as
    // prefixes, so their runs of blanks must match exactly. The later rows repeat buttons with the
    // same expectations.
    void buttonsRunTheirStatistic_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("titleStart");
        QTest::addColumn<int>("bars");
        QTest::addColumn<bool>("showsChart");
        QTest::newRow("numbers") << u"numbersButton"_s << u"number distribution     draw: 202"_s << 70
                                 << false;
        QTest::newRow("cross sum") << u"crossSumButton"_s << u"Cross-sum distribution     Draws: 200"_s << -1
                                   << false;
        QTest::newRow("pairs") << u"pairsButton"_s << u"at 200 draws was found "_s << 69 << true;
        QTest::newRow("three") << u"triplesButton"_s << u"at 200 draws was found  "_s << 68 << true;
        QTest::newRow("four") << u"quadsButton"_s << u"at 200  draws was found "_s << 70 << true;
        QTest::newRow("pending") << u"overdueButton"_s << u"Which number is overdue"_s << 70 << true;
        QTest::newRow("pairs seeking") << u"pairsButton"_s << u"at 200 draws was found "_s << 69 << true;
        QTest::newRow("three search") << u"triplesButton"_s << u"at 200 draws was found  "_s << 68 << true;
        QTest::newRow("four search") << u"quadsButton"_s << u"at 200  draws was found "_s << 70 << true;
        QTest::newRow("pending (Database)")
            << u"overdueButton"_s << u"Which number is overdue"_s << 70 << true;
    }
    void buttonsRunTheirStatistic()
    {
        QFETCH(QString, button);
        QFETCH(QString, titleStart);
        QFETCH(int, bars);
        QFETCH(bool, showsChart);
        auto window = startWindow();
        window->pages->setCurrentIndex(static_cast<int>(WindowTexts::Page::Database));
        auto *control = window->findChild<QAbstractButton *>(button);
        QVERIFY2(control, qPrintable(button));
        // The button is clicked while the Database page is current, so any page change afterwards
        // comes from the statistic itself.
        control->click();
        QVERIFY(m_dialogs.isEmpty());

        const ChartModel &model = window->session().chart();
        QVERIFY2(model.categoryAxis.title.startsWith(titleStart), qPrintable(model.categoryAxis.title));
        if (bars >= 0)
            QCOMPARE(static_cast<int>(model.barSeries.bars.size()), bars);
        QCOMPARE(window->pages->currentIndex(),
                 static_cast<int>(showsChart ? WindowTexts::Page::Chart : WindowTexts::Page::Database));

        // The view follows the model.
        const ChartView *view = window->chartView();
        QCOMPARE(barsDrawn(*view), static_cast<int>(model.barSeries.bars.size()));
        // The view writes blanks in the axis title as non-breaking spaces; turning them back into
        // blanks makes the title comparable with the model's text.
        QCOMPARE(view->categoryAxis()->titleText().replace(QChar::Nbsp, u' '), model.categoryAxis.title);
        // The view's value axis is not the model's range itself but drawnRange applied to it,
        // which also covers the degenerate ranges checked in valueAxisRange.
        const auto [low, high] = ChartView::drawnRange(model.valueRange());
        QCOMPARE(view->valueAxis()->min(), low);
        QCOMPARE(view->valueAxis()->max(), high);
    }

    void viewDrawsBarsInTheirColours()
    {
        const ChartModel model = numberChart(70);
        ChartView view(model);
        // The chart keeps neither a legend nor a title of its own; the text lives in the category
        // axis title.
        QVERIFY(!view.chart()->legend()->isVisible());
        QVERIFY(view.chart()->title().isEmpty());
        const QList<QBarSet *> sets = view.barSeries()->barSets();
        // Two sets split the bars by colour: set 0 is red because bar 1 comes first and is red,
        // and set 1 takes the other colour.
        QCOMPARE(sets.size(), 2);
        QCOMPARE(sets[0]->color(), QColor(255, 0, 0)); // 1 comes first and is red
        QCOMPARE(sets[1]->color(), QColor(0, 128, 0));
        // Each bar in the set of its colour with its value; the bars at the bottom of the fixed
        // range (value 2) as a stub just above it.
        const double stub = 2.0 + 6.0 * ChartView::kStubFraction;
        QCOMPARE(ChartView::stubFloor(model), stub);
        for (int i = 0; i < 70; ++i) {
            const ChartBar &bar = model.barSeries.bars[static_cast<size_t>(i)];
            const bool red = bar.color == ChartModel::red();
            // A bar sits in its own colour's set at its index and the other set holds 0 there, so
            // stacking the two sets draws exactly one visible bar per slot.
            QCOMPARE(sets[red ? 0 : 1]->at(i), bar.y == 2.0 ? stub : bar.y);
            QCOMPARE(sets[red ? 1 : 0]->at(i), 0.0);
        }
        QCOMPARE(view.valueAxis()->min(), 2.0);
        QCOMPARE(view.valueAxis()->max(), 8.0);
        // A number under every fifth bar at least.
        QStringList expectedLabels;
        // With 70 bars the label step is 5, giving the 14 labels 5, 10, ..., 70.
        for (int n = 5; n <= 70; n += 5)
            expectedLabels << QString::number(n);
        QCOMPARE(view.categoryAxis()->categoriesLabels(), expectedLabels);
        // The runs of blanks in the title survive the rich-text axis title.
        QCOMPARE(view.categoryAxis()->titleText(),
                 u"number\u00a0distribution\u00a0\u00a0\u00a0\u00a0\u00a0draw:\u00a05"_s);
    }

    // barToolTip takes a 0-based index and answers "number: value": index 6 is bar 7 with value 2,
    // and index 9 is bar 10 with value 5.
    void hoveringABarShowsItsValue()
    {
        const ChartModel model = numberChart(70);
        ChartView view(model);
        view.resize(600, 400);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QCOMPARE(view.barToolTip(6), u"7: 2"_s);
        QCOMPARE(view.barToolTip(9), u"10: 5"_s);
        QBarSet *set = view.barSeries()->barSets().at(1);
        // The hovered signal is raised by hand on set 1 at index 9, so the tooltip is tested
        // without moving the mouse.
        Q_EMIT view.barSeries()->hovered(true, 9, set);
        QTRY_COMPARE(QToolTip::text(), u"10: 5"_s);
        Q_EMIT view.barSeries()->hovered(false, 9, set);
        // Either a cleared text or a hidden tip counts as gone once the hover ends.
        QTRY_VERIFY(QToolTip::text().isEmpty() || !QToolTip::isVisible());
    }

    // A bar of -1 asks for the tallest bar, found at run time. With guide true, the mouse is aimed
    // beside bar 30, inside the chance band, and the band's own tooltip is expected instead of the
    // bar's.
    void hoveringInTheWindowShowsTooltips_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("bar");
        QTest::addColumn<bool>("guide");
        // -1: the tallest bar, inside the band of the number distribution
        QTest::newRow("number bar") << u"numbersButton"_s << -1 << false;
        QTest::newRow("overdue bar") << u"overdueButton"_s << -1 << false;
        QTest::newRow("band") << u"numbersButton"_s << 30 << true;
    }
    void hoveringInTheWindowShowsTooltips()
    {
        // Through the whole window and the mouse: the tip appears on the bar and is still there
        // once the mouse has rested long enough for the window's own tooltip event.
        QFETCH(QString, button);
        QFETCH(int, bar);
        QFETCH(bool, guide);
        auto window = startWindow();
        window->resize(1000, 700);
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        // The statistic is run before the Chart page is made current, and the event loop is run
        // once so that the view is laid out and visible before positions are mapped.
        window->findChild<QAbstractButton *>(button)->click();
        window->pages->setCurrentIndex(static_cast<int>(WindowTexts::Page::Chart));
        QApplication::processEvents();
        ChartView *view = window->chartView();
        QVERIFY(view->isVisible());
        const ChartModel &model = window->session().chart();
        const auto &bars = model.barSeries.bars;
        if (bar < 0) {
            // max_element returns the first of several equal maxima, so the index is the same on
            // every run.
            bar = static_cast<int>(
                std::max_element(bars.begin(), bars.end(),
                                 [](const ChartBar &a, const ChartBar &b) { return a.y < b.y; }) -
                bars.begin());
        }
        QVERIFY(static_cast<int>(bars.size()) > bar);

        QString expected = view->barToolTip(bar);
        const double bottom = view->valueAxis()->min();
        const double top = model.barSeries.bars[static_cast<size_t>(bar)].y;
        QVERIFY(top > bottom);
        // The x coordinate is the bar's category index, and the y coordinate halfway between the
        // axis bottom and the bar's top is certain to fall inside the bar.
        QPointF value(bar, 0.5 * (bottom + top));
        if (guide) {
            QVERIFY(view->chanceBand());
            expected = view->guideToolTip();
            // Beside the bar, in the band between its low and high edge.
            const ChanceGuide &chance = model.chance;
            // The band is clipped to the visible axis range so that the aimed point lies inside
            // both the band and the plot; an offset of 0.46 of a category moves it to the side of
            // the bar's centre.
            const double low = std::max(chance.low, bottom);
            const double high = std::min(chance.high, view->valueAxis()->max());
            QVERIFY(high > low);
            value = QPointF(bar + 0.46, 0.5 * (low + high));
        }
        QVERIFY(!expected.isEmpty());
        const QPoint at = view->mapFromScene(view->chart()->mapToPosition(value, view->barSeries()));
        QVERIFY(view->viewport()->rect().contains(at));
        // Moving first below the view and then to its corner makes the last move a fresh arrival
        // on the target, so hovering starts there instead of continuing from an earlier position.
        QTest::mouseMove(view->viewport(), at + QPoint(0, view->viewport()->height()));
        QTest::mouseMove(view->viewport(), view->viewport()->rect().topLeft() + QPoint(2, 2));
        QTest::mouseMove(view->viewport(), at);
        QTRY_COMPARE(QToolTip::text(), expected);
        QVERIFY(QToolTip::isVisible());
        // Waiting past the style's tooltip wake-up delay, plus a margin, lets any tooltip the
        // window raises on its own fire; the text must still be the same afterwards.
        QTest::qWait(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay) + 400);
        QCOMPARE(QToolTip::text(), expected);
        QVERIFY(QToolTip::isVisible());
        // Hiding the tip leaves no tooltip behind for the next test.
        QToolTip::hideText();
    }

    void smallestBarsShowAsStubs()
    {
        // Bar 7 holds the smallest value, which is the bottom of the fixed range.
        const ChartModel model = numberChart(70);
        ChartView view(model);
        view.resize(600, 400);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QApplication::processEvents();
        // Index 6 is bar 7, whose value 7 % 7 + 2 = 2 equals the axis minimum, so without a stub
        // it would have no height.
        QCOMPARE(model.barSeries.bars[6].y, 2.0);
        QCOMPARE(view.valueAxis()->min(), 2.0);
        QCOMPARE(view.barToolTip(6), u"7: 2"_s);

        const QImage image = view.grab().toImage();
        const QPointF base = view.chart()->mapToPosition(QPointF(6, 2.0), view.barSeries());
        const QPoint bottom = view.mapFromScene(base);
        const QColor red(255, 0, 0); // 7 is a prime
        int stubPixels = 0;
        // Scans the 11 pixel rows just above the bar's base in the bar's column and counts pure
        // red pixels; two or more show that a stub was actually painted.
        for (int y = bottom.y() - 1; y > bottom.y() - 12; --y) {
            if (image.pixelColor(bottom.x(), y).rgb() == red.rgb())
                ++stubPixels;
        }
        QVERIFY2(stubPixels >= 2, qPrintable(QString::number(stubPixels)));
        // The stub takes the mouse like any bar: hovering it tells its exact value.
        QSignalSpy hovered(view.barSeries(), &QStackedBarSeries::hovered);
        QTest::mouseMove(view.viewport(), QPoint(bottom.x() - 30, bottom.y() - 100));
        QTest::mouseMove(view.viewport(), QPoint(bottom.x(), bottom.y() - 2));
        QTRY_VERIFY(!hovered.isEmpty());
        QCOMPARE(hovered.last().at(0).toBool(), true);
        QCOMPARE(hovered.last().at(1).toInt(), 6);
        // An automatic range keeps a bar of 0 without height.
        ChartModel automatic = numberChart(70);
        // With an automatic range the axis starts at 0, so a bar of 0 is at the axis bottom and is
        // not lifted to a stub.
        automatic.valueAxis.automatic = true;
        automatic.barSeries.bars[6].y = 0;
        ChartView automaticView(automatic);
        QCOMPARE(automaticView.barSeries()->barSets().at(1)->at(6), 0.0);
    }

    void valueAxisRange_data()
    {
        QTest::addColumn<bool>("automatic");
        QTest::addColumn<double>("largestBar");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        // Rows: automatic with a largest bar of 12 gives 0..12; automatic with every bar at 0
        // gives 0..1, so the axis never collapses to zero height; a fixed range of 1..1 is widened
        // to 1..2.
        QTest::newRow("automatic: 0 to the largest bar") << true << 12.0 << 0.0 << 12.0;
        QTest::newRow("automatic, every bar 0: a scale of one") << true << 0.0 << 0.0 << 1.0;
        QTest::newRow("fixed 1..1: a scale of one above") << false << 1.0 << 1.0 << 2.0;
    }
    void valueAxisRange()
    {
        QFETCH(bool, automatic);
        QFETCH(double, largestBar);
        QFETCH(double, low);
        QFETCH(double, high);
        ChartModel model;
        model.startStatistic();
        for (int n = 1; n <= 70; ++n)
            model.barSeries.add(n, n == 30 ? largestBar : std::min(largestBar, 1.0));
        if (automatic)
            model.valueAxis.automatic = true;
        else
            model.valueAxis.setFixedRange(1, 1);
        ChartView view(model);
        QCOMPARE(view.valueAxis()->min(), low);
        QCOMPARE(view.valueAxis()->max(), high);
    }

    void labelStep_data()
    {
        QTest::addColumn<int>("bars");
        QTest::addColumn<int>("step");
        // The step grows with the bar count: 12 bars label each one, 70 every 5th, 120 every 10th
        // and 450 every 50th.
        QTest::newRow("few bars: every one") << 12 << 1;
        QTest::newRow("numbers") << 70 << 5;
        QTest::newRow("short cross-sum chart") << 120 << 10;
        QTest::newRow("long cross-sum chart") << 450 << 50;
    }
    void labelStep()
    {
        QFETCH(int, bars);
        QFETCH(int, step);
        QCOMPARE(ChartView::labelStep(bars), step);
    }

    void activationShowsTheNumberDistribution()
    {
        auto window = startWindow();
        // Activation alone must draw the number distribution, with all 70 bars and no dialog.
        window->runActivationSteps();
        QVERIFY(m_dialogs.isEmpty());
        const ChartModel &model = window->session().chart();
        QVERIFY(model.categoryAxis.title.startsWith(u"number distribution     draw: 202"_s));
        QCOMPARE(barsDrawn(*window->chartView()), 70);
    }

    void returningFromAnotherApplicationKeepsTheChart()
    {
        auto window = startWindow();
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        const ChartModel &model = window->session().chart();
        QVERIFY(model.categoryAxis.title.startsWith(u"number distribution"_s));
        // Switching to the pairs chart first makes any later return to the number distribution
        // visible in the title.
        window->chartPairs();
        QVERIFY(model.categoryAxis.title.startsWith(u"at "_s));

        // Another application takes the focus and gives it back: no activation.
        QApplication::setActiveWindow(nullptr);
        QApplication::setActiveWindow(window.get());
        QVERIFY(window->isActiveWindow());
        QVERIFY(model.categoryAxis.title.startsWith(u"at "_s));

        // Back from another window of the program: the activation shows the distribution again.
        QWidget other;
        other.show();
        // Activation handed over to another window of this program and then back triggers the
        // activation steps, which draw the number distribution again.
        QApplication::setActiveWindow(&other);
        QVERIFY(!window->isActiveWindow());
        QApplication::setActiveWindow(window.get());
        QVERIFY(model.categoryAxis.title.startsWith(u"number distribution"_s));
    }

    void unreadableFileIsReportedOnceByTheActivation()
    {
        QFile file(m_folder->file(u"Orvanto.dat"_s));
        // Appending 7 bytes leaves a partial record at the end of the file, which makes reading
        // fail.
        QVERIFY(file.open(QIODevice::Append));
        file.write("partial");
        file.close();
        auto window = startWindow();
        for (int i = 0; i < 3; ++i)
            window->runActivationSteps();
        // Three activations produce one read-error dialog, because the activation reports the
        // error only once; the button call that follows reports it again, raising the count to 2.
        QCOMPARE(m_dialogs.size(), 1);
        QVERIFY(m_dialogs.first().contains(u"Read error"_s));
        // The button reports it every time.
        window->chartNumbers();
        QCOMPARE(m_dialogs.size(), 2);
    }

    void missingFileRunsNoDistribution()
    {
        // With no draw file, two activations produce a single request to read the draws, and the
        // chart stays without bars.
        QVERIFY(QFile::remove(m_folder->file(u"Orvanto.dat"_s)));
        auto window = startWindow();
        window->runActivationSteps();
        window->runActivationSteps();
        QCOMPARE(m_dialogs, QStringList{u"First read the data of draws"_s});
        QVERIFY(window->session().chart().barSeries.bars.empty());
    }
};

// Creates a test main with an application object, which the widgets and windows in these tests
// need.
QTEST_MAIN(TestChartView)
#include "tst_chart_view.moc"
