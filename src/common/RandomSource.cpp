/*
 * Seeds the generator from the steady clock, keeping only the tick count's low 32 bits.
 */
#include "RandomSource.h"

#include <chrono>

namespace lucenta {

void RandomSource::seedFromClock()
{
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    setSeed(static_cast<quint32>(static_cast<quint64>(ticks)));
}

} // namespace lucenta
