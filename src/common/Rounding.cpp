/*
 * Rounds to the nearest integer, ties to even, starting from the floor.
 */
#include "Rounding.h"

#include <cmath>

namespace lucenta {

qint64 roundHalfEven(double value)
{
    const double lower = std::floor(value);
    const double diff = value - lower;
    auto result = static_cast<qint64>(lower);
    // 2.5 floors to 2, diff 0.5, even, stays 2; 3.5 floors to odd 3, goes to 4.
    if (diff > 0.5 || (diff == 0.5 && (result % 2) != 0))
        ++result;
    return result;
}

} // namespace lucenta
