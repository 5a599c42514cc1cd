#include "FileLock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <QSysInfo>
#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

using namespace Qt::StringLiterals;

namespace lucenta {

namespace {
/// Whether a lock file's host is this computer. QLockFile writes the host name, on Windows the
/// computer's own name (GetComputerName, "VM" where the host name is "vm"), which Windows compares
/// without regard to case.
bool isThisComputer(const QString &host)
{
#ifdef Q_OS_WIN
    wchar_t name[MAX_COMPUTERNAME_LENGTH + 1];
    DWORD size = MAX_COMPUTERNAME_LENGTH + 1;
    if (GetComputerNameW(name, &size) &&
        host.compare(QString::fromWCharArray(name, static_cast<qsizetype>(size)), Qt::CaseInsensitive) == 0)
        return true;
    return host.compare(QSysInfo::machineHostName(), Qt::CaseInsensitive) == 0;
#else
    return host == QSysInfo::machineHostName();
#endif
}
} // namespace

FileLock::FileLock(const QString &path) : m_path(path), m_lock(lockPath(path))
{
    // An update may hold the lock for minutes: age alone never makes it stale. A lock whose
    // process is gone is still recognised and taken over.
    m_lock.setStaleLockTime(0);
}

FileLock::~FileLock() = default;

QString FileLock::lockPath(const QString &path)
{
    return path + u".lock"_s;
}

bool FileLock::acquire(int waitMs)
{
    m_message.clear();
    const QString name = QDir::toNativeSeparators(m_path);
    const QString lockName = QDir::toNativeSeparators(lockPath(m_path));
    const QFileInfo folder(QFileInfo(m_path).absolutePath());
    if (!folder.isDir()) {
        m_message = QCoreApplication::translate("FileLock",
                                                "Cannot lock file \"%1\": the folder \"%2\" does not exist.")
                        .arg(name, QDir::toNativeSeparators(folder.absoluteFilePath()));
        return false;
    }
    // Only a regular file is a lock this program made; a folder or a link (even one that points
    // nowhere) in its place would make every attempt fail as "in use", for ever.
    const QFileInfo existing(lockPath(m_path));
    if (existing.isSymLink() || (existing.exists() && !existing.isFile())) {
        m_message =
            QCoreApplication::translate(
                "FileLock", "Cannot lock file \"%1\": its lock file \"%2\" is %3, not a file this program "
                            "made. Remove it, then try again.")
                .arg(name, lockName,
                     existing.isSymLink() ? QCoreApplication::translate("FileLock", "a link")
                                          : QCoreApplication::translate("FileLock", "a folder"));
        return false;
    }
    if (m_lock.tryLock(waitMs))
        return true;
    // A holder killed while it wrote the lock file leaves one that names no owner, and no owner can
    // ever release it: after the wait it is taken over.
    qint64 ownerPid = 0;
    QString ownerHost;
    QString ownerApplication;
    if (m_lock.error() == QLockFile::LockFailedError &&
        !m_lock.getLockInfo(&ownerPid, &ownerHost, &ownerApplication)) {
        const QFileInfo file(lockPath(m_path));
        if (file.lastModified().msecsTo(QDateTime::currentDateTime()) > 1000 &&
            m_lock.removeStaleLockFile() && m_lock.tryLock(0))
            return true;
    }
    switch (m_lock.error()) {
    case QLockFile::LockFailedError: {
        qint64 pid = 0;
        QString host;
        QString application;
        if (!m_lock.getLockInfo(&pid, &host, &application)) {
            m_message = QCoreApplication::translate(
                            "FileLock",
                            "The file \"%1\" is in use by another process; try again when it has finished. "
                            "Its lock file is \"%2\".")
                            .arg(name, lockName);
        } else if (!host.isEmpty() && !isThisComputer(host)) {
            // Whether a process on another computer still runs cannot be seen from here: never taken
            // over, the user decides.
            m_message =
                QCoreApplication::translate(
                    "FileLock", "The file \"%1\" is in use by %2 (process %3) on the computer \"%4\". If no "
                                "program runs there any more, remove the lock file \"%5\", then try again.")
                    .arg(name,
                         application.isEmpty() ? QCoreApplication::translate("FileLock", "another program")
                                               : application,
                         QString::number(pid), host, lockName);
        } else {
            m_message =
                QCoreApplication::translate(
                    "FileLock",
                    "The file \"%1\" is in use by %2 (process %3) on this computer; try again when it has "
                    "finished. Its lock file is \"%4\".")
                    .arg(name,
                         application.isEmpty() ? QCoreApplication::translate("FileLock", "another program")
                                               : application,
                         QString::number(pid), lockName);
        }
        break;
    }
    case QLockFile::PermissionError:
        m_message = QCoreApplication::translate("FileLock",
                                                "Cannot lock file \"%1\": no permission to create \"%2\".")
                        .arg(name, lockName);
        break;
    default: {
        // The lock file could not be written: on a full disk that is the one reason worth telling.
        const qint64 available = QStorageInfo(folder.absoluteFilePath()).bytesAvailable();
        m_message =
            available >= 0 && available < 4096
                ? QCoreApplication::translate("FileLock", "Cannot lock file \"%1\". The disk is full.")
                      .arg(name)
                : QCoreApplication::translate("FileLock",
                                              "Cannot lock file \"%1\": the lock file \"%2\" could "
                                              "not be made.")
                      .arg(name, lockName);
        break;
    }
    }
    return false;
}

void FileLock::release()
{
    if (m_lock.isLocked())
        m_lock.unlock();
}

} // namespace lucenta
