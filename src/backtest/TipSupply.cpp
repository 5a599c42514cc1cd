/*
 * Builds the command line's plain supply line, adding the gave-up words only when fewer tips came
 * than asked.
 */
#include "TipSupply.h"

using namespace Qt::StringLiterals;

namespace lucenta {

QString TipSupply::line() const
{
    return u"tips generated %1 of %2 asked; no tips before %3 draws"_s.arg(generated).arg(asked).arg(
               drawsWithoutTips) +
           (gaveUp() ? u" (the generator gave up)"_s : QString());
}

} // namespace lucenta
