#include "JobProgress.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace lucenta {

namespace {
/// Time between two looks at pending events: short enough for a cancel to answer at once.
constexpr qint64 kEventMilliseconds = 30;
} // namespace

JobProgress::JobProgress(const QString &title, QWidget *parent, const QString &windowTitle)
    : m_title(title), m_windowTitle(windowTitle), m_parent(parent)
{
    m_control.progress = [this](qint64 done, qint64 total) {
        QProgressDialog *dialog = ensureDialog();
        if (!dialog)
            return;
        const int max = static_cast<int>(std::min<qint64>(std::max<qint64>(total, 1), 1 << 30));
        if (dialog->maximum() != max)
            dialog->setMaximum(max);
        dialog->setValue(static_cast<int>(std::min<qint64>(done, max)));
    };
    m_control.stopRequested = [this] {
        if (m_closed)
            return false;
        QProgressDialog *dialog = ensureDialog();
        // The first look comes at once, so that even a run shorter than one interval answers the
        // window's events once.
        if (!m_sinceEvents.isValid() || m_sinceEvents.elapsed() >= kEventMilliseconds) {
            QCoreApplication::processEvents();
            m_sinceEvents.start();
        }
        return !dialog || dialog->wasCanceled();
    };
}

void JobProgress::close()
{
    m_closed = true;
    m_made = true;
    delete m_dialog;
}

QProgressDialog *JobProgress::ensureDialog()
{
    if (m_made)
        return m_dialog;
    m_made = true;
    m_dialog = new QProgressDialog(m_title, tr("Cancel"), 0, 100, m_parent);
    m_dialog->setWindowTitle(m_windowTitle.isEmpty() ? tr("Backtest") : m_windowTitle);
    m_dialog->setWindowModality(Qt::WindowModal);
    m_dialog->setMinimumDuration(400);
    m_dialog->setAutoReset(false);
    m_dialog->setAutoClose(false);
    m_dialog->setValue(0);
    return m_dialog;
}

} // namespace lucenta
