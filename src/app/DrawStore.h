#pragma once

#include "common/Outcome.h"
#include "draws/DrawFile.h"
#include "draws/DrawFileEdits.h"
#include "draws/Lottery.h"

#include <QObject>
#include <memory>

namespace lucenta {

/// The selected lottery's draw file: which file it is, its draws as last read, and the edits of it.
/// Reads go through history(), which reads the file again only when it changed on disk; the edits
/// here drop what was read, so the next read sees them. (The update writes the file as it walks the
/// days and tells the store with forget().)
class DrawStore final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DrawStore)

public:
    explicit DrawStore(const QString &programDir, QObject *parent = nullptr);

    /// The "Keno Lottery" choice.
    Lottery lottery() const { return m_lottery; }
    int lotteryChoice() const { return m_lotteryChoice; }
    /// Sets the choice and the draw file name, nothing else (the date pickers keep their limits).
    void setLotteryChoice(int index);

    /// "KenoAl.dat" or "Orvanto.dat" (empty before a lottery is chosen).
    QString fileName() const { return m_fileName; }
    /// ProgramDir + the file name, matched to an existing file without regard to case.
    QString path() const;
    bool exists() const;

    /// The draw file as read in one pass, kept in memory and read again only when the file changed
    /// (another path, size or modification time) or after forget().
    Result<std::shared_ptr<const DrawScan>> history();
    /// Drops the draws kept in memory, after a write of the file by someone else.
    void forget() { m_history.reset(); }

    /// The file read whole for an edit, under no lock (DrawFileEdits::readForEdit); with
    /// `refuseDamaged` a file with a damaged record is refused as every edit refuses it.
    Result<DrawScan> readForEdit(bool refuseDamaged = false) const;
    /// Writes an entered draw into the file (DrawFileEdits::insert).
    Outcome insert(const DrawRecord &entered, DrawMaintenance::Replace replace);
    /// Removes the records of `date`, with `expected` only when they are still those
    /// (DrawFileEdits::removeDate).
    Result<DrawFileEdits::DateRemoval> removeDate(OleDate date, const std::vector<DrawRecord> *expected);
    /// Merges the draws of `text` into the file, or only tells what it would do with `dryRun`
    /// (DrawFileEdits::import).
    Result<ImportReport> import(const QByteArray &text, DateOrder order, bool dryRun,
                                const RunControl &control, DrawChoice draw);

Q_SIGNALS:
    void lotteryChanged(int index);

private:
    QString m_programDir;
    Lottery m_lottery = Lottery::Ontario;
    int m_lotteryChoice = -1;
    QString m_fileName;
    std::shared_ptr<const DrawScan> m_history;
    QString m_historyPath;
    qint64 m_historySize = -1;
    qint64 m_historyModified = 0;
};

} // namespace lucenta
