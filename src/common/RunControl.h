#pragma once

#include <QtGlobal>
#include <functional>

namespace lucenta {

/// What a long job (a generation run, a backtest, an update) asks of whoever drives it: whether to
/// stop, and where to report progress. The window answers with its stop or cancel button and a
/// progress bar, the command line with standard error; tests leave both empty or stop on purpose.
/// A job asks before every attempt or step it could end at, and a stop ends it there.
struct RunControl
{
    /// True ends the job at the next attempt or step.
    std::function<bool()> stopRequested;
    /// Work done and the work a job to its end would do (an upper bound: a job that stops early or
    /// fails does less).
    std::function<void(qint64 done, qint64 total)> progress;

    bool shouldStop() const { return stopRequested && stopRequested(); }
    void report(qint64 done, qint64 total) const
    {
        if (progress)
            progress(done, total);
    }
};

} // namespace lucenta
