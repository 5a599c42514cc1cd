#include "Commands.h"

namespace lucenta {

const QList<CliCommand> &cliCommands()
{
    static const QList<CliCommand> commands{
        {"draws", "draws", "List the records of the selected draw file: date, Midday flag, the 20 numbers.",
         &runDraws},
        {"stats", "stats numbers|crosssums|pairs|triples|quads|overdue",
         "Run a statistic over the window from --from (evaluation start) to --to (draw date): prints the "
         "bottom-axis title, the value range (\"auto\" or minimum and maximum) and one line per bar: X, Y, "
         "colour (red, green or series).",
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
        {"options", "options",
         "Print every option with its stored name, current value and caption, then the other stored values.",
         &runOptions},
    };
    return commands;
}

} // namespace lucenta
