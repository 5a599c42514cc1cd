#include "Commands.h"

namespace lucenta {

const QList<CliCommand> &cliCommands()
{
    static const QList<CliCommand> commands{
        {"draws", "draws", "List the records of the selected draw file: date, Midday flag, the 20 numbers.",
         &runDraws},
        {"options", "options",
         "Print every option with its stored name, current value and caption, then the other stored values.",
         &runOptions},
    };
    return commands;
}

} // namespace lucenta
