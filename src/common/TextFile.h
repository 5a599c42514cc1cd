#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace lucenta::TextFile {

/// The most a text file reader takes from a file.
inline constexpr qint64 kMaxTextFileBytes = qint64(64) * 1024 * 1024;

/// Reads the lines of a text file (CR LF or LF line ends, 8-bit Latin-1 text). Nothing when the file
/// cannot be opened; `error` then holds the platform's text. A file larger than kMaxTextFileBytes is
/// read up to that size; `truncated` tells whether that happened.
std::optional<QStringList> readLines(const QString &path, QString *error = nullptr,
                                     bool *truncated = nullptr);
/// Replaces the file with the lines, each ended by CR LF, written safely through a temporary file.
bool writeLines(const QString &path, const QStringList &lines, QString *error = nullptr);

} // namespace lucenta::TextFile
