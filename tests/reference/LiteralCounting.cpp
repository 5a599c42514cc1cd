/*
 * Slow reference counting that a generator can be switched to: history tests rebuild each
 * candidate's text and match-check every draw in the window, statistics come from the records or
 * the chart, and candidates are filled by repeated drawing.
 */
#include "LiteralCounting.h"

#include "MatchCheck.h"
#include "common/RandomSource.h"
#include "generator/TipGenerator.h"
#include "stats/NumberDistribution.h"
#include "stats/OverdueNumbers.h"

#include <algorithm>

namespace lucenta::reference {

QString checkText(const Candidate &candidate)
{
    QString text;
    // Every number gets a trailing comma, the last included: 4 and 11 give "4,11,".
    for (int i = 0; i < candidate.count; ++i)
        text += QString::number(candidate.numbers[static_cast<size_t>(i)]) + u',';
    return text;
}

bool noneReachesLiteral(const DrawHistory &history, OleDate after, OleDate upTo, const QString &text,
                        int numbersPerTip, int limit)
{
    for (const DrawRecord &record : history.records()) {
        // The window is open at `after` and closed at `upTo`: a draw dated exactly `after` is
        // skipped.
        if (!(record.date > after && record.date <= upTo))
            continue;
        DrawnNumbers drawn;
        std::copy(record.numbers.begin(), record.numbers.end(), drawn.begin());
        // Stops at the first draw reaching the limit; a window with no draws gives true.
        if (countMatches(text, drawn, numbersPerTip) >= limit)
            return false;
    }
    return true;
}

namespace {
class LiteralCounting final : public GeneratorCounting
{
public:
    bool noneReaches(const DrawHistory &history, HistoryWindow &, OleDate after, OleDate upTo,
                     const Candidate &candidate, int numbersPerTip, int limit) const override
    {
        return noneReachesLiteral(history, after, upTo, checkText(candidate), numbersPerTip, limit);
    }

    NumberCounts numberCounts(const DrawHistory &history, const DrawWindow &window) const override
    {
        return countNumbers(history.records(), window);
    }

    OverdueGaps overdueGaps(const DrawHistory &history, const DrawWindow &window) const override
    {
        return countOverdueGaps(history.records(), window);
    }

    // The list passed in is ignored; the statistic is read back from the chart as it stands.
    StatisticList statistic(const ChartModel &chart, StatisticList) const override
    {
        return StatisticList::fromChart(chart);
    }

    int fill(Candidate &candidate, int count, const WeightedPool &pool, RandomSource &random) const override
    {
        // Positions filled in drawing order, then sorted.
        const int drawRange = pool.size() + 1;
        int sum = 0;
        for (int k = 0; k < count;) {
            const int number = pool.entry(random.random(drawRange));
            // An entry of 0 or an already placed number means drawing again without advancing k;
            // e.g. draws 12, 0, 12, 30 with count 2 fill 12 and 30 and return 42.
            if (number == 0)
                continue;
            const auto filled = candidate.numbers.begin() + k;
            if (std::find(candidate.numbers.begin(), filled, number) != filled)
                continue;
            *filled = number;
            sum += number;
            ++k;
        }
        std::sort(candidate.numbers.begin(), candidate.numbers.begin() + count);
        return sum;
    }
};
} // namespace

const GeneratorCounting &literalCounting()
{
    // Built on first use and shared by every caller.
    static const LiteralCounting counting;
    return counting;
}

void countLiterally(TipGenerator &generator)
{
    generator.setCounting(literalCounting());
}

} // namespace lucenta::reference
