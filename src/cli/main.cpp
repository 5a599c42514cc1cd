/*
 * Entry point of the command-line program: it sets the standard streams to raw UTF-8, declares the
 * global options, parses them without Qt's message-box handling and picks the command named by the
 * first positional argument. Only after the command is found does applyOptions fix the clock,
 * create the session in the program folder, apply the --set overrides, start the session and set
 * the tips, lottery and picker dates. The command then runs with the remaining arguments.
 */
#include "CliContext.h"
#include "Commands.h"
#include "SettingOverride.h"
#include "app/ProgramDir.h"
#include "app/SessionLifecycle.h"
#include "common/Clock.h"
#include "common/Formats.h"
#include "common/TextFile.h"
#include "draws/Lottery.h"

#include <QCoreApplication>

#ifdef Q_OS_WIN
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <qt_windows.h>
#endif

using namespace Qt::StringLiterals;
using namespace lucenta;

namespace {

/// The output is the same bytes on every system: UTF-8 with line feeds. Windows would otherwise turn
/// each line feed into CR LF on the way out (text mode), so a script's comparison or a file made by
/// redirection would differ from Linux; a console is told that the bytes are UTF-8.
void setUpStandardStreams()
{
#ifdef Q_OS_WIN
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    SetConsoleOutputCP(CP_UTF8);
#endif
}

// Qt's own help text, followed by every entry of cliCommands() with its usage on one line and its
// description indented below it.
QString helpText(const QCommandLineParser &parser)
{
    QString text = parser.helpText();
    text += u"\nCommands:\n"_s;
    for (const CliCommand &command : cliCommands())
        text += u"  %1\n      %2\n"_s.arg(QString::fromLatin1(command.usage),
                                          QString::fromLatin1(command.description));
    return text;
}

/// Applies the options that set up the session; returns an error text when one is malformed.
QString applyOptions(CliContext &context)
{
    // The order of the steps matters: --now is read before --today, the --set assignments before
    // startSession, and --lottery before --to and --from, so the pickers already reach back to the
    // chosen lottery's first day when the dates are checked.
    const QCommandLineParser &parser = context.parser;
    if (parser.isSet(u"now"_s)) {
        const auto now = Formats::parseDateTime(parser.value(u"now"_s));
        if (!now)
            return u"--now expects \"dd.mm.yyyy hh:nn\""_s;
        Clock::setFixed(*now);
    }
    if (parser.isSet(u"today"_s)) {
        const auto today = Formats::parseDate(parser.value(u"today"_s));
        if (!today)
            return u"--today expects dd.mm.yyyy"_s;
        // --today keeps the time of an earlier --now and replaces only the day. With --now at
        // 08:30, the run uses 08:30 on the --today date; without --now it uses noon.
        const QTime time = Clock::isFixed() ? Clock::now().time() : QTime(12, 0);
        Clock::setFixed(QDateTime(*today, time));
    }

    // With no --dir, the folder comes from ProgramDir::resolve on the executable's own folder.
    const QString dir = parser.isSet(u"dir"_s) ? parser.value(u"dir"_s)
                                               : ProgramDir::resolve(QCoreApplication::applicationDirPath());
    context.session = std::make_unique<Session>(dir, context.ui);
    // --set may repeat. Each assignment is applied in order, and the first malformed one ends the
    // setup with its error, leaving the later ones unapplied.
    for (const QString &assignment : parser.values(u"set"_s)) {
        if (const QString error = overrideSetting(*context.session, assignment); !error.isEmpty())
            return error;
    }
    startSession(*context.session);

    if (parser.isSet(u"tips"_s)) {
        // The tip file replaces the session's tip list after startSession. A read failure returns
        // the path together with the failure's text.
        const auto tips = TextFile::readLines(parser.value(u"tips"_s));
        if (!tips)
            return u"--tips: cannot read \"%1\": %2"_s.arg(parser.value(u"tips"_s), tips.failure().text);
        context.session->tipBook().setTips(tips->lines);
    }

    if (parser.isSet(u"lottery"_s)) {
        // The value is lowered first, so "Ontario" and "ONTARIO" also pick choice 1; choice 0 is
        // atlantic.
        const QString lottery = parser.value(u"lottery"_s).toLower();
        if (lottery == u"atlantic"_s)
            context.session->draws().setLotteryChoice(0);
        else if (lottery == u"ontario"_s)
            context.session->draws().setLotteryChoice(1);
        else
            return u"--lottery expects atlantic or ontario"_s;
        // As after choosing the lottery in the window: the date fields reach back to its first draw.
        const OleDate first = Lotteries::firstDay(context.session->draws().lottery());
        context.session->evaluationStartPicker().setEarliest(first);
        context.session->drawDatePicker().setEarliest(first);
    }
    // Returns an empty text on success or when the option is absent, otherwise the error. A date
    // that the picker refuses is reported with the picker's earliest date.
    const auto setPicker = [&](const QString &option, DatePicker &picker) -> QString {
        if (!parser.isSet(option))
            return {};
        const auto date = Formats::parseDate(parser.value(option));
        if (!date)
            return u"--%1 expects dd.mm.yyyy"_s.arg(option);
        if (!picker.setDate(toOleDate(*date)))
            return u"--%1 lies before the earliest allowed date %2"_s.arg(option,
                                                                          Formats::date(picker.earliest()));
        return {};
    };
    if (QString error = setPicker(u"to"_s, context.session->drawDatePicker()); !error.isEmpty())
        return error;
    if (QString error = setPicker(u"from"_s, context.session->evaluationStartPicker()); !error.isEmpty())
        return error;
    return {};
}

} // namespace

