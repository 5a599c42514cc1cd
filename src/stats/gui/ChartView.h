#pragma once

#include <QChartView>
#include <QColor>
#include <utility>

class QAreaSeries;
class QBarSet;
class QCategoryAxis;
class QLineSeries;
class QStackedBarSeries;
class QValueAxis;

namespace lucenta {

struct ChartModel;

/// Draws the chart model of the "Chart" page: 2-D bars in their own colours, the value axis with
/// the model's fixed or automatic range, the bottom-axis title; no legend and no chart title.
/// A number stands under every few bars, and hovering a bar shows its exact value.
class ChartView final : public QChartView
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ChartView)

public:
    explicit ChartView(const ChartModel &model, QWidget *parent = nullptr);

    /// Rebuilds the drawing from the model.
    void refresh();

    QStackedBarSeries *barSeries() const { return m_series; }
    QValueAxis *valueAxis() const { return m_valueAxis; }
    QCategoryAxis *categoryAxis() const { return m_categoryAxis; }
    /// The number distribution's chance guide: the band of counts within 1.96 standard deviations
    /// of the expected count, and the line of the expected count; null for other charts.
    QAreaSeries *chanceBand() const { return m_band; }
    QLineSeries *expectedLine() const { return m_expected; }
    /// The text shown when the mouse is on bar `index`: its X and exact Y, and under them what
    /// chance says about it when the chart has a guide.
    QString barToolTip(int index) const;
    /// The text shown when the mouse is on the band or the line of the guide.
    QString guideToolTip() const;
    /// The tooltip for the mouse at `pos` on the viewport: a bar's, else the guide's where the band
    /// or the line is, else none. The band lies over the bars and takes their hover, so the bar
    /// under the mouse is found from the position.
    QString toolTipAt(const QPoint &pos) const;

    /// Every how many bars a number is written under the axis: at least every fifth for up to 75
    /// bars, fewer for the long cross-sum charts so the numbers do not run into each other.
    static int labelStep(int bars);
    /// The range drawn for a model range: a range without extent gets a scale of one above it.
    static std::pair<double, double> drawnRange(std::pair<double, double> range);
    /// The least height a bar is drawn with: in a fixed range from the smallest to the largest
    /// value the smallest bars would have none and look like missing data, so they are drawn as a
    /// stub this far above the bottom of the axis. The model and the tooltips keep the values.
    static double stubFloor(const ChartModel &model);
    /// The stub's share of the value axis.
    static constexpr double kStubFraction = 0.015;
    /// The fill of the chance band (translucent, so the bars show through) and the colour of the
    /// expected-count line.
    static QColor bandColor() { return QColor(30, 100, 220, 56); }
    static QColor expectedColor() { return QColor(20, 40, 140); }

protected:
    void changeEvent(QEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private:
    void showToolTip(bool entered, int index);
    void applyFonts();
    void addChanceGuide(int bars);

    const ChartModel &m_model;
    QStackedBarSeries *m_series = nullptr;
    QValueAxis *m_valueAxis = nullptr;
    QCategoryAxis *m_categoryAxis = nullptr;
    QAreaSeries *m_band = nullptr;
    QLineSeries *m_expected = nullptr;
    QPoint m_mouse; ///< the mouse's last position on the viewport
};

} // namespace lucenta
