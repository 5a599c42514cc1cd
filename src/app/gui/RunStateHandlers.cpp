// The main window while a long job runs: which commands wait for its end.
#include "ChartPage.h"
#include "DatabasePage.h"
#include "KenoTipsPage.h"
#include "MainWindow.h"
#include "RunConflicts.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDateEdit>
#include <QPushButton>
#include <QToolButton>

namespace lucenta {

QList<QWidget *> MainWindow::runConflicts() const
{
    return RunConflicts::marked(*this);
}

void MainWindow::showRunState()
{
    const Session::Run run = m_session->run();
    const bool idle = run == Session::Run::Idle;
    for (QWidget *widget : runConflicts())
        widget->setEnabled(idle);
    // Undo needs a list to bring back as well.
    tipsPage->undoTipsButton->setEnabled(idle && m_session->canUndoTips());
    // The start button is the generation's stop while it runs.
    tipsPage->generateButton->setEnabled(idle || run == Session::Run::Generating);
}

bool MainWindow::refusedDuringRun()
{
    if (!m_session->isRunning())
        return false;
    // The status bar, not a message box: a modal box would run the window's events inside the job.
    m_session->texts().setStatusText(WindowTexts::Panel::Hint, Session::busyText());
    return true;
}

} // namespace lucenta
