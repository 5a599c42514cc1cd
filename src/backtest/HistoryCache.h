#pragma once

#include "draws/DrawFile.h"
#include "generator/DrawHistory.h"

#include <QDateTime>
#include <memory>
#include <optional>

namespace lucenta {

/// A draw file held in memory between backtests: read again only when its path, size or time of
/// last change differ from the copy held, so a series of backtests over an unchanged file reads it
/// once.
class HistoryCache final
{
public:
    struct Entry
    {
        DrawScan scan;
        DrawHistory history;
    };

    /// The file's draws, read now when the held copy is stale. Nothing when it cannot be read.
    std::shared_ptr<const Entry> get(const QString &path, DrawFileError *error = nullptr);
    /// How often get() read the file: for tests.
    int reads() const { return m_reads; }
    void clear() { m_entry.reset(); }

private:
    std::shared_ptr<const Entry> m_entry;
    QString m_path;
    qint64 m_size = -1;
    QDateTime m_modified;
    int m_reads = 0;
};

} // namespace lucenta
