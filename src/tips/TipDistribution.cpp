/*
 * Counts how often each number 0..70 occurs across the tip lines and turns the counts into a bar
 * chart of 1..70.
 */
#include "TipDistribution.h"

#include "common/IntegerText.h"
#include "stats/ChartModel.h"

#include <QCoreApplication>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace lucenta::TipDistribution {

TipNumberCounts count(const QStringList &tips)
{
    TipNumberCounts counts{};
    for (const QString &tip : tips) {
        // The appended comma ends the last element like the others: "3,5" yields "3" and "5", and
        // an empty line yields one empty element.
        const QString text = tip + u',';
        qsizetype start = 0;
        for (qsizetype comma = text.indexOf(u','); comma >= 0; comma = text.indexOf(u',', start)) {
            const QStringView element = QStringView(text).mid(start, comma - start);
            start = comma + 1;
            // Too long elements are refused before parsing.
            const auto n = element.size() <= kMaxElementLength ? parseInteger(element) : std::nullopt;
            if (!n || *n < 0 || *n > DrawRecord::kHighestNumber)
                return counts;
            ++counts[static_cast<size_t>(*n)];
        }
    }
    return counts;
}

QString title()
{
    return QCoreApplication::translate("HistorySearch", "Number distribution of the tips");
}

void show(ChartModel &chart, const TipNumberCounts &counts)
{
    chart.startStatistic();
    for (int n = 1; n <= DrawRecord::kHighestNumber; ++n)
        chart.barSeries.add(n, counts[static_cast<size_t>(n)], ChartModel::numberColor(n));
    // Count 0 belongs to no bar, so it stays out of the value range.
    const auto [smallest, largest] = std::minmax_element(counts.begin() + 1, counts.end());
    chart.valueAxis.setFixedRange(*smallest, *largest);
    chart.categoryAxis.automatic = true;
    chart.categoryAxis.title = title();
}

} // namespace lucenta::TipDistribution
