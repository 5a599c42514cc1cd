/*
 * Runs one named statistic on the session and prints the chart it leaves there as text. A fixed
 * table ties each name to a statistics operation. The operation fills session.chart(), which
 * printChart writes as the axis title, the value range and one "x y colour" line per bar. --chance
 * is allowed only with numbers and overdue, and it adds the guide lines of the chart's chance
 * data.
 */
#include "CliContext.h"
#include "Commands.h"
#include "app/StatisticsOperations.h"

using namespace Qt::StringLiterals;

namespace lucenta {

namespace {
struct StatisticKind
{
    QString name;
    Outcome (*run)(Session &session);
};

// Built once on first use; its order is the order in which the names appear in error messages.
const QList<StatisticKind> &statisticKinds()
{
    static const QList<StatisticKind> kinds{
        {u"numbers"_s, &runNumberDistribution}, {u"crosssums"_s, &runCrossSumDistribution},
        {u"pairs"_s, &runPairCounts},           {u"triples"_s, &runTripleCounts},
        {u"quads"_s, &runQuadrupleCounts},      {u"overdue"_s, &runOverdueNumbers},
    };
    return kinds;
}

// Red and green are tested before the series colour, so a series coloured red still prints red.
// Any other colour becomes #rrggbb in lowercase hex, e.g. 255,128,0 gives #ff8000.
QString colorName(const BarColor &color, const ChartSeries &series)
{
    if (color == ChartModel::red())
        return u"red"_s;
    if (color == ChartModel::green())
        return u"green"_s;
    if (color == series.seriesColor)
        return u"series"_s;
    return u"#%1%2%3"_s.arg(color.red, 2, 16, QChar(u'0'))
        .arg(color.green, 2, 16, QChar(u'0'))
        .arg(color.blue, 2, 16, QChar(u'0'));
}

QString number(double value)
{
    // Twelve significant digits keep integer counts exact and trim floating-point noise, e.g.
    // 0.1+0.2 prints 0.3.
    return QString::number(value, 'g', 12);
}
} // namespace

int runStats(CliContext &context, const QStringList &arguments)
{
    QStringList names;
    for (const StatisticKind &kind : statisticKinds())
        names << kind.name;
    if (arguments.size() != 1)
        return context.fail(u"stats expects one of: %1"_s.arg(names.join(u", "_s)));
    // The name must match exactly, case included.
    const auto kind = std::find_if(statisticKinds().begin(), statisticKinds().end(),
                                   [&](const StatisticKind &k) { return k.name == arguments.first(); });
    if (kind == statisticKinds().end())
        return context.fail(
            u"Unknown statistic \"%1\"; expected one of: %2"_s.arg(arguments.first(), names.join(u", "_s)));

    const bool chance = context.parser.isSet(u"chance"_s);
    if (chance && kind->name != u"numbers"_s && kind->name != u"overdue"_s)
        return context.fail(u"stats: --chance goes with numbers and overdue"_s);

    Session &session = *context.session;
    if (const Outcome outcome = kind->run(session); !outcome)
        return context.report(outcome);

    printChart(context, session.chart());
    if (chance) {
        for (const QString &line : Chance::guideLines(session.chart().chance))
            context.out << line << u'\n';
        context.out.flush();
    }
    return 0;
}

void printChart(CliContext &context, const ChartModel &chart)
{
    context.out << u"title: "_s << chart.categoryAxis.title << u'\n';
    if (chart.valueAxis.automatic)
        context.out << u"range: auto\n"_s;
    else
        context.out << u"range: "_s << number(chart.valueAxis.minimum) << u' '
                    << number(chart.valueAxis.maximum) << u'\n';
    for (const ChartBar &bar : chart.barSeries.bars)
        context.out << number(bar.x) << u' ' << number(bar.y) << u' ' << colorName(bar.color, chart.barSeries)
                    << u'\n';
    context.out.flush();
}

} // namespace lucenta
