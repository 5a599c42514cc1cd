/*
 * Computes what chance alone would give for the number distribution and the overdue numbers, and
 * turns it into text. numberGuide derives the expected count, the 95 % band and a scaled
 * chi-square, whose tail chiSquareTail finds through the regularized incomplete gamma function.
 * gapGuide only copies the gaps, and absentShare and absentCount give the expected and the
 * observed counts of numbers absent for a given run of draws. guideLines writes plain command-line
 * text and guideToolTip translated tooltip text, both chosen by the guide's kind.
 */
#include "ChanceGuide.h"

#include "NumberDistribution.h"
#include "OverdueNumbers.h"

#include <QCoreApplication>
#include <cmath>
#include <limits>
#include <set>

using namespace Qt::StringLiterals;

namespace lucenta::Chance {

namespace {
// The numbers 1..70 the loops below walk; index 0 of the counts and gaps is never read.
constexpr int kNumbers = 70;
constexpr double kDrawnShare = 20.0 / 70.0;
constexpr double kMissedShare = 50.0 / 70.0;

/// The regularized lower incomplete gamma function P(a, x) by its series, for x < a + 1.
double lowerSeries(double a, double x)
{
    // The series sums x^n / (a(a+1)...(a+n)) from n = 0; each term follows from the previous one
    // by the factor x/(a+n), and the loop stops once a term no longer changes the sum at double
    // precision, or after 1000 terms.
    double term = 1.0 / a;
    double sum = term;
    for (int n = 1; n < 1000; ++n) {
        term *= x / (a + n);
        sum += term;
        if (std::abs(term) < std::abs(sum) * 1e-16)
            break;
    }
    // The prefactor e^(-x) x^a / Gamma(a) is formed in logarithms so that large a and x do not
    // overflow before the product.
    return sum * std::exp(-x + a * std::log(x) - std::lgamma(a));
}

/// The regularized upper incomplete gamma function Q(a, x) by its continued fraction (modified
/// Lentz), for x >= a + 1.
double upperFraction(double a, double x)
{
    // tiny replaces any denominator that falls near zero, so the Lentz recurrences never divide by
    // zero.
    constexpr double tiny = std::numeric_limits<double>::min() / std::numeric_limits<double>::epsilon();
    double b = x + 1 - a;
    double c = 1 / tiny;
    double d = 1 / b;
    double h = d;
    for (int i = 1; i < 1000; ++i) {
        const double an = -i * (i - a);
        b += 2;
        d = an * d + b;
        if (std::abs(d) < tiny)
            d = tiny;
        c = b + an / c;
        if (std::abs(c) < tiny)
            c = tiny;
        d = 1 / d;
        const double step = d * c;
        h *= step;
        // The fraction has converged once a step changes h by less than 1e-16 relatively.
        if (std::abs(step - 1) < 1e-16)
            break;
    }
    return std::exp(-x + a * std::log(x) - std::lgamma(a)) * h;
}

QString fixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

QString pText(double p)
{
    return p < 0.0001 ? u"< 0.0001"_s : fixed(p, 4);
}
} // namespace

double chiSquareTail(double statistic, int degrees)
{
    // No degrees of freedom gives no distribution, hence NaN; a statistic of 0 or less, or NaN,
    // gives the full tail 1.
    if (degrees <= 0)
        return std::numeric_limits<double>::quiet_NaN();
    if (!(statistic > 0))
        return 1;
    const double a = degrees / 2.0;
    const double x = statistic / 2.0;
    // Below a + 1 the series converges fast and Q = 1 − P; above it the continued fraction gives Q
    // directly. Example: 69 degrees at 80 give a = 34.5 and x = 40 >= 35.5, so the fraction is
    // used.
    return x < a + 1 ? 1 - lowerSeries(a, x) : upperFraction(a, x);
}

ChanceGuide numberGuide(const NumberCounts &counts)
{
    ChanceGuide guide;
    // Without draws the expected count would be 0 and the Pearson sum would divide by it, so the
    // guide stays Kind::None.
    if (counts.draws <= 0)
        return guide;
    guide.kind = ChanceGuide::Kind::Counts;
    guide.draws = counts.draws;
    guide.expected = counts.draws * kDrawnShare;
    // Example: 100 draws give expected 28.57 and sd sqrt(100 × 2/7 × 5/7) = 4.52, so the band runs
    // from 19.71 to 37.43.
    const double sd = std::sqrt(counts.draws * kDrawnShare * kMissedShare);
    guide.low = guide.expected - kBandZ * sd;
    guide.high = guide.expected + kBandZ * sd;
    double pearson = 0;
    for (int n = 1; n <= kNumbers; ++n) {
        const double away = counts.counts[static_cast<size_t>(n)] - guide.expected;
        pearson += away * away / guide.expected;
    }
    // 70 counts with a fixed total leave 69 degrees of freedom.
    guide.degrees = kNumbers - 1;
    guide.chiSquare = pearson * 69.0 / 50.0;
    guide.pValue = chiSquareTail(guide.chiSquare, guide.degrees);
    return guide;
}

ChanceGuide gapGuide(const OverdueGaps &gaps)
{
    ChanceGuide guide;
    guide.kind = ChanceGuide::Kind::Gaps;
    // Only 1..70 are copied; index 0 of the guide's gaps stays 0.
    guide.draws = gaps.draws;
    for (int n = 1; n <= kNumbers; ++n)
        guide.gaps[static_cast<size_t>(n)] = gaps.gaps[static_cast<size_t>(n)];
    return guide;
}

double absentShare(int draws)
{
    // Negative draws count as 0 and give 1. Example: 3 draws give (5/7)^3 = 0.364, about 25.5 of
    // the 70 numbers.
    return std::pow(kMissedShare, std::max(draws, 0));
}

int absentCount(const ChanceGuide &guide, int draws)
{
    int count = 0;
    for (int n = 1; n <= kNumbers; ++n) {
        // A gap of 1 (drawn in the last draw) counts only for draws 0.
        if (guide.gaps[static_cast<size_t>(n)] - 1 >= draws)
            ++count;
    }
    return count;
}

QStringList guideLines(const ChanceGuide &guide)
{
    QStringList lines;
    switch (guide.kind) {
    case ChanceGuide::Kind::None:
        lines << u"chance: no draws in the window"_s;
        break;
    case ChanceGuide::Kind::Counts:
        lines << u"expected: "_s + fixed(guide.expected, 2);
        lines << u"band: "_s + fixed(guide.low, 2) + u' ' + fixed(guide.high, 2);
        lines << u"chi-square: "_s + fixed(guide.chiSquare, 2) + u" df "_s + QString::number(guide.degrees);
        lines << u"p-value: "_s + QString::number(guide.pValue, 'g', 6);
        break;
    case ChanceGuide::Kind::Gaps: {
        std::set<int> absences;
        // The set keeps each absence once and in ascending order, so numbers with equal gaps share
        // one line.
        for (int n = 1; n <= kNumbers; ++n)
            absences.insert(guide.gaps[static_cast<size_t>(n)] - 1);
        for (const int absent : absences)
            lines << u"absent %1 or more: expected %2, found %3"_s.arg(absent)
                         .arg(fixed(kNumbers * absentShare(absent), 2))
                         .arg(absentCount(guide, absent));
        break;
    }
    }
    return lines;
}

QString guideToolTip(const ChanceGuide &guide, int number)
{
    switch (guide.kind) {
    case ChanceGuide::Kind::Counts:
        return QCoreApplication::translate(
                   "ChanceGuide",
                   "by chance %1, 95 % of numbers within %2 to %3\nchi-square %4 (%5 df), p = %6")
            .arg(fixed(guide.expected, 1), fixed(guide.low, 1), fixed(guide.high, 1),
                 fixed(guide.chiSquare, 1))
            .arg(guide.degrees)
            .arg(pText(guide.pValue));
    case ChanceGuide::Kind::Gaps: {
        // Outside 1..70 there is no bar, so the tooltip adds nothing.
        if (number < 1 || number > kNumbers)
            return {};
        const int absent = guide.gaps[static_cast<size_t>(number)] - 1;
        return QCoreApplication::translate("ChanceGuide",
                                           "absent %1 %2 or more: by chance %3 of 70 numbers, here %4")
            .arg(absent)
            .arg(absent == 1 ? QCoreApplication::translate("ChanceGuide", "draw")
                             : QCoreApplication::translate("ChanceGuide", "draws"),
                 fixed(kNumbers * absentShare(absent), 1))
            .arg(absentCount(guide, absent));
    }
    case ChanceGuide::Kind::None:
        break;
    }
    // Kind::None adds no tooltip.
    return {};
}

} // namespace lucenta::Chance
