#pragma once

#include <QtGlobal>

namespace lucenta {

/// Rounds to the nearest integer; a value exactly half way goes to the even neighbour
/// (700.5 -> 700, 701.5 -> 702, -2.5 -> -2). Every rounding of the program goes through here.
qint64 roundHalfEven(double value);

} // namespace lucenta
