/*
 * Lays out a backtest's report text beside two charts stacked one above the other, and rebuilds
 * their contents on demand. setSummary fills the report and rebuilds the hits chart as grouped
 * bars of the backtest's sums against chance's expected sums for 0 to tipSize hits. It also sets
 * the winnings line and always hides the verdict area. setVerdict then rebuilds the second chart
 * from the random sets' histogram, with the backtest's winnings as a vertical line;
 * setVerdictMissing shows only a reason instead. A verdict must therefore come after its summary,
 * because a later setSummary clears it.
 */
#include "BacktestResultView.h"

#include "common/ShownNumbers.h"
#include "stats/gui/ChartPalette.h"
#include "stats/gui/WholeNumberTicks.h"
#include "tips/Odds.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QPlainTextEdit>
#include <QStackedBarSeries>
#include <QVBoxLayout>
#include <QValueAxis>

using namespace Qt::StringLiterals;

namespace lucenta {

BacktestResultView::BacktestResultView(QWidget *parent) : QWidget(parent)
{
    m_report = new QPlainTextEdit(this);
    m_report->setReadOnly(true);
    m_report->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_report->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Tab stops four spaces wide in the fixed font, so tab-aligned report columns line up.
    m_report->setTabStopDistance(4 * m_report->fontMetrics().horizontalAdvance(u' '));

    auto *chart = new QChart;
    chart->setTitle(tr("Hits: backtest against chance"));
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setMargins(QMargins(2, 2, 2, 2));
    m_chart = new QChartView(chart, this);
    m_chart->setRenderHint(QPainter::Antialiasing);
    m_winnings = new QLabel(this);
    m_winnings->setWordWrap(true);

    auto *verdictChart = new QChart;
    verdictChart->setTitle(tr("Winnings: backtest against random tips"));
    verdictChart->legend()->setAlignment(Qt::AlignBottom);
    verdictChart->setMargins(QMargins(2, 2, 2, 2));
    m_verdictChart = new QChartView(verdictChart, this);
    m_verdictChart->setObjectName(u"verdictChart"_s);
    m_verdictChart->setRenderHint(QPainter::Antialiasing);
    // Stays hidden until setVerdict shows it; a plain backtest has no comparison with random tips.
    m_verdictChart->hide();
    m_verdict = new QLabel(this);
    m_verdict->setObjectName(u"verdictLabel"_s);
    m_verdict->setWordWrap(true);
    m_verdict->hide();
    // Names a screen reader speaks: the charts by their titles.
    m_report->setAccessibleName(tr("Analysis report"));
    m_chart->setAccessibleName(chart->title());
    m_verdictChart->setAccessibleName(verdictChart->title());

    // One chart above the other, each as wide as the right side: the histogram's winnings and the
    // axis titles need the width (side by side they were cut off).
    auto *charts = new QVBoxLayout;
    charts->addWidget(m_chart, 1);
    charts->addWidget(m_verdictChart, 1);
    auto *right = new QVBoxLayout;
    right->addLayout(charts, 1);
    right->addWidget(m_winnings);
    right->addWidget(m_verdict);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(m_report, 2);
    layout->addLayout(right, 3);
}

QString BacktestResultView::winningsText(const BacktestSummary &summary)
{
    const QString lottery = Lotteries::shownName(summary.lottery);
    // An empty winnings value means the lottery pays nothing at this tip size, so no amounts are
    // shown.
    if (!summary.winnings)
        return tr("%1 pays nothing for tips of %2 numbers.").arg(lottery).arg(summary.tipSize);
    const Chance::Winnings &w = *summary.winnings;
    return tr("%1, stake %2: won %3 of %4 staked; random tips %5")
        .arg(lottery, ShownNumbers::count(summary.stake), ShownNumbers::count(w.won),
             ShownNumbers::count(w.staked), ShownNumbers::amount(w.expected, 2));
}

QString BacktestResultView::supplyText(const TipSupply &supply)
{
    const auto count = [](qint64 value) { return ShownNumbers::count(value); };
    // The same words as TipSupply::line, but the numbers pass through ShownNumbers::count, so they
    // take the window's number form (the header's example groups 39.694) rather than the plain
    // digits printed on the command line.
    return supply.gaveUp()
               ? tr("tips generated %1 of %2 asked; no tips before %3 draws (the generator gave up)")
                     .arg(count(supply.generated), count(supply.asked), count(supply.drawsWithoutTips))
               : tr("tips generated %1 of %2 asked; no tips before %3 draws")
                     .arg(count(supply.generated), count(supply.asked), count(supply.drawsWithoutTips));
}

void BacktestResultView::setSummary(const BacktestSummary &summary)
{
    QStringList shown = summary.reportLines;
    if (summary.supply)
        shown << supplyText(*summary.supply);
    m_report->setPlainText(shown.join(u'\n'));

    QChart *chart = m_chart->chart();
    // Series and axes go before the rebuild, so each summary replaces the previous chart rather
    // than adding to it.
    showNumbersInWindowForm(chart);
    chart->removeAllSeries();
    for (QAbstractAxis *axis : chart->axes())
        chart->removeAxis(axis);

    const qint64 pairs = Chance::pairs(summary.sums);
    const std::array<double, 21> expected = Chance::expectedSums(summary.tipSize, pairs);
    // The bars run from 0 to tipSize hits and the index is clamped to the 21 slots of the sums and
    // the expected array. For a tip of 6 numbers that gives seven categories, 0 to 6; a size of 25
    // stops at 20.
    const int last = std::clamp(summary.tipSize, 0, 20);
    // New sets on each call: the old ones went with the series that removeAllSeries took away.
    m_backtest = new QBarSet(tr("backtest"));
    m_chance = new QBarSet(tr("chance"));
    m_backtest->setColor(QColor(0x2e, 0x7d, 0x32));
    m_chance->setColor(QColor(0x9e, 0x9e, 0x9e));
    QStringList categories;
    double top = 0;
    for (int k = 0; k <= last; ++k) {
        const double mine = summary.sums[static_cast<size_t>(k)];
        const double random = expected[static_cast<size_t>(k)];
        *m_backtest << mine;
        *m_chance << random;
        top = std::max({top, mine, random});
        categories << QString::number(k);
    }
    auto *series = new QBarSeries;
    series->append(m_backtest);
    series->append(m_chance);
    chart->addSeries(series);
    auto *hits = new QBarCategoryAxis;
    hits->append(categories);
    hits->setTitleText(tr("hits per tip and draw (%1 pairs)").arg(ShownNumbers::count(pairs)));
    auto *count = new QValueAxis;
    // Five percent headroom above the tallest bar, so a top of 200 gives an axis up to 210. When
    // every bar is zero the range becomes 0..1 so the axis still has a span.
    count->setRange(0, top > 0 ? top * 1.05 : 1);
    setWholeNumberTicks(count);
    chart->addAxis(hits, Qt::AlignBottom);
    chart->addAxis(count, Qt::AlignLeft);
    series->attachAxis(hits);
    series->attachAxis(count);
    followPalette(chart, palette());

    m_winnings->setText(winningsText(summary));

    // Removing the verdict chart's series takes its sets and marker with them, so the kept
    // pointers are nulled and the accessors return null rather than dangling.
    m_verdictChart->chart()->removeAllSeries();
    m_random = nullptr;
    m_overflow = nullptr;
    m_marker = nullptr;
    m_verdictChart->hide();
    m_verdict->clear();
    m_verdict->hide();
}

QString BacktestResultView::verdictText(const RandomVerdict &verdict)
{
    // The percentile is rounded before it becomes an ordinal, so 87.6 reads as the 88th.
    return tr("%1 (p-value %2 against %3 sets of random tips; hits: %4 percentile)")
        .arg(verdict.sentence(), ShownNumbers::pValue(verdict.winnings.pValue),
             ShownNumbers::count(verdict.sets))
        .arg(RandomTips::ordinal(static_cast<int>(std::lround(verdict.hits.percentile))));
}

void BacktestResultView::setVerdictMissing(const QString &why)
{
    m_verdictChart->chart()->removeAllSeries();
    m_random = nullptr;
    m_overflow = nullptr;
    m_marker = nullptr;
    m_verdictChart->hide();
    m_verdict->setText(why);
    m_verdict->show();
}

void BacktestResultView::setVerdict(const RandomVerdict &verdict)
{
    QChart *chart = m_verdictChart->chart();
    showNumbersInWindowForm(chart);
    chart->removeAllSeries();
    for (QAbstractAxis *axis : chart->axes())
        chart->removeAxis(axis);

    const VerdictHistogram bins = histogram(verdict);
    const int count = static_cast<int>(bins.counts.size());
    // With an overflow the last bin holds every set beyond the regular bins. For example, 12 bins
    // with first 0 and width 10 give 11 regular bars, and the overflow starts at 0 + 10 × 11 =
    // 110.
    const int regular = bins.overflow ? count - 1 : count;
    m_random = new QBarSet(tr("random tips"));
    m_random->setColor(QColor(0x9e, 0x9e, 0x9e));
    // The few lucky sets beyond the others in a bar of their own colour, named in the legend.
    const qint64 overflowFrom = bins.first + bins.width * regular;
    m_overflow = nullptr;
    if (bins.overflow) {
        m_overflow = new QBarSet(tr("random tips winning %1 or more").arg(ShownNumbers::count(overflowFrom)));
        m_overflow->setColor(QColor(0x61, 0x61, 0x61));
    }
    int top = 0;
    // Both sets of the stacked series get a value in every category, and zero in the one the other
    // set fills, so each bar shows in exactly one colour.
    for (int i = 0; i < count; ++i) {
        const int sets = bins.counts[static_cast<size_t>(i)];
        const bool tail = i >= regular;
        *m_random << (tail ? 0 : sets);
        if (m_overflow)
            *m_overflow << (tail ? sets : 0);
        // top includes the overflow bar, so the marker and the axis reach above it as well.
        top = std::max(top, sets);
    }
    auto *bars = new QStackedBarSeries;
    bars->setBarWidth(0.9);
    bars->append(m_random);
    if (m_overflow)
        bars->append(m_overflow);
    chart->addSeries(bars);

    // The backtest's winnings as a line across the bars, where its value falls on the scale.
    m_marker = new QLineSeries;
    m_marker->setName(tr("this backtest"));
    QPen pen(markerColor());
    pen.setWidthF(3);
    m_marker->setPen(pen);
    // x is measured in bar positions (bar i stands at i), so the marker falls between bars in
    // proportion to the backtest's winnings.
    m_marker->append(bins.strategyPosition, 0);
    m_marker->append(bins.strategyPosition, top > 0 ? top * 1.05 : 1);
    chart->addSeries(m_marker);

    // A category axis on the bars' own scale (bar i at i), labelled with the winnings a bar starts
    // at: a few labels, so that each has room to stand whole; the overflow bar is labelled "≥".
    auto *won = new QCategoryAxis;
    won->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    // Ceiling division keeps the label count at kMostWinningsLabels or fewer. With 11 regular
    // bars, step = (11 + 3) / 4 = 3, so labels stand at bars 0, 3, 6 and 9.
    const int step = std::max(1, (regular + kMostWinningsLabels - 1) / kMostWinningsLabels);
    for (int i = 0; i < regular; i += step)
        won->append(ShownNumbers::count(bins.first + bins.width * i), i);
    if (bins.overflow)
        won->append(u"\u2265"_s + ShownNumbers::count(overflowFrom), regular);
    // Half a bar of room at each end centres bar i on i. max(count, 1) keeps the range from being
    // empty when there are no bins.
    won->setRange(-0.5, std::max(count, 1) - 0.5);
    won->setTitleText(tr("winnings per $1 stake"));
    // The last bar's label stands centred under it, half of it beyond the plot: room for that half.
    const QStringList labels = won->categoriesLabels();
    const int overhang =
        labels.isEmpty() ? 0 : QFontMetrics(won->labelsFont()).horizontalAdvance(labels.last()) / 2;
    chart->setMargins(QMargins(2, 2, std::max(2, overhang + 8), 2));
    auto *sets = new QValueAxis;
    // Ten percent headroom, above the marker's five, so the marker line ends just below the top of
    // the axis.
    sets->setRange(0, top > 0 ? top * 1.1 : 1);
    setWholeNumberTicks(sets);
    sets->setTitleText(tr("random sets"));
    chart->addAxis(won, Qt::AlignBottom);
    chart->addAxis(sets, Qt::AlignLeft);
    for (QAbstractSeries *series :
         {static_cast<QAbstractSeries *>(bars), static_cast<QAbstractSeries *>(m_marker)}) {
        series->attachAxis(won);
        series->attachAxis(sets);
    }
    followPalette(chart, palette());
    m_verdictChart->show();
    m_verdict->setText(verdictText(verdict));
    m_verdict->show();
}

} // namespace lucenta
