#include "DrawFixtures.h"
#include "SyntheticHistory.h"
#include "app/gui/ChartPage.h"
#include "app/gui/DatabasePage.h"
#include "common/gui/Dialogs.h"
#include "app/gui/kenotipp.h"
#include "common/Clock.h"
#include "stats/ChartModel.h"
#include "stats/gui/ChartView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBarSet>
#include <QCategoryAxis>
#include <QLegend>
#include <QStackedBarSeries>
#include <QTabWidget>
#include <QTest>
#include <QToolTip>
#include <QValueAxis>
#include <memory>

using namespace Qt::StringLiterals;
using namespace lucenta;
using namespace lucenta::test;

namespace {
const QDate kFirst(2021, 1, 1);
constexpr int kDraws = 400;
const QDate kLast = kFirst.addDays(kDraws / 2 - 1);

ChartModel numberChart(int bars)
{
    ChartModel model;
    model.startStatistic();
    for (int n = 1; n <= bars; ++n)
        model.Series2.add(n, n % 7 + 2, ChartModel::numberColor(n));
    model.LeftAxis.setFixedRange(2, 8);
    model.BottomAxis.title = u"number distribution     draw: 5"_s;
    return model;
}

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
    QStringList m_dialogs;

    std::unique_ptr<TForm1> startWindow()
    {
        auto window = std::make_unique<TForm1>(m_folder->path(), LinkAddresses{});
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
        Dialogs::setResponder({[this](const QString &text) { m_dialogs << text; }, {}});
        Clock::setFixed(QDateTime(kLast.addDays(1), QTime(10, 0)));
    }
    void cleanup()
    {
        Dialogs::setResponder({});
        Clock::reset();
    }

