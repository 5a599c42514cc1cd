#pragma once

#include "Outcome.h"
#include "draws/DrawExport.h"
#include "draws/DrawImport.h"
#include "draws/DrawIntegrity.h"

#include <QList>

namespace lucenta {

class Session;

/// The maintenance of the selected draw file: hand entry, deletion by date, export, import and the
/// integrity report. Every edit replaces the file safely (DrawFileEdits).

/// "insert/edit": the number selection window in draw entry (its date field the day after the
/// newest draw); on OK the entered draw is written, then the step forward runs (also after a
/// cancel or a refused entry).
Outcome insertEditDraw(Session &session);
/// Writes a draw of `date` with `numbers` (exactly 20 distinct of 1..70), built on the newest
/// stored record; a date that holds draws is replaced. WindowStart := the newest date afterwards.
Outcome insertDraw(Session &session, OleDate date, const QList<int> &numbers);
/// Removes every draw of `date`, then searches from the draw-date picker; the number removed.
Result<qsizetype> deleteDraws(Session &session, OleDate date);
/// "delete": removes the draws of the CurrentDraw's date (both draws of an Ontario date).
Outcome deleteCurrentDraw(Session &session);
/// Writes the draws dated from `from` to `to` to `file` in `form`; the number of draws written.
Result<qsizetype> exportDraws(Session &session, const QString &file, OleDate from, OleDate to,
                              DrawExport::Form form);
/// "Export to Text": the draws of the draw-date picker's date in the text form.
Result<qsizetype> exportDrawDate(Session &session, const QString &file);
/// Merges the draws of a text or CSV file into the draw file (created when missing), then searches.
Result<ImportReport> importDraws(Session &session, const QString &file);
/// The integrity report of the draw file.
Result<IntegrityReport> checkDrawFile(Session &session);

} // namespace lucenta
