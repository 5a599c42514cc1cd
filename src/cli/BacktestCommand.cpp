/*
 * Runs a backtest from the command line. It checks the kind word and the options, sets the draw
 * date, runs the backtest with progress throttled to standard error, prints the report lines with
 * the supply and chance lines after them, and optionally replays the same draws against random tip
 * sets. Standard output carries only results, while progress and the report path go to standard
 * error. Each failure returns at once: 2 for usage errors and 1 for a failed operation.
 */
#include "CliContext.h"
#include "Commands.h"
#include "app/BacktestOperations.h"
#include "app/VersusRandomOperation.h"
#include "backtest/ChanceYardstick.h"

#include <QElapsedTimer>

using namespace Qt::StringLiterals;

namespace lucenta {

int runBacktestCommand(CliContext &context, const QStringList &arguments)
{
    static const QList<std::pair<QString, BacktestKind>> kinds{
        {u"once"_s, BacktestKind::Once},           {u"each"_s, BacktestKind::Each},
        {u"next"_s, BacktestKind::NextDraw},       {u"next2"_s, BacktestKind::SecondNext},
        {u"next3"_s, BacktestKind::ThirdNext},     {u"next-three"_s, BacktestKind::NextThree},
        {u"last-three"_s, BacktestKind::LastThree}};
    // Matches only when exactly one positional argument is given, so extra words fall through to
    // the usage message.
    const auto kind = std::find_if(kinds.begin(), kinds.end(), [&](const auto &k) {
        return arguments.size() == 1 && k.first == arguments.first();
    });
    if (kind == kinds.end())
        return context.fail(u"backtest expects one of: once each next next2 next3 next-three last-three"_s);
    if (!context.parser.isSet(u"date"_s))
        return context.fail(u"backtest: --date dd.mm.yyyy is required"_s);
    std::optional<int> randomSets;
    if (context.parser.isSet(u"versus-random"_s)) {
        bool ok = false;
        const int sets = context.parser.value(u"versus-random"_s).toInt(&ok);
        // Rejects text that is not a number, zero, negatives and anything above kMostRandomSets.
        if (!ok || sets < 1 || sets > kMostRandomSets)
            return context.fail(
                u"backtest: --versus-random expects a number of sets, 1..%1"_s.arg(kMostRandomSets));
        if (kind->second != BacktestKind::Once && kind->second != BacktestKind::Each)
            return context.fail(u"backtest: --versus-random goes with once and each"_s);
        randomSets = sets;
    }
    // The date must be set before runBacktest, because the backtest starts from the draw of that
    // date.
    if (const Outcome dated = setDrawDate(context, context.parser.value(u"date"_s)); !dated)
        return context.fail(u"backtest: "_s + dated.failure().text);

    // Progress on standard error, a line every few seconds at most; nothing else of it reaches stdout.
    QElapsedTimer sinceReport;
    sinceReport.start();
    RunControl control;
    // The timer started just before this, so the first line appears only after two seconds; short
    // runs print no progress at all.
    control.progress = [&](qint64 done, qint64 total) {
        if (sinceReport.elapsed() < 2000)
            return;
        sinceReport.restart();
        context.err << u"backtest: %1 of at most %2 draws"_s.arg(done).arg(total) << Qt::endl;
    };
    // The lucky number as typed in the input box; without --seed the suggestion is taken, as when
    // the box is cancelled.
    std::optional<QString> lucky;
    // The text is handed over as typed; runBacktest interprets it as the input box's entry would
    // be.
    if (context.parser.isSet(u"seed"_s))
        lucky = context.parser.value(u"seed"_s);

    Session &session = *context.session;
    const Result<BacktestOutcome> result = runBacktest(session, kind->second, control, lucky);
    if (!result)
        return context.report(result.outcome());

    const BacktestSummary &summary = result->summary;
    for (const QString &line : summary.reportLines)
        context.out << line << u'\n';
    // Not in the report file: how many of the tips asked for the generator made.
    if (summary.supply)
        context.out << summary.supply->line() << u'\n';
    if (context.parser.isSet(u"chance"_s)) {
        context.out << u'\n';
        for (const QString &line :
             Chance::comparisonLines(summary.sums, summary.tipSize, summary.stake, summary.lottery))
            context.out << line << u'\n';
    }
    context.out.flush();
    // The path goes to standard error, so redirected output holds only the report.
    context.err << u"backtest: report written to "_s << result->reportPath << Qt::endl;
    if (randomSets) {
        RunControl replays;
        // Restarted so the replay's first progress line also waits two seconds, not the time left
        // over from the backtest.
        sinceReport.restart();
        replays.progress = [&](qint64 done, qint64 total) {
            if (sinceReport.elapsed() < 2000)
                return;
            sinceReport.restart();
            context.err << u"versus random: %1 of %2 sets"_s.arg(done).arg(total) << Qt::endl;
        };
        const Result<RandomVerdict> verdict =
            compareBacktestWithRandomTips(result.value(), *randomSets, replays);
        if (!verdict)
            return context.report(verdict.outcome());
        context.out << u'\n';
        for (const QString &line : verdictLines(*verdict))
            context.out << line << u'\n';
        context.out.flush();
    }
    return 0;
}

} // namespace lucenta
