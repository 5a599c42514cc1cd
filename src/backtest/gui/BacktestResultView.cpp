#include "BacktestResultView.h"

#include "common/Formats.h"
#include "stats/gui/WholeNumberTicks.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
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
    m_report->setTabStopDistance(4 * m_report->fontMetrics().horizontalAdvance(u' '));

    auto *chart = new QChart;
    chart->setTitle(u"Hits: backtest against chance"_s);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setMargins(QMargins(2, 2, 2, 2));
    m_chart = new QChartView(chart, this);
    m_chart->setRenderHint(QPainter::Antialiasing);
    m_winnings = new QLabel(this);
    m_winnings->setWordWrap(true);

    auto *right = new QVBoxLayout;
    right->addWidget(m_chart, 1);
    right->addWidget(m_winnings);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(m_report, 2);
    layout->addLayout(right, 3);
}

QString BacktestResultView::winningsText(const BacktestSummary &summary)
{
    const QString lottery = Lotteries::displayName(summary.lottery);
    if (!summary.winnings)
        return u"%1 pays nothing for tips of %2 numbers."_s.arg(lottery).arg(summary.tipSize);
    const Chance::Winnings &w = *summary.winnings;
    return u"%1, stake %2: won %3 of %4 staked; random tips %5"_s.arg(lottery)
        .arg(summary.stake)
        .arg(Formats::thousands(w.won), Formats::thousands(w.staked), Formats::decimal(w.expected, 2));
}

void BacktestResultView::setSummary(const BacktestSummary &summary)
{
    m_report->setPlainText(summary.reportLines.join(u'\n'));

    QChart *chart = m_chart->chart();
    chart->removeAllSeries();
    for (QAbstractAxis *axis : chart->axes())
        chart->removeAxis(axis);

    const qint64 pairs = Chance::pairs(summary.sums);
    const std::array<double, 21> expected = Chance::expectedSums(summary.tipSize, pairs);
    const int last = std::clamp(summary.tipSize, 0, 20);
    m_backtest = new QBarSet(u"backtest"_s);
    m_chance = new QBarSet(u"chance"_s);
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
    hits->setTitleText(u"hits per tip and draw (%1 pairs)"_s.arg(pairs));
    auto *count = new QValueAxis;
    count->setRange(0, top > 0 ? top * 1.05 : 1);
    setWholeNumberTicks(count);
    chart->addAxis(hits, Qt::AlignBottom);
    chart->addAxis(count, Qt::AlignLeft);
    series->attachAxis(hits);
    series->attachAxis(count);

    m_winnings->setText(winningsText(summary));
}

} // namespace lucenta
