/*
 * Applies --seed and then prints --count random integers from the session's generator, each from
 * random(range), one per line. Both numbers are validated before anything is printed, and a count
 * of zero prints nothing.
 */
#include "CliContext.h"
#include "Commands.h"

using namespace Qt::StringLiterals;

namespace lucenta {

int runRandom(CliContext &context, const QStringList &arguments)
{
    if (!arguments.isEmpty())
        return context.fail(u"random takes only the options --seed, --count and --range"_s);
    const QCommandLineParser &parser = context.parser;
    if (!context.applySeedOption())
        return context.fail(CliContext::seedUsage());
    bool countOk = false;
    bool rangeOk = false;
    // A missing or non-numeric value makes toInt report failure, and that is handled below like a
    // value out of range.
    const int count = parser.value(u"count"_s).toInt(&countOk);
    const int range = parser.value(u"range"_s).toInt(&rangeOk);
    if (!countOk || count < 0)
        return context.fail(u"--count expects a number of values, 0 or more"_s);
    if (!rangeOk || range < 1)
        return context.fail(u"--range expects an integer of 1 or more"_s);
    for (int i = 0; i < count; ++i)
        context.out << context.session->random().random(range) << u'\n';
    context.out.flush();
    return 0;
}

} // namespace lucenta
