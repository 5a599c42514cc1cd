/*
 * Fits a Qt chart to the window's palette by colouring it and its current axes from blends of the
 * base and text colours, and builds a striped pattern brush for bar sets.
 */
#include "ChartPalette.h"

#include <QAbstractAxis>
#include <QChart>
#include <QLegend>
#include <QPainter>
#include <QPalette>
#include <QPixmap>

namespace lucenta {

namespace {
/// `share` of the way from `from` to `to`.
QColor blend(const QColor &from, const QColor &to, double share)
{
    // Each channel is rounded half up; base 0 and text 255 at share 0.25 give 63.75 + 0.5,
    // truncated to 64. The result has no alpha of its own, so it is opaque.
    const auto mix = [share](int a, int b) { return static_cast<int>(a + (b - a) * share + 0.5); };
    return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue()));
}
} // namespace

void followPalette(QChart *chart, const QPalette &palette)
{
    const QColor base = palette.color(QPalette::Base);
    const QColor text = palette.color(QPalette::Text);
    chart->setBackgroundBrush(base);
    chart->setBackgroundPen(QPen(blend(base, text, 0.25)));
    chart->setTitleBrush(text);
    chart->legend()->setLabelColor(text);
    for (QAbstractAxis *axis : chart->axes()) {
        axis->setLabelsColor(text);
        axis->setTitleBrush(text);
        axis->setLinePenColor(blend(base, text, 0.6));
        axis->setGridLineColor(blend(base, text, 0.18));
    }
}

QBrush stripedBrush(const QColor &colour)
{
    // One period of the stripes: a tile whose diagonals meet their neighbours'.
    constexpr int kTile = 8;
    QPixmap tile(kTile, kTile);
    tile.fill(colour);
    {
        QPainter painter(&tile);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(colour.lighter(170), 1));
        // The three lines run corner to corner and past both sides, so the stripe pieces at a
        // tile's edges join those of the neighbouring tiles when the pixmap repeats.
        painter.drawLine(0, kTile, kTile, 0);
        painter.drawLine(-kTile, kTile, 0, 0);
        painter.drawLine(kTile, kTile, 2 * kTile, 0);
    }
    QBrush brush(tile);
    brush.setColor(colour);
    return brush;
}

} // namespace lucenta
