/*
 * Turns command-line arguments into calls on the draw file's maintenance operations: inserting and
 * deleting a draw, exporting one day or a range, importing text and checking the file. Each
 * command checks its argument count and parses its own dates and numbers, reporting usage mistakes
 * through context.fail. It then hands the work to an operation, sends that operation's failure to
 * context.report, and prints the count or the report lines it returns.
 */
#include "CliContext.h"
#include "Commands.h"
#include "app/MaintenanceOperations.h"
#include "common/Formats.h"
#include "common/IntegerText.h"

#include <QFile>
#include <limits>

using namespace Qt::StringLiterals;

namespace lucenta {

namespace {
// Parses a dd.mm.yyyy argument into an OleDate. On a bad date it has already reported the usage
// error through context.fail, so callers just return 2 without a second message.
std::optional<OleDate> dateArgument(CliContext &context, const QString &command, const QString &text)
{
    const auto date = Formats::parseDate(text);
    if (!date) {
        context.fail(u"%1: expected a date dd.mm.yyyy, not \"%2\""_s.arg(command, text));
        return std::nullopt;
    }
    return toOleDate(*date);
}
} // namespace

int runInsert(CliContext &context, const QStringList &arguments)
{
    // Only integer syntax of the 20 numbers is checked here; insertDraw gets every other check.
    if (arguments.size() != 21)
        return context.fail(u"insert expects a date and 20 numbers: insert dd.mm.yyyy N1 .. N20"_s);
    const auto date = dateArgument(context, u"insert"_s, arguments.first());
    if (!date)
        return 2;
    QList<int> numbers;
    for (const QString &text : arguments.mid(1)) {
        const auto n = parseInteger(text);
        if (!n)
            return context.fail(u"insert: \"%1\" is not a number"_s.arg(text));
        numbers << *n;
    }
    return context.report(insertDraw(*context.session, *date, numbers, context.parser.isSet(u"midday"_s)));
}

int runDelete(CliContext &context, const QStringList &arguments)
{
    if (arguments.size() != 1)
        return context.fail(u"delete expects a date: delete dd.mm.yyyy"_s);
    const auto date = dateArgument(context, u"delete"_s, arguments.first());
    if (!date)
        return 2;
    const auto removed = deleteDraws(*context.session, *date);
    if (!removed)
        return context.report(removed.outcome());
    context.out << u"draws deleted: %1\n"_s.arg(*removed);
    return 0;
}

int runExport(CliContext &context, const QStringList &arguments)
{
    if (arguments.size() != 2)
        return context.fail(u"export expects a date and a file: export dd.mm.yyyy FILE"_s);
    const auto date = dateArgument(context, u"export"_s, arguments.first());
    if (!date)
        return 2;
    // A single day is exported by passing the date as both ends of the range, always in text form.
    const auto written = exportDraws(*context.session, arguments[1], *date, *date, DrawExport::Form::Text);
    if (!written)
        return context.report(written.outcome());
    context.out << u"draws exported: %1\n"_s.arg(*written);
    return 0;
}

int runExportAll(CliContext &context, const QStringList &arguments)
{
    if (arguments.size() != 1)
        return context.fail(u"export-all expects a file: export-all FILE [--from D --to D] [--csv]"_s);
    // Without --from or --to, the range reaches from 0 to the largest OleDate value.
    OleDate from = 0;
    OleDate to = std::numeric_limits<OleDate>::max();
    // Each given bound is written through its pointer, and a bad date in either one stops the
    // command.
    for (auto [option, target] : {std::pair{u"from"_s, &from}, std::pair{u"to"_s, &to}}) {
        if (!context.parser.isSet(option))
            continue;
        const auto date = dateArgument(context, u"export-all --"_s + option, context.parser.value(option));
        if (!date)
            return 2;
        *target = *date;
    }
    const auto form = context.parser.isSet(u"csv"_s) ? DrawExport::Form::Csv : DrawExport::Form::Text;
    const auto written = exportDraws(*context.session, arguments.first(), from, to, form);
    if (!written)
        return context.report(written.outcome());
    context.out << u"draws exported: %1\n"_s.arg(*written);
    return 0;
}

int runImport(CliContext &context, const QStringList &arguments)
{
    if (arguments.size() != 1)
        return context.fail(
            u"import expects a file: import FILE|- [--date-order dmy|mdy] [--draw midday|evening] [--dry-run]"_s);
    ImportOptions options;
    options.dryRun = context.parser.isSet(u"dry-run"_s);
    // Values are compared after lower-casing, so DMY is accepted like dmy; an unset option keeps
    // the default from ImportOptions.
    if (context.parser.isSet(u"date-order"_s)) {
        const QString order = context.parser.value(u"date-order"_s).toLower();
        if (order != u"dmy"_s && order != u"mdy"_s)
            return context.fail(u"--date-order expects dmy or mdy, not \"%1\""_s.arg(order));
        options.order = order == u"dmy"_s ? DateOrder::DayMonth : DateOrder::MonthDay;
    }
    if (context.parser.isSet(u"draw"_s)) {
        const QString draw = context.parser.value(u"draw"_s).toLower();
        if (draw != u"midday"_s && draw != u"evening"_s)
            return context.fail(u"--draw expects midday or evening, not \"%1\""_s.arg(draw));
        options.draw = draw == u"midday"_s ? DrawChoice::Midday : DrawChoice::Evening;
    }
    // Starts as an empty successful Result so that both branches can assign into it.
    Result<QByteArray> text = QByteArray();
    // A lone - reads the import text from standard input instead of from a file.
    if (arguments.first() == u"-"_s) {
        QFile in;
        if (!in.open(stdin, QIODevice::ReadOnly))
            return context.fail(u"import: cannot read standard input"_s);
        text = readImportDevice(in, u"standard input"_s);
    } else {
        text = readImportFile(arguments.first());
    }
    if (!text)
        return context.report(text.outcome());
    const auto report = importText(*context.session, *text, options);
    if (!report)
        return context.report(report.outcome());
    for (const QString &line : report->lines())
        context.out << line << u'\n';
    // Every draw line added or already stored: 0; a rejected line (the good ones are written): 1.
    if (!report->dryRun && report->records.empty()) {
        context.out << u"No draw was imported\n"_s;
        return 1;
    }
    return report->rejected.empty() ? 0 : 1;
}

int runCheckFile(CliContext &context, const QStringList &arguments)
{
    if (!arguments.isEmpty())
        return context.fail(u"check-file takes no arguments"_s);
    const auto report = checkDrawFile(*context.session);
    if (!report)
        return context.report(report.outcome());
    for (const QString &line : report->lines())
        context.out << line << u'\n';
    // Only the report lines are printed; what the check found does not change the exit status.
    return 0;
}

} // namespace lucenta
