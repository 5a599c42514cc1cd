#pragma once

#include "MainWindowState.h"
#include "SettingsStore.h"
#include "UserInterface.h"
#include "draws/DatePicker.h"
#include "draws/DrawFile.h"
#include "draws/Lottery.h"
#include "generator/TipOptionsModel.h"
#include "stats/ChartModel.h"
#include "tips/NumberSelection.h"

#include <QObject>
#include <QSet>
#include <QStringList>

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
    enum class Page { KenoTips, Options, Chart, Database, InternetOptions };
    /// The two panels of the status bar.
    enum class Panel { Result = 0, Hint = 1 };

    Session(const QString &programDir, UserInterface &ui, QObject *parent = nullptr);

    /// The create steps of the main window: locale-independent formats, random seed, settings,
    /// "tipps.txt", lottery choice, window rule, draw-date picker on today.
    void create();
    /// The steps run whenever the main window becomes active.
    void activate();
    /// Saves what must survive the run. Errors end the saving silently.
    void close();

    MainWindowState &state() { return m_state; }
    const MainWindowState &state() const { return m_state; }
    TipOptionsModel &options() { return m_options; }
    const TipOptionsModel &options() const { return m_options; }
    ChartModel &chart() { return m_chart; }
    const ChartModel &chart() const { return m_chart; }
    UserInterface &ui() { return m_ui; }

    /// `DateTimePicker1`, the draw date on "Database".
    DatePicker &drawDatePicker() { return m_drawDate; }
    /// `DateTimePicker2`, the evaluation start on "Chart".
    DatePicker &evaluationStartPicker() { return m_evaluationStart; }
    /// `DateTimePicker3`, the same-day option's date.
    DatePicker &sameDayPicker() { return m_sameDay; }

    /// The "Keno Lottery" choice.
    Lottery lottery() const { return m_lottery; }
    int lotteryChoice() const { return m_lotteryChoice; }
    /// Sets the choice and the draw file name without the change operation of the choice, so the
    /// date pickers keep their limits (what start-up does).
    void setLotteryChoiceQuietly(int index);

    /// ProgramDir + DrawFileName, matched to an existing file without regard to case.
    QString drawFilePath() const;
    bool drawFileExists() const;
    /// Reads the current draw file. On failure the error is reported to the user and nothing is returned.
    std::optional<DrawScan> readDraws();
    /// Reports a draw-file error the way every file error is reported.
    void reportFileError(const DrawFileError &error);

    /// The number selection window's state (`TForm6`), kept for the whole run.
    NumberSelection &numberSelection() { return m_numberSelection; }

    QStringList &tipList() { return m_tipList; }
    QStringList &hitList() { return m_hitList; }
    void notifyTipsChanged() { Q_EMIT tipsChanged(); }

    /// The draw caption on "Database" (copied to the tips page) and the cross-sum text.
    QString drawCaption() const { return m_drawCaption; }
    QString crossSumText() const { return m_crossSumText; }
    void setDrawTexts(const QString &caption, const QString &crossSum);

    QString statusText(Panel panel) const { return m_status[static_cast<int>(panel)]; }
    void setStatusText(Panel panel, const QString &text);

    QString proxyHost() const { return m_proxyHost; }
    QString proxyPort() const { return m_proxyPort; }
    void setProxy(const QString &host, const QString &port);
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

    /// Tells the views that the date pickers, draw texts or chart changed.
    void notifyPickersChanged() { Q_EMIT pickersChanged(); }
    void notifyChartChanged() { Q_EMIT chartChanged(); }

Q_SIGNALS:
    void drawChanged();
    void pickersChanged();
    void tipsChanged();
    void chartChanged();
    void statusChanged(lucenta::Session::Panel panel, const QString &text);
    void lotteryChanged(int index);
    void stakeChoiceChanged(int index);
    void pageRequested(lucenta::Session::Page page);

private:
    void loadTipsFile();

    UserInterface &m_ui;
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
    QString m_drawCaption;
    QString m_crossSumText;
    QString m_status[2];
    QString m_proxyHost;
    QString m_proxyPort = QStringLiteral("80");
    QString m_urlEdit;
    QString m_settingsPath;
    SettingsStore m_settingOverrides;
    int m_stakeChoice = 0;
    bool m_missingDrawFileReported = false;
    bool m_activating = false;
    QSet<QString> m_errorsThisActivation;
    QSet<QString> m_errorsShownByActivation;
};

} // namespace lucenta
