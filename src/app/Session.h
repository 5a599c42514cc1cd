#pragma once

#include "LanguageChoice.h"
#include "MainWindowState.h"
#include "SettingsStore.h"
#include "UserInterface.h"
#include "common/Outcome.h"
#include "common/RandomSource.h"
#include "draws/DatePicker.h"
#include "draws/DrawFile.h"
#include "draws/Lottery.h"
#include "generator/TipOptionsModel.h"
#include "stats/ChartModel.h"
#include "tips/NumberSelection.h"
#include "tips/TipUndoStack.h"

#include <QObject>
#include <QSet>
#include <QStringList>
#include <memory>
#include <optional>

namespace lucenta {

/// Everything the main window owns for a run of the program, without any widget: its private
/// fields, the values of its controls (options, date pickers, tip lists, texts) and the chart model.
/// The window shows this state and forwards its events here; the command line drives it directly.
class Session final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Session)

public:
    /// The pages of the main window, in order.
    enum class Page
    {
        KenoTips,
        Options,
        Chart,
        Database,
        InternetOptions
    };
    /// The two panels of the status bar.
    enum class Panel
    {
        Result = 0,
        Hint = 1
    };

    Session(const QString &programDir, UserInterface &ui, QObject *parent = nullptr);

    /// While an activation runs (activateSession()), a failure it reports is shown at most once
    /// while activations keep failing the same way (closing the message box activates the window
    /// again).
    void beginActivation();
    void endActivation();
    /// Writes the tip list to "tipps.txt" when it differs from the file as this session loaded or
    /// last saved it; an unchanged list leaves the file to whoever changed it since. When the file
    /// changed on disk meanwhile the user chooses: keep mine, keep theirs, or save mine as a tip file
    /// beside it, which is also what happens when nobody can answer or the question is closed.
    Outcome saveTipsFile();
    /// Reads "tipps.txt" into the tip list (a file too large is read in part, with a message).
    void loadTipsFile();

    /// Shows the failure of an operation, if any: the program's own text as a message, file and
    /// conversion errors as the standard error report. Returns the outcome for chaining.
    const Outcome &report(const Outcome &outcome);

    const MainWindowState &state() const { return m_state; }
    /// Changes the private fields in one step; the views hear of it through stateChanged().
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

    TipOptionsModel &options() { return m_options; }
    const TipOptionsModel &options() const { return m_options; }
    const ChartModel &chart() const { return m_chart; }
    /// Replaces what the chart shows (a statistic's result).
    void setChart(ChartModel chart);
    UserInterface &ui() { return m_ui; }
    /// The program's random generator (`RandomSeed`, Random(N)).
    RandomSource &random() { return m_random; }

    /// `drawDateField`, the draw date on "Database".
    DatePicker &drawDatePicker() { return m_drawDate; }
    const DatePicker &drawDatePicker() const { return m_drawDate; }
    /// `DateTimePicker2`, the evaluation start on "Chart".
    DatePicker &evaluationStartPicker() { return m_evaluationStart; }
    const DatePicker &evaluationStartPicker() const { return m_evaluationStart; }
    /// `DateTimePicker3`, the same-day option's date.
    DatePicker &sameDayPicker() { return m_sameDay; }
    const DatePicker &sameDayPicker() const { return m_sameDay; }

    /// The "Keno Lottery" choice.
    Lottery lottery() const { return m_lottery; }
    int lotteryChoice() const { return m_lotteryChoice; }
    /// Sets the choice and the draw file name without the change operation of the choice, so the
    /// date pickers keep their limits (what start-up does).
    void setLotteryChoiceQuietly(int index);

    /// ProgramDir + DrawFileName, matched to an existing file without regard to case.
    QString drawFilePath() const;
    /// ProgramDir + "tipps.txt": the tip list kept from one run to the next.
    QString tipsFilePath() const;
    bool drawFileExists() const;
    /// The selected lottery's draw file as read in one pass, kept in memory and read again only when
    /// the file changed (another path, size or modification time) or after forgetHistory().
    Result<std::shared_ptr<const DrawScan>> history();
    /// Drops the history kept in memory; operations that write the draw file call it.
    void forgetHistory() { m_history.reset(); }

    /// The number selection window's state (`NumberSelectionDialog`), kept for the whole run.
    NumberSelection &numberSelection() { return m_numberSelection; }

    const QStringList &tipList() const { return m_tipList; }
    const QStringList &hitList() const { return m_hitList; }
    void setTipList(const QStringList &tips);
    void setTip(qsizetype row, const QString &tip);
    void setHitList(const QStringList &hits);
    /// Both lists in one change (what the full check leaves).
    void setTipsAndHits(const QStringList &tips, const QStringList &hits);

    /// Undo of the tip list, for the whole session. An action that replaced the list remembers the
    /// list before it (UndoableTipChange does so); undoTips() brings the newest one back, with an
    /// empty hit list, several steps deep.
    void rememberTipsForUndo(const QStringList &before);
    /// Whether there is a list to bring back. Not while a job runs: it may be working on the list.
    bool canUndoTips() const { return !m_tipUndo.isEmpty() && !isRunning(); }
    bool undoTips();
    /// The tip list as a generation run found it, while the run works on the list (nothing
    /// otherwise). A run that emptied the list is saved with this list if the program closes before
    /// the run has produced a tip.
    const std::optional<QStringList> &tipsBeforeRun() const { return m_tipsBeforeRun; }
    void setTipsBeforeRun(std::optional<QStringList> tips);

    /// The draw caption on "Database" (copied to the tips page) and the cross-sum text.
    QString drawCaption() const { return m_drawCaption; }
    QString crossSumText() const { return m_crossSumText; }
    void setDrawTexts(const QString &caption, const QString &crossSum);

    QString statusText(Panel panel) const { return m_status[static_cast<int>(panel)]; }
    void setStatusText(Panel panel, const QString &text);

    QString proxyHost() const { return m_proxyHost; }
    QString proxyPort() const { return m_proxyPort; }
    void setProxy(const QString &host, const QString &port);
    /// Scheme and host of the results site whose monthly pages the update reads.
    QString resultsSite() const { return m_resultsSite; }
    void setResultsSite(const QString &address) { m_resultsSite = address; }
    /// The window's language; it takes effect at the next start of the window program.
    LanguageChoice language() const { return m_language; }
    void setLanguage(LanguageChoice choice) { m_language = choice; }
    QString urlEdit() const { return m_urlEdit; }
    void setUrlEdit(const QString &text) { m_urlEdit = text; }

    /// The per-user settings file read at create and written at close (SettingsStore::defaultPath()).
    QString settingsPath() const { return m_settingsPath; }
    void setSettingsPath(const QString &path) { m_settingsPath = path; }
    /// A value that replaces the stored one when the settings are loaded, for this run only.
    void overrideSetting(const QString &name, const StoredValue &value)
    {
        m_settingOverrides.setValue(name, value);
    }
    const SettingsStore &settingOverrides() const { return m_settingOverrides; }
    /// The settings as this session held them after its start or its last save (nothing before): a
    /// value that still equals its entry here was not changed by this session.
    const std::optional<SettingsStore> &settingsAsKnown() const { return m_settingsAsKnown; }
    void setSettingsAsKnown(SettingsStore settings) { m_settingsAsKnown = std::move(settings); }
    /// The settings file as this session last read or wrote it: a stored value that differs from
    /// its entry here was changed by another window or program since.
    const SettingsStore &settingsFileAsKnown() const { return m_settingsFileAsKnown; }
    void setSettingsFileAsKnown(SettingsStore settings) { m_settingsFileAsKnown = std::move(settings); }

    /// The "Cost per Tip" choice: the item index of "1", "2", "5" or "10" (-1 when none is selected).
    int stakeChoice() const { return m_stakeChoice; }
    /// Sets the choice as the program does when it shows a stored value: nothing is recomputed.
    void setStakeChoice(int index);
    /// A change of the choice: TicketPrice becomes the stake of the entry (it stays as it was when
    /// none is selected) times TipsPerTicket times TotalTips.
    void changeStakeChoice(int index);
    /// Entries of the "Cost per Tip" choice.
    static QStringList stakeEntries();

    /// Asks the window to show a page (statistics show "Chart").
    void showPage(Page page) { Q_EMIT pageRequested(page); }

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
    void drawChanged();
    void stateChanged();
    void pickersChanged();
    void tipsChanged();
    /// Whether an undo of the tip list is possible changed.
    void tipUndoChanged();
    void chartChanged();
    void statusChanged(lucenta::Session::Panel panel, const QString &text);
    void lotteryChanged(int index);
    void stakeChoiceChanged(int index);
    void pageRequested(lucenta::Session::Page page);
    void runChanged(lucenta::Session::Run run);

