#pragma once

#include "WindowUserInterface.h"
#include "app/BacktestOperations.h"
#include "app/LinkAddresses.h"
#include "app/Session.h"
#include "app/UpdateOperation.h"

#include <QMainWindow>
#include <array>
#include <utility>

class QDialog;

class QDateEdit;
class QProgressBar;
class QPushButton;
class QLabel;
class QListWidget;
class QTabWidget;

namespace lucenta {

class ChartPage;
class ChartView;
class DatabasePage;
class HintRouter;
class InternetOptionsPage;
class KenoTipsPage;
class OddsDialog;
class OptionBinder;
class OptionsPage;
class ScalingStyle;
class NumberSelectionDialog;

/// The main window. It owns the session (all state of a run) and shows it; its handlers read
/// their controls, call the core and show the result.
///
/// Its code is split by subject: MainWindow.cpp builds the window and holds the handlers of the
/// tips, navigation, statistics, maintenance and update; BacktestHandlers.cpp the backtests;
/// RunStateHandlers.cpp what waits while a long job runs (the session's run state).
class MainWindow final : public QMainWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainWindow)

public:
    /// Builds the window and runs its create steps.
    MainWindow(const QString &programDir, const LinkAddresses &links, QWidget *parent = nullptr);
    ~MainWindow() override;

    Session &session() { return *m_session; }
    NumberSelectionDialog *numberDialog() const { return m_numberDialog; }

    QTabWidget *pages;
    KenoTipsPage *tipsPage;
    OptionsPage *optionsPage;
    ChartPage *chartPage;
    DatabasePage *databasePage;
    InternetOptionsPage *internetPage;
    QLabel *statusPanel1; ///< results
    QLabel *statusPanel2; ///< hints and progress

    QProgressBar *updateProgress; ///< days done of the days the update walks; shown while it runs

    /// "update database" and the update button of "Keno-Tips": the internet update.
    void updateDraws();
    /// The stop button: hidden, the update ends after the day in progress.
    void stopUpdate();
    UpdateOperation &updateOperation() { return *m_update; }

    /// The activation steps (also run by the window system whenever the window becomes active).
    void runActivationSteps();

    /// The statistics of "Chart" and "Database": number and cross-sum distribution, pair, triple
    /// and quadruple counts, overdue numbers.
    void chartNumbers();
    void chartCrossSums();
    void chartPairs();
    void chartTriples();
    void chartQuads();
    void chartOverdue();

    ChartView *chartView() const { return m_chartView; }
    // Draw navigation and the tip list.
    void searchDraw();  ///< search by the draw date
    void stepBack();    ///< step back
    void stepForward(); ///< step forward
    void selectLottery(int index);
    void editTip();
    void deleteAllTips();     ///< delete all tips
    void undoLastTipChange(); ///< Ctrl+Z and the undo button: the tip list before its last change
    void chooseLuckyNumber(); ///< lucky number
    void toggleGeneration();  ///< "calculate Tips " / "Stop"
    // Tip files, printout, evaluation, the search of the tips in the history, their distribution.
    void saveTipList();
    void loadTipList();
    /// Loads the tip file `path` as the load button does after its dialog (a tip file given on the
    /// command line, as when one is double-clicked); the load dialog proposes it next time.
    void openTipFile(const QString &path);
    void printTipList();
    void evaluateTips();
    void searchTipsInHistory();
    void chartTipDistribution();
    void deleteDrawsOfDate(); ///< "delete": the draws of the current draw's date
    void enterDraw();         ///< "insert/edit": draw entry
    void exportDrawsOfDate(); ///< "Export to Text": the draws of the draw date
    void importFile();        ///< "Import": a draw table from a file, through the preview
    void pasteDraws();        ///< "Paste draws" and Ctrl+V on "Database": the clipboard's table
    /// Imports a draw table through the preview: asks the order of the dates when they read both
    /// as day/month and month/day, shows the draws to add and the lines skipped and rejected; OK
    /// writes them, Cancel nothing. `source` names where the table comes from.
    void importTable(const QByteArray &text, const QString &source);
    /// A file dropped on the window: imported through the preview.
    void importDroppedFile(const QString &file);
    /// Shows the line on how to get draws while the draw file holds none.
    void showNoDrawsHint();
    void exportAllDraws();      ///< "Export all"
    void showIntegrityReport(); ///< "Check file"

    /// The backtests of "Database": generate-and-test runs and recurrence tests, each with a
    /// progress bar and a cancel button, the report opened and shown beside the chance chart.
    void backtestOnce();
    void backtestEach();
    /// The recurrence tests: how often the numbers of a draw come again in the draws around it.
    void runRecurrence(BacktestKind kind);
    /// "Odds": the odds table of the selected lottery, the current "Numbers per Tip" marked.
    void openOdds();
    /// The odds table (created by the first "Odds").
    OddsDialog *oddsDialog() const { return m_odds; }

    WindowUserInterface &userInterface() { return m_ui; }

    /// Height at which the contents were last scaled.
    int lastHeight() const { return m_session->state().lastHeight; }

    /// The commands that wait while a long job runs: disabled then, and refused by their handlers.
    QList<QWidget *> runConflicts() const;

private:
    void showGenerationState();
    void showRunState();
    /// True (with a short note in the status bar) while a long job runs.
    bool refusedDuringRun();
    /// Before a modal window that a generation run lets the user open: says that the run waits.
    void sayRunWaits();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void buildStatusBar();
    void routeHints();
    void connectSession();
    void connectStatistics();
    void showDrawTexts();
    /// "Midday draw" / "Evening draw" beside the caption of an Ontario draw.
    void showDrawKind();
    void showPickers();
    void showTips();
    void showStakeChoice(int index);
    /// The selected line of a list, -1 for none.
    static int selectedRow(const QListWidget *list);
    void connectTipControls();
    void connectMaintenance();
    void connectImport();
    void linkSelection(QListWidget *from, QListWidget *to);
    void showTicketPosition();
    void scaleContents(double factor);
    void connectBacktests();
    void runBacktestFromWindow(BacktestKind kind);
    /// The button of "Database" that starts the backtest `kind`.
    QPushButton *backtestButton(BacktestKind kind) const;
    void connectOdds();
    void connectUpdate();
    void finishUpdate(const UpdateReport &report);

    WindowUserInterface m_ui;
    Session *m_session;
    LinkAddresses m_links;
    HintRouter *m_hints;
    ScalingStyle *m_style = nullptr;
    NumberSelectionDialog *m_numberDialog = nullptr;
    ChartView *m_chartView = nullptr;
    QDialog *m_backtestResult = nullptr;
    OddsDialog *m_odds = nullptr;
    UpdateOperation *m_update = nullptr;
    /// The tip file chosen at the last load, proposed by the next one.
    QString m_lastTipFile;
    bool m_closing = false;
    /// The draw (date and numbers) whose kind the labels show.
    std::pair<OleDate, std::array<int, DrawRecord::kNumbers>> m_drawKindShownFor{};
    /// Whether the window's next activation counts as one: true while another window of the
    /// program is active; the first display activates by itself.
    bool m_activateOnReturn = false;
    bool m_activatedOnce = false;
};

} // namespace lucenta
