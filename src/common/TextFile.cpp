#include "TextFile.h"

#include "SafeSave.h"

#include <QFile>

namespace lucenta::TextFile {

std::optional<QStringList> readLines(const QString &path, QString *error, bool *truncated)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return std::nullopt;
    }
    const QByteArray bytes = file.read(kMaxTextFileBytes);
    if (truncated)
        *truncated = !file.atEnd();
    QStringList lines = QString::fromLatin1(bytes).split(u'\n');
    // A final line end does not start another line.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QString &line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
    }
    return lines;
}

bool writeLines(const QString &path, const QStringList &lines, QString *error)
{
    QByteArray bytes;
    for (const QString &line : lines) {
        bytes += line.toLatin1();
        bytes += "\r\n";
    }
    return SafeSave::replace(path, bytes, error);
}

} // namespace lucenta::TextFile
