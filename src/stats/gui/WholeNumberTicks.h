#pragma once

class QChart;
class QValueAxis;

namespace lucenta {

/// A tick interval of 1, 2 or 5 times a power of ten, never below 1, that gives at most about eight
/// steps over `extent`.
double wholeTickInterval(double extent);

/// Puts the ticks of a count axis on whole numbers only, from 0 every wholeTickInterval() of the
/// axis's current range, with labels without decimals. A count axis with Qt's default five ticks
/// over a small range puts ticks on fractions, whose rounded labels repeat ("0 0 1 1 2 2").
/// Call it after the range is set.
void setWholeNumberTicks(QValueAxis *axis);

/// The chart's value labels in the window's number form ("20,000", "20 000" in French).
void showNumbersInWindowForm(QChart *chart);

} // namespace lucenta
