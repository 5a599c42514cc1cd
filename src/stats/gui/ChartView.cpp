#include "ChartView.h"

#include "common/ShownNumbers.h"
#include "common/gui/Contrast.h"
#include "stats/ChartModel.h"
#include "stats/gui/ChartPalette.h"
#include "stats/gui/WholeNumberTicks.h"

#include <QAreaSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QCursor>
#include <QHelpEvent>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPen>
#include <QStackedBarSeries>
#include <QToolTip>
#include <QValueAxis>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace lucenta {

namespace {
QColor toQColor(const BarColor &c)
{
    return QColor(c.red, c.green, c.blue);
}

QString numberText(double value)
{
    return ShownNumbers::locale().toString(value, 'g', 12);
}

/// A horizontal line over the whole category axis at `y`.
QLineSeries *levelLine(int bars, double y)
{
    auto *line = new QLineSeries;
    line->append(-0.5, y);
    line->append(qMax(bars, 1) - 0.5, y);
    return line;
}
} // namespace

ChartView::ChartView(const ChartModel &model, QWidget *parent) : QChartView(parent), m_model(model)
{
    setObjectName(u"Chart1"_s);
    setRenderHint(QPainter::Antialiasing);
    QChart *c = chart();
    c->legend()->hide();
    c->setTitle(QString());
    c->setAnimationOptions(QChart::NoAnimation);
    c->setBackgroundRoundness(0);
    c->setMargins(QMargins(4, 4, 4, 4));

    m_categoryAxis = new QCategoryAxis;
    m_categoryAxis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    m_categoryAxis->setGridLineVisible(false);
    c->addAxis(m_categoryAxis, Qt::AlignBottom);
    m_valueAxis = new QValueAxis;
    c->addAxis(m_valueAxis, Qt::AlignLeft);
    applyFonts();
    refresh();
}

int ChartView::labelStep(int bars)
{
    constexpr int kMostLabels = 15;
    for (const int step : {1, 5, 10, 20, 50, 100, 200, 500}) {
        if (bars <= step * kMostLabels)
            return step;
    }
    return 1000;
}

std::pair<double, double> ChartView::drawnRange(std::pair<double, double> range)
{
    if (range.second <= range.first)
        range.second = range.first + 1;
    return range;
}

void ChartView::refresh()
{
    QChart *c = chart();
    showNumbersInWindowForm(c);
    c->removeAllSeries();
    const ChartSeries &source = m_model.barSeries;
    const auto &bars = source.bars;
    const auto [low, high] = drawnRange(m_model.valueRange());
    const double floor = stubFloor(m_model);
    m_series = new QStackedBarSeries;
    m_series->setBarWidth(0.8);
    if (source.active) {
        // One stacked set per colour: each bar carries its value in the set of its colour and 0 in
        // the others, which draws every bar in its own colour.
        QList<BarColor> colors;
        for (const ChartBar &bar : bars) {
            if (!colors.contains(bar.color))
                colors << bar.color;
        }
        for (const BarColor &color : colors) {
            auto *set = new QBarSet(QString());
            set->setColor(toQColor(color));
            set->setBorderColor(toQColor(color).darker(130));
            // Red and green alone are one colour to many eyes: the red bars (1 and the primes)
            // are striped as well.
            if (colors.size() > 1 && color == ChartModel::red()) {
                set->setBrush(stripedBrush(toQColor(color)));
                set->setLabel(tr("1 and primes"));
            } else if (colors.size() > 1 && color == ChartModel::green()) {
                set->setLabel(tr("other numbers"));
            }
            for (const ChartBar &bar : bars)
                set->append(bar.color == color ? std::max(bar.y, floor) : 0.0);
            m_series->append(set);
        }
    }
    c->addSeries(m_series);
    m_series->attachAxis(m_categoryAxis);
    m_series->attachAxis(m_valueAxis);
    connect(m_series, &QStackedBarSeries::hovered, this,
            [this](bool entered, int index, QBarSet *) { showToolTip(entered, index); });
    addChanceGuide(source.active ? static_cast<int>(bars.size()) : 0);

    for (const QString &label : m_categoryAxis->categoriesLabels())
        m_categoryAxis->remove(label);
    const int count = source.active ? static_cast<int>(bars.size()) : 0;
    const int step = labelStep(count);
    for (int i = 0; i < count; ++i) {
        const double x = bars[static_cast<size_t>(i)].x;
        const bool whole = x == std::floor(x);
        if ((whole && static_cast<qint64>(x) % step == 0) || (!whole && i % step == 0))
            m_categoryAxis->append(numberText(x), i);
    }
    m_categoryAxis->setRange(-0.5, qMax(count, 1) - 0.5);
    // Axis titles are rich text, which would fold the title's runs of blanks into one.
    m_categoryAxis->setTitleText(m_model.categoryAxis.title.toHtmlEscaped().replace(u' ', QChar::Nbsp));

    m_valueAxis->setRange(low, high);
    setWholeNumberTicks(m_valueAxis);
    followPalette(c, palette());
}

