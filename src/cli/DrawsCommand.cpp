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
    if (!session.drawFileExists()) {
        session.ui().showMessage(u"First read the data of draws"_s);
        return context.result();
    }
    const auto scan = session.readDraws();
    if (!scan)
        return context.result();
    for (const DrawRecord &record : scan->records) {
        QString line = Formats::date(record.date) + u' ' + QString::number(record.midday);
        for (const quint8 n : record.numbers)
            line += u' ' + QString::number(n);
        context.out << line << u'\n';
    }
    context.out.flush();
    if (scan->partialTail)
        session.reportFileError(scan->readError());
    return context.result();
}

} // namespace lucenta
