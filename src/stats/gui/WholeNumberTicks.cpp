/*
 * Puts count axes on whole-number ticks and in the window's number form. The interval search steps
 * through 1, 2 and 5 times growing powers of ten until at most eight steps fit the extent.
 */
#include "WholeNumberTicks.h"

#include "common/ShownNumbers.h"

#include <QChart>
#include <QValueAxis>

using namespace Qt::StringLiterals;

namespace lucenta {

double wholeTickInterval(double extent)
{
    double interval = 1;
    // For extent 37, intervals 1, 2 and 5 leave 37, 18.5 and 7.4 steps, so 5 is returned; an
    // extent of 8 or less keeps 1.
    for (double scale = 1; extent / interval > 8; scale *= 10) {
        for (const double factor : {1.0, 2.0, 5.0}) {
            interval = factor * scale;
            if (extent / interval <= 8)
                break;
        }
    }
    return interval;
}

void setWholeNumberTicks(QValueAxis *axis)
{
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0);
    axis->setTickInterval(wholeTickInterval(axis->max() - axis->min()));
    axis->setLabelFormat(u"%.0f"_s);
}

void showNumbersInWindowForm(QChart *chart)
{
    // With localized numbers the axes' "%.0f" labels take the chart's locale, group separators
    // included.
    chart->setLocalizeNumbers(true);
    chart->setLocale(ShownNumbers::locale());
}

} // namespace lucenta
