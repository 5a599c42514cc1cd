#pragma once

#include "Outcome.h"

#include <QString>
#include <QStringList>

namespace lucenta::TextFile {

/// The most a text file reader takes from a file.
inline constexpr qint64 kMaxTextFileBytes = qint64(64) * 1024 * 1024;

/// What readLines() took from a file.
struct Lines
{
    QStringList lines;
    bool truncated = false; ///< the file was larger than kMaxTextFileBytes; the rest was not read
};

/// Reads the lines of a text file (CR LF or LF line ends, 8-bit Latin-1 text). A failure, with the
/// platform's text, when the file cannot be opened. A file larger than kMaxTextFileBytes is read up
/// to that size.
Result<Lines> readLines(const QString &path);
/// Replaces the file with the lines, each ended by CR LF, written safely through a temporary file.
Outcome writeLines(const QString &path, const QStringList &lines);

} // namespace lucenta::TextFile
