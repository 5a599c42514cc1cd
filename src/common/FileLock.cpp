#include "FileLock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

using namespace Qt::StringLiterals;

namespace lucenta {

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
    const QString name = QDir::toNativeSeparators(m_path);
    switch (m_lock.error()) {
    case QLockFile::LockFailedError: {
        qint64 pid = 0;
        QString host;
        QString application;
        if (m_lock.getLockInfo(&pid, &host, &application)) {
            m_message =
                QCoreApplication::translate(
                    "FileLock",
                    "The file \"%1\" is in use by %2 (process %3)%4; try again when it has finished.")
                    .arg(name,
                         application.isEmpty() ? QCoreApplication::translate("FileLock", "another program")
                                               : application,
                         QString::number(pid),
                         host.isEmpty() || host == QSysInfo::machineHostName()
                             ? QCoreApplication::translate("FileLock", " on this computer")
                             : QCoreApplication::translate("FileLock", " on %1").arg(host));
        } else {
            m_message = QCoreApplication::translate(
                            "FileLock",
                            "The file \"%1\" is in use by another process; try again when it has finished.")
                            .arg(name);
        }
        break;
    }
    case QLockFile::PermissionError:
        m_message = u"Cannot lock file \"%1\": no permission to create \"%2\"."_s.arg(
            name, QDir::toNativeSeparators(lockPath(m_path)));
        break;
    default:
        // The lock file could not be written: on a full disk that is the one reason worth telling.
        m_message = QStorageInfo(QFileInfo(m_path).absolutePath()).bytesAvailable() < 4096
                        ? u"Cannot lock file \"%1\". The disk is full."_s.arg(name)
                        : u"Cannot lock file \"%1\"."_s.arg(name);
        break;
    }
    return false;
}

void FileLock::release()
{
    if (m_lock.isLocked())
        m_lock.unlock();
}

} // namespace lucenta
