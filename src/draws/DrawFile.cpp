#include "DrawFile.h"

#include "common/SafeSave.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <bit>
#include <type_traits>

using namespace Qt::StringLiterals;

namespace lucenta {

QString DrawFileError::message() const
{
    const QString name = QDir::toNativeSeparators(path);
    switch (kind) {
    case Kind::Missing:
        return QCoreApplication::translate("DrawFile", "Cannot open file \"%1\". The file does not exist.")
            .arg(name);
    case Kind::Open:
        return QCoreApplication::translate("DrawFile", "Cannot open file \"%1\". %2").arg(name, detail);
    case Kind::Read:
        return QCoreApplication::translate("DrawFile", "Read error in file \"%1\". %2").arg(name, detail);
    case Kind::Write:
        return QCoreApplication::translate("DrawFile", "Cannot write file \"%1\". %2").arg(name, detail);
    case Kind::InUse:
        return detail;
    case Kind::Damaged:
        return QCoreApplication::translate("DrawFile",
                                           "The draw file \"%1\" holds a damaged record: %2. \"Check file\" "
                                           "(check-file) lists every problem of the file; the draw file is "
                                           "unchanged.")
            .arg(name, detail);
    }
    return {};
}

DrawFileError DrawScan::readError() const
{
    return {DrawFileError::Kind::Read, path,
            QCoreApplication::translate("DrawFile", "Read beyond end of file")};
}

namespace DrawFile {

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

DrawFileResult<DrawScan> read(QIODevice &device)
{
    const QString name = [&] {
        auto *file = qobject_cast<QFile *>(&device);
        return file ? file->fileName() : QString();
    }();
    if (!device.isOpen() && !device.open(QIODevice::ReadOnly))
        return DrawFileError{DrawFileError::Kind::Open, name, device.errorString()};
    const auto tooLarge = [&name] {
        return DrawFileError{
            DrawFileError::Kind::Read, name,
            QCoreApplication::translate("DrawFile", "The file is too large for a draw file.")};
    };
    if (!device.isSequential() && device.size() > kMaxFileSize)
        return tooLarge();
    // Whatever the device holds beyond `done` bytes: in one read for a file, in a loop for a stream.
    const auto readRest = [&](qint64 expected, qint64 done) -> DrawFileResult<QByteArray> {
        QByteArray bytes(expected + 4096, Qt::Uninitialized);
        qint64 total = 0;
        for (;;) {
            if (total == bytes.size()) {
                if (done + bytes.size() > kMaxFileSize)
                    return tooLarge();
                bytes.resize(bytes.size() * 2);
            }
            const qint64 got = device.read(bytes.data() + total, bytes.size() - total);
            if (got < 0)
                return DrawFileError{DrawFileError::Kind::Read, name, device.errorString()};
            if (got == 0)
                break;
            total += got;
        }
        bytes.truncate(total);
        return bytes;
    };

    if (device.isSequential()) {
        const auto bytes = readRest(0, 0);
        if (!bytes)
            return bytes.failure();
        DrawScan scan = parse(*bytes);
        scan.path = name;
        return scan;
    }

    // A file is read straight into the records: their memory holds the 40 bytes of each record in
    // file order, so one allocation and one read do it (the byte order is put right afterwards on a
    // big-endian machine).
    static_assert(std::is_trivially_copyable_v<DrawRecord> && sizeof(DrawRecord) == DrawRecord::kSize);
    DrawScan scan;
    scan.path = name;
    const qint64 available = qMax<qint64>(device.size() - device.pos(), 0);
    const qint64 wanted = available / DrawRecord::kSize * DrawRecord::kSize;
    scan.records.resize(static_cast<size_t>(available / DrawRecord::kSize));
    char *data = reinterpret_cast<char *>(scan.records.data());
    qint64 total = 0;
    while (total < wanted) {
        const qint64 got = device.read(data + total, wanted - total);
        if (got < 0)
            return DrawFileError{DrawFileError::Kind::Read, name, device.errorString()};
        if (got == 0)
            break;
        total += got;
    }
    if (total < wanted) {
        // The file became shorter while it was read.
        scan.records.resize(static_cast<size_t>(total / DrawRecord::kSize));
        scan.partialTail = total % DrawRecord::kSize != 0;
    } else {
        // The partial record at the end, or what was appended while the file was read.
        const auto rest = readRest(available - wanted, total);
        if (!rest)
            return rest.failure();
        if (!rest->isEmpty()) {
            const DrawScan more = parse(*rest);
            scan.records.insert(scan.records.end(), more.records.begin(), more.records.end());
            scan.partialTail = more.partialTail;
        }
    }
    if constexpr (std::endian::native != std::endian::little) {
        for (DrawRecord &record : scan.records)
            record = DrawRecord::fromBytes(reinterpret_cast<const char *>(&record));
    }
    return scan;
}

DrawFileResult<DrawScan> read(const QString &path)
{
    QFile file(path);
    if (!file.exists())
        return DrawFileError{DrawFileError::Kind::Missing, path, file.errorString()};
    if (!SafeSave::openWhileReplaced(file, QIODevice::ReadOnly))
        return DrawFileError{DrawFileError::Kind::Open, path, file.errorString()};
    return read(file);
}

DrawFileResult<void> write(const QString &path, const std::vector<DrawRecord> &records)
{
    // Every byte is written by the records.
    QByteArray bytes(static_cast<qsizetype>(records.size()) * DrawRecord::kSize, Qt::Uninitialized);
    for (size_t i = 0; i < records.size(); ++i)
        records[i].toBytes(bytes.data() + static_cast<qsizetype>(i) * DrawRecord::kSize);
    if (const Outcome saved = SafeSave::replace(path, bytes); !saved)
        return DrawFileError{DrawFileError::Kind::Write, path, saved.failure().text};
    return {};
}

DrawFileResult<void> append(const QString &path, const std::vector<DrawRecord> &records)
{
    QFile file(path);
    // Unbuffered: bytes that a failed write leaves in a buffer would be written by the close,
    // after the truncation below, and leave a partial record behind.
    if (!SafeSave::openWhileReplaced(file, QIODevice::ReadWrite | QIODevice::Unbuffered))
        return DrawFileError{DrawFileError::Kind::Write, path, file.errorString()};
    // Records after a partial one would all be read shifted: a reader fails on that record first.
    const qint64 oldSize = file.size();
    if (oldSize % DrawRecord::kSize != 0)
        return DrawFileError{DrawFileError::Kind::Read, path,
                             QCoreApplication::translate("DrawFile", "Read beyond end of file")};
    QByteArray bytes;
    for (const DrawRecord &r : records)
        bytes += r.toBytes();
    // writeAll() writes on after a short write, so that the reason comes from the write that
    // failed ("The disk is full.") rather than from a short one that set none.
    if (!file.seek(oldSize)) {
        const QString detail = SafeSave::reason(file.errorString());
        file.resize(oldSize);
        return DrawFileError{DrawFileError::Kind::Write, path, detail};
    }
    if (const Outcome written = SafeSave::writeAll(file, bytes); !written) {
        file.resize(oldSize); // no partial record is left behind
        return DrawFileError{DrawFileError::Kind::Write, path, written.failure().text};
    }
    return {};
}

DrawFileResult<void> create(const QString &path)
{
    return write(path, {});
}

QString locate(const QString &dir, const QString &fileName)
{
    QDir directory(dir);
    // The name as it stands on disk, also where the file system ignores case (Windows), where
    // exists() finds "ORVANTO.DAT" under any spelling.
    const QStringList entries = directory.entryList(QDir::Files | QDir::Hidden | QDir::System);
    if (entries.contains(fileName))
        return directory.filePath(fileName);
    for (const QString &entry : entries) {
        if (entry.compare(fileName, Qt::CaseInsensitive) == 0)
            return directory.filePath(entry);
    }
    return directory.filePath(fileName);
}

} // namespace DrawFile
} // namespace lucenta
