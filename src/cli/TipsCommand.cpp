/*
 * Commands that work on the session's tips: saving and loading a tip file, printing the tips,
 * evaluating them at a draw date, searching past draws for hits and charting the hit distribution.
 * Each command parses its few arguments and runs the matching operation on the session. It then
 * prints what that operation left in the session's tip book, texts or chart.
 */
#include "CliContext.h"
#include "Commands.h"
#include "app/EvaluationOperation.h"
#include "app/HistorySearchOperations.h"
#include "app/NavigationOperations.h"
#include "app/TipFileOperations.h"
#include "common/Formats.h"
#include "draws/DrawCaption.h"

using namespace Qt::StringLiterals;

namespace lucenta {

int runTips(CliContext &context, const QStringList &arguments)
{
    if (arguments.size() != 2 || (arguments[0] != u"save"_s && arguments[0] != u"load"_s))
        return context.fail(u"tips expects: tips save FILE, or tips load FILE"_s);
    Session &session = *context.session;
    if (arguments[0] == u"save"_s)
        return context.report(saveTips(session, arguments[1]));

    // Loading ends with the search by the draw date, which checks the loaded tips.
    if (const Outcome outcome = loadTips(session, arguments[1]); !outcome)
        return context.report(outcome);
    context.out << u"TotalTips "_s << session.preferences().options().totalTips() << u'\n';
    context.out << u"draw: "_s << session.texts().drawCaption() << u'\n';
    const QStringList &tips = session.tipBook().tips();
    const QStringList &hits = session.tipBook().hits();
    // Hits are paired with tips by index, and a tip with no hit entry gets an empty second column.
    for (qsizetype i = 0; i < tips.size(); ++i)
        context.out << tips[i] << u'\t' << (i < hits.size() ? hits[i] : QString()) << u'\n';
    context.out.flush();
    return 0;
}

int runPrint(CliContext &context, const QStringList &arguments)
{
    if (!arguments.isEmpty())
        return context.fail(u"print takes no arguments"_s);
    const auto path = printTips(*context.session);
    if (!path)
        return context.report(path.outcome());
    context.out << *path << Qt::endl;
    return 0;
}

int runEvaluate(CliContext &context, const QStringList &arguments)
{
    if (arguments.size() != 1)
        return context.fail(u"evaluate expects one date: evaluate dd.mm.yyyy"_s);
    // setDrawDate resets the pickers' earliest date to the lottery's first draw and sets the date.
    // The search at that date then runs before evaluationMessage reads the session.
    if (const Outcome dated = setDrawDate(context, arguments.first()); !dated)
        return context.fail(u"evaluate: "_s + dated.failure().text);
    Session &session = *context.session;
    if (const Outcome outcome = DrawNavigation(session).search(); !outcome)
        return context.report(outcome);
    context.out << evaluationMessage(session) << Qt::endl;
    return 0;
}

int runSearchTips(CliContext &context, const QStringList &arguments)
{
    if (arguments.size() != 1)
        return context.fail(u"search-tips expects one threshold: search-tips N"_s);
    // A threshold that does not parse is reported as the failure from parseThreshold, not as a
    // usage error.
    const auto threshold = TipHistory::parseThreshold(arguments.first());
    if (!threshold)
        return context.report(threshold.outcome());
    Session &session = *context.session;
    // Only the hits' dates and captions are printed; the window's full check at every hit is left out.
    const auto result = TipHistory::search(
        session, *threshold,
        [&](const DrawRecord &record) {
            // Each hit draw becomes one line: its date, a tab, and the caption that DrawCaption
            // builds with the arguments 2 and false.
            QString line = Formats::date(record.date);
            line += u'\t';
            line += DrawCaption::caption(record, 2, false);
            line += u'\n';
            context.out << line;
        },
        TipHistory::HitDisplay::LastDrawOnly);
    context.out.flush();
    return context.report(result.outcome());
}

int runTipDistribution(CliContext &context, const QStringList &arguments)
{
    if (!arguments.isEmpty())
        return context.fail(u"tip-distribution takes no arguments"_s);
    // showDistribution returns nothing here, so this command always exits 0 and prints whatever
    // chart the session holds afterwards.
    TipHistory::showDistribution(*context.session);
    printChart(context, context.session->chart());
    return 0;
}

} // namespace lucenta
