#pragma once

#include <QtGlobal>
#include <functional>

namespace lucenta {

/// What a long backtest asks of whoever drives it: whether to stop, and where to report progress.
/// The window answers with its cancel button and a progress bar, the command line with standard
/// error; tests leave both empty or stop on purpose.
struct RunControl
{
    /// Asked before every pass; true ends the run as cancelled.
    std::function<bool()> stopRequested;
    /// Passes done and the passes a run to the end of the history would make (an upper bound:
    /// a run may end earlier, at a date with two draws).
    std::function<void(qint64 done, qint64 total)> progress;

    bool shouldStop() const { return stopRequested && stopRequested(); }
    void report(qint64 done, qint64 total) const
    {
        if (progress)
            progress(done, total);
    }
};

} // namespace lucenta
