// The main window while a long job runs: which commands wait for its end.
#include "ChartPage.h"
#include "DatabasePage.h"
#include "KenoTipsPage.h"
#include "kenotipp.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDateEdit>
#include <QPushButton>
#include <QToolButton>

namespace lucenta {

QList<QWidget *> TForm1::runConflicts() const
{
    // Everything that would change the draw file, the lottery, the tip list, the draw on screen
    // with its date pickers (which a run reads and moves), or start another long job. Reading the
    // pages, saving and printing the tips, the options and the run's own stop stay usable.
    QList<QWidget *> widgets{tipsPage->SpeedButton6,
                             tipsPage->SpeedButton7,
                             tipsPage->editTipButton,
                             tipsPage->SpeedButton11,
                             tipsPage->SpeedButton13,
                             tipsPage->loadTipsButton,
                             tipsPage->updateButton,
                             tipsPage->historySearchButton,
                             databasePage->SpeedButton5,
                             databasePage->DateTimePicker1,
                             databasePage->updateDatabaseButton,
                             databasePage->deleteButton,
                             databasePage->insertEditButton,
                             databasePage->importButton,
                             databasePage->pasteButton,
                             tipsPage->undoTipsButton,
                             databasePage->Button2,
                             databasePage->Button3,
                             databasePage->Button4,
                             databasePage->Button5,
                             databasePage->BitBtn9,
                             databasePage->Erfolgstest,
                             databasePage->Button7,
                             databasePage->Button8,
                             databasePage->Button9,
                             databasePage->Button10,
                             databasePage->Button11,
                             chartPage->SpeedButton2,
                             chartPage->SpeedButton9,
                             chartPage->pairsButton,
                             chartPage->triplesButton,
                             chartPage->quadsButton,
                             chartPage->overdueButton,
                             chartPage->DateTimePicker2};
    for (QAbstractButton *button : tipsPage->lotteryChoice->buttons())
        widgets << button;
    return widgets;
}

void TForm1::showRunState()
{
    const Session::Run run = m_session->run();
    const bool idle = run == Session::Run::Idle;
    for (QWidget *widget : runConflicts())
        widget->setEnabled(idle);
    // Undo needs a list to bring back as well.
    tipsPage->undoTipsButton->setEnabled(idle && m_session->canUndoTips());
    // The start button is the generation's stop while it runs.
    tipsPage->BitBtn4->setEnabled(idle || run == Session::Run::Generating);
}

bool TForm1::refusedDuringRun()
{
    if (!m_session->isRunning())
        return false;
    // The status bar, not a message box: a modal box would run the window's events inside the job.
    m_session->setStatusText(Session::Panel::Hint, Session::busyText());
    return true;
}

} // namespace lucenta
