#include "DrawFile.h"

#include "common/SafeSave.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace lucenta {

QString DrawFileError::message() const
{
    const QString name = QDir::toNativeSeparators(path);
    switch (kind) {
    case Kind::Missing:
        return u"Cannot open file \"%1\". The file does not exist."_s.arg(name);
    case Kind::Open:
        return u"Cannot open file \"%1\". %2"_s.arg(name, detail);
    case Kind::Read:
        return u"Read error in file \"%1\". %2"_s.arg(name, detail);
    case Kind::Write:
        return u"Cannot write file \"%1\". %2"_s.arg(name, detail);
    case Kind::InUse:
        return detail;
    }
    return {};
}

DrawFileError DrawScan::readError() const
{
    return {DrawFileError::Kind::Read, path, u"Read beyond end of file"_s};
}

namespace DrawFile {

namespace {
void setError(DrawFileError *error, DrawFileError::Kind kind, const QString &path, const QString &detail)
{
    if (error)
        *error = {kind, path, detail};
}
} // namespace

DrawScan parse(const QByteArray &bytes)
{
    DrawScan scan;
    const qsizetype count = bytes.size() / DrawRecord::kSize;
    scan.records.reserve(static_cast<size_t>(count));
    const char *data = bytes.constData();
    for (qsizetype i = 0; i < count; ++i)
        scan.records.push_back(DrawRecord::fromBytes(data + i * DrawRecord::kSize));
    scan.partialTail = bytes.size() % DrawRecord::kSize != 0;
    return scan;
}

std::optional<DrawScan> read(QIODevice &device, DrawFileError *error)
{
    const QString name = [&] {
        auto *file = qobject_cast<QFile *>(&device);
        return file ? file->fileName() : QString();
    }();
    if (!device.isOpen() && !device.open(QIODevice::ReadOnly)) {
        setError(error, DrawFileError::Kind::Open, name, device.errorString());
        return std::nullopt;
    }
    if (!device.isSequential() && device.size() > kMaxFileSize) {
        setError(error, DrawFileError::Kind::Read, name, u"The file is too large for a draw file."_s);
        return std::nullopt;
    }
    // One pass: a file comes in with a single read, the loop only matters for streams.
    const qint64 expected = device.isSequential() ? 0 : qMax<qint64>(device.size() - device.pos(), 0);
    QByteArray bytes(expected + 4096, Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
        if (total == bytes.size()) {
            if (bytes.size() > kMaxFileSize) {
                setError(error, DrawFileError::Kind::Read, name, u"The file is too large for a draw file."_s);
                return std::nullopt;
            }
            bytes.resize(bytes.size() * 2);
        }
        const qint64 got = device.read(bytes.data() + total, bytes.size() - total);
        if (got < 0) {
            setError(error, DrawFileError::Kind::Read, name, device.errorString());
            return std::nullopt;
        }
        if (got == 0)
            break;
        total += got;
    }
    bytes.truncate(total);
    DrawScan scan = parse(bytes);
    scan.path = name;
    return scan;
}

std::optional<DrawScan> read(const QString &path, DrawFileError *error)
{
    QFile file(path);
    if (!file.exists()) {
        setError(error, DrawFileError::Kind::Missing, path, file.errorString());
        return std::nullopt;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        setError(error, DrawFileError::Kind::Open, path, file.errorString());
        return std::nullopt;
    }
    return read(file, error);
}

bool write(const QString &path, const std::vector<DrawRecord> &records, DrawFileError *error)
{
    QByteArray bytes(static_cast<qsizetype>(records.size()) * DrawRecord::kSize, '\0');
    for (size_t i = 0; i < records.size(); ++i)
        records[i].toBytes(bytes.data() + static_cast<qsizetype>(i) * DrawRecord::kSize);
    QString detail;
    if (!SafeSave::replace(path, bytes, &detail)) {
        setError(error, DrawFileError::Kind::Write, path, detail);
        return false;
    }
    return true;
}

bool append(const QString &path, const std::vector<DrawRecord> &records, DrawFileError *error)
{
    QFile file(path);
    // Unbuffered: bytes that a failed write leaves in a buffer would be written by the close,
    // after the truncation below, and leave a partial record behind.
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
        setError(error, DrawFileError::Kind::Write, path, file.errorString());
        return false;
    }
    // Records after a partial one would all be read shifted: a reader fails on that record first.
    const qint64 oldSize = file.size();
    if (oldSize % DrawRecord::kSize != 0) {
        setError(error, DrawFileError::Kind::Read, path, u"Read beyond end of file"_s);
        return false;
    }
    QByteArray bytes;
    for (const DrawRecord &r : records)
        bytes += r.toBytes();
    if (!file.seek(oldSize) || file.write(bytes) != bytes.size() || !file.flush()) {
        const QString detail = SafeSave::reason(file.errorString());
        file.resize(oldSize); // no partial record is left behind
        setError(error, DrawFileError::Kind::Write, path, detail);
        return false;
    }
    return true;
}

bool create(const QString &path, DrawFileError *error)
{
    return write(path, {}, error);
}

QString locate(const QString &dir, const QString &fileName)
{
    QDir directory(dir);
    if (directory.exists(fileName))
        return directory.filePath(fileName);
    const QStringList entries = directory.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &entry : entries) {
        if (entry.compare(fileName, Qt::CaseInsensitive) == 0)
            return directory.filePath(entry);
    }
    return directory.filePath(fileName);
}

} // namespace DrawFile
} // namespace lucenta
