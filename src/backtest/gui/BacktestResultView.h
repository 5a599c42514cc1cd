#pragma once

#include "backtest/BacktestSummary.h"

#include <QWidget>

class QBarSet;
class QChartView;
class QLabel;
class QPlainTextEdit;

namespace lucenta {

/// The result of a backtest: the analysis report on the left, on the right a chart of the sums by
/// hit count against what random tips of the same size would have scored on the same draws, and
/// below it the winnings against the expected return of random tips.
class BacktestResultView final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BacktestResultView)

public:
    explicit BacktestResultView(QWidget *parent = nullptr);

    void setSummary(const BacktestSummary &summary);

    QPlainTextEdit *reportView() const { return m_report; }
    QChartView *chartView() const { return m_chart; }
    QBarSet *backtestBars() const { return m_backtest; }
    QBarSet *chanceBars() const { return m_chance; }
    QLabel *winningsLabel() const { return m_winnings; }

    /// The winnings line: "Keno Atlantic, stake 1: won 120 of 365 staked; random tips 240,50".
    static QString winningsText(const BacktestSummary &summary);

private:
    QPlainTextEdit *m_report = nullptr;
    QChartView *m_chart = nullptr;
    QBarSet *m_backtest = nullptr;
    QBarSet *m_chance = nullptr;
    QLabel *m_winnings = nullptr;
};

} // namespace lucenta
