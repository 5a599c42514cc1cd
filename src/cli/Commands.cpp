/*
 * Holds the command line's table of commands: for each command a name, a usage line, a help text
 * and the function that runs it. The functions share the shape of runCheck and runBacktestCommand:
 * they take the context and the remaining arguments and return the exit status. The help texts
 * describe options such as --chance, --seed or --versus-random that those functions read from the
 * shared parser, so a change to a command's options belongs in its entry here as well.
 */
#include "Commands.h"

namespace lucenta {

// Returns the same list on every call. It is a function-local static, built once on first use and
// alive until the program ends, so callers may keep the reference.
const QList<CliCommand> &cliCommands()
{
    // Entries stay in the order written here. The list does not check that names are unique, so a
    // new entry needs a name no other entry uses. Each function pointer must match the shared
    // signature, or the list will not compile. The first string of each entry is its word on the
    // command line, as runBacktestCommand's "backtest" and runCheck's "check" show. The usage line
    // repeats that word with its arguments, and the long text is the only description of the
    // command kept here, so it should follow what the command's function actually prints and
    // accepts.
    static const QList<CliCommand> commands{
        {"draws", "draws", "List the records of the selected draw file: date, Midday flag, the 20 numbers.",
         &runDraws},
        {"stats", "stats numbers|crosssums|pairs|triples|quads|overdue [--chance]",
         "Run a statistic over the window from --from (evaluation start) to --to (draw date): prints the "
         "bottom-axis title, the value range (\"auto\" or minimum and maximum) and one line per bar: X, Y, "
         "colour (red, green or series). --chance adds what chance gives: for numbers the expected count, "
         "the 95 % band and the chi-square statistic with its p-value; for overdue how many numbers chance "
         "leaves absent for each gap.",
         &runStats},
        {"nav", "nav DATE [back|forward ...]",
         "Search the draw of DATE (dd.mm.yyyy), then step back or forward; after each operation print the "
         "draw caption, the cross-sum text and DrawCounter, separated by tabs.",
         &runNav},
        {"check", "check DATE [--tips FILE]",
         "Check the tips (\"tipps.txt\" or FILE) against the draw that the search for DATE finds: each tip "
         "with its hits, the hit histogram (0..20 hits) and the status text.",
         &runCheck},
        {"update", "update [--site URL] [--proxy HOST:PORT]",
         "Fetch the missing draws of the selected lottery from the results site's monthly pages and append "
         "them: from the day after the newest stored draw (an empty file: the day after --to, default today) "
         "up to today (from 19:00) or yesterday. Progress goes to standard error, each draw added and the "
         "evaluation of the tips against the newest draw to standard output.",
         &runUpdate},
        {"random", "random [--seed N] [--count K] [--range N]",
         "Print K values of Random(N) from the seed (default: the clock).", &runRandom},
        {"tips", "tips save FILE | tips load FILE",
         "Save the tips to FILE as a tip file, or load FILE as the tip list (for this run): prints TotalTips "
         "and each tip with its hits against the draw of the draw date (--to, default today).",
         &runTips},
        {"print", "print", "Write the printout \"Tipp.txt\" into the program folder and print its path.",
         &runPrint},
        {"evaluate", "evaluate DATE",
         "Check the tips against the draw that the search for DATE finds and print the evaluation message.",
         &runEvaluate},
        {"search-tips", "search-tips THRESHOLD",
         "Check the tips against every draw from --from (evaluation start) to --to (draw date); print the "
         "date and caption of each draw where some tip hits at least THRESHOLD numbers.",
         &runSearchTips},
        {"tip-distribution", "tip-distribution",
         "Count the numbers of the tips and print the chart as stats does.", &runTipDistribution},
        {"options", "options",
         "Print every option with its stored name, current value and caption, then the other stored values.",
         &runOptions},
        {"files", "files",
         "Print the files this run uses, one a line with a tab before the path: program folder, draw file, "
         "tips, settings, hit sound and links (the shipped files are found beside the program or in the "
         "installed data folder).",
         &runFiles},
        {"backtest",
         "backtest once|each|next|next2|next3|next-three|last-three --date DATE [--seed N] [--chance] "
         "[--versus-random M]",
         "Backtest from the draw of DATE to the end of the history, write \"Analyse.txt\" and print it: tips "
         "generated once (once) or before every draw (each) with the lucky number N, or how many numbers "
         "of a draw come again in the next, second next, third next, each of the next three or each of the "
         "last three draws. --chance adds the sums beside chance and the winnings beside random tips. "
         "--versus-random M (once, each) replays the same draws with M sets of random tips of the same size "
         "and count and prints where the backtest stands among them: percentile, p-value and a sentence.",
         &runBacktestCommand},
        {"odds", "odds [--csv]",
         "Print the odds of the selected lottery for tips of 2..10 numbers: the probability of each hit "
         "count, its prize per unit stake, the expected return, the house edge and the odds of any prize. "
         "--csv prints them as two CSV tables.",
         &runOdds},
        {"generate", "generate [--seed N] [--date dd.mm.yyyy] [--funnel]",
         "Generate tips with the stored options (and --set): --seed sets the lucky number just before the "
         "run, --date is the draw date, --from the evaluation start. Prints the tips, the status text and "
         "the full check's result; --funnel adds how many candidates each test rejected. Writes "
         "\"tipps.txt\".",
         &runGenerate},
        {"insert", "insert DATE N1 .. N20 [--midday]",
         "Write a draw of DATE (dd.mm.yyyy) with 20 numbers into the draw file, built on the newest record "
         "(the bytes after its Midday flag). Keno Atlantic: the draw stored for DATE is replaced. Ontario: "
         "the evening draw, or with --midday the Midday draw, of DATE; only that draw is replaced.",
         &runInsert},
        {"delete", "delete DATE", "Remove every draw of DATE from the draw file; prints how many.",
         &runDelete},
        {"export", "export DATE FILE",
         "Write the draws of DATE to FILE in the text form \"dd.mm.yyyy,n1,...,n20;\" (CR LF).", &runExport},
        {"export-all", "export-all FILE [--from D] [--to D] [--csv]",
         "Write every draw (or those from --from to --to) to FILE in the text form, or with --csv as CSV "
         "with "
         "a header and the Midday column.",
         &runExportAll},
        {"import", "import FILE|- [--date-order dmy|mdy] [--draw midday|evening] [--dry-run]",
         "Merge the draws of a draw table (FILE, or standard input for -: the text form, CSV, a results "
         "table copied from a web page or saved with it, a CSV download, JSON) into the draw file in date "
         "order and print the lines added, skipped and rejected, each with its line number and reason. "
         "Ontario lines that do not say which draw they are, in a table of one game, need --draw. "
         "--dry-run writes nothing. Exit status 1 when a line was rejected or nothing was imported.",
         &runImport},
        {"check-file", "check-file",
         "Print the integrity report of the draw file: missing draws, repeated draws, records out of order, "
         "bad numbers or flags, a partial last record.",
         &runCheckFile},
    };
    // A const reference, so callers can read the table but cannot add or change commands at run
    // time.
    return commands;
}

} // namespace lucenta