    void buttonsRunTheirStatistic_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("titleStart");
        QTest::addColumn<int>("bars");
        QTest::addColumn<bool>("showsChart");
        QTest::newRow("numbers") << u"SpeedButton2"_s << u"number distribution     draw: 202"_s << 70
                                 << false;
        QTest::newRow("cross sum") << u"SpeedButton9"_s << u"Cross-sum distribution     Draws: 200"_s << -1
                                   << false;
        QTest::newRow("pairs") << u"pairsButton"_s << u"at 200 draws was found "_s << 69 << true;
        QTest::newRow("three") << u"triplesButton"_s << u"at 200 draws was found  "_s << 68 << true;
        QTest::newRow("four") << u"quadsButton"_s << u"at 200  draws was found "_s << 70 << true;
        QTest::newRow("pending") << u"overdueButton"_s << u"Which number is overdue"_s << 70 << true;
        QTest::newRow("pairs seeking") << u"Button2"_s << u"at 200 draws was found "_s << 69 << true;
        QTest::newRow("three search") << u"Button3"_s << u"at 200 draws was found  "_s << 68 << true;
        QTest::newRow("four search") << u"Button4"_s << u"at 200  draws was found "_s << 70 << true;
        QTest::newRow("pending (Database)") << u"Button5"_s << u"Which number is overdue"_s << 70 << true;
    }
    void buttonsRunTheirStatistic()
    {
        QFETCH(QString, button);
        QFETCH(QString, titleStart);
        QFETCH(int, bars);
        QFETCH(bool, showsChart);
        auto window = startWindow();
        window->PageControl1->setCurrentIndex(static_cast<int>(Session::Page::Database));
        auto *control = window->findChild<QAbstractButton *>(button);
        QVERIFY2(control, qPrintable(button));
        control->click();
        QVERIFY(m_dialogs.isEmpty());

        const ChartModel &model = window->session().chart();
        QVERIFY2(model.BottomAxis.title.startsWith(titleStart), qPrintable(model.BottomAxis.title));
        if (bars >= 0)
            QCOMPARE(static_cast<int>(model.Series2.bars.size()), bars);
        QCOMPARE(window->PageControl1->currentIndex(),
                 static_cast<int>(showsChart ? Session::Page::Chart : Session::Page::Database));

        // The view follows the model.
        const ChartView *view = window->chartView();
        QCOMPARE(barsDrawn(*view), static_cast<int>(model.Series2.bars.size()));
        QCOMPARE(view->categoryAxis()->titleText().replace(QChar::Nbsp, u' '), model.BottomAxis.title);
        const auto [low, high] = ChartView::drawnRange(model.valueRange());
        QCOMPARE(view->valueAxis()->min(), low);
        QCOMPARE(view->valueAxis()->max(), high);
    }

    void viewDrawsBarsInTheirColours()
    {
        const ChartModel model = numberChart(70);
        ChartView view(model);
        QVERIFY(!view.chart()->legend()->isVisible());
        QVERIFY(view.chart()->title().isEmpty());
        const QList<QBarSet *> sets = view.barSeries()->barSets();
        QCOMPARE(sets.size(), 2);
        QCOMPARE(sets[0]->color(), QColor(255, 0, 0)); // 1 comes first and is red
        QCOMPARE(sets[1]->color(), QColor(0, 128, 0));
        for (int i = 0; i < 70; ++i) {
            const bool red = model.Series2.bars[static_cast<size_t>(i)].color == ChartModel::red();
            QCOMPARE(sets[red ? 0 : 1]->at(i), model.Series2.bars[static_cast<size_t>(i)].y);
            QCOMPARE(sets[red ? 1 : 0]->at(i), 0.0);
        }
        QCOMPARE(view.valueAxis()->min(), 2.0);
        QCOMPARE(view.valueAxis()->max(), 8.0);
        // A number under every fifth bar at least.
        QStringList expectedLabels;
        for (int n = 5; n <= 70; n += 5)
            expectedLabels << QString::number(n);
        QCOMPARE(view.categoryAxis()->categoriesLabels(), expectedLabels);
        // The runs of blanks in the title survive the rich-text axis title.
        QCOMPARE(view.categoryAxis()->titleText(),
                 u"number\u00a0distribution\u00a0\u00a0\u00a0\u00a0\u00a0draw:\u00a05"_s);
    }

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
        Q_EMIT view.barSeries()->hovered(true, 9, set);
        QTRY_COMPARE(QToolTip::text(), u"10: 5"_s);
        Q_EMIT view.barSeries()->hovered(false, 9, set);
        QTRY_VERIFY(QToolTip::text().isEmpty() || !QToolTip::isVisible());
    }

    void valueAxisRange_data()
    {
        QTest::addColumn<bool>("automatic");
        QTest::addColumn<double>("largestBar");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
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
            model.Series2.add(n, n == 30 ? largestBar : std::min(largestBar, 1.0));
        if (automatic)
            model.LeftAxis.automatic = true;
        else
            model.LeftAxis.setFixedRange(1, 1);
        ChartView view(model);
        QCOMPARE(view.valueAxis()->min(), low);
        QCOMPARE(view.valueAxis()->max(), high);
    }

    void labelStep_data()
    {
        QTest::addColumn<int>("bars");
        QTest::addColumn<int>("step");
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
        window->FormActivate();
        QVERIFY(m_dialogs.isEmpty());
        const ChartModel &model = window->session().chart();
        QVERIFY(model.BottomAxis.title.startsWith(u"number distribution     draw: 202"_s));
        QCOMPARE(barsDrawn(*window->chartView()), 70);
    }

    void returningFromAnotherApplicationKeepsTheChart()
    {
        auto window = startWindow();
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        const ChartModel &model = window->session().chart();
        QVERIFY(model.BottomAxis.title.startsWith(u"number distribution"_s));
        window->Button2Click();
        QVERIFY(model.BottomAxis.title.startsWith(u"at "_s));

        // Another application takes the focus and gives it back: no activation.
        QApplication::setActiveWindow(nullptr);
        QApplication::setActiveWindow(window.get());
        QVERIFY(window->isActiveWindow());
        QVERIFY(model.BottomAxis.title.startsWith(u"at "_s));

        // Back from another window of the program: the activation shows the distribution again.
        QWidget other;
        other.show();
        QApplication::setActiveWindow(&other);
        QVERIFY(!window->isActiveWindow());
        QApplication::setActiveWindow(window.get());
        QVERIFY(model.BottomAxis.title.startsWith(u"number distribution"_s));
    }

    void unreadableFileIsReportedOnceByTheActivation()
    {
        QFile file(m_folder->file(u"Orvanto.dat"_s));
        QVERIFY(file.open(QIODevice::Append));
        file.write("partial");
        file.close();
        auto window = startWindow();
        for (int i = 0; i < 3; ++i)
            window->FormActivate();
        QCOMPARE(m_dialogs.size(), 1);
        QVERIFY(m_dialogs.first().contains(u"Read error"_s));
        // The button reports it every time.
        window->SpeedButton2Click();
        QCOMPARE(m_dialogs.size(), 2);
    }

    void missingFileRunsNoDistribution()
    {
        QVERIFY(QFile::remove(m_folder->file(u"Orvanto.dat"_s)));
        auto window = startWindow();
        window->FormActivate();
        window->FormActivate();
        QCOMPARE(m_dialogs, QStringList{u"First read the data of draws"_s});
        QVERIFY(window->session().chart().Series2.bars.empty());
    }
};

QTEST_MAIN(TestChartView)
#include "tst_chart_view.moc"
