#pragma once

#include "Outcome.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

class QFile;

/// Every file the program writes goes through here: draw files, tip files, "tipps.txt", "Tipp.txt",
/// "Analyse.txt", exports and the settings file.
///
/// Why not QSaveFile alone: QSaveFile buffers small writes, and when the flush inside commit()
/// fails (a full disk) commit() still renames the work file over the old one and returns true
/// (Qt 6.4), leaving an empty or cut file behind a reported success. replace() opens the work file
/// unbuffered, checks every write and the flush, and commits only when all of it arrived; any
/// failure cancels the work file and the old file stays as it was.
///
/// Usage:
/// @code
///   if (const Outcome saved = SafeSave::replace(path, bytes); !saved)
///       return Failure::error(u"Cannot write file \"%1\". %2"_s.arg(path, saved.failure().text));
/// @endcode
namespace lucenta::SafeSave {

/// Replaces the file at `path` with `bytes`, safely: the old file stays whole until the new one is
/// complete on disk. A failure holds the reason for the user (a full disk says so plainly), and the
/// old file is untouched. Nothing beside the file is touched: a file the user named like a
/// work file ("NAME.backup", "NAME.2023Q1") is theirs. On Linux the work file has no name until it
/// is complete (QSaveFile writes through an unnamed temporary file), so a killed save leaves
/// nothing; where it falls back to a named work file ("NAME.XXXXXX"), a killed save may leave one,
/// which the user may remove.
Outcome replace(const QString &path, const QByteArray &bytes);

/// Writes all of `bytes` to an open device and flushes it; a failure, with the reason, when any
/// part did not arrive. replace() is built on it; a writer that keeps its own device (a QSaveFile
/// it commits itself) calls it and commits only when it succeeded.
Outcome writeAll(QIODevice &device, const QByteArray &bytes);

/// The reason for the user from a device's error text: "The disk is full." for a full disk or an
/// exhausted quota, the platform's text otherwise.
QString reason(const QString &platformText);

/// Opens `file` as `mode` asks, where another copy of the program may be replacing it at that
/// moment: Windows refuses to open a file while it is being replaced or held without sharing
/// (a sharing violation), and the open tries again for a while before it reports that error.
/// Elsewhere a plain open.
bool openWhileReplaced(QFile &file, QIODevice::OpenMode mode);

/// Tests only: from now on, the writes of replace() pass at most `bytes` more bytes on to the
/// work file and then fail as a full disk does; a negative value ends the injection.
void failWritesAfterForTests(qint64 bytes);

} // namespace lucenta::SafeSave
