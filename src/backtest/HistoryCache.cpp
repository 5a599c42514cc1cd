/*
 * Keeps one parsed draw file and its DrawHistory in memory, and rereads the file only when the
 * path, size or modification time differs from the last successful read.
 */
#include "HistoryCache.h"

#include <QFileInfo>

namespace lucenta {

std::shared_ptr<const HistoryCache::Entry> HistoryCache::get(const QString &path, DrawFileError *error)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        m_entry.reset();
        DrawFile::read(path, error); // the error of a missing file, as every reader reports it
        return nullptr;
    }
    if (m_entry && path == m_path && info.size() == m_size && info.lastModified() == m_modified)
        return m_entry;
    auto scan = DrawFile::read(path, error);
    // Counts every parse attempt, failed ones included; the missing-file read above is not
    // counted.
    ++m_reads;
    if (!scan) {
        m_entry.reset();
        return nullptr;
    }
    auto entry = std::make_shared<Entry>();
    entry->history = DrawHistory(scan->records);
    entry->scan = std::move(*scan);
    m_entry = std::move(entry);
    m_path = path;
    m_size = info.size();
    m_modified = info.lastModified();
    return m_entry;
}

} // namespace lucenta
