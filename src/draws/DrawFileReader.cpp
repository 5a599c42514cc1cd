/*
 * Gives positional access to the complete records of a draw file. open() must run first: it binds
 * the file and derives the record count and the partial-tail flag from the file size once.
 * recordAt() then seeks to the record's offset and reads exactly one record.
 */
#include "DrawFileReader.h"

using namespace Qt::StringLiterals;

namespace lucenta {

bool DrawFileReader::open(const QString &path, DrawFileError *error)
{
    m_file.setFileName(path);
    // The existence test comes before opening, so a missing file reports Kind::Missing rather than
    // Kind::Open.
    if (!m_file.exists()) {
        if (error)
            *error = {DrawFileError::Kind::Missing, path, m_file.errorString()};
        return false;
    }
    if (!m_file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = {DrawFileError::Kind::Open, path, m_file.errorString()};
        return false;
    }
    const qint64 bytes = m_file.size();
    // With the 40-byte records of a draw file, a 100-byte file gives 2 complete records and a
    // partial tail of 20 bytes.
    m_size = static_cast<qsizetype>(bytes / DrawRecord::kSize);
    m_partialTail = bytes % DrawRecord::kSize != 0;
    return true;
}

std::optional<DrawRecord> DrawFileReader::recordAt(qsizetype index, DrawFileError *error)
{
    const auto fail = [&](const QString &detail) {
        if (error)
            *error = {DrawFileError::Kind::Read, m_file.fileName(), detail};
        return std::nullopt;
    };
    // The partial tail lies at index m_size, so reading it fails here as a read error.
    if (index < 0 || index >= m_size)
        return fail(u"Read beyond end of file"_s);
    char bytes[DrawRecord::kSize];
    // A short read fails as well, with the device's error text.
    if (!m_file.seek(qint64(index) * DrawRecord::kSize) ||
        m_file.read(bytes, DrawRecord::kSize) != DrawRecord::kSize)
        return fail(m_file.errorString());
    return DrawRecord::fromBytes(bytes);
}

} // namespace lucenta
