#pragma once

#include <QString>
#include <QStringList>

namespace lucenta {

struct CliContext;

/// One command of the command line: its name, a line for --help, and what it does.
struct CliCommand
{
    const char *name;
    const char *usage;
    const char *description;
    int (*run)(CliContext &context, const QStringList &arguments);
};

/// Every command, in the order --help lists them.
const QList<CliCommand> &cliCommands();

int runDraws(CliContext &context, const QStringList &arguments);
int runOptions(CliContext &context, const QStringList &arguments);

} // namespace lucenta
