/*
 * Implements the session's shared state and its file handling. The constructor puts the three date
 * pickers on the design date and routes every picker change into pickersChanged(). It also keeps
 * the run limit in step with its option. report() and failureCause() show each distinct failure
 * once across repeated activations, and the activation flags are set and cleared by
 * beginActivation() and endActivation(). The tip list is read from and written to "tipps.txt"
 * under a file lock, and changes made by another process are detected. history() caches the parsed
 * draw file, keyed on path, size and modification time. The run state allows only one long job at
 * a time, and the plain setters store a value and emit the matching signal.
 */
#include "Session.h"

#include "ProgramDir.h"
#include "common/Clock.h"
#include "common/FileLock.h"
#include "common/Formats.h"
#include "common/TextFile.h"
#include "draws/ResultsSite.h"
#include "draws/WindowRule.h"
#include "tips/TipList.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QStringBuilder>
#include <filesystem>
#include <utility>
#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

using namespace Qt::StringLiterals;

namespace lucenta {

namespace {
// The window design's date of the pickers, also their earliest date until the lottery is changed.
const QDate kDesignDate(2001, 10, 22);
// Appended to the program folder by tipsFilePath(), which relies on the folder ending in "/".
const QString kTipsFile = u"tipps.txt"_s;
/// What the navigation reports for a history without draws.
QString noDrawsText()
{
    // failureCause() compares failure texts with exactly this string to recognise a missing draw
    // file, so both must come from the same translation.
    return QCoreApplication::translate("Operations", "First read the data of draws");
}

/// The file's modification time to the nanosecond where the file system keeps it (QFileInfo keeps
/// milliseconds, and a draw file can be replaced twice within one).
qint64 modificationTime(const QString &path)
{
#ifdef Q_OS_WIN
    // MinGW's C library, under std::filesystem, keeps whole seconds; Windows itself keeps 100 ns.
    WIN32_FILE_ATTRIBUTE_DATA data;
    // The path is given to the wide-character API in native separators as UTF-16. A failed query
    // yields 0, which history() then compares like any other time.
    if (!GetFileAttributesExW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(path).utf16()),
                              GetFileExInfoStandard, &data))
        return 0;
    // FILETIME splits one 64-bit count of 100 ns intervals into two 32-bit halves, which are
    // joined here; high 1 and low 5 give 4294967301.
    return static_cast<qint64>((quint64(data.ftLastWriteTime.dwHighDateTime) << 32) |
                               data.ftLastWriteTime.dwLowDateTime);
#else
    std::error_code error;
    // The error_code overload does not throw. The tick unit of the count depends on the library's
    // file clock, but the value is only ever compared for equality with a value from the same
    // function.
    const auto time = std::filesystem::last_write_time(std::filesystem::path(path.toStdU16String()), error);
    return error ? 0 : static_cast<qint64>(time.time_since_epoch().count());
#endif
}
} // namespace

// Members are initialised in declaration order, so m_numberSelection receives an already
// constructed m_random only if m_random is declared before it.
Session::Session(const QString &programDir, UserInterface &ui, QObject *parent)
    : QObject(parent), m_ui(ui), m_drawDate(toOleDate(kDesignDate), toOleDate(kDesignDate)),
      m_evaluationStart(toOleDate(kDesignDate), toOleDate(kDesignDate)), m_sameDay(toOleDate(kDesignDate), 0),
      m_numberSelection(m_random), m_drawCaption(),
      m_crossSumText(QCoreApplication::translate("Operations", "Summer cross")),
      m_resultsSite(ResultsSite::defaultAddress())
{
    // Any date change in any of the three pickers is reported through the single pickersChanged()
    // signal.
    watchPicker(m_drawDate);
    watchPicker(m_evaluationStart);
    watchPicker(m_sameDay);
    m_state.programDir = programDir;
    // The trailing "/" lets tipsFilePath(), freeTipFilePath() and drawFilePath() append file names
    // directly.
    if (!m_state.programDir.endsWith(u'/'))
        m_state.programDir += u'/';
    m_settingsPath = SettingsStore::defaultPath();
    // Only MaxRunsThousands affects runLimit: a value of 5 gives 5000 runs. Other options are
    // ignored here.
    connect(&m_options, &TipOptionsModel::valueChanged, this, [this](TipOption option, int value) {
        if (option == TipOption::MaxRunsThousands)
            m_state.runLimit = value * 1000;
    });
}

