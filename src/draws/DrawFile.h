#pragma once

#include "DrawRecord.h"
#include "common/Outcome.h"

#include <QIODevice>
#include <QString>
#include <vector>

namespace lucenta {

/// What went wrong with a draw file. The message is the one the user sees.
struct DrawFileError
{
    enum class Kind
    {
        Missing,
        Open,
        Read,
        Write,
        InUse,
        Damaged ///< a whole record that no edit may write around; `detail` names it
    };
    Kind kind = Kind::Read;
    QString path;
    QString detail; ///< the platform's text for the failure (InUse: the whole message)

    QString message() const;
    /// The failure an operation reports for it: the message as a file error.
    Failure asFailure() const { return Failure::error(message()); }
};

/// A value, or what went wrong with the draw file; DrawFileResult<void> for done or not.
template <typename T> using DrawFileResult = Result<T, DrawFileError>;

/// The records of a draw file, read in one go.
///
/// A file whose length is not a multiple of 40 ends in a partial record: the complete records are
/// all here and `partialTail` is set. An operation that reads on past the last complete record
/// must then fail with readError(), just as a record-by-record reader fails on the partial one;
/// an operation that stops earlier never notices.
struct DrawScan
{
    std::vector<DrawRecord> records;
    bool partialTail = false;
    QString path;

    qsizetype size() const { return static_cast<qsizetype>(records.size()); }
    bool isEmpty() const { return records.empty(); }
    /// End-of-file test after reading `index` records.
    bool atEnd(qsizetype index) const { return index >= size() && !partialTail; }
    DrawFileError readError() const;
};

/// Access to the draw files. A full scan is one read of the file.
namespace DrawFile {

/// Upper bound on what a reader takes in: far above any real history (a few draws a day).
constexpr qint64 kMaxFileSize = qint64(256) * 1024 * 1024;

/// Parses a draw file's bytes.
DrawScan parse(const QByteArray &bytes);
/// Reads every record of the device.
DrawFileResult<DrawScan> read(QIODevice &device);
/// Reads the draw file at `path`. Fails with Kind::Missing when it does not exist.
DrawFileResult<DrawScan> read(const QString &path);

/// Replaces the file's contents with `records`, safely: the old file stays intact until the new
/// one is complete.
DrawFileResult<void> write(const QString &path, const std::vector<DrawRecord> &records);
/// Appends records to the file, creating it when missing. A file that ends in a partial record is
/// refused as a read error and left as it is; a failed write leaves the file at its old length.
DrawFileResult<void> append(const QString &path, const std::vector<DrawRecord> &records);
/// Creates an empty file, replacing any old one.
DrawFileResult<void> create(const QString &path);

/// Path of `fileName` in `dir`, matching an existing file without regard to letter case.
/// When none exists, `dir` + `fileName` as given.
QString locate(const QString &dir, const QString &fileName);

} // namespace DrawFile
} // namespace lucenta
