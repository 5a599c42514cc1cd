#pragma once

#include "common/Outcome.h"

#include <QString>

namespace lucenta {

class Session;

/// Saving, loading and printing the TipList.

/// The name the save dialog proposes: the day after the draw date, "yyyymmdd.hlt".
QString proposedTipFileName(const Session &session);

/// Writes the TipList to `path` as a tip file.
Outcome saveTips(Session &session, const QString &path);

/// Replaces the TipList with the lines of `path` and sets TotalTips to their number (held to
/// 1..120); an empty `path` (the dialog was cancelled) loads nothing. Either way the CurrentDraw is
/// then positioned by the draw date, which checks the tips. A file that cannot be read ends the
/// operation with its error before anything changes.
Outcome loadTips(Session &session, const QString &path);

/// Writes the printout "Tipp.txt" into the program folder and returns its path.
Result<QString> printTips(Session &session);

} // namespace lucenta
