#pragma once

#include <QBrush>
#include <QColor>

class QChart;
class QPalette;

namespace lucenta {

/// Gives a chart the colours of the window's palette: its background from the base colour, its
/// texts (axis labels and titles, legend, title) from the text colour, its axis lines and grid
/// between the two. A chart's own theme is light whatever the desktop's palette; on a dark
/// desktop it would glare, and texts it draws on the window's background would not read.
/// Call it again when the palette changes and after adding axes.
void followPalette(QChart *chart, const QPalette &palette);

/// The brush of a bar set of `colour` that is told apart by its pattern as well as its colour:
/// diagonal stripes of a lighter shade over the colour. `brush.color()` stays `colour`.
QBrush stripedBrush(const QColor &colour);

} // namespace lucenta
