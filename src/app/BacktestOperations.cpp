/*
 * Runs the backtests of the session's "Database" page. runBacktest claims the session's run slot,
 * records an undoable tip change, then sends Once and Each to the generate-and-test path and every
 * other kind to the recurrence path. Both paths switch off the pool review for the run, with
 * OptionGuard restoring it on any return. They position the draw at the date picker, run their
 * test over a HistoryWalk built from the draw file and the session's navigation, and put the
 * walk's navigation and last check back into the session. A finished run writes the analysis
 * report; a cancelled run returns an outcome marked cancelled without one.
 */
#include "BacktestOperations.h"

#include "GenerateOperation.h"
#include "NavigationOperations.h"
#include "Session.h"
#include "TipListOperations.h"
#include "backtest/AnalysisReport.h"
#include "backtest/GenerateAndTest.h"
#include "backtest/RecurrenceTest.h"
#include "common/Clock.h"
#include "common/IntegerText.h"
#include "generator/DrawHistory.h"
#include "stats/ChartModel.h"
#include "tips/Evaluation.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace lucenta {

namespace {

bool isRecurrence(BacktestKind kind)
{
    // Every kind other than Once and Each counts as a recurrence, so a new BacktestKind goes to
    // the recurrence path unless it is listed here.
    return kind != BacktestKind::Once && kind != BacktestKind::Each;
}

RecurrenceKind recurrenceKind(BacktestKind kind)
{
    switch (kind) {
    case BacktestKind::SecondNext:
        return RecurrenceKind::SecondNext;
    case BacktestKind::ThirdNext:
        return RecurrenceKind::ThirdNext;
    case BacktestKind::NextThree:
        return RecurrenceKind::NextThree;
    case BacktestKind::LastThree:
        return RecurrenceKind::LastThree;
    default:
        // Once and Each would fall to NextDraw, but runBacktest only calls this after isRecurrence
        // has excluded them.
        return RecurrenceKind::NextDraw;
    }
}

/// Ontario draws twice a day, a Midday and an evening draw of one date.
bool drawsTwiceADay(Lottery lottery)
{
    return lottery == Lottery::Ontario;
}

/// Restores an option when the backtest ends, however it ends.
class OptionGuard final
{
public:
    // The value is read at construction, so the guard must exist before the option is changed, or
    // it would restore the temporary value.
    OptionGuard(TipOptionsModel &options, TipOption option)
        : m_options(options), m_option(option), m_value(options.value(option))
    {}
    // Runs on every return, including failures and cancellations. Copying is deleted so the value
    // is written back exactly once.
    ~OptionGuard() { m_options.setValue(m_option, m_value); }
    OptionGuard(const OptionGuard &) = delete;
    OptionGuard &operator=(const OptionGuard &) = delete;

private:
    TipOptionsModel &m_options;
    TipOption m_option;
    int m_value;
};

NavigationState navigationOf(Session &session)
{
    const MainWindowState &state = session.state();
    // A snapshot of the counter, the current draw, both pickers and the statistics window; the
    // walk starts from here and hands back its own copy.
    NavigationState navigation;
    navigation.drawCounter = state.drawCounter;
    navigation.currentDate = state.currentDraw.date;
    navigation.currentNumbers = state.currentDraw.numbers;
    navigation.drawDate = session.drawDatePicker();
    navigation.evaluationStart = session.evaluationStartPicker();
    navigation.windowStart = state.windowStart;
    return navigation;
}

/// Puts navigation where the walk left it: the draw on screen with its caption, the counter, the
/// pickers and the statistics window.
void applyNavigation(Session &session, const DrawScan &scan, const NavigationState &navigation)
{
    // Starts from the draw on screen, so the fields a take does not set keep their values.
    CurrentDraw draw = session.state().currentDraw;
    if (navigation.lastTaken) {
        // `lastTaken` indexes the records of `scan`, so it must come from a walk over this same
        // scan.
        const DrawRecord &record = scan.records[static_cast<size_t>(*navigation.lastTaken)];
        // A draw reached by the search takes the whole record; otherwise only its date and numbers
        // replace those on screen.
        if (navigation.takenBySearch)
            draw.take(record);
        else
            draw.takeDateAndNumbers(record);
        session.texts().setDrawTexts(
            DrawNavigation::caption(record, navigation.captionBlanks, navigation.captionMidday),
            DrawNavigation::crossSumText(record.crossSum()));
    }
    session.setCurrentDraw(draw, navigation.drawCounter);
    session.drawDatePicker().setEarliest(navigation.drawDate.earliest());
    session.drawDatePicker().setDate(navigation.drawDate.date());
    session.evaluationStartPicker().setEarliest(navigation.evaluationStart.earliest());
    session.evaluationStartPicker().setDate(navigation.evaluationStart.date());
    session.setWindowStart(navigation.windowStart);
}

/// The tip list, hit list, histogram and result text as the last full check left them. The hit
/// sound of all the checks of a walk plays once.
void applyCheck(Session &session, const QStringList &tips, const QStringList &hits,
                const HitHistogram &histogram, int best, int loudChecks)
{
    session.tipBook().setTipsAndHits(tips, hits);
    session.updateState([&](MainWindowState &state) {
        state.hitHistogram = histogram;
        // The last hit line gives HitCount, 0 when there are no hits, capped at 255 for the 8-bit
        // field. For example "7" gives 7, and a non-numeric line gives 0.
        state.hitCount = static_cast<quint8>(std::min(hits.isEmpty() ? 0 : hits.last().toInt(), 255));
    });
    session.texts().setStatusText(
        WindowTexts::Panel::Result,
        best > 0 ? QCoreApplication::translate("Operations", "Max Win:  %1x").arg(best) : QString());
    // However many checks were loud, the sound plays at most once.
    if (loudChecks > 0)
        session.ui().playSound(session.state().soundFile);
}

Result<BacktestOutcome> writeReport(Session &session, QStringList lines, const HitSums &sums, int tipSize,
                                    qint32 steps)
{
    BacktestOutcome outcome;
    outcome.reportPath = session.programDir() + AnalysisReport::fileName();
    if (const Outcome written = AnalysisReport::write(outcome.reportPath, lines); !written)
        return Failure::error(
            u"Cannot create file \"%1\". %2"_s.arg(outcome.reportPath, written.failure().text));
    outcome.steps = steps;
    // The lines are moved into the summary only after the report is written from them.
    outcome.summary = BacktestSummary::make(std::move(lines), sums, tipSize, session.draws().lottery(),
                                            Evaluation::stakeOfChoice(session.preferences().stakeChoice()));
    return outcome;
}

Result<BacktestOutcome> runGenerateAndTest(Session &session, GenerateMode mode, const RunControl &control,
                                           std::optional<QString> luckyText)
{
    TipOptionsModel &options = session.preferences().options();
    const bool once = mode == GenerateMode::Once;
    const QString failure =
        once ? QCoreApplication::translate("Operations", "Error - lucky number")
             : QCoreApplication::translate("Operations", "Error when adding the random number");
    // The pool review option is forced to 0 for the run; the guard restores it on any return.
    const BusyScope busy(session.ui());
    // Without the pool review, so that no window stops the run.
    const OptionGuard editPool(options, TipOption::EditPool);
    options.setValue(TipOption::EditPool, 0);

    const OleDate start = session.drawDatePicker().date();
    session.report(DrawNavigation(session).search());
    // The generator reads every record: a draw file ending in a partial record is refused as
    // "calculate Tips " refuses it, before the lucky number is asked.
    if (const auto scan = session.draws().history(); scan && (*scan)->partialTail)
        return (*scan)->readError().asFailure();

    // The suggestion is drawn before the generator is reseeded, so it does not affect the run. It
    // is the default in the box and the value used when the box is cancelled.
    const QString suggestion = QString::number(session.random().random(99999));
    if (!luckyText) {
        luckyText =
            session.ui()
                .askText(once ? QCoreApplication::translate("Operations", "Your lucky number (1-99999999)?")
                              : QCoreApplication::translate("Operations", "your lucky number (1-99999999)?"),
                         QCoreApplication::translate(
                             "Operations", "Enter your lucky number for the random number generator!"),
                         suggestion)
                .value_or(suggestion);
    }
    const auto lucky = parseInteger(*luckyText);
    // Text that does not parse as an integer fails with the mode's message before anything is
    // changed.
    if (!lucky)
        return Failure::message(failure);
    session.random().setSeed(static_cast<quint32>(*lucky));
    session.texts().setStatusText(WindowTexts::Panel::Hint,
                                  (once ? QCoreApplication::translate("Operations", "lucky number ")
                                        : QCoreApplication::translate("Operations", "have lucky number ")) +
                                      QString::number(*lucky) +
                                      QCoreApplication::translate("Operations", " set"));

    // DrawStore returns its kept scan when the file is unchanged, so this second call normally
    // does not reread the file.
    const auto scan = session.draws().history();
    if (!scan)
        return Failure::message(failure);
    const DrawScan &records = **scan;
    const DrawHistory history(records.records);

    // The generator's statistics refill a chart of their own; the window shows the last one.
    ChartModel chart = session.chart();
    GenerateAndTestInput input;
    input.mode = mode;
    input.luckyNumber = *lucky;
    input.startDate = start;
    input.today = Clock::todayOle();
    input.twoDrawsADay = drawsTwiceADay(session.draws().lottery());
    input.firstDay = Lotteries::firstDay(session.draws().lottery());
    input.sameDayDate = session.sameDayPicker().date();
    input.tips = session.tipBook().tips();
    input.showMessage = [&session](const QString &text) { session.ui().showMessage(text); };
    const GenerateAndTestResult result =
        runGenerateAndTest(input, HistoryWalk(&records, navigationOf(session)), history, options,
                           session.random(), chart, control);
    // On cancel, nothing the walk did is applied to the session; only the guarded option is
    // restored.
    if (result.cancelled) {
        BacktestOutcome outcome;
        outcome.cancelled = true;
        return outcome;
    }
    applyNavigation(session, records, result.navigation);
    // Caption, chart, check state, tips and hint change only when a generation happened.
    if (result.generations > 0) {
        // The generator's button reads as after a generation run.
        session.texts().setGenerateCaption(GenerateCaption::done);
        session.setChart(chart);
        session.setCheckEnabled(true);
        applyCheck(session, result.tips, result.lastCheck.hitList, result.lastCheck.histogram,
                   result.lastCheck.best, result.loudChecks);
        session.texts().setStatusText(WindowTexts::Panel::Hint, result.generatorStatus);
    }
    // The error is returned after navigation and any check have been applied, so the partial state
    // stays on screen without a report.
    if (result.error)
        return Failure::message(failure);

    const QStringList lines = once
                                  ? AnalysisReport::onceLines(result.sums, result.numbersPerTip, result.steps)
                                  : AnalysisReport::eachLines(result.sums, result.steps);
    Result<BacktestOutcome> outcome =
        writeReport(session, lines, result.sums, result.numbersPerTip, result.steps);
    if (outcome) {
        // Each-runs replay with fresh tips before every draw (`!once`), and the lucky number seeds
        // the replay.
        outcome.value().replay = ReplayPlan{
            session.draws().lottery(), result.numbersPerTip, !once, result.tested, result.sums, *lucky};
        outcome.value().summary.supply = result.supply;
    }
    return outcome;
}

Result<BacktestOutcome> runRecurrence(Session &session, RecurrenceKind kind, const RunControl &control)
{
    TipOptionsModel &options = session.preferences().options();
    const BusyScope busy(session.ui());
    const OptionGuard editPool(options, TipOption::EditPool);
    options.setValue(TipOption::EditPool, 0);
    // The tip size and its bounds are remembered so a cancelled run can put them back.
    const int numbersPerTip = options.numbersPerTip();
    const int lowest = options.minimum(TipOption::NumbersPerTip);
    const int highest = options.maximum(TipOption::NumbersPerTip);

    const OleDate start = session.drawDatePicker().date();
    session.report(DrawNavigation(session).search());
    // The draw tip has 20 numbers, and the checks compare all of them.
    options.setBounds(TipOption::NumbersPerTip, lowest, 20);
    options.setValue(TipOption::NumbersPerTip, 20);

    const auto history = session.draws().history();
    // When the read failed, the walk gets no records but carries the read error, so the test
    // itself reports the failure as its step error.
    const DrawScan *records = history ? history.value().get() : nullptr;
    std::optional<DrawFileError> readError;
    if (!records)
        readError = DrawFileError{DrawFileError::Kind::Read, session.draws().path(), history.failure().text};
    const RecurrenceResult result =
        runRecurrenceTest(kind, HistoryWalk(records, navigationOf(session), readError),
                          {start, Clock::todayOle(), drawsTwiceADay(session.draws().lottery())}, control);
    // Only a cancel restores the earlier tip size; a finished or failed run continues below, where
    // the size is set to 10.
    if (result.cancelled) {
        options.setBounds(TipOption::NumbersPerTip, lowest, highest);
        options.setValue(TipOption::NumbersPerTip, numbersPerTip);
        BacktestOutcome outcome;
        outcome.cancelled = true;
        return outcome;
    }
    // Navigation is applied only with records, since applyNavigation indexes them.
    if (records)
        applyNavigation(session, *records, result.navigation);
    // The last tip's hits serve both as its single hit line and as the best result.
    if (!result.lastTip.isEmpty()) {
        applyCheck(session, {result.lastTip}, {QString::number(result.lastHits)}, result.lastHistogram,
                   result.lastHits, result.loudMoves);
    }
    // Afterwards tips have 10 numbers again, whatever they had before.
    options.setBounds(TipOption::NumbersPerTip, lowest, 10);
    options.setValue(TipOption::NumbersPerTip, 10);
    // The test's own message, and below it the error of the step, so that a damaged or missing
    // draw file says what it is.
    if (result.error)
        return Failure::message(
            QCoreApplication::translate("Operations", "Error when adding the random number") + u'\n' +
            (records ? result.error->message() : history.failure().text));
    // Recurrence tips always have 20 numbers, so the summary uses 20 regardless of NumbersPerTip.
    return writeReport(session, AnalysisReport::recurrenceLines(kind, result), result.sums, 20, result.steps);
}

} // namespace

Result<BacktestOutcome> runBacktest(Session &session, BacktestKind kind, const RunControl &control,
                                    std::optional<QString> luckyText)
{
    // RunScope fails while another run holds the session, and then nothing else happens.
    const RunScope run(session, Session::Run::BackTesting);
    if (!run)
        return Failure::message(Session::busyText());
    // The tips a backtest hands back replace the list; Ctrl+Z brings the earlier list back.
    const UndoableTipChange change(session);
    if (isRecurrence(kind))
        return runRecurrence(session, recurrenceKind(kind), control);
    return runGenerateAndTest(session, kind == BacktestKind::Once ? GenerateMode::Once : GenerateMode::Each,
                              control, std::move(luckyText));
}

} // namespace lucenta
