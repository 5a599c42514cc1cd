#include "LiteralCounting.h"

#include "MatchCheck.h"
#include "generator/TipGenerator.h"

#include <algorithm>

namespace lucenta::reference {

QString checkText(const Candidate &candidate)
{
    QString text;
    for (int i = 0; i < candidate.count; ++i)
        text += QString::number(candidate.numbers[static_cast<size_t>(i)]) + u',';
    return text;
}

bool noneReachesLiteral(const DrawHistory &history, OleDate after, OleDate upTo, const QString &text,
                        int numbersPerTip, int limit)
{
    for (const DrawRecord &record : history.records()) {
        if (!(record.date > after && record.date <= upTo))
            continue;
        DrawnNumbers drawn;
        std::copy(record.numbers.begin(), record.numbers.end(), drawn.begin());
        if (countMatches(text, drawn, numbersPerTip) >= limit)
            return false;
    }
    return true;
}

namespace {
class LiteralHistoryTest final : public HistoryTest
{
public:
    bool noneReaches(const DrawHistory &history, HistoryWindow &, OleDate after, OleDate upTo,
                     const Candidate &candidate, int numbersPerTip, int limit) const override
    {
        return noneReachesLiteral(history, after, upTo, checkText(candidate), numbersPerTip, limit);
    }
};
} // namespace

const HistoryTest &literalHistoryTest()
{
    static const LiteralHistoryTest test;
    return test;
}

void countLiterally(TipGenerator &generator)
{
    generator.setHistoryCounting(HistoryCounting::Literal);
    generator.setHistoryTest(literalHistoryTest());
}

} // namespace lucenta::reference