// Exit codes: 1 for an option the parser rejects, 0 for --version and --help, 2 when no command is
// given, otherwise what context.fail or the command returns.
int main(int argc, char *argv[])
{
    setUpStandardStreams();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"Lucenta Canada"_s);
    QCoreApplication::setApplicationVersion(QStringLiteral(LUCENTA_VERSION));
    QCoreApplication::setOrganizationName(u"Quandor"_s);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        u"Lucenta Canada without windows: the same core as the window program."_s);
    // Declared by hand instead of with addHelpOption, so --help prints helpText(), which adds the
    // list of commands.
    const QCommandLineOption help({u"h"_s, u"help"_s}, u"Show this help with the list of commands."_s);
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    // For --count, --range, --timeout and --deadline, the last field is the default that value()
    // returns when the option is absent; isSet stays false for them.
    parser.addOptions({
        {u"dir"_s, u"The program folder holding the draw files (default: as the window program)."_s,
         u"DIR"_s},
        {u"lottery"_s, u"atlantic or ontario (default: the stored choice)."_s, u"LOTTERY"_s},
        {u"today"_s, u"Run as if today were this date."_s, u"dd.mm.yyyy"_s},
        {u"now"_s, u"Run as if this were the current date and time."_s, u"dd.mm.yyyy hh:nn"_s},
        {u"from"_s, u"The evaluation start, the first day of the statistics window."_s, u"dd.mm.yyyy"_s},
        {u"to"_s, u"The draw date, the last day of the statistics window (default: today)."_s,
         u"dd.mm.yyyy"_s},
        {u"tips"_s, u"Take the tip list from this file instead of \"tipps.txt\"."_s, u"FILE"_s},
        {u"seed"_s,
         u"random, generate: the seed, a 32-bit integer (default: the clock). backtest: the lucky number "
         u"(default: the suggested one)."_s,
         u"N"_s},
        {u"date"_s,
         u"generate: the draw date (default: as stored, today). backtest: the draw date to start from."_s,
         u"dd.mm.yyyy"_s},
        {u"chance"_s, u"backtest, stats numbers|overdue: also print the comparison with chance."_s},
        {u"versus-random"_s,
         u"backtest once|each: compare with M sets of random tips (1000 is a good number)."_s, u"M"_s},
        {u"funnel"_s, u"generate: print how many candidates each test rejected."_s},
        {u"count"_s, u"random: how many values to print."_s, u"K"_s, u"10"_s},
        {u"range"_s, u"random: N of Random(N), the values are 0..N-1."_s, u"N"_s, u"70"_s},
        {u"csv"_s,
         u"export-all: write CSV (Date,Midday,N1..N20) instead of the text form. odds: print CSV."_s},
        {u"midday"_s, u"insert: the draw is Ontario's Midday draw (without it, the evening draw)."_s},
        {u"date-order"_s, u"import: read dates a/b/yyyy day first (dmy) or month first (mdy)."_s,
         u"dmy|mdy"_s},
        {u"draw"_s,
         u"import: the draw of Ontario lines that name none, in a table of one game (midday or evening)."_s,
         u"midday|evening"_s},
        {u"dry-run"_s, u"import: print the report without writing the draw file."_s},
        {u"site"_s, u"update: the results site, scheme and host (default: the stored \"ResultsSiteEdit\")."_s,
         u"URL"_s},
        {u"proxy"_s, u"update: fetch through this HTTP proxy (default: the stored proxy fields)."_s,
         u"HOST:PORT"_s},
        {u"timeout"_s, u"update: give up a request after this many milliseconds without progress."_s, u"MS"_s,
         u"5000"_s},
        {u"deadline"_s,
         u"update: give up a page that has not arrived in full after this many milliseconds."_s, u"MS"_s,
         u"60000"_s},
        {u"set"_s,
         u"Use VALUE for the stored setting NAME in this run only (repeatable), e.g. --set UpDown18=6. "
         u"The settings are those of the window program (LUCENTA_SETTINGS names another file)."_s,
         u"NAME=VALUE"_s},
    });
    parser.addPositionalArgument(u"command"_s, u"What to do; see the list of commands below."_s,
                                 u"command [args...]"_s);
    // parse(), not process(): process() answers --version and a wrong option in a message box on
    // Windows when the program has no console (started through a pipe, by a script or under Wine),
    // where they belong on the standard streams as everywhere else.
    CliContext context(parser);
    if (!parser.parse(QCoreApplication::arguments())) {
        context.err << QCoreApplication::applicationName() << u": "_s << parser.errorText() << u'\n';
        return 1;
    }
    if (parser.isSet(version)) {
        context.out << QCoreApplication::applicationName() << u' ' << QCoreApplication::applicationVersion()
                    << u'\n';
        return 0;
    }
    QStringList positional = parser.positionalArguments();
    // A missing command also prints the help, but the program exits with 2 instead of 0.
    if (parser.isSet(help) || positional.isEmpty()) {
        context.out << helpText(parser);
        return parser.isSet(help) ? 0 : 2;
    }
    // The first positional argument names the command and is compared exactly, case included, with
    // each entry's name; the remaining arguments stay in positional for the command.
    const QString name = positional.takeFirst();
    const auto &commands = cliCommands();
    const auto command = std::find_if(commands.begin(), commands.end(),
                                      [&](const CliCommand &c) { return name == QLatin1String(c.name); });
    if (command == commands.end())
        return context.fail(u"Unknown command \"%1\". Try --help."_s.arg(name));

    // Options are applied only once the command is known, so an unknown command fails before the
    // clock is fixed or a session is created.
    if (const QString error = applyOptions(context); !error.isEmpty())
        return context.fail(error);
    return command->run(context, positional);
}
