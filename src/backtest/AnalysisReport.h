#pragma once

#include "HitSums.h"
#include "RecurrenceTest.h"
#include "common/Outcome.h"

#include <QStringList>

namespace lucenta {

/// The lines of "Analyse.txt", the report every backtest writes. The layouts differ between the
/// backtests and are kept exactly, TABs and runs of blanks included.
namespace AnalysisReport {

/// "Analyse.txt"
QString fileName();

/// Tips generated once and tested against every following draw: "Current setting brought: ", one
/// line per hit count 0..numbersPerTip ("3x ", TAB, " => 12"), a line of one blank, "by N draw".
QStringList onceLines(const HitSums &sums, int numbersPerTip, qint32 steps);
/// Fresh tips before every draw: "Current setting brought", 21 lines ("03x         => ", TAB,
/// sum), "at N draws".
QStringList eachLines(const HitSums &sums, qint32 steps);
/// A recurrence test: as eachLines, with "draw" after the count for the next-draw test, and for the
/// tests with scores the smallest and the largest score with their dates.
QStringList recurrenceLines(RecurrenceKind kind, const RecurrenceResult &result);

/// Writes the lines, each ended by CR LF, in the 8-bit code page, replacing the file safely.
Outcome write(const QString &path, const QStringList &lines);

} // namespace AnalysisReport
} // namespace lucenta