void Session::beginActivation()
{
    m_activating = true;
    // Only this activation's set is cleared. m_failuresShownByActivation keeps what the previous
    // activation or action showed until endActivation() replaces it.
    m_failuresThisActivation.clear();
}

void Session::endActivation()
{
    m_activating = false;
    // The failures the next activation suppresses become exactly those of this activation. A
    // failure that was absent once will therefore be shown again if it returns.
    m_failuresShownByActivation = m_failuresThisActivation;
}

const Outcome &Session::report(const Outcome &outcome)
{
    // Successful outcomes leave both failure sets untouched.
    if (outcome.ok())
        return outcome;
    const Failure &failure = outcome.failure();
    const QString cause = failureCause(failure);
    // Trace: activation A shows cause X. Closing the box starts activation B, which finds X in the
    // shown set and stays silent, and B's end keeps X in the shown set. If activation C does not
    // fail with X, X is forgotten and appears again the next time it occurs.
    if (m_activating) {
        // Closing the message box activates the window again: a failure the previous activation
        // or the user's action before it showed is not shown again until an activation runs
        // without it. One action, one message.
        const bool shown =
            m_failuresThisActivation.contains(cause) || m_failuresShownByActivation.contains(cause);
        m_failuresThisActivation.insert(cause);
        if (shown)
            return outcome;
    } else {
        // A failure shown by a user action is remembered, so the activation that follows closing
        // its message box does not repeat it.
        m_failuresShownByActivation.insert(cause);
    }
    // Message failures go to showMessage(), and every other kind goes to showError().
    if (failure.kind == Failure::Kind::Message)
        m_ui.showMessage(failure.text);
    else
        m_ui.showError(failure.text);
    return outcome;
}

QString Session::failureCause(const Failure &failure) const
{
    // A missing draw file is one cause, however an operation words it: the search asks for the
    // draws, a step cannot open the file.
    if (!drawFileExists()) {
        // Only the file name is searched for, because a step's failure text may show the path in a
        // different form than drawFilePath().
        const QString file = QFileInfo(drawFilePath()).fileName();
        // With the draw file missing, the "First read the data of draws" text and any failure
        // naming the file all collapse into one cause: "missing draw file" followed by the path.
        if (failure.text == noDrawsText() || failure.text.contains(file))
            return QCoreApplication::translate("Operations", "missing draw file ") + drawFilePath();
    }
    return failure.text;
}

Outcome Session::saveTipsFile()
{
    // A run that emptied the list and has not produced a tip yet leaves the list it started from.
    const QStringList &tips =
        m_tipsBeforeRun && !TipList::holdsTips(m_tipList) ? *m_tipsBeforeRun : m_tipList;
    // If nothing changed since the file was last read or written, no lock is taken and nothing is
    // written.
    if (tips == m_tipsFileAsKnown)
        return {};
    const QString path = tipsFilePath();
    FileLock lock(path);
    if (!lock.acquire())
        return Failure::error(lock.message());
    // A missing file counts as empty Lines, while an unreadable one makes onDisk false and is
    // treated as changed by someone else.
    const auto onDisk = QFileInfo::exists(path) ? TextFile::readLines(path) : TextFile::Lines();
    // The file on disk is compared with what this window last read or wrote. Any difference means
    // another writer changed it since.
    if (!onDisk || onDisk->lines != m_tipsFileAsKnown) {
        const QString shownPath = QDir::toNativeSeparators(path);
        const QString copy = freeTipFilePath();
        const int choice =
            m_ui.choose(QCoreApplication::translate(
                            "Operations", "Another window or program changed the tip list \"%1\" since this "
                                          "window read it. Which tips shall it keep?")
                            .arg(shownPath),
                        {QCoreApplication::translate("Operations", "Keep mine"),
                         QCoreApplication::translate("Operations", "Keep theirs"),
                         QCoreApplication::translate("Operations", "Save mine as \"%1\"")
                             .arg(QFileInfo(copy).fileName())});
        // "Keep theirs" writes nothing and leaves m_tipsFileAsKnown as it was.
        if (choice == 1)
            return {};
        // Choice 0 ("Keep mine") falls through and overwrites the file. Any other value saves this
        // window's tips to a new file and leaves "tipps.txt" alone.
        if (choice != 0) {
            if (const Outcome saved = TextFile::writeLines(copy, tips); !saved)
                return Failure::error(u"The tips could not be saved to \"%1\": %2"_s.arg(
                    QDir::toNativeSeparators(copy), saved.failure().text));
            // m_tipsFileAsKnown is not updated here, so the next save compares against the other
            // writer's file again.
            m_ui.showMessage(QCoreApplication::translate(
                                 "Operations", "Your tips were saved to \"%1\"; \"%2\" keeps the other tips.")
                                 .arg(QDir::toNativeSeparators(copy), shownPath));
            return {};
        }
    }
    if (const Outcome saved = TextFile::writeLines(path, tips); !saved)
        return Failure::error(u"The tips could not be saved to \"%1\": %2"_s.arg(path, saved.failure().text));
    // The known list changes only after a successful write, so a failed write is retried and
    // rechecked next time.
    m_tipsFileAsKnown = tips;
    return {};
}

