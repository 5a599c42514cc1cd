#pragma once

#include "common/Outcome.h"
#include "common/RunControl.h"
#include "draws/DrawExport.h"
#include "draws/DrawImport.h"
#include "draws/DrawIntegrity.h"

#include <QList>

class QIODevice;

namespace lucenta {

class Session;

/// The maintenance of the selected draw file: hand entry, deletion by date, export, import and the
/// integrity report. Every edit replaces the file safely (DrawFileEdits).

/// "insert/edit": the number selection window in draw entry (its date field and, for Ontario, its
/// Midday/evening choice on the draw after the newest one); on OK the entered draw is written, after
/// the user agreed to "Replace ... of dd.mm.yyyy with this draw?" where it replaces stored draws.
/// Then the step forward runs (also after a cancel, a No or a refused entry).
Outcome insertEditDraw(Session &session);
/// Writes a draw of `date` with `numbers` (exactly 20 distinct of 1..70), built on the newest
/// stored record, without asking. Keno Atlantic: the draws of the date are replaced. Ontario: the
/// entered draw is the evening draw, or with `midday` the Midday draw, and replaces only that draw
/// of the date. WindowStart := the newest date afterwards.
Outcome insertDraw(Session &session, OleDate date, const QList<int> &numbers, bool midday = false);
/// Removes every draw of `date`, then searches from the draw-date picker; the number removed.
Result<qsizetype> deleteDraws(Session &session, OleDate date);
/// "delete": searches the draw of the draw date (the date the user sees), then asks "Delete the 2
/// draws of dd.mm.yyyy?" (or "the draw", "the Midday draw", ...) and on Yes removes them.
Outcome deleteShownDraws(Session &session);
/// Writes the draws dated from `from` to `to` to `file` in `form`; the number of draws written.
Result<qsizetype> exportDraws(Session &session, const QString &file, OleDate from, OleDate to,
                              DrawExport::Form form);
/// "Export to Text": the draws of the draw-date picker's date in the text form.
Result<qsizetype> exportDrawDate(Session &session, const QString &file);
/// How an import runs: the order of "a/b/yyyy" dates (decided from the input when Undecided),
/// a dry run that only reports, and the progress (lines read of the lines in all) and stop of the
/// reading. A stop (of the control, or the session's stop request during an import) is asked
/// between lines and ends the import with nothing written.
struct ImportOptions
{
    DateOrder order = DateOrder::Undecided;
    /// Which draw the lines of an Ontario table of one game are when none says it.
    DrawChoice draw = DrawChoice::Undecided;
    bool dryRun = false;
    RunControl control;
};

/// The bytes of a draw table to import, refused beyond 64 MiB.
Result<QByteArray> readImportFile(const QString &file);
/// Reads a draw table from `source` (standard input, a pipe), refused beyond 64 MiB.
Result<QByteArray> readImportDevice(QIODevice &source, const QString &name);
/// Merges the draws of a draw table (DrawTable.h: the export forms, web tables, CSV downloads) into
/// the draw file (created when missing), then searches. Dates that read both as day/month and as
/// month/day, or that the given order makes impossible, are refused with a message naming
/// --date-order, lines that do not say which draw they are with one naming --draw, and inputs the
/// reader refuses whole with its reason; a dry run writes nothing. An import that leaves the draw
/// file without a draw comes back with its report and searches nothing.
Result<ImportReport> importText(Session &session, const QByteArray &text, const ImportOptions &options = {});
/// What importing `text` would do, written nowhere: the window's preview. An undecided date order
/// comes back in the report (dateOrderUndecided) for the window to ask.
Result<ImportReport> previewImport(Session &session, const QByteArray &text, DateOrder order,
                                   DrawChoice draw = DrawChoice::Undecided);
/// The refusal of an import whose date order is undecided.
QString dateOrderMessage(const ImportReport &report);
/// The refusal of an import that read nothing (ImportReport::refused()) but for a stop, naming the
/// option that decides it where there is one.
QString refusalMessage(const ImportReport &report);
/// The integrity report of the draw file.
Result<IntegrityReport> checkDrawFile(Session &session);

} // namespace lucenta
