/*
 * Lists the stored draws one line each: the date, the midday value as a number, then the drawn
 * numbers, all separated by spaces. The whole listing is written and flushed before a partial
 * trailing record can turn the exit status into the file's read error.
 */
#include "CliContext.h"
#include "Commands.h"
#include "common/Formats.h"

using namespace Qt::StringLiterals;

namespace lucenta {

int runDraws(CliContext &context, const QStringList &arguments)
{
    if (!arguments.isEmpty())
        return context.fail(u"draws takes no arguments"_s);
    Session &session = *context.session;
    // A missing draw file is reported as a failure rather than printed as an empty listing.
    if (!session.draws().exists())
        return context.report(Failure::message(u"First read the data of draws"_s));
    const auto history = session.draws().history();
    if (!history)
        return context.report(history.outcome());
    const DrawScan &scan = **history;
    for (const DrawRecord &record : scan.records) {
        QString line = Formats::date(record.date) + u' ' + QString::number(record.midday);
        for (const quint8 n : record.numbers)
            line += u' ' + QString::number(n);
        context.out << line << u'\n';
    }
    context.out.flush();
    // The complete records are listed; a partial last one is the file's read error.
    if (scan.partialTail)
        return context.report(scan.readError().asFailure());
    return 0;
}

} // namespace lucenta
