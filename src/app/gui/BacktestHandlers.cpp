// The backtest buttons of the main window.
#include "DatabasePage.h"
#include "app/BacktestOperations.h"
#include "app/VersusRandomOperation.h"
#include "backtest/gui/BacktestProgress.h"
#include "backtest/gui/BacktestResultView.h"
#include "common/ShownNumbers.h"
#include "common/gui/DesktopOpener.h"
#include "kenotipp.h"

#include <QDialog>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace lucenta {

void TForm1::connectBacktests()
{
    connect(databasePage->BitBtn9, &QPushButton::clicked, this, &TForm1::BitBtn9Click);
    connect(databasePage->Erfolgstest, &QPushButton::clicked, this, &TForm1::ErfolgstestClick);
    connect(databasePage->Button7, &QPushButton::clicked, this, &TForm1::Button7Click);
    connect(databasePage->Button8, &QPushButton::clicked, this, &TForm1::Button8Click);
    connect(databasePage->Button9, &QPushButton::clicked, this, &TForm1::Button9Click);
    connect(databasePage->Button10, &QPushButton::clicked, this, &TForm1::Button10Click);
    connect(databasePage->Button11, &QPushButton::clicked, this, &TForm1::Button11Click);
}

void TForm1::BitBtn9Click()
{
    runBacktestFromWindow(static_cast<int>(BacktestKind::Once), databasePage->BitBtn9->text());
}

void TForm1::ErfolgstestClick()
{
    runBacktestFromWindow(static_cast<int>(BacktestKind::Each), databasePage->Erfolgstest->text());
}

void TForm1::Button7Click()
{
    runBacktestFromWindow(static_cast<int>(BacktestKind::NextDraw), databasePage->Button7->text());
}

void TForm1::Button8Click()
{
    runBacktestFromWindow(static_cast<int>(BacktestKind::SecondNext), databasePage->Button8->text());
}

void TForm1::Button9Click()
{
    runBacktestFromWindow(static_cast<int>(BacktestKind::ThirdNext), databasePage->Button9->text());
}

void TForm1::Button10Click()
{
    runBacktestFromWindow(static_cast<int>(BacktestKind::NextThree), databasePage->Button10->text());
}

void TForm1::Button11Click()
{
    runBacktestFromWindow(static_cast<int>(BacktestKind::LastThree), databasePage->Button11->text());
}

void TForm1::runBacktestFromWindow(int kind, const QString &title)
{
    if (refusedDuringRun())
        return;
    // The line of an earlier generation run that gave up says nothing about this one.
    m_session->updateState([](MainWindowState &state) { state.rejectionSummary.clear(); });
    Result<BacktestOutcome> result = Failure::message(QString());
    {
        const BacktestProgress progress(title, this);
        result = runBacktest(*m_session, static_cast<BacktestKind>(kind), progress.control());
    }
    if (!result) {
        m_session->report(result.outcome());
        return;
    }
    if (result->cancelled) {
        m_session->setStatusText(Session::Panel::Hint, tr("Backtest cancelled"));
        return;
    }
    DesktopOpener::open(result->reportPath);

    if (!m_backtestResult) {
        m_backtestResult = new QDialog(this);
        m_backtestResult->setObjectName(u"backtestResult"_s);
        m_backtestResult->setWindowTitle(u"Analyse.txt"_s);
        auto *layout = new QVBoxLayout(m_backtestResult);
        layout->setContentsMargins(4, 4, 4, 4);
        layout->addWidget(new BacktestResultView(m_backtestResult));
        // Room for the report and the two charts one above the other, on a small screen no
        // larger than its free area.
        QSize first(1100, 720);
        if (const QScreen *desktop = screen())
            first = first.boundedTo(desktop->availableGeometry().size() - QSize(20, 40)).expandedTo(QSize(1, 1));
        m_backtestResult->resize(first);
    }
    auto *view = m_backtestResult->findChild<BacktestResultView *>();
    view->setSummary(result->summary);
    m_backtestResult->show();
    m_backtestResult->raise();
    if (!result->replay)
        return;

    // The tip backtests are measured against random tips on the same draws as well; the report
    // is written and stays as it is.
    Result<RandomVerdict> verdict = Failure::message(QString());
    {
        const BacktestProgress progress(tr("Replaying the draws with %1 sets of random tips ...")
                                            .arg(ShownNumbers::count(kDefaultRandomSets)),
                                        this);
        verdict = compareBacktestWithRandomTips(result.value(), kDefaultRandomSets, progress.control());
    }
    if (!verdict)
        view->setVerdictMissing(verdict.failure().text);
    else if (verdict->cancelled)
        view->setVerdictMissing(tr("The comparison with random tips was cancelled."));
    else if (verdict->nothingTested)
        view->setVerdictMissing(verdict->sentence());
    else
        view->setVerdict(*verdict);
}

} // namespace lucenta