QString Session::freeTipFilePath() const
{
    // A tip file ("*.hlt") the user can load again with the buttons beside "Tip".
    const QString stem = m_state.programDir + u"tipps "_s + Clock::now().toString(u"yyyy-MM-dd hh-mm-ss"_s);
    // Existing names are skipped with a counter starting at 2: if "stem.hlt" and "stem (2).hlt"
    // exist, the result is "stem (3).hlt".
    QString path = stem + u".hlt"_s;
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = stem + u" (%1).hlt"_s.arg(n);
    return path;
}

void Session::loadTipsFile()
{
    const QString path = tipsFilePath();
    // Without a file, the current list and the known list stay as they are.
    if (!QFileInfo::exists(path))
        return;
    if (const auto read = TextFile::readLines(path)) {
        setTipList(read->lines);
        // The lines just read become the baseline saveTipsFile() compares the disk against.
        m_tipsFileAsKnown = read->lines;
        if (read->truncated) {
            // The limit is reported in whole MiB by integer division of kMaxTextFileBytes.
            m_ui.showError(
                u"The tips file \"%1\" is larger than %2 MiB: only its first %3 lines were read."_s.arg(
                    path, QString::number(TextFile::kMaxTextFileBytes / (1024 * 1024)),
                    QString::number(read->lines.size())));
        }
    } else {
        // Said at once: the close would otherwise replace the unread tips without a word.
        m_ui.showError(u"The tips could not be read from \"%1\": %2"_s.arg(path, read.failure().text));
    }
}

QStringList Session::stakeEntries()
{
    return {u"1"_s, u"2"_s, u"5"_s, u"10"_s};
}

void Session::setStakeChoice(int index)
{
    // An out-of-range index is stored and emitted as -1, meaning no entry is selected.
    m_stakeChoice = index >= 0 && index < stakeEntries().size() ? index : -1;
    Q_EMIT stakeChoiceChanged(m_stakeChoice);
}

void Session::changeStakeChoice(int index)
{
    setStakeChoice(index);
    // Trace: index 2 selects stake 5; with 2 tips per ticket and 3 tips in total, ticketPrice
    // becomes 5 × 2 × 3 = 30.
    if (m_stakeChoice >= 0)
        m_state.ticketPrice = stakeEntries().at(m_stakeChoice).toInt();
    m_state.ticketPrice *= m_options.tipsPerTicket() * m_options.totalTips();
}

void Session::setLotteryChoiceQuietly(int index)
{
    m_lotteryChoice = index;
    m_lottery = Lotteries::fromChoiceIndex(index);
    // The draw file name follows the lottery, so drawFilePath() and with it the history cache key
    // change too.
    m_state.drawFileName = Lotteries::drawFileName(m_lottery);
    Q_EMIT lotteryChanged(index);
}

QString Session::drawFilePath() const
{
    return DrawFile::locate(m_state.programDir, m_state.drawFileName);
}

QString Session::tipsFilePath() const
{
    return m_state.programDir + kTipsFile;
}

bool Session::drawFileExists() const
{
    return QFileInfo::exists(drawFilePath());
}

