#pragma once

#include "common/RunControl.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QProgressDialog>

namespace lucenta {

/// The progress bar and cancel button of a long backtest: a modal progress dialog and the
/// RunControl that feeds it. The dialog is made at the job's first step, so a question the job
/// asks before it works (the lucky number) is answered before any progress dialog exists, and it
/// shows once the steps have run for a moment. The backtest keeps the window responsive by asking
/// whether to stop, which lets pending events through a few times a second.
class JobProgress final
{
    Q_DECLARE_TR_FUNCTIONS(JobProgress)

public:
    /// `windowTitle` names the job in the dialog's title bar (other long jobs of the window, such as
    /// the tip search, use the same dialog); without one it is "Backtest".
    JobProgress(const QString &title, QWidget *parent, const QString &windowTitle = QString());
    ~JobProgress() { delete m_dialog; }
    JobProgress(const JobProgress &) = delete;
    JobProgress &operator=(const JobProgress &) = delete;

    const RunControl &control() const { return m_control; }
    /// The dialog, once the job has begun its steps (else null).
    QProgressDialog *dialog() const { return m_dialog; }
    bool cancelled() const { return m_dialog && m_dialog->wasCanceled(); }
    /// Removes the dialog for good, before the job shows a box of its own: a hidden dialog would come
    /// back over that box once its minimum duration has passed, at 100 % and deaf to its Cancel.
    /// Later steps show nothing and are not cancelled.
    void close();

private:
    QProgressDialog *ensureDialog();

    QString m_title;
    QString m_windowTitle;
    QPointer<QWidget> m_parent;
    QPointer<QProgressDialog> m_dialog;
    bool m_made = false;
    bool m_closed = false;
    QElapsedTimer m_sinceEvents;
    RunControl m_control;
};

} // namespace lucenta
