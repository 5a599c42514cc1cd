#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace lucenta::test {

/// A small tmpfs mounted for one test (it needs the right to mount; a test skips without it) and
/// unmounted at the end: a disk that really fills up.
struct SmallDisk
{
    QTemporaryDir dir;
    bool mounted = false;
    QString why;

    explicit SmallDisk(int kilobytes)
    {
#ifdef Q_OS_WIN
        Q_UNUSED(kilobytes);
        why = QStringLiteral("tmpfs is a Linux file system (Windows mounts none)");
        return;
#endif
        QProcess mount;
        mount.start(QStringLiteral("mount"),
                    {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                     QStringLiteral("size=%1k").arg(kilobytes), QStringLiteral("tmpfs"), dir.path()});
        mounted = mount.waitForFinished(10000) && mount.exitStatus() == QProcess::NormalExit &&
                  mount.exitCode() == 0;
        if (!mounted)
            why = QString::fromLocal8Bit(mount.readAllStandardError()).trimmed();
    }
    ~SmallDisk()
    {
        if (mounted)
            QProcess::execute(QStringLiteral("umount"), {dir.path()});
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    QString file(const QString &name) const
    {
        return QDir(dir.path()).filePath(name);
    }

    /// Fills the disk, then frees `freeBytes` again (none: every free block stays filled).
    bool fill(qint64 freeBytes = 0)
    {
        QFile filler(file(QStringLiteral("filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {
        }
        if (freeBytes == 0)
            return true;
        const qint64 size = filler.size() - filler.size() % 4096;
        return filler.resize(qMax<qint64>(size - freeBytes, 0));
    }
};

} // namespace lucenta::test
