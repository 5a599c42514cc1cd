#pragma once

#include "DrawRecord.h"

#include <QString>

namespace lucenta::DrawCaption {

/// The draw caption: "DDD dd.mm.yy", `blanks` blanks, " (Midday) " when asked for, then each
/// number after two blanks.
QString caption(const DrawRecord &record, int blanks, bool middayMarker);
/// "cross sum: " and the sum of the 20 numbers.
QString crossSumText(int sum);

} // namespace lucenta::DrawCaption
