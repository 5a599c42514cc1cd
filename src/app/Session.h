#pragma once

#include "DrawStore.h"
#include "MainWindowState.h"
#include "Preferences.h"
#include "TipBook.h"
#include "UserInterface.h"
#include "WindowTexts.h"
#include "common/Outcome.h"
#include "common/RandomSource.h"
#include "draws/DatePicker.h"
#include "stats/ChartModel.h"
#include "tips/NumberSelection.h"

#include <QObject>
#include <QSet>

namespace lucenta {

/// One run of the program, without any widget: the owners of its data (the draw file, the tips,
/// the preferences, the texts for the window), the state the operations share (the draw on screen,
/// the evaluation window, the date pickers, the chart) and the one long job that may run. The
/// window shows it and forwards its events to the operations; the command line drives the same
/// operations.
class Session final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Session)

public:
    Session(const QString &programDir, UserInterface &ui, QObject *parent = nullptr);

    /// The folder of the draw files and "tipps.txt"; ends in "/".
    const QString &programDir() const { return m_programDir; }
    UserInterface &ui() { return m_ui; }
    /// The program's random generator (`RandomSeed`, Random(N)).
    RandomSource &random() { return m_random; }

    DrawStore &draws() { return m_draws; }
    const DrawStore &draws() const { return m_draws; }
    TipBook &tipBook() { return m_tipBook; }
    const TipBook &tipBook() const { return m_tipBook; }
    Preferences &preferences() { return m_preferences; }
    const Preferences &preferences() const { return m_preferences; }
    WindowTexts &texts() { return m_texts; }
    const WindowTexts &texts() const { return m_texts; }

    /// While an activation runs (activateSession()), a failure it reports is shown at most once
    /// while activations keep failing the same way (closing the message box activates the window
    /// again).
    void beginActivation();
    void endActivation();
    /// Shows the failure of an operation, if any: the program's own text as a message, file and
    /// conversion errors as the standard error report. Returns the outcome for chaining.
    const Outcome &report(const Outcome &outcome);

    const MainWindowState &state() const { return m_state; }
    /// Changes the shared fields in one step; the views hear of it through stateChanged().
    template <typename Edit> void updateState(Edit &&edit)
    {
        edit(m_state);
        Q_EMIT stateChanged();
    }
    void setCurrentDraw(const CurrentDraw &draw, qint32 drawCounter);
    void setWindowStart(OleDate date);
    void setWindowEnd(OleDate date);
    void setCheckEnabled(bool enabled);
    void setHitCount(quint8 hitCount);

    const ChartModel &chart() const { return m_chart; }
    /// Replaces what the chart shows (a statistic's result).
    void setChart(ChartModel chart);

    /// `drawDateField`, the draw date on "Database".
    DatePicker &drawDatePicker() { return m_drawDate; }
    const DatePicker &drawDatePicker() const { return m_drawDate; }
    /// `DateTimePicker2`, the evaluation start on "Chart".
    DatePicker &evaluationStartPicker() { return m_evaluationStart; }
    const DatePicker &evaluationStartPicker() const { return m_evaluationStart; }
    /// `DateTimePicker3`, the same-day option's date.
    DatePicker &sameDayPicker() { return m_sameDay; }
    const DatePicker &sameDayPicker() const { return m_sameDay; }

    /// The number selection window's state (`NumberSelectionDialog`), kept for the whole run.
    NumberSelection &numberSelection() { return m_numberSelection; }

    /// Whether the tip list can be brought back to the list before the last action. Not while a
    /// job runs: it may be working on the list.
    bool canUndoTips() const { return m_tipBook.hasUndo() && !isRunning(); }
    bool undoTips() { return canUndoTips() && m_tipBook.undo(); }

    /// A change of the "Cost per Tip" choice: TicketPrice becomes the stake of the entry (it stays as
    /// it was when none is selected) times TipsPerTicket times TotalTips.
    void changeStakeChoice(int index);

    /// The long job the session runs: one at a time. While one runs, every command that would
    /// change the draw file, the lottery or the tip list, or start another long job, is refused;
    /// the run's own stop, reading the pages and the options the run reads live stay usable.
    enum class Run
    {
        Idle,
        Generating,
        BackTesting,
        Updating,
        EditingDraws,
        Searching
    };
    Run run() const { return m_run; }
    bool isRunning() const { return m_run != Run::Idle; }
    /// Starts `run` when none is going; false, and nothing changes, while another one runs.
    bool beginRun(Run run);
    void endRun();
    /// Asks the running job to stop at its next attempt or step; nothing when none runs.
    void requestStop();
    bool stopRequested() const { return m_stopRequested; }
    /// What a command refused during a run tells the user.
    static QString busyText();

Q_SIGNALS:
    void stateChanged();
    void pickersChanged();
    void chartChanged();
    void runChanged(lucenta::Session::Run run);

private:
    void watchPicker(DatePicker &picker);
    /// What makes two failures the same for the user, so an activation does not repeat it.
    QString failureCause(const Failure &failure) const;

    QString m_programDir;
    UserInterface &m_ui;
    RandomSource m_random;
    DrawStore m_draws;
    TipBook m_tipBook;
    Preferences m_preferences;
    WindowTexts m_texts;
    MainWindowState m_state;
    ChartModel m_chart;
    DatePicker m_drawDate;
    DatePicker m_evaluationStart;
    DatePicker m_sameDay;
    NumberSelection m_numberSelection;
    Run m_run = Run::Idle;
    bool m_stopRequested = false;

    // Failures that activations show once: those of the activation running now, and those the
    // previous activation or the action before it showed (not shown again while they persist).
    bool m_activating = false;
    QSet<QString> m_failuresThisActivation;
    QSet<QString> m_failuresShownByActivation;
};

/// Holds the session's run for a scope: begun when the session was idle, ended with the scope.
///
/// \code
///   const RunScope run(session, Session::Run::BackTesting);
///   if (!run)
///       return Failure::message(Session::busyText());
/// \endcode
class RunScope final
{
public:
    RunScope(Session &session, Session::Run run) : m_session(session), m_started(session.beginRun(run)) {}
    ~RunScope()
    {
        if (m_started)
            m_session.endRun();
    }
    RunScope(const RunScope &) = delete;
    RunScope &operator=(const RunScope &) = delete;
    explicit operator bool() const { return m_started; }

private:
    Session &m_session;
    bool m_started;
};

} // namespace lucenta
