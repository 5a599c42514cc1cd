#include "SafeSave.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QSaveFile>
#include <QThread>
#include <atomic>
#include <cerrno>
#include <cstring>
#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

using namespace Qt::StringLiterals;

namespace lucenta::SafeSave {

namespace {

std::atomic<qint64> g_injectedBudget{-1};

#ifdef Q_OS_WIN
/// Qt words a file's errors on Windows with the system's message for the Windows error code.
QString platformText(int error)
{
    return qt_error_string(error);
}
constexpr int kDiskFull = ERROR_DISK_FULL;
constexpr int kQuotaFull = ERROR_HANDLE_DISK_FULL;

/// Windows does not replace a file that another program holds open (another copy of this program
/// reading it, an antivirus program scanning it, a spreadsheet showing it): the rename that commits
/// the save fails with "access denied" or a sharing violation. A read or a scan lets go within
/// moments, so the save tries again for a while before it gives up.
bool refusedWhileOpen(const QString &text)
{
    return text == platformText(ERROR_ACCESS_DENIED) || text == platformText(ERROR_SHARING_VIOLATION);
}
constexpr int kRetryWhileOpenMs = 3000;

/// Calls refusedOnce until it no longer reports a refusal of a held file, pausing a little longer
/// each time; false when the file was still held after kRetryWhileOpenMs.
template <typename RefusedOnce> bool retryWhileHeldOpen(RefusedOnce refusedOnce)
{
    const QDeadlineTimer deadline(kRetryWhileOpenMs);
    int pauseMs = 10;
    while (refusedOnce()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(static_cast<unsigned long>(qMin<qint64>(pauseMs, deadline.remainingTime() + 1)));
        pauseMs = qMin(pauseMs * 2, 200);
    }
    return true;
}
#else
QString platformText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}
constexpr int kDiskFull = ENOSPC;
constexpr int kQuotaFull = EDQUOT;
#endif

/// Passes writes on to another device until its budget is spent, then fails as a full disk does.
class BudgetDevice final : public QIODevice
{
public:
    BudgetDevice(QIODevice &target, qint64 budget) : m_target(target), m_budget(budget)
    {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override
    {
        const qint64 passed = qMin(size, m_budget);
        if (passed > 0 && m_target.write(data, passed) != passed)
            return -1;
        m_budget -= passed;
        if (passed < size) {
            setErrorString(platformText(kDiskFull));
            return passed > 0 ? passed : -1;
        }
        return size;
    }

private:
    QIODevice &m_target;
    qint64 m_budget;
};

} // namespace

QString reason(const QString &platformText_)
{
    if (platformText_ == platformText(kDiskFull) || platformText_ == platformText(kQuotaFull))
        return QCoreApplication::translate("SafeSave", "The disk is full.");
    if (platformText_.isEmpty())
        return QCoreApplication::translate("SafeSave", "The data did not reach the disk.");
    return platformText_;
}

Outcome writeAll(QIODevice &device, const QByteArray &bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 written = device.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            return Failure::error(reason(device.errorString()));
        done += written;
    }
    if (auto *file = qobject_cast<QFileDevice *>(&device); file && !file->flush())
        return Failure::error(reason(file->errorString()));
    return {};
}

namespace {

/// How one try of replace() ended.
struct Attempt
{
    Outcome outcome;
    /// All was written and only the last step, the replacement of the old file, failed.
    bool refusedAtCommit = false;
};

Attempt replaceOnce(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    // Unbuffered: a write that does not reach the disk fails here, where it can be seen.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return {Failure::error(reason(file.errorString()))};
    Outcome written;
    if (const qint64 budget = g_injectedBudget.load(); budget >= 0) {
        BudgetDevice device(file, budget);
        written = writeAll(device, bytes);
        if (!written)
            g_injectedBudget = 0;
        else
            g_injectedBudget = budget - bytes.size();
    } else {
        written = writeAll(file, bytes);
    }
    if (!written) {
        file.cancelWriting();
        return {written};
    }
    if (!file.commit())
        return {Failure::error(reason(file.errorString())), file.error() == QFileDevice::RenameError};
    return {};
}

} // namespace

Outcome replace(const QString &path, const QByteArray &bytes)
{
#ifdef Q_OS_WIN
    Attempt attempt;
    const bool settled = retryWhileHeldOpen([&] {
        attempt = replaceOnce(path, bytes);
        return !attempt.outcome && attempt.refusedAtCommit &&
               refusedWhileOpen(attempt.outcome.failure().text);
    });
    if (!settled) {
        return Failure::error(QCoreApplication::translate(
            "SafeSave", "Another program holds the file open (a spreadsheet, an antivirus "
                        "program?), and Windows does not replace an open file. The file "
                        "is unchanged; close the other program and try again."));
    }
    return attempt.outcome;
#else
    return replaceOnce(path, bytes).outcome;
#endif
}

bool openWhileReplaced(QFile &file, QIODevice::OpenMode mode)
{
#ifdef Q_OS_WIN
    bool opened = false;
    retryWhileHeldOpen([&] {
        opened = file.open(mode);
        return !opened && refusedWhileOpen(file.errorString());
    });
    return opened;
#else
    return file.open(mode);
#endif
}

void failWritesAfterForTests(qint64 bytes)
{
    g_injectedBudget = bytes;
}

} // namespace lucenta::SafeSave
