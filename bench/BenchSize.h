#pragma once

#include <QtGlobal>

namespace lucenta::bench {

/// The benchmarks run in two sizes: by hand on the full input their figures are quoted for, and
/// once in the test suite (LUCENTA_BENCH_SMOKE set, one iteration) on a small input, so that a
/// benchmark that crashes or fails its own checks fails the suite without slowing it down.
inline bool smoke()
{
    return qEnvironmentVariableIsSet("LUCENTA_BENCH_SMOKE");
}

/// `full` by hand, `small` in the test suite.
inline int size(int full, int small)
{
    return smoke() ? small : full;
}

} // namespace lucenta::bench
