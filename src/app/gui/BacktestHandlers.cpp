// The backtest buttons of the main window.
#include "DatabasePage.h"
#include "MainWindow.h"
#include "app/BacktestOperations.h"
#include "app/VersusRandomOperation.h"
#include "backtest/gui/BacktestResultView.h"
#include "common/ShownNumbers.h"
#include "common/gui/DesktopOpener.h"
#include "common/gui/JobProgress.h"

#include <QDialog>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace lucenta {

void MainWindow::connectBacktests()
{
    // Once and Each get their own slots. The five recurrence kinds share one lambda that captures
    // the kind.
    connect(databasePage->backtestOnceButton, &QPushButton::clicked, this, &MainWindow::backtestOnce);
    connect(databasePage->backtestEachButton, &QPushButton::clicked, this, &MainWindow::backtestEach);
    // Only the recurrence kinds are listed; Once and Each are connected above. A new kind needs an
    // entry here and a case in backtestButton.
    for (const BacktestKind kind : {BacktestKind::NextDraw, BacktestKind::SecondNext, BacktestKind::ThirdNext,
                                    BacktestKind::NextThree, BacktestKind::LastThree}) {
        connect(backtestButton(kind), &QPushButton::clicked, this, [this, kind] { runRecurrence(kind); });
    }
}

QPushButton *MainWindow::backtestButton(BacktestKind kind) const
{
    // Maps each kind to its button on the Database page; that button's caption also titles the
    // progress window.
    switch (kind) {
    case BacktestKind::Once:
        return databasePage->backtestOnceButton;
    case BacktestKind::Each:
        return databasePage->backtestEachButton;
    case BacktestKind::NextDraw:
        return databasePage->nextDrawTestButton;
    case BacktestKind::SecondNext:
        return databasePage->secondNextTestButton;
    case BacktestKind::ThirdNext:
        return databasePage->thirdNextTestButton;
    case BacktestKind::NextThree:
        return databasePage->nextThreeTestButton;
    case BacktestKind::LastThree:
        return databasePage->lastThreeTestButton;
    }
    // Every enumerator returns above, so this is reached only with a value outside the enum.
    Q_UNREACHABLE();
    return nullptr;
}

void MainWindow::backtestOnce()
{
    runBacktestFromWindow(BacktestKind::Once);
}

void MainWindow::backtestEach()
{
    runBacktestFromWindow(BacktestKind::Each);
}

void MainWindow::runRecurrence(BacktestKind kind)
{
    runBacktestFromWindow(kind);
}

void MainWindow::runBacktestFromWindow(BacktestKind kind)
{
    // When refusedDuringRun says so, nothing is touched, not even the rejection summary.
    if (refusedDuringRun())
        return;
    // The line of an earlier generation run that gave up says nothing about this one.
    m_session->texts().setRejectionSummary({});
    // Declared outside the block so the result outlives the JobProgress. The progress ends when
    // the block closes, before any report or dialog opens.
    Result<BacktestOutcome> result = Failure::message(QString());
    {
        // Titled with the caption of the button that starts the backtest.
        const JobProgress progress(backtestButton(kind)->text(), this);
        result = runBacktest(*m_session, kind, progress.control());
    }
    // A failure goes to the session's report and a cancellation only sets the hint panel; neither
    // opens the report file or the dialog.
    if (!result) {
        m_session->report(result.outcome());
        return;
    }
    if (result->cancelled) {
        m_session->texts().setStatusText(WindowTexts::Panel::Hint, tr("Backtest cancelled"));
        return;
    }
    // The report file opens on the desktop before the dialog shows the summary.
    DesktopOpener::open(result->reportPath);

    // The dialog is built once and kept; later backtests only replace its summary and bring it to
    // the front.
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
            first =
                first.boundedTo(desktop->availableGeometry().size() - QSize(20, 40)).expandedTo(QSize(1, 1));
        m_backtestResult->resize(first);
    }
    // The view is found by type because it is the only BacktestResultView added to the dialog.
    auto *view = m_backtestResult->findChild<BacktestResultView *>();
    view->setSummary(result->summary);
    m_backtestResult->show();
    m_backtestResult->raise();
    // Recurrence outcomes have no replay, so they stop after the summary.
    if (!result->replay)
        return;

    // The tip backtests are measured against random tips on the same draws as well; the report
    // is written and stays as it is.
    Result<RandomVerdict> verdict = Failure::message(QString());
    {
        // A second progress window with its own control, so the comparison can be cancelled
        // separately from the backtest.
        const JobProgress progress(tr("Replaying the draws with %1 sets of random tips ...")
                                       .arg(ShownNumbers::count(kDefaultRandomSets)),
                                   this);
        verdict = compareBacktestWithRandomTips(result.value(), kDefaultRandomSets, progress.control());
    }
    // Each outcome lands in the view: the failure text, a cancellation note, the verdict's own
    // sentence when nothing was tested, or else the full verdict.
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
