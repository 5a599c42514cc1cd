#pragma once

#include "backtest/RunControl.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QProgressDialog>

namespace lucenta {

/// The progress bar and cancel button of a long backtest: a modal progress dialog that appears
/// once the backtest has run for a moment, and the RunControl that feeds it. The backtest keeps
/// the window responsive by asking whether to stop, which lets pending events through a few times
/// a second.
class BacktestProgress final
{
public:
    BacktestProgress(const QString &title, QWidget *parent);
    ~BacktestProgress() { delete m_dialog; }
    BacktestProgress(const BacktestProgress &) = delete;
    BacktestProgress &operator=(const BacktestProgress &) = delete;

    const RunControl &control() const { return m_control; }
    QProgressDialog *dialog() const { return m_dialog; }
    bool cancelled() const { return m_dialog && m_dialog->wasCanceled(); }

private:
    QPointer<QProgressDialog> m_dialog;
    QElapsedTimer m_sinceEvents;
    RunControl m_control;
};

} // namespace lucenta
