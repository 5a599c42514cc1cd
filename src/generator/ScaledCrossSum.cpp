/*
 * Scales a sum to twenty numbers; for example, a sum of 300 over 10 numbers gives 600, and a zero
 * count gives 0.
 */
#include "ScaledCrossSum.h"

#include "common/Rounding.h"

namespace lucenta {

int scaledCrossSum(int sum, int count)
{
    if (sum == 0 || count == 0)
        return 0;
    return static_cast<int>(roundHalfEven(static_cast<double>(sum) / count * 20));
}

} // namespace lucenta
