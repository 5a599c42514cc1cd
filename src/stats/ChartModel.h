#pragma once

#include "ChanceGuide.h"
#include "common/PrimeSet.h"

#include <QString>
#include <algorithm>
#include <utility>
#include <vector>

namespace lucenta {

/// A bar colour as red, green and blue (the core stays free of the GUI module).
struct BarColor
{
    int red = 0;
    int green = 0;
    int blue = 0;

    friend bool operator==(const BarColor &, const BarColor &) = default;
};

/// One bar of a bar series.
struct ChartBar
{
    double x = 0;
    double y = 0;
    BarColor color;

    friend bool operator==(const ChartBar &, const ChartBar &) = default;
};

struct ChartSeries
{
    bool active = true;
    BarColor seriesColor;
    std::vector<ChartBar> bars; ///< in ascending X: bar index i is the i-th bar added

    void clear() { bars.clear(); }
    void add(double x, double y, const BarColor &color) { bars.push_back({x, y, color}); }
    void add(double x, double y) { add(x, y, seriesColor); }

    /// The largest Y, 0 without bars.
    double maximumY() const
    {
        double largest = 0;
        for (const ChartBar &bar : bars)
            largest = std::max(largest, bar.y);
        return largest;
    }
};

struct ChartAxis
{
    double minimum = 0;
    double maximum = 0;
    bool automatic = true;
    QString title;

    /// Fixes the range. Setting the pair through 0 first keeps minimum <= maximum on the way for
    /// any counts of 0 or more.
    void setFixedRange(double min, double max)
    {
        automatic = false;
        minimum = 0;
        maximum = max;
        minimum = min;
    }
};

/// The chart on the "Chart" page as plain data. The statistics fill it; the tip generator reads
/// the bars and the range of the value axis back, so this model, not the drawing, is the truth.
struct ChartModel
{
    ChartSeries barSeries{true, BarColor{70, 130, 180}, {}};
    ChartAxis valueAxis;
    ChartAxis categoryAxis;
    /// What chance would show beside the bars (the number distribution and the overdue numbers
    /// have one); the view draws it, the generator never reads it.
    ChanceGuide chance;

    static BarColor red() { return BarColor{255, 0, 0}; }
    static BarColor green() { return BarColor{0, 128, 0}; }
    /// The bar colour of number n in the number charts: red for the members of the PrimeSet.
    static BarColor numberColor(int n) { return PrimeSet::contains(n) ? red() : green(); }

    /// The value range the chart shows: the fixed Minimum..Maximum, or for an automatic axis 0 up to
    /// the largest bar of barSeries (0..0 when every bar is 0; the drawing widens that to a scale).
    std::pair<double, double> valueRange() const
    {
        if (!valueAxis.automatic)
            return {valueAxis.minimum, valueAxis.maximum};
        return {0.0, barSeries.maximumY()};
    }

    /// Every statistic starts here: the bars shown and emptied, no chance line.
    void startStatistic()
    {
        barSeries.active = true;
        barSeries.clear();
        chance = {};
    }
};

} // namespace lucenta