void ChartView::addChanceGuide(int bars)
{
    m_band = nullptr;
    m_expected = nullptr;
    const ChanceGuide &guide = m_model.chance;
    if (guide.kind != ChanceGuide::Kind::Counts || bars == 0)
        return;
    // Drawn over the bars on the chart's own axes, which keep the statistic's range: the parts of
    // the band outside it are cut off by the plot area, the range is never widened for them.
    m_band = new QAreaSeries(levelLine(bars, guide.high), levelLine(bars, guide.low));
    m_band->setName(tr("chance band"));
    m_band->setColor(bandColor());
    m_band->setBorderColor(Qt::transparent);
    m_band->setPen(Qt::NoPen);
    m_expected = levelLine(bars, guide.expected);
    m_expected->setName(tr("expected by chance"));
    // The line's dark blue is lost on a dark background; there it is drawn light.
    const QColor base = palette().color(QPalette::Base);
    QPen pen(Contrast::ratio(expectedColor(), base) >= 3 ? expectedColor() : QColor(130, 170, 255));
    pen.setWidthF(2);
    pen.setStyle(Qt::DashLine);
    m_expected->setPen(pen);
    // Where the band lies over a bar, the bar's text is shown.
    const auto showGuide = [this](const QPointF &, bool entered) {
        const QString text = entered ? toolTipAt(m_mouse) : QString();
        if (!text.isEmpty())
            QToolTip::showText(viewport()->mapToGlobal(m_mouse), text, this);
        else
            QToolTip::hideText();
    };
    connect(m_expected, &QLineSeries::hovered, this, showGuide);
    connect(m_band, &QAreaSeries::hovered, this, showGuide);
    QChart *c = chart();
    for (QAbstractSeries *series :
         {static_cast<QAbstractSeries *>(m_band), static_cast<QAbstractSeries *>(m_expected)}) {
        c->addSeries(series);
        series->attachAxis(m_categoryAxis);
        series->attachAxis(m_valueAxis);
    }
}

QString ChartView::guideToolTip() const
{
    return Chance::guideToolTip(m_model.chance, 0);
}

double ChartView::stubFloor(const ChartModel &model)
{
    // An automatic range starts at 0, where a bar of 0 is no bar.
    if (model.valueAxis.automatic)
        return -std::numeric_limits<double>::infinity();
    const auto [low, high] = drawnRange(model.valueRange());
    return low + (high - low) * kStubFraction;
}

void ChartView::applyFonts()
{
    // The chart draws its texts with fonts of its own; they follow the widget's, which scales
    // with the window.
    const QFont labels = font();
    QFont title = font();
    title.setBold(true);
    for (QAbstractAxis *axis :
         {static_cast<QAbstractAxis *>(m_categoryAxis), static_cast<QAbstractAxis *>(m_valueAxis)}) {
        axis->setLabelsFont(labels);
        axis->setTitleFont(title);
    }
}

void ChartView::changeEvent(QEvent *event)
{
    QChartView::changeEvent(event);
    if (event->type() == QEvent::FontChange && m_valueAxis)
        applyFonts();
    // The chart's background, texts and guide follow the window's palette.
    if (event->type() == QEvent::PaletteChange && m_valueAxis)
        refresh();
}

QString ChartView::toolTipAt(const QPoint &pos) const
{
    QChart *c = chart();
    const QPointF scene = mapToScene(pos);
    if (!m_series || !c->plotArea().contains(scene))
        return {};
    const QPointF value = c->mapToValue(scene, m_series);
    const auto &bars = m_model.barSeries.bars;
    const auto index = static_cast<int>(std::lround(value.x()));
    if (m_model.barSeries.active && index >= 0 && index < static_cast<int>(bars.size()) &&
        std::abs(value.x() - index) <= m_series->barWidth() / 2 &&
        value.y() <= std::max(bars[static_cast<size_t>(index)].y, stubFloor(m_model)))
        return barToolTip(index);
    if (!m_band)
        return {};
    const ChanceGuide &guide = m_model.chance;
    const double lineY = c->mapToPosition(QPointF(value.x(), guide.expected), m_series).y();
    if ((value.y() >= guide.low && value.y() <= guide.high) || std::abs(lineY - scene.y()) <= 3)
        return guideToolTip();
    return {};
}

bool ChartView::viewportEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
        m_mouse = static_cast<QMouseEvent *>(event)->position().toPoint();
        break;
    case QEvent::ToolTip: {
        // The scene would answer with the tooltips of its items, which have none, and so hide the
        // tip a hovered bar has just shown.
        auto *help = static_cast<QHelpEvent *>(event);
        const QString text = toolTipAt(help->pos());
        if (text.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(help->globalPos(), text, this);
            event->accept();
        }
        return true;
    }
    default:
        break;
    }
    return QChartView::viewportEvent(event);
}

QString ChartView::barToolTip(int index) const
{
    const auto &bars = m_model.barSeries.bars;
    if (index < 0 || index >= static_cast<int>(bars.size()))
        return {};
    const ChartBar &bar = bars[static_cast<size_t>(index)];
    const QString value = numberText(bar.x) + u": "_s + numberText(bar.y);
    const QString chance = Chance::guideToolTip(m_model.chance, static_cast<int>(bar.x));
    return chance.isEmpty() ? value : value + u'\n' + chance;
}

void ChartView::showToolTip(bool entered, int index)
{
    if (entered)
        QToolTip::showText(QCursor::pos(), barToolTip(index), this);
    else
        QToolTip::hideText();
}

} // namespace lucenta