private:
    /// A tip file name beside "tipps.txt" that no file has yet.
    QString freeTipFilePath() const;
    void watchPicker(DatePicker &picker);

    UserInterface &m_ui;
    RandomSource m_random;
    MainWindowState m_state;
    TipOptionsModel m_options;
    ChartModel m_chart;
    DatePicker m_drawDate;
    DatePicker m_evaluationStart;
    DatePicker m_sameDay;
    Lottery m_lottery = Lottery::Ontario;
    int m_lotteryChoice = -1;
    NumberSelection m_numberSelection;
    QStringList m_tipList;
    QStringList m_hitList;
    TipUndoStack m_tipUndo;
    std::optional<QStringList> m_tipsBeforeRun;
    QString m_drawCaption;
    QString m_crossSumText;
    QString m_status[2];
    QString m_proxyHost;
    QString m_proxyPort = QStringLiteral("80");
    QString m_resultsSite;
    LanguageChoice m_language = LanguageChoice::System;
    QString m_urlEdit;
    QString m_settingsPath;
    SettingsStore m_settingOverrides;
    std::optional<SettingsStore> m_settingsAsKnown;
    SettingsStore m_settingsFileAsKnown;
    /// "tipps.txt" as this session last read or wrote it.
    QStringList m_tipsFileAsKnown;
    int m_stakeChoice = 0;
    Run m_run = Run::Idle;
    bool m_stopRequested = false;
    std::shared_ptr<const DrawScan> m_history;
    QString m_historyPath;
    qint64 m_historySize = -1;
    qint64 m_historyModified = 0;
    /// What makes two failures the same for the user, so an activation does not repeat it.
    QString failureCause(const Failure &failure) const;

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
