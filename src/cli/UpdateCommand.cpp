/*
 * Runs the update from the command line: options become UpdateOverrides, the draw-date picker is
 * placed after the newest stored draw unless --to was given, and an UpdateOperation is started and
 * waited for in a local event loop. Progress and status go to the error stream and each added draw
 * to the output; the exit code comes from the report's outcome.
 */
#include "CliContext.h"
#include "Commands.h"
#include "app/NavigationOperations.h"
#include "app/UpdateOperation.h"
#include "common/Formats.h"
#include "common/IntegerText.h"

#include <QEventLoop>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace lucenta {

int runUpdate(CliContext &context, const QStringList &arguments)
{
    // The update takes everything from options, so any positional argument is refused before the
    // session is used.
    if (!arguments.isEmpty())
        return context.fail(u"update takes no arguments; use --site URL and --proxy HOST:PORT"_s);
    Session &session = *context.session;
    const QCommandLineParser &parser = context.parser;

    UpdateOverrides overrides;
    if (parser.isSet(u"site"_s))
        overrides.site = parser.value(u"site"_s);
    if (parser.isSet(u"proxy"_s)) {
        const QString proxy = parser.value(u"proxy"_s);
        // Split at the last colon: "proxy.local:8080" gives host "proxy.local" and port "8080". No
        // colon (-1) or a leading one (0, an empty host) is refused, and the port text is passed
        // on unchecked.
        const qsizetype colon = proxy.lastIndexOf(u':');
        if (colon <= 0)
            return context.fail(u"--proxy expects HOST:PORT"_s);
        overrides.proxyHost = proxy.left(colon);
        overrides.proxyPort = proxy.mid(colon + 1);
    }
    // Only an option given on the command line sets an override. A value of 0 or below, or text
    // that is no 32-bit integer, fails the command.
    if (parser.isSet(u"timeout"_s)) {
        const auto ms = parseInteger(parser.value(u"timeout"_s));
        if (!ms || *ms < 1)
            return context.fail(u"--timeout expects milliseconds, a whole number above 0"_s);
        overrides.timeoutMs = *ms;
    }
    if (parser.isSet(u"deadline"_s)) {
        const auto ms = parseInteger(parser.value(u"deadline"_s));
        if (!ms || *ms < 1)
            return context.fail(u"--deadline expects milliseconds, a whole number above 0"_s);
        overrides.deadlineMs = *ms;
    }
    // Without --to the walk starts after the newest draw, as in the window, whose activation puts
    // the draw-date picker on it; an empty file, like a missing one, starts the day after --to
    // (default today): the search of a file without draws would put the picker before the
    // lottery's first draw and walk every day since.
    if (!parser.isSet(u"to"_s) && QFileInfo(session.draws().path()).size() > 0) {
        if (const Outcome outcome = DrawNavigation(session).search(); !outcome)
            return context.report(outcome);
    }

    UpdateOperation update(session);
    // Every connection below uses the loop as its context, so each one ends when the loop is
    // destroyed on return.
    QEventLoop loop;
    UpdateReport report;
    QObject::connect(&session.texts(), &WindowTexts::statusChanged, &loop,
                     [&](WindowTexts::Panel, const QString &text) {
                         if (!text.isEmpty())
                             context.err << text << Qt::endl;
                     });
    QObject::connect(&session.texts(), &WindowTexts::drawTextsChanged, &loop, [&] {
        if (update.isRunning())
            context.out << u"added: "_s << session.texts().drawCaption() << Qt::endl;
    });
    QObject::connect(&update, &UpdateOperation::finished, &loop, [&](const UpdateReport &r) {
        report = r;
        loop.quit();
    });
    RunControl control;
    // Called with done and total days; a report of 0 days done prints nothing, and "day 3 of 10"
    // is written from the first finished day on.
    control.progress = [&](qint64 done, qint64 total) {
        if (done > 0)
            context.err << u"day %1 of %2"_s.arg(done).arg(total) << Qt::endl;
    };
    if (const Outcome outcome = update.start(overrides, control); !outcome)
        return context.report(outcome);
    // The loop is entered only while the operation is still running after start, so it does not
    // wait when nothing is left to finish.
    if (update.isRunning())
        loop.exec();

    // The counts, stop message and warnings go to the error stream; only the evaluation is written
    // to the output.
    context.err << u"%1 draws added"_s.arg(report.result.stored);
    if (report.result.rejected > 0)
        context.err << u", %1 found with numbers outside 1..70 or repeated, not stored"_s.arg(
            report.result.rejected);
    context.err << Qt::endl;
    if (report.result.ending == UpdateResult::Ending::Stopped)
        context.err << report.result.message << Qt::endl;
    for (const QString &warning : report.result.warnings)
        context.err << u"warning: "_s << warning << Qt::endl;
    context.out << report.evaluation << Qt::endl;
    return context.report(report.outcome);
}

} // namespace lucenta
