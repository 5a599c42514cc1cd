#include "CliContext.h"
#include "Commands.h"

#include <limits>

using namespace Qt::StringLiterals;

namespace lucenta {

int runRandom(CliContext &context, const QStringList &arguments)
{
    if (!arguments.isEmpty())
        return context.fail(u"random takes only the options --seed, --count and --range"_s);
    const QCommandLineParser &parser = context.parser;
    if (parser.isSet(u"seed"_s)) {
        bool ok = false;
        const qint64 seed = parser.value(u"seed"_s).toLongLong(&ok);
        // Signed as the lucky number shows it, or unsigned as the generator holds it.
        if (!ok || seed < std::numeric_limits<qint32>::min() || seed > std::numeric_limits<quint32>::max())
            return context.fail(u"--seed expects a 32-bit integer"_s);
        context.session->random().setSeed(static_cast<quint32>(seed));
    }
    bool countOk = false;
    bool rangeOk = false;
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
