/*
 * Builds the text lines of the backtest report and writes them through TextFile. onceLines,
 * eachLines and recurrenceLines each start with their own heading. The last two share the padded
 * per-hit-count block from twentyOneLines(), and recurrenceLines may add two score lines.
 */
#include "AnalysisReport.h"

#include "common/Formats.h"
#include "common/TextFile.h"

using namespace Qt::StringLiterals;

namespace lucenta::AnalysisReport {

namespace {
QStringList twentyOneLines(const HitSums &sums)
{
    QStringList lines;
    for (size_t k = 0; k < sums.size(); ++k)
        lines << QString::asprintf("%.2d", static_cast<int>(k)) + u"x         => \t"_s +
                     QString::number(sums[k]);
    return lines;
}

QString scoreLine(OleDate date, qint32 score)
{
    // Gives, for example, "at the " plus the formatted date, then " from it 7 matches".
    return u"at the "_s + Formats::date(date) + u" from it "_s + QString::number(score) + u" matches"_s;
}
} // namespace

QString fileName()
{
    return u"Analyse.txt"_s;
}

QStringList onceLines(const HitSums &sums, int numbersPerTip, qint32 steps)
{
    QStringList lines{u"Current setting brought: "_s};
    // Stops at the last index of sums: numbersPerTip 25 with 21 entries lists 0..20. A negative
    // value gives -1, so only the heading and the closing lines remain.
    const int last = std::clamp(numbersPerTip, -1, static_cast<int>(sums.size()) - 1);
    for (int k = 0; k <= last; ++k)
        lines << QString::number(k) + u"x \t => "_s + QString::number(sums[static_cast<size_t>(k)]);
    // " " is the one-blank line; "draw" stays singular whatever the step count.
    lines << u" "_s << u"by "_s + QString::number(steps) + u" draw"_s;
    return lines;
}

QStringList eachLines(const HitSums &sums, qint32 steps)
{
    QStringList lines{u"Current setting brought"_s};
    lines << twentyOneLines(sums);
    lines << u"at "_s + QString::number(steps) + u" draws"_s;
    return lines;
}

QStringList recurrenceLines(RecurrenceKind kind, const RecurrenceResult &result)
{
    QStringList lines{u"Current setting brought"_s};
    lines << twentyOneLines(result.sums);
    // Only the next-draw test says "draw"; every other kind says "draws".
    lines << u"at "_s + QString::number(result.steps) +
                 (kind == RecurrenceKind::NextDraw ? u" draw"_s : u" draws"_s);
    // Kinds that hasScores() accepts add the smallest score and its date, then the largest.
    if (hasScores(kind)) {
        lines << scoreLine(result.smallestDate, result.smallest);
        lines << scoreLine(result.largestDate, result.largest);
    }
    return lines;
}

Outcome write(const QString &path, const QStringList &lines)
{
    return TextFile::writeLines(path, lines);
}

} // namespace lucenta::AnalysisReport
