#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace lucenta::TextFile {

/// Reads the lines of a text file (CR LF or LF line ends, 8-bit Latin-1 text). Nothing when the file
/// cannot be opened; `error` then holds the platform's text.
std::optional<QStringList> readLines(const QString &path, QString *error = nullptr);
/// Replaces the file with the lines, each ended by CR LF, written safely through a temporary file.
bool writeLines(const QString &path, const QStringList &lines, QString *error = nullptr);

} // namespace lucenta::TextFile
