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
    };
    return commands;
}

} // namespace lucenta