Result<std::shared_ptr<const DrawScan>> Session::history()
{
    const QString path = drawFilePath();
    const QFileInfo info(path);
    const qint64 modified = modificationTime(path);
    // The cached scan is reused only while path, size and modification time all match; any
    // difference forces a reread.
    if (m_history && path == m_historyPath && info.size() == m_historySize && modified == m_historyModified)
        return m_history;

    // The cache is cleared first, so a failed read leaves no stale scan and the next call tries
    // again.
    m_history.reset();
    auto scan = DrawFile::read(path);
    if (!scan)
        return Failure::error(scan.failure().message());
    // The scan is shared and const, so a caller can keep using it after a later call replaces
    // m_history.
    m_history = std::make_shared<const DrawScan>(std::move(scan).value());
    m_historyPath = path;
    m_historySize = info.size();
    m_historyModified = modified;
    return m_history;
}

void Session::setCurrentDraw(const CurrentDraw &draw, qint32 drawCounter)
{
    m_state.currentDraw = draw;
    m_state.drawCounter = drawCounter;
    Q_EMIT stateChanged();
}

void Session::setWindowStart(OleDate date)
{
    m_state.windowStart = date;
    Q_EMIT stateChanged();
}

void Session::setWindowEnd(OleDate date)
{
    m_state.windowEnd = date;
    Q_EMIT stateChanged();
}

void Session::setCheckEnabled(bool enabled)
{
    m_state.checkEnabled = enabled;
    Q_EMIT stateChanged();
}

void Session::setHitCount(quint8 hitCount)
{
    m_state.hitCount = hitCount;
    Q_EMIT stateChanged();
}

void Session::setChart(ChartModel chart)
{
    m_chart = std::move(chart);
    Q_EMIT chartChanged();
}

void Session::setTipList(const QStringList &tips)
{
    m_tipList = tips;
    Q_EMIT tipsChanged();
}

void Session::setTip(qsizetype row, const QString &tip)
{
    // A row outside the list is ignored without a signal.
    if (row < 0 || row >= m_tipList.size())
        return;
    m_tipList[row] = tip;
    Q_EMIT tipsChanged();
}

void Session::setHitList(const QStringList &hits)
{
    m_hitList = hits;
    // Hits share the tipsChanged() signal with the tips, so views redraw both lists on one
    // notification.
    Q_EMIT tipsChanged();
}

void Session::setTipsAndHits(const QStringList &tips, const QStringList &hits)
{
    m_tipList = tips;
    m_hitList = hits;
    Q_EMIT tipsChanged();
}

void Session::rememberTipsForUndo(const QStringList &before)
{
    m_tipUndo.push(before);
    Q_EMIT tipUndoChanged();
}

bool Session::undoTips()
{
    if (!canUndoTips())
        return false;
    const auto before = m_tipUndo.pop();
    // The restored tips get no hits, because the current hits belong to the list being replaced.
    setTipsAndHits(*before, {});
    Q_EMIT tipUndoChanged();
    return true;
}

void Session::setTipsBeforeRun(std::optional<QStringList> tips)
{
    // saveTipsFile() falls back to this list while the run has left the tip list without tips.
    m_tipsBeforeRun = std::move(tips);
    Q_EMIT tipUndoChanged();
}

void Session::watchPicker(DatePicker &picker)
{
    picker.setChangeHandler([this] { Q_EMIT pickersChanged(); });
}

void Session::setDrawTexts(const QString &caption, const QString &crossSum)
{
    m_drawCaption = caption;
    m_crossSumText = crossSum;
    Q_EMIT drawChanged();
}

void Session::setStatusText(Panel panel, const QString &text)
{
    // The status texts are indexed by the Panel enum's integer value.
    m_status[static_cast<int>(panel)] = text;
    Q_EMIT statusChanged(panel, text);
}

void Session::setProxy(const QString &host, const QString &port)
{
    m_proxyHost = host;
    m_proxyPort = port;
}

bool Session::beginRun(Run run)
{
    // Idle is not a run, and while another run is going nothing changes.
    if (m_run != Run::Idle || run == Run::Idle)
        return false;
    m_run = run;
    // A stop request left over from an earlier run is cleared, so the new run does not start
    // stopped.
    m_stopRequested = false;
    Q_EMIT runChanged(m_run);
    return true;
}

void Session::endRun()
{
    m_run = Run::Idle;
    m_stopRequested = false;
    Q_EMIT runChanged(m_run);
}

void Session::requestStop()
{
    // A stop requested while idle is dropped, so it cannot stop the next run.
    if (m_run != Run::Idle)
        m_stopRequested = true;
}

QString Session::busyText()
{
    return QCoreApplication::translate("Operations", "Not while a calculation is running.");
}

} // namespace lucenta
