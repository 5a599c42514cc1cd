#pragma once

#include "common/Outcome.h"

#include <QString>
#include <QStringList>

namespace lucenta {

struct CliContext;
struct ChartModel;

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
int runStats(CliContext &context, const QStringList &arguments);
int runNav(CliContext &context, const QStringList &arguments);
int runCheck(CliContext &context, const QStringList &arguments);
int runRandom(CliContext &context, const QStringList &arguments);
int runUpdate(CliContext &context, const QStringList &arguments);

/// Puts the draw-date picker on `text` (dd.mm.yyyy), allowing the dates of the selected lottery.
/// A failure naming a malformed date or one before the lottery's first draw.
Outcome setDrawDate(CliContext &context, const QString &text);
int runOptions(CliContext &context, const QStringList &arguments);
/// Prints the files this run uses, one a line: what it is, a tab, its path.
int runFiles(CliContext &context, const QStringList &arguments);
int runBacktestCommand(CliContext &context, const QStringList &arguments);
int runGenerate(CliContext &context, const QStringList &arguments);
int runInsert(CliContext &context, const QStringList &arguments);
int runDelete(CliContext &context, const QStringList &arguments);
int runExport(CliContext &context, const QStringList &arguments);
int runExportAll(CliContext &context, const QStringList &arguments);
int runImport(CliContext &context, const QStringList &arguments);
int runCheckFile(CliContext &context, const QStringList &arguments);
int runTips(CliContext &context, const QStringList &arguments);
int runPrint(CliContext &context, const QStringList &arguments);
int runEvaluate(CliContext &context, const QStringList &arguments);
int runSearchTips(CliContext &context, const QStringList &arguments);
int runTipDistribution(CliContext &context, const QStringList &arguments);
/// Prints the odds table of the selected lottery, readable or (--csv) as CSV.
int runOdds(CliContext &context, const QStringList &arguments);

/// Prints a chart as `stats` does: the bottom-axis title, the value range and one line per bar.
void printChart(CliContext &context, const ChartModel &chart);

} // namespace lucenta
