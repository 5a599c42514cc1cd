#pragma once

#include <QString>
#include <QStringList>
#include <array>

namespace lucenta {

struct NumberCounts;
struct OverdueGaps;

/// What chance alone would show on a number chart, for the view to draw beside the bars. The bars,
/// the axes and the title stay the statistic's own; the guide never changes them.
///
/// Number distribution: in each draw every number is one of the 20 of 70 with probability 2/7, so
/// over D draws its count is binomial with mean D 2/7 and variance D (2/7)(5/7). Counts outside
/// mean ± 1.96 standard deviations happen to about one number in twenty by chance alone. The
/// uniformity statistic is Pearson's chi-square over the 70 counts, scaled by 69/50 because the
/// 20 numbers of a draw are drawn without replacement (which makes the counts vary less than
/// independent ones), and compared with the chi-square distribution of 69 degrees of freedom.
///
/// Overdue numbers: a number is missing from one draw with probability 5/7, so it is missing from
/// g draws in a row with probability (5/7)^g: the share of the 70 numbers one expects to find
/// absent for g draws or more.
struct ChanceGuide
{
    enum class Kind
    {
        None,   ///< a chart without a guide
        Counts, ///< the number distribution
        Gaps    ///< the overdue numbers
    };
    Kind kind = Kind::None;
    int draws = 0;

    // Counts
    double expected = 0; ///< draws × 2/7
    double low = 0;      ///< expected − 1.96 sd
    double high = 0;     ///< expected + 1.96 sd
    double chiSquare = 0;
    int degrees = 69;
    double pValue = 1; ///< the chance of a statistic at least this large for fair draws

    // Gaps: the gap of every number 1..70 (index 0 unused), for the observed shares
    std::array<int, 71> gaps{};
};

namespace Chance {

/// The z of a two-sided 95 % band.
constexpr double kBandZ = 1.96;

/// The upper tail of the chi-square distribution with `degrees` degrees of freedom at `statistic`:
/// the regularized upper incomplete gamma function Q(degrees / 2, statistic / 2).
double chiSquareTail(double statistic, int degrees);

/// The guide of the number distribution; Kind::None for a window without draws.
ChanceGuide numberGuide(const NumberCounts &counts);
/// The guide of the overdue numbers over `draws` draws.
ChanceGuide gapGuide(const OverdueGaps &gaps);

/// The share of numbers chance leaves absent for `draws` draws or more: (5/7)^draws.
double absentShare(int draws);
/// How many of the numbers 1..70 of the guide were absent for `draws` draws or more (a gap of g
/// means g − 1 draws since the number was last drawn).
int absentCount(const ChanceGuide &guide, int draws);

/// The guide's lines for the command line: for the number distribution `expected`, `band`,
/// `chi-square` and `p-value`; for the overdue numbers one line per gap that occurs.
QStringList guideLines(const ChanceGuide &guide);
/// The guide as the view's tooltip adds it under a bar's value; for the overdue numbers about the
/// bar of `number`.
QString guideToolTip(const ChanceGuide &guide, int number);

} // namespace Chance
} // namespace lucenta
