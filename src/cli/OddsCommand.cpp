/*
 * Takes the lottery from the session's draw data and writes the line list Odds builds for it, one
 * entry per line, flushing at the end.
 */
#include "CliContext.h"
#include "Commands.h"
#include "tips/Odds.h"

using namespace Qt::StringLiterals;

namespace lucenta {

int runOdds(CliContext &context, const QStringList &arguments)
{
    if (!arguments.isEmpty())
        return context.fail(u"odds takes no arguments (only --csv and --lottery)"_s);
    const Lottery lottery = context.session->draws().lottery();
    const QStringList lines =
        context.parser.isSet(u"csv"_s) ? Odds::csvLines(lottery) : Odds::readableLines(lottery);
    for (const QString &line : lines)
        context.out << line << u'\n';
    context.out.flush();
    return 0;
}

} // namespace lucenta
