/*
 * Runs one tip generation from the command line. An optional --date moves the draw-date picker,
 * --seed is applied, and the generation runs on the session. The tips the tip book then holds are
 * printed with the hint and result panel texts, plus the filter funnel's counts when --funnel is
 * set and the generation succeeded. The tip book is saved before the generation's own outcome
 * decides the exit status, so a save failure is reported instead of it.
 */
#include "CliContext.h"
#include "Commands.h"
#include "app/GenerateOperation.h"
#include "common/Formats.h"

#include <limits>

using namespace Qt::StringLiterals;

namespace lucenta {

int runGenerate(CliContext &context, const QStringList &arguments)
{
    if (!arguments.isEmpty())
        return context.fail(u"generate takes only the options --seed, --date and --funnel"_s);
    const QCommandLineParser &parser = context.parser;
    Session &session = *context.session;
    if (parser.isSet(u"date"_s)) {
        const auto date = Formats::parseDate(parser.value(u"date"_s));
        if (!date)
            return context.fail(u"--date expects dd.mm.yyyy"_s);
        // setDate refuses a date before the picker's earliest date, and the error names that date.
        // Unlike setDrawDate, the earliest date is not reset to the lottery's first draw here.
        if (!session.drawDatePicker().setDate(toOleDate(*date)))
            return context.fail(u"--date lies before the earliest allowed date %1"_s.arg(
                Formats::date(session.drawDatePicker().earliest())));
    }
    // Set just before the run, as the lucky number is.
    if (!context.applySeedOption())
        return context.fail(CliContext::seedUsage());

    const Result<GenerationResult> result = startGeneration(session);
    // The tips are printed even when the generation failed, as whatever the tip book holds at that
    // point.
    for (const QString &tip : session.tipBook().tips())
        context.out << tip << u'\n';
    context.out << u"status: "_s << session.texts().statusText(WindowTexts::Panel::Hint) << u'\n';
    context.out << u"check: "_s << session.texts().statusText(WindowTexts::Panel::Result) << u'\n';
    if (parser.isSet(u"funnel"_s) && result.ok()) {
        const GenerationFunnel &funnel = result->funnel;
        context.out << u"attempts: "_s << funnel.attempts << u'\n';
        QStringList perTip;
        for (const qint64 attempts : funnel.attemptsPerTip)
            perTip << QString::number(attempts);
        context.out << u"attempts per tip: "_s << perTip.join(u' ') << u'\n';
        // Writes one line per filter stage, in stage order, with its rejected count and the count
        // it alone rejected.
        for (int stage = 0; stage < kFilterStageCount; ++stage) {
            const auto filter = static_cast<FilterStage>(stage);
            context.out << u"rejected "_s << FilterStages::key(filter) << u": "_s << funnel.rejectedBy(filter)
                        << u" (alone: "_s << funnel.soleRejectedBy(filter) << u")\n"_s;
        }
        // The summary line is left out when it is empty.
        if (const QString summary = funnel.summary(); !summary.isEmpty())
            context.out << summary << u'\n';
    }
    context.out.flush();

    // As the window program does at close: a list changed on disk meanwhile stays, these tips go to
    // a tip file beside it.
    if (const Outcome saved = session.tipBook().save(); !saved)
        return context.report(saved);
    return context.report(result.outcome());
}

} // namespace lucenta
