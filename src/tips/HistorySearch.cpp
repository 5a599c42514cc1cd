#include "HistorySearch.h"

#include "TipCounter.h"
#include "stats/ChartModel.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace lucenta::HistorySearch {

namespace {
/// Draws between two progress reports: a report may repaint a dialog, a draw takes microseconds.
constexpr int kProgressDraws = 64;
} // namespace

// The pass counts with a popcount per tip and draw: where the processor has the instruction, a
// version built for it is chosen at load time (not on Windows, whose loader cannot choose: there
// LUCENTA_POPCNT builds for the instruction throughout).
#if defined(__GNUC__) && defined(__x86_64__) && !defined(__clang__) && !defined(__POPCNT__) &&               \
    !defined(_WIN32)
__attribute__((target_clones("popcnt", "default")))
#endif
Result
run(const std::vector<DrawRecord> &records, OleDate start, OleDate end, const QStringList &tips,
    int numbersPerTip, int threshold, bool checkEnabled, const RunControl &control)
{
    const auto inWindow = [&](const DrawRecord &record) {
        return record.date >= start && record.date <= end;
    };
    // The dates of a damaged file need not be in order, so the window's draws are counted first.
    qint64 total = 0;
    if (control.progress) {
        for (const DrawRecord &record : records)
            total += inWindow(record) ? 1 : 0;
        control.report(0, total);
    }

    std::vector<TipCounter> counters;
    if (checkEnabled) {
        counters.reserve(static_cast<size_t>(tips.size()));
        for (const QString &tip : tips)
            counters.emplace_back(tip);
    }
    // The usual tip list (distinct numbers of 1..70) as two words a tip, side by side: a draw of 20
    // distinct numbers is then counted against all tips by popcounts over a small array.
    struct TipBits
    {
        quint64 low = 0;
        quint64 high = 0;
    };
    std::vector<TipBits> bits(counters.size());
    bool allBits = true;
    for (size_t t = 0; t < counters.size() && allBits; ++t)
        allBits = counters[t].bits(numbersPerTip, &bits[t].low, &bits[t].high);

    Result result;
    for (qsizetype i = 0; i < static_cast<qsizetype>(records.size()); ++i) {
        const DrawRecord &record = records[static_cast<size_t>(i)];
        if (!inWindow(record))
            continue;
        if (control.shouldStop()) {
            result.stopped = true;
            break;
        }
        const DrawNumbers draw(record);
        int best = 0;
        if (allBits && TipCounter::isBitDraw(draw)) {
            for (const TipBits &tip : bits)
                best = std::max(best, TipCounter::bitHits(draw, tip.low, tip.high));
        } else {
            for (const TipCounter &counter : counters)
                best = std::max(best, counter.count(draw, numbersPerTip));
        }
        ++result.draws;
        result.lastDraw = i;
        if (best < static_cast<int>(result.bestResults.size()))
            ++result.bestResults[static_cast<size_t>(best)];
        if (best >= threshold)
            result.hits.push_back(i);
        if (result.draws % kProgressDraws == 0)
            control.report(result.draws, total);
    }
    if (result.draws % kProgressDraws != 0)
        control.report(result.draws, total);
    return result;
}

QString title()
{
    return QCoreApplication::translate("HistorySearch", "Draws by the best hits of the tips");
}

void show(ChartModel &chart, const Result &result)
{
    chart.startStatistic();
    for (size_t hits = 0; hits < result.bestResults.size(); ++hits)
        chart.barSeries.add(static_cast<double>(hits), result.bestResults[hits]);
    chart.valueAxis.automatic = true;
    chart.categoryAxis.automatic = true;
    chart.categoryAxis.title = title();
}

} // namespace lucenta::HistorySearch
