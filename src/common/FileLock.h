#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

namespace lucenta {

/// A lock beside a file that more than one process (or window) may change: "NAME.lock" in the
/// file's folder. Whoever reads a file, changes it and writes it back holds the lock from the read
/// to the write, so that no change of another process falls in between and is lost; the update
/// holds it for its whole walk. A second holder waits a little, then gives up with a message that
/// names the process holding the lock. A lock left by a process that died is taken over.
///
/// Usage:
/// @code
///   FileLock lock(drawFilePath);
///   if (!lock.acquire())
///       return Failure::error(lock.message());
///   // read, change, write; the lock goes with `lock`
/// @endcode
class FileLock final
{
public:
    /// How long acquire() waits by default for another holder to finish.
    static constexpr int kDefaultWaitMs = 3000;

    explicit FileLock(const QString &path);
    ~FileLock();
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

    /// Takes the lock, waiting at most `waitMs` for another holder. False when it is still held
    /// (or cannot be made); message() then says why.
    bool acquire(int waitMs = kDefaultWaitMs);
    void release();
    bool isLocked() const { return m_lock.isLocked(); }

    /// Why acquire() failed, for the user: "The file "X" is in use by lucenta-cli (process 4711)
    /// on this computer; try again when it has finished."
    QString message() const { return m_message; }
    /// The lock file of `path`.
    static QString lockPath(const QString &path);

private:
    QString m_path;
    QLockFile m_lock;
    QString m_message;
};

} // namespace lucenta
