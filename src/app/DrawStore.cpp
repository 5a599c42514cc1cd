/*
 * Holds the chosen lottery's draw file name and the scan last read from it. history() returns the
 * kept scan while the path, size and modification time match what was read, and otherwise rereads
 * the file. Each edit goes through DrawFileEdits and then drops the kept scan, so the next
 * history() call sees the change.
 */
#include "DrawStore.h"

#include <QDir>
#include <QFileInfo>
#include <filesystem>
#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

namespace lucenta {

namespace {
/// The file's modification time to the nanosecond where the file system keeps it (QFileInfo keeps
/// milliseconds, and a draw file can be replaced twice within one).
qint64 modificationTime(const QString &path)
{
#ifdef Q_OS_WIN
    // MinGW's C library, under std::filesystem, keeps whole seconds; Windows itself keeps 100 ns.
    WIN32_FILE_ATTRIBUTE_DATA data;
    // A failed attribute read gives 0, so only the size can then tell a change.
    if (!GetFileAttributesExW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(path).utf16()),
                              GetFileExInfoStandard, &data))
        return 0;
    // The two 32-bit halves join into one count of 100-ns ticks.
    return static_cast<qint64>((quint64(data.ftLastWriteTime.dwHighDateTime) << 32) |
                               data.ftLastWriteTime.dwLowDateTime);
#else
    std::error_code error;
    const auto time = std::filesystem::last_write_time(std::filesystem::path(path.toStdU16String()), error);
    // The clock's tick count since its epoch; an error gives 0.
    return error ? 0 : static_cast<qint64>(time.time_since_epoch().count());
#endif
}
} // namespace

DrawStore::DrawStore(const QString &programDir, QObject *parent) : QObject(parent), m_programDir(programDir)
{}

void DrawStore::setLotteryChoice(int index)
{
    m_lotteryChoice = index;
    m_lottery = Lotteries::fromChoiceIndex(index);
    m_fileName = Lotteries::drawFileName(m_lottery);
    // Emitted on every call, even when the index is unchanged.
    Q_EMIT lotteryChanged(index);
}

QString DrawStore::path() const
{
    return DrawFile::locate(m_programDir, m_fileName);
}

bool DrawStore::exists() const
{
    return QFileInfo::exists(path());
}

Result<std::shared_ptr<const DrawScan>> DrawStore::history()
{
    const QString file = path();
    const QFileInfo info(file);
    const qint64 modified = modificationTime(file);
    // All four must match, so a rename, a size change or a newer write forces a reread.
    if (m_history && file == m_historyPath && info.size() == m_historySize && modified == m_historyModified)
        return m_history;

    // Dropped before the read, so a failed read leaves nothing kept and the next call tries again.
    m_history.reset();
    auto scan = DrawFile::read(file);
    if (!scan)
        return scan.failure().asFailure();
    m_history = std::make_shared<const DrawScan>(std::move(scan).value());
    m_historyPath = file;
    m_historySize = info.size();
    m_historyModified = modified;
    return m_history;
}

Result<DrawScan> DrawStore::readForEdit(bool refuseDamaged) const
{
    auto scan = DrawFileEdits::readForEdit(path());
    if (!scan)
        return scan.failure().asFailure();
    if (refuseDamaged) {
        if (const auto sound = DrawFileEdits::refuseDamaged(*scan, m_lottery); !sound)
            return sound.failure().asFailure();
    }
    return std::move(scan).value();
}

Outcome DrawStore::insert(const DrawRecord &entered, DrawMaintenance::Replace replace)
{
    const auto inserted = DrawFileEdits::insert(path(), entered, m_lottery, replace);
    // The scan is dropped whether or not the insert succeeded.
    forget();
    if (!inserted)
        return inserted.failure().asFailure();
    return {};
}

Result<DrawFileEdits::DateRemoval> DrawStore::removeDate(OleDate date,
                                                         const std::vector<DrawRecord> *expected)
{
    auto removal = DrawFileEdits::removeDate(path(), date, m_lottery, expected);
    forget();
    if (!removal)
        return removal.failure().asFailure();
    return std::move(removal).value();
}

Result<ImportReport> DrawStore::import(const QByteArray &text, DateOrder order, bool dryRun,
                                       const RunControl &control, DrawChoice draw)
{
    auto report = DrawFileEdits::import(path(), text, m_lottery, order, dryRun, control, draw);
    // A dry run writes nothing, so the kept scan stays valid.
    if (!dryRun)
        forget();
    if (!report)
        return report.failure().asFailure();
    return std::move(report).value();
}

} // namespace lucenta
