#pragma once

#include "DrawFile.h"
#include "DrawImport.h"
#include "DrawMaintenance.h"
#include "common/FileLock.h"

#include <memory>

namespace lucenta {

/// The hand edits applied to a draw file: one read of the whole file, the edit over its records,
/// one safe replacement (DrawFile::write: the new file is complete and on disk before it takes the
/// old one's name, so a crash at any moment leaves the old or the new file whole).
namespace DrawFileEdits {

/// Reads the file for an edit. A file ending in a partial record is refused as a read error: every
/// record after it would be rewritten shifted. With `missingIsEmpty` a missing file holds no draw.
DrawFileResult<DrawScan> readForEdit(const QString &path, bool missingIsEmpty = false);

/// Fails with a Kind::Damaged error naming it when the records hold one that an edit must not write
/// around (DrawIntegrity::firstDamaged, with today from the program's clock). Only a sound file is
/// edited; a reader goes on over the damage, and "Check file" lists it.
DrawFileResult<void> refuseDamaged(const DrawScan &scan, Lottery lottery);

/// Locks the draw file for an edit (FileLock): held from the read to the write, so that no change
/// of another process falls in between. Nothing, with a Kind::InUse error, when another process
/// keeps it locked.
DrawFileResult<std::unique_ptr<FileLock>> lockForEdit(const QString &path);

/// Writes `entered` into the file (DrawMaintenance::insertDraw). Like every edit here it refuses a
/// file with a damaged record (refuseDamaged()).
DrawFileResult<void> insert(const QString &path, const DrawRecord &entered, Lottery lottery,
                            DrawMaintenance::Replace replace = DrawMaintenance::Replace::WholeDate);
/// What removeDate() did, found under the lock.
struct DateRemoval
{
    qsizetype removed = 0;         ///< the records of the date that went
    bool unexpected = false;       ///< the file no longer held the expected records; nothing went
    std::vector<DrawRecord> found; ///< the records of the date the file held
};
/// Removes every record of `date`. With `expected`, only when the file still holds exactly those
/// records of the date (what the user was shown and agreed to); otherwise nothing is written.
/// Refused only when damage remains after it, so that the date of a damaged record can be deleted.
DrawFileResult<DateRemoval> removeDate(const QString &path, OleDate date, Lottery lottery,
                                       const std::vector<DrawRecord> *expected = nullptr);
/// Merges the draws of `text` into the file (created when missing); the file is only rewritten
/// when a draw is added, never with `dryRun`, nor when the reading was stopped or the date order
/// is undecided. A dry run reads without the lock: the file is only ever replaced whole, so any
/// read sees one complete version, and a dry run works on a read-only folder, on a full disk and
/// during another process's edit.
DrawFileResult<ImportReport> import(const QString &path, const QByteArray &text, Lottery lottery,
                                    DateOrder order = DateOrder::Undecided, bool dryRun = false,
                                    const RunControl &control = {}, DrawChoice draw = DrawChoice::Undecided);

} // namespace DrawFileEdits
} // namespace lucenta
