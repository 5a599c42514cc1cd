/*
 * Puts the session on a draw date and walks to neighbouring draws, printing each draw it lands on.
 * setDrawDate first resets the earliest date of both pickers to the selected lottery's first draw
 * day, then sets the draw date. runNav checks every step word before touching the session. It then
 * searches the draw at that date and applies the steps in order, stopping at the first one that
 * fails.
 */
#include "CliContext.h"
#include "Commands.h"
#include "app/NavigationOperations.h"
#include "common/Formats.h"

using namespace Qt::StringLiterals;

namespace lucenta {

namespace {
// Prints the caption, the cross-sum text and the draw counter left in the session by the last
// search or step.
void printDraw(CliContext &context)
{
    const Session &session = *context.session;
    context.out << session.texts().drawCaption() << u'\t' << session.texts().crossSumText()
                << u"\tDrawCounter "_s << session.state().drawCounter << u'\n';
    context.out.flush();
}
} // namespace

Outcome setDrawDate(CliContext &context, const QString &text)
{
    const auto date = Formats::parseDate(text);
    if (!date)
        return Failure::error(u"expected a date dd.mm.yyyy, not \"%1\""_s.arg(text));
    // The pickers accept the dates of the selected lottery, as after choosing it in the window.
    Session &session = *context.session;
    const OleDate first = Lotteries::firstDay(session.draws().lottery());
    session.drawDatePicker().setEarliest(first);
    session.evaluationStartPicker().setEarliest(first);
    if (!session.drawDatePicker().setDate(toOleDate(*date)))
        return Failure::error(u"%1 lies before the first draw date of %2, %3"_s.arg(
            text, Lotteries::displayName(session.draws().lottery()), Formats::date(first)));
    return {};
}

int runNav(CliContext &context, const QStringList &arguments)
{
    if (arguments.isEmpty())
        return context.fail(u"nav expects a date: nav dd.mm.yyyy [back|forward ...]"_s);
    const QStringList steps = arguments.mid(1);
    for (const QString &step : steps) {
        if (step != u"back"_s && step != u"forward"_s)
            return context.fail(u"nav: unknown step \"%1\" (back or forward)"_s.arg(step));
    }
    if (const Outcome dated = setDrawDate(context, arguments.first()); !dated)
        return context.fail(u"nav: "_s + dated.failure().text);

    DrawNavigation navigation(*context.session);
    if (const Outcome outcome = navigation.search(); !outcome)
        return context.report(outcome);
    printDraw(context);
    for (const QString &step : steps) {
        const Outcome outcome = step == u"back"_s ? navigation.stepBack() : navigation.stepForward();
        if (!outcome)
            return context.report(outcome);
        printDraw(context);
    }
    return 0;
}

} // namespace lucenta
