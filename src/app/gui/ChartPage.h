#pragma once

#include <QWidget>

class QDateEdit;
class QToolButton;
class QVBoxLayout;

namespace lucenta {

/// The page "Chart": the statistics tool bar with the evaluation-start picker above the bar chart.
class ChartPage final : public QWidget
{
    Q_OBJECT

public:
    explicit ChartPage(QWidget *parent = nullptr);

    QToolButton *numbersButton;      ///< number distribution
    QToolButton *crossSumButton;     ///< "Cross sum "
    QToolButton *pairsButton;        ///< "pairs"
    QToolButton *triplesButton;      ///< "three"
    QToolButton *quadsButton;        ///< "four"
    QToolButton *overdueButton;      ///< "pending"
    QDateEdit *evaluationStartField; ///< evaluation start
    QWidget *chartArea;              ///< holds the chart view
    QVBoxLayout *chartAreaLayout;
};

} // namespace lucenta
