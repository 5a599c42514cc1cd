/*
 * Each edit takes the file's lock, reads every record once, refuses a partial last record or a
 * damaged one, builds the new record list and replaces the file with DrawFile::write. The lock
 * comes back from lockForEdit() as a unique_ptr that the edit keeps in a local variable until it
 * returns, so the lock covers both the read and the write. import() takes no lock for a dry run.
 * removeDate() checks for damage only in the records that would be left.
 */
#include "DrawFileEdits.h"

#include "DrawIntegrity.h"
#include "DrawMaintenance.h"
#include "common/Clock.h"

#include <algorithm>
#include <iterator>

namespace lucenta::DrawFileEdits {

DrawFileResult<DrawScan> readForEdit(const QString &path, bool missingIsEmpty)
{
    auto scan = DrawFile::read(path);
    // With `missingIsEmpty`, only Kind::Missing becomes an empty scan. Open and read failures
    // still fail. The empty scan keeps `path` so that a later Damaged error names the file.
    if (!scan && missingIsEmpty && scan.failure().kind == DrawFileError::Kind::Missing) {
        DrawScan empty;
        empty.path = path;
        return empty;
    }
    // A partial tail fails the edit even though every complete record was read, because a rewrite
    // would shift every record after it.
    if (scan && scan->partialTail)
        return scan->readError();
    return scan;
}

DrawFileResult<void> refuseDamaged(const DrawScan &scan, Lottery lottery)
{
    // Today comes from the program's clock, so a record dated after today counts as damage. The
    // pair's second member is the message that names the record.
    const auto damaged = DrawIntegrity::firstDamaged(scan.records, lottery, Clock::today());
    if (!damaged)
        return {};
    return DrawFileError{DrawFileError::Kind::Damaged, scan.path, damaged->second};
}

DrawFileResult<std::unique_ptr<FileLock>> lockForEdit(const QString &path)
{
    // The lock lives as long as the returned pointer does. On failure it is destroyed here, and
    // only its message is kept.
    auto lock = std::make_unique<FileLock>(path);
    if (lock->acquire())
        return lock;
    return DrawFileError{DrawFileError::Kind::InUse, path, lock->message()};
}

DrawFileResult<void> insert(const QString &path, const DrawRecord &entered, Lottery lottery,
                            DrawMaintenance::Replace replace)
{
    // `lock` stays in scope past the write at the end, so no other process can change the file
    // between the read and the write.
    const auto lock = lockForEdit(path);
    if (!lock)
        return lock.failure();
    const auto scan = readForEdit(path);
    if (!scan)
        return scan.failure();
    if (const auto refused = refuseDamaged(*scan, lottery); !refused)
        return refused;
    return DrawFile::write(path, DrawMaintenance::insertDraw(scan->records, entered, replace));
}

DrawFileResult<DateRemoval> removeDate(const QString &path, OleDate date, Lottery lottery,
                                       const std::vector<DrawRecord> *expected)
{
    const auto lock = lockForEdit(path);
    if (!lock)
        return lock.failure();
    const auto scan = readForEdit(path);
    if (!scan)
        return scan.failure();
    DateRemoval removal;
    // `found` keeps the records of the date in their file order, so `expected` must hold the same
    // records in the same order to match.
    std::copy_if(scan->records.cbegin(), scan->records.cend(), std::back_inserter(removal.found),
                 [date](const DrawRecord &r) { return r.date == date; });
    // Nothing is written, and `removed` stays 0. `found` tells the caller what the file now holds
    // for the date.
    if (expected && *expected != removal.found) {
        removal.unexpected = true;
        return removal;
    }
    // Deleting the date of a damaged record (one dated after today, say) is the repair: only a
    // deletion that leaves damage behind is refused (naming the damage as the file holds it).
    const std::vector<DrawRecord> kept = DrawMaintenance::deleteDate(scan->records, date);
    if (DrawIntegrity::firstDamaged(kept, lottery, Clock::today())) {
        if (const auto refused = refuseDamaged(*scan, lottery); !refused)
            return refused.failure();
    }
    removal.removed = static_cast<qsizetype>(removal.found.size());
    // A date with no records leaves the file untouched, and the removal comes back with `removed`
    // 0.
    if (removal.removed > 0) {
        if (const auto written = DrawFile::write(path, kept); !written)
            return written.failure();
    }
    return removal;
}

DrawFileResult<ImportReport> import(const QString &path, const QByteArray &text, Lottery lottery,
                                    DateOrder order, bool dryRun, const RunControl &control, DrawChoice draw)
{
    // It stays null for a dry run, so a dry run never waits on or fails because of another
    // process's lock.
    std::unique_ptr<FileLock> lock;
    if (!dryRun) {
        auto locked = lockForEdit(path);
        if (!locked)
            return locked.failure();
        lock = std::move(locked).value();
    }
    // A missing file reads as empty, so the import starts from no records and the write creates
    // the file.
    const auto scan = readForEdit(path, true);
    if (!scan)
        return scan.failure();
    if (const auto refused = refuseDamaged(*scan, lottery); !refused)
        return refused.failure();
    ImportReport report = DrawImport::merge(scan->records, text, lottery, order, control, draw);
    report.dryRun = dryRun;
    // A dry run, a refused reading, or a table that adds nothing (every line skipped or rejected)
    // leaves the file as it was.
    const bool write = !dryRun && !report.refused() && report.added > 0;
    if (write) {
        if (const auto written = DrawFile::write(path, report.records); !written)
            return written.failure();
    }
    return report;
}

} // namespace lucenta::DrawFileEdits
