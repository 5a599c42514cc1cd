#pragma once

#include "backtest/BacktestSummary.h"
#include "backtest/RandomVerdict.h"

#include <QWidget>

class QBarSet;
class QChartView;
class QLabel;
class QLineSeries;
class QPlainTextEdit;

namespace lucenta {

/// The result of a backtest: the analysis report on the left, on the right a chart of the sums by
/// hit count against what random tips of the same size would have scored on the same draws, and
/// below it the winnings against the expected return of random tips. After a tip backtest the
/// comparison with random tips adds, beside the chance chart, a histogram of the winnings of the
/// random sets with the backtest's own winnings marked, and the verdict in a sentence.
class BacktestResultView final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BacktestResultView)

public:
    explicit BacktestResultView(QWidget *parent = nullptr);

    /// Shows a backtest; the verdict of an earlier one disappears.
    void setSummary(const BacktestSummary &summary);
    /// Shows the comparison with random tips.
    void setVerdict(const RandomVerdict &verdict);
    /// Shows why there is no comparison (it was cancelled) instead of one.
    void setVerdictMissing(const QString &why);

    QPlainTextEdit *reportView() const { return m_report; }
    QChartView *chartView() const { return m_chart; }
    QBarSet *backtestBars() const { return m_backtest; }
    QBarSet *chanceBars() const { return m_chance; }
    QLabel *winningsLabel() const { return m_winnings; }
    QChartView *verdictChartView() const { return m_verdictChart; }
    /// The random sets' bars; the overflow bar's count is in overflowBars() instead.
    QBarSet *randomBars() const { return m_random; }
    /// The overflow bar of the few sets far beyond the others (its own colour); null without one.
    QBarSet *overflowBars() const { return m_overflow; }
    /// How many winnings the histogram's axis names at most, besides the overflow bar's.
    static constexpr int kMostWinningsLabels = 4;
    QLineSeries *strategyMarker() const { return m_marker; }
    QLabel *verdictLabel() const { return m_verdict; }
    /// The colour of the mark of the backtest's own winnings.
    static QColor markerColor() { return QColor(200, 30, 30); }

    /// The verdict in words: the sentence, then the p-value, the sets and the hits' percentile.
    static QString verdictText(const RandomVerdict &verdict);

    /// Below the report of a tip backtest, what it had to test: "tips generated 39.694 of 79.980
    /// asked; no tips before 812 draws (the generator gave up)".
    static QString supplyText(const TipSupply &supply);

    /// The winnings line: "Keno Atlantic, stake 1: won 120 of 365 staked; random tips 240,50".
    static QString winningsText(const BacktestSummary &summary);

private:
    QPlainTextEdit *m_report = nullptr;
    QChartView *m_chart = nullptr;
    QBarSet *m_backtest = nullptr;
    QBarSet *m_chance = nullptr;
    QLabel *m_winnings = nullptr;
    QChartView *m_verdictChart = nullptr;
    QBarSet *m_random = nullptr;
    QBarSet *m_overflow = nullptr;
    QLineSeries *m_marker = nullptr;
    QLabel *m_verdict = nullptr;
};

} // namespace lucenta
