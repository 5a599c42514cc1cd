// Small things a player sees: the verdict of a generation run that gave up stands under the tip
// list, and the status bar grows with the window as the pages do.
#include "DrawFixtures.h"
#include "Pixels.h"
#include "WindowFixture.h"
#include "app/gui/DatabasePage.h"
#include "app/gui/KenoTipsPage.h"
#include "app/gui/MainWindow.h"
#include "common/Clock.h"
#include "common/gui/DesktopOpener.h"
#include "common/gui/Dialogs.h"
#include "generator/CandidateFilters.h"
#include "generator/TipOptionsModel.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;
using namespace lucenta;
using namespace lucenta::test;

namespace {
/// A generation run that gives up: no tip of 10 numbers holds 6 even and 6 odd numbers, and the
/// run stops after 1000 attempts. The seed is fixed: of a thousand random candidates now and then
/// none passes every test but the even/odd ones, and the verdict then names another test.
void runThatGivesUp(MainWindow &window)
{
    window.session().random().setSeed(20230329);
    TipOptionsModel &options = window.session().preferences().options();
    options.setValue(TipOption::TotalTips, 1);
    options.setValue(TipOption::MaxRunsThousands, 1);
    options.setValue(TipOption::RequireEven, 1);
    options.setValue(TipOption::MinEven, 6);
    options.setValue(TipOption::RequireOdd, 1);
    options.setValue(TipOption::MinOdd, 6);
    window.tipsPage->generateButton->click();
    QApplication::processEvents();
}
} // namespace

class TestWindowPolish : public QObject
{
    Q_OBJECT

    std::unique_ptr<ProgramFolder> m_folder;
    QStringList m_dialogs;

    std::unique_ptr<MainWindow> startWindow()
    {
        return showWindowOnRealDraws(*m_folder, WindowWait::Exposed);
    }
private Q_SLOTS:
    void init()
    {
        m_folder = std::make_unique<ProgramFolder>();
        m_dialogs.clear();
        Dialogs::setResponder(
            {[this](const QString &text) { m_dialogs << text; },
             [](const QString &, const QString &) -> std::optional<QString> { return std::nullopt; },
             {}});
        Clock::setFixed(QDateTime(QDate(2023, 3, 29), QTime(10, 15)));
    }
    void cleanup()
    {
        Dialogs::setResponder({});
        Clock::reset();
        m_folder.reset();
    }

    void funnelVerdictStandsUnderTheTipList()
    {
        auto window = startWindow();
        Session &session = window->session();
        TipOptionsModel &options = session.preferences().options();
        QLabel *line = window->tipsPage->rejectionLine;
        QVERIFY(!line->isVisible());
        runThatGivesUp(*window);
        QVERIFY2(window->statusPanel2->text().startsWith(u"Change the parameters to calculate"_s),
                 qPrintable(window->statusPanel2->text()));

        // Shown, not only a tooltip: under the tip list, the whole sentence drawn.
        QVERIFY(line->isVisible());
        // The candidates that passed every other test were stopped by the user's own impossible
        // even/odd options, not by the first test of the chain (the penultimate draw, on by default).
        QVERIFY2(
            line->text().startsWith(u"Most candidates that passed every other test were rejected by: "_s),
            qPrintable(line->text()));
        QVERIFY2(line->text().contains(FilterStages::description(FilterStage::Even)) ||
                     line->text().contains(FilterStages::description(FilterStage::Odd)),
                 qPrintable(line->text()));
        QVERIFY(session.preferences().options().isOn(TipOption::PenultimateLimits));
        QCOMPARE(line->text(), session.texts().rejectionSummary());
        QListWidget *tips = window->tipsPage->tipList;
        const QRect list(tips->mapTo(window.get(), QPoint(0, 0)), tips->size());
        const QRect under(line->mapTo(window.get(), QPoint(0, 0)), line->size());
        QVERIFY(under.top() >= list.bottom());
        QVERIFY(under.left() < list.right() && list.left() < under.right());
        QVERIFY(window->rect().contains(under));
        QVERIFY(line->height() >= line->heightForWidth(line->width()));
        QVERIFY(!inkBounds(drawn(line), line->palette().color(QPalette::Window)).isEmpty());

        // A run that finds its tips takes the verdict away.
        options.setValue(TipOption::RequireEven, 0);
        options.setValue(TipOption::RequireOdd, 0);
        options.setValue(TipOption::MaxRunsThousands, 100);
        window->tipsPage->generateButton->click();
        QApplication::processEvents();
        QVERIFY(!line->isVisible());
        QVERIFY(line->text().isEmpty());
    }

    /// A backtest started after a run that gave up leaves no verdict of that run behind.
    void backtestTakesAnEarlierVerdictAway()
    {
        auto window = startWindow();
        QLabel *line = window->tipsPage->rejectionLine;
        runThatGivesUp(*window);
        QVERIFY(!line->text().isEmpty());

        QStringList opened;
        DesktopOpener::setInterceptor([&](const QString &path) { opened << path; });
        window->databasePage->thirdNextTestButton->click();
        DesktopOpener::setInterceptor({});
        QApplication::processEvents();
        QCOMPARE(opened.size(), 1);
        QVERIFY(opened.first().endsWith(u"Analyse.txt"_s));
        QVERIFY(line->isHidden());
        QVERIFY(line->text().isEmpty());
        QVERIFY(window->tipsPage->tipList->toolTip().isEmpty());
    }

    void statusBarScalesWithTheWindow()
    {
        auto window = startWindow();
        window->statusPanel2->setText(u"Not guarantee the accuracy of the figures!"_s);
        QApplication::processEvents();
        const double before = window->statusPanel2->font().pointSizeF();
        const int inkBefore =
            inkBounds(drawn(window->statusPanel2), window->statusPanel2->palette().color(QPalette::Window))
                .height();
        QVERIFY(inkBefore > 0);
        QCOMPARE(window->statusPanel1->width(), 150);

        // Twice the height, as a maximised window on a large screen.
        window->resize(window->width() * 2, window->height() * 2);
        QApplication::processEvents();
        QCOMPARE(window->statusPanel2->font().pointSizeF(), before * 2);
        QCOMPARE(window->statusPanel1->font().pointSizeF(), before * 2);
        QCOMPARE(window->statusPanel1->width(), 300);
        const int inkAfter =
            inkBounds(drawn(window->statusPanel2), window->statusPanel2->palette().color(QPalette::Window))
                .height();
        QVERIFY2(inkAfter >= inkBefore * 18 / 10, qPrintable(u"%1 -> %2"_s.arg(inkBefore).arg(inkAfter)));
        // The status bar has the room its text needs.
        QVERIFY(window->statusPanel2->height() >= window->statusPanel2->fontMetrics().height());

        // And back.
        window->resize(kDesignSize);
        QApplication::processEvents();
        QCOMPARE(window->statusPanel2->font().pointSizeF(), before);
        QCOMPARE(window->statusPanel1->width(), 150);
    }
};

QTEST_MAIN(TestWindowPolish)
#include "tst_window_polish.moc"
