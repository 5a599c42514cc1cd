#include "DrawFileEdits.h"

#include "DrawMaintenance.h"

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

bool removeDate(const QString &path, OleDate date, DrawFileError *error)
{
    const auto lock = lockForEdit(path, error);
    if (!lock)
        return false;
    const auto scan = readForEdit(path, error);
    return scan && DrawFile::write(path, DrawMaintenance::deleteDate(scan->records, date), error);
}

std::optional<ImportReport> import(const QString &path, const QByteArray &text, Lottery lottery,
                                   DrawFileError *error, DateOrder order, bool dryRun,
                                   const ReadControl &control, DrawChoice draw)
{
    const auto lock = lockForEdit(path, error);
    if (!lock)
        return std::nullopt;
    const auto scan = readForEdit(path, error, true);
    if (!scan)
        return std::nullopt;
    ImportReport report = DrawImport::merge(scan->records, text, lottery, order, control, draw);
    report.dryRun = dryRun;
    const bool write = !dryRun && !report.refused() && report.added > 0;
    if (write && !DrawFile::write(path, report.records, error))
        return std::nullopt;
    return report;
}

} // namespace lucenta::DrawFileEdits
