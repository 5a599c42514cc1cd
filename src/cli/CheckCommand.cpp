/*
 * Searches the draw for a date given on the command line, which also runs the full tip check. It
 * then prints the draw caption, each tip with its hit count, the hit histogram and the result
 * panel's status text.
 */
#include "CliContext.h"
#include "Commands.h"
#include "app/NavigationOperations.h"

using namespace Qt::StringLiterals;

namespace lucenta {

int runCheck(CliContext &context, const QStringList &arguments)
{
    if (arguments.size() != 1)
        return context.fail(u"check expects one date: check dd.mm.yyyy"_s);
    if (const Outcome dated = setDrawDate(context, arguments.first()); !dated)
        return context.fail(u"check: "_s + dated.failure().text);

    Session &session = *context.session;
    // The search ends with the full check of the TipList against the draw it finds.
    if (const Outcome outcome = DrawNavigation(session).search(); !outcome)
        return context.report(outcome);

    context.out << u"draw: "_s << session.texts().drawCaption() << u'\n';
    const QStringList &tips = session.tipBook().tips();
    const QStringList &hits = session.tipBook().hits();
    for (qsizetype i = 0; i < tips.size(); ++i)
        context.out << tips[i] << u'\t' << (i < hits.size() ? hits[i] : QString()) << u'\n';
    QStringList histogram;
    // Counts are printed in slot order, so the nth number is the count of tips with n hits.
    for (const quint32 count : session.state().hitHistogram)
        histogram << QString::number(count);
    context.out << u"histogram: "_s << histogram.join(u' ') << u'\n';
    context.out << u"status: "_s << session.texts().statusText(WindowTexts::Panel::Result) << u'\n';
    context.out.flush();
    return 0;
}

} // namespace lucenta
