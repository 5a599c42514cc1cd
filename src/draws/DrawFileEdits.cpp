#include "DrawFileEdits.h"

#include "DrawMaintenance.h"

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

std::unique_ptr<FileLock> lockForEdit(const QString &path, DrawFileError *error)
{
    auto lock = std::make_unique<FileLock>(path);
    if (lock->acquire())
        return lock;
    if (error)
        *error = {DrawFileError::Kind::InUse, path, lock->message()};
    return nullptr;
}

bool insert(const QString &path, const DrawRecord &entered, DrawFileError *error,
            DrawMaintenance::Replace replace)
{
    const auto lock = lockForEdit(path, error);
    if (!lock)
        return false;
    const auto scan = readForEdit(path, error);
    return scan && DrawFile::write(path, DrawMaintenance::insertDraw(scan->records, entered, replace), error);
}

std::optional<DateRemoval> removeDate(const QString &path, OleDate date, DrawFileError *error,
                                      const std::vector<DrawRecord> *expected)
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
    removal.removed = static_cast<qsizetype>(removal.found.size());
    if (removal.removed > 0 &&
        !DrawFile::write(path, DrawMaintenance::deleteDate(scan->records, date), error))
        return std::nullopt;
    return removal;
}

std::optional<ImportReport> import(const QString &path, const QByteArray &text, Lottery lottery,
                                   DrawFileError *error, DateOrder order, bool dryRun,
                                   const ReadControl &control)
{
    std::unique_ptr<FileLock> lock;
    if (!dryRun) {
        lock = lockForEdit(path, error);
        if (!lock)
            return std::nullopt;
    }
    const auto scan = readForEdit(path, error, true);
    if (!scan)
        return std::nullopt;
    ImportReport report = DrawImport::merge(scan->records, text, lottery, order, control);
    const bool write = !dryRun && !report.stopped && !report.dateOrderUndecided && report.added > 0;
    if (write && !DrawFile::write(path, report.records, error))
        return std::nullopt;
    return report;
}

} // namespace lucenta::DrawFileEdits
