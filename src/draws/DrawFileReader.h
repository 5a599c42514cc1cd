#pragma once

#include "DrawFile.h"

#include <QFile>

namespace lucenta {

/// A draw file opened for reading single records by position: a step to the neighbouring draw
/// reads that one record instead of every record before it. The end-of-file test and the failure
/// on a partial last record are those of a reader that goes through the file from its start.
class DrawFileReader final
{
public:
    /// Opens the file; fails with Kind::Missing when it does not exist.
    bool open(const QString &path, DrawFileError *error);

    /// Complete records in the file.
    qsizetype size() const { return m_size; }
    bool partialTail() const { return m_partialTail; }
    /// End-of-file test after reading `index` records from the start.
    bool atEnd(qsizetype index) const { return index >= m_size && !m_partialTail; }

    /// Record `index`, 0-based. A read beyond the complete records fails as a read error.
    std::optional<DrawRecord> recordAt(qsizetype index, DrawFileError *error);

private:
    QFile m_file;
    qsizetype m_size = 0;
    bool m_partialTail = false;
};

} // namespace lucenta
