#include "HistorySearch.h"

#include "TipCounter.h"
#include "stats/ChartModel.h"

using namespace Qt::StringLiterals;

namespace lucenta::HistorySearch {

// The pass counts with a popcount per tip and draw: where the processor has the instruction, a
// version built for it is chosen at load time.
#if defined(__GNUC__) && defined(__x86_64__) && !defined(__clang__) && !defined(__POPCNT__)
__attribute__((target_clones("popcnt", "default")))
#endif
Result
run(const std::vector<DrawRecord> &records, OleDate start, OleDate end, const QStringList &tips,
    int numbersPerTip, int threshold, bool checkEnabled)
{
    std::vector<TipCounter> counters;
    if (checkEnabled) {
        counters.reserve(static_cast<size_t>(tips.size()));
        for (const QString &tip : tips)
            counters.emplace_back(tip);
    }

    Result result;
    for (qsizetype i = 0; i < static_cast<qsizetype>(records.size()); ++i) {
        const DrawRecord &record = records[static_cast<size_t>(i)];
        if (record.date < start || record.date > end)
            continue;
        const DrawNumbers draw(record);
        int best = 0;
        for (const TipCounter &counter : counters)
            best = std::max(best, counter.count(draw, numbersPerTip));
        ++result.draws;
        result.lastDraw = i;
        if (best < static_cast<int>(result.bestResults.size()))
            ++result.bestResults[static_cast<size_t>(best)];
        if (best >= threshold)
            result.hits.push_back(i);
    }
    return result;
}

QString title()
{
    return u"Draws by the best hits of the tips"_s;
}

void show(ChartModel &chart, const Result &result)
{
    chart.startStatistic();
    for (size_t hits = 0; hits < result.bestResults.size(); ++hits)
        chart.Series2.add(static_cast<double>(hits), result.bestResults[hits]);
    chart.LeftAxis.automatic = true;
    chart.BottomAxis.automatic = true;
    chart.BottomAxis.title = title();
}

} // namespace lucenta::HistorySearch
