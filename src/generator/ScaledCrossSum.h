#pragma once

namespace lucenta {

/// A candidate's sum scaled to the 20 numbers of a draw: Round(sum / count * 20), halves to even;
/// 0 when the sum is 0.
int scaledCrossSum(int sum, int count);

} // namespace lucenta
