#include "DrawFileEdits.h"

#include "DrawIntegrity.h"
#include "DrawMaintenance.h"
#include "common/Clock.h"

#include <algorithm>
#include <iterator>

namespace lucenta::DrawFileEdits {

std::optional<DrawScan> readForEdit(const QString &path, DrawFileError *error, bool missingIsEmpty)
{
    DrawFileError failure;
    auto scan = DrawFile::read(path, &failure);
    if (!scan && missingIsEmpty && failure.kind == DrawFileError::Kind::Missing) {
        DrawScan empty;
        empty.path = path;
        return empty;
    }
    if (scan && scan->partialTail) {
        failure = scan->readError();
        scan.reset();
    }
    if (!scan && error)
        *error = failure;
    return scan;
}

bool refuseDamaged(const DrawScan &scan, Lottery lottery, DrawFileError *error)
{
    const auto damaged = DrawIntegrity::firstDamaged(scan.records, lottery, Clock::today());
    if (!damaged)
        return false;
    if (error)
        *error = {DrawFileError::Kind::Damaged, scan.path, damaged->second};
    return true;
}

std::unique_ptr<FileLock> lockForEdit(const QString &path, DrawFileError *error)
{
    auto lock = std::make_unique<FileLock>(path);
    if (lock->acquire())
        return lock;
    if (error)
        *error = {DrawFileError::Kind::InUse, path, lock->message()};
    return nullptr;
}

bool insert(const QString &path, const DrawRecord &entered, Lottery lottery, DrawFileError *error,
            DrawMaintenance::Replace replace)
{
    const auto lock = lockForEdit(path, error);
    if (!lock)
        return false;
    const auto scan = readForEdit(path, error);
    return scan && !refuseDamaged(*scan, lottery, error) &&
           DrawFile::write(path, DrawMaintenance::insertDraw(scan->records, entered, replace), error);
}

std::optional<DateRemoval> removeDate(const QString &path, OleDate date, Lottery lottery,
                                      DrawFileError *error, const std::vector<DrawRecord> *expected)
{
    const auto lock = lockForEdit(path, error);
    if (!lock)
        return std::nullopt;
    const auto scan = readForEdit(path, error);
    if (!scan)
        return std::nullopt;
    DateRemoval removal;
    std::copy_if(scan->records.cbegin(), scan->records.cend(), std::back_inserter(removal.found),
                 [date](const DrawRecord &r) { return r.date == date; });
    if (expected && *expected != removal.found) {
        removal.unexpected = true;
        return removal;
    }
    // Deleting the date of a damaged record (one dated after today, say) is the repair: only a
    // deletion that leaves damage behind is refused (naming the damage as the file holds it).
    const std::vector<DrawRecord> kept = DrawMaintenance::deleteDate(scan->records, date);
    if (DrawIntegrity::firstDamaged(kept, lottery, Clock::today()) && refuseDamaged(*scan, lottery, error))
        return std::nullopt;
    removal.removed = static_cast<qsizetype>(removal.found.size());
    if (removal.removed > 0 && !DrawFile::write(path, kept, error))
        return std::nullopt;
    return removal;
}

std::optional<ImportReport> import(const QString &path, const QByteArray &text, Lottery lottery,
                                   DrawFileError *error, DateOrder order, bool dryRun,
                                   const RunControl &control, DrawChoice draw)
{
    std::unique_ptr<FileLock> lock;
    if (!dryRun) {
        lock = lockForEdit(path, error);
        if (!lock)
            return std::nullopt;
    }
    const auto scan = readForEdit(path, error, true);
    if (!scan || refuseDamaged(*scan, lottery, error))
        return std::nullopt;
    ImportReport report = DrawImport::merge(scan->records, text, lottery, order, control, draw);
    report.dryRun = dryRun;
    const bool write = !dryRun && !report.refused() && report.added > 0;
    if (write && !DrawFile::write(path, report.records, error))
        return std::nullopt;
    return report;
}

} // namespace lucenta::DrawFileEdits
