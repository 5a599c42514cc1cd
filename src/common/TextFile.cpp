/*
 * Reads and writes Latin-1 text files as lists of lines. Reading accepts LF or CR LF line ends and
 * takes at most kMaxTextFileBytes. Writing ends every line with CR LF and replaces the file
 * through SafeSave.
 */
#include "TextFile.h"

#include "SafeSave.h"

#include <QFile>

namespace lucenta::TextFile {

Result<Lines> readLines(const QString &path)
{
    QFile file(path);
    if (!SafeSave::openWhileReplaced(file, QIODevice::ReadOnly))
        return Failure::error(file.errorString());
    const QByteArray bytes = file.read(kMaxTextFileBytes);
    // Bytes still unread mean the file was larger than the cap.
    const bool truncated = !file.atEnd();
    QStringList lines = QString::fromLatin1(bytes).split(u'\n');
    // A final line end does not start another line.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QString &line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
    }
    return Lines{std::move(lines), truncated};
}

Outcome writeLines(const QString &path, const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines) {
        bytes += line.toLatin1();
        bytes += "\r\n";
    }
    return SafeSave::replace(path, bytes);
}

} // namespace lucenta::TextFile
