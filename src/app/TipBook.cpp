/*
 * Holds the tip list, the hit list, the undo stack and the list a generation run started from, and
 * stores the tip list in "tipps.txt" in the program directory. The setters emit changed(),
 * setTip() only for an existing row. load() and each successful save() record the file's lines in
 * m_fileAsKnown, and save() compares both the list and the file on disk with that record, so a
 * save not preceded by load() finds any existing non-empty file changed and asks.
 */
#include "TipBook.h"

#include "common/Clock.h"
#include "common/FileLock.h"
#include "common/TextFile.h"
#include "tips/TipList.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace lucenta {

TipBook::TipBook(const QString &programDir, UserInterface &ui, QObject *parent)
    : QObject(parent), m_programDir(programDir), m_ui(ui)
{}

void TipBook::setTips(const QStringList &tips)
{
    m_tips = tips;
    Q_EMIT changed();
}

void TipBook::setTip(qsizetype row, const QString &tip)
{
    if (row < 0 || row >= m_tips.size())
        return;
    m_tips[row] = tip;
    Q_EMIT changed();
}

void TipBook::setHits(const QStringList &hits)
{
    m_hits = hits;
    Q_EMIT changed();
}

void TipBook::setTipsAndHits(const QStringList &tips, const QStringList &hits)
{
    m_tips = tips;
    m_hits = hits;
    Q_EMIT changed();
}

void TipBook::rememberForUndo(const QStringList &before)
{
    m_undo.push(before);
    Q_EMIT undoChanged();
}

bool TipBook::undo()
{
    const auto before = m_undo.pop();
    if (!before)
        return false;
    // The hits belonged to the replaced list, so they are cleared; changed() is emitted before
    // undoChanged().
    setTipsAndHits(*before, {});
    Q_EMIT undoChanged();
    return true;
}

void TipBook::setTipsBeforeRun(std::optional<QStringList> tips)
{
    m_tipsBeforeRun = std::move(tips);
    Q_EMIT undoChanged();
}

QString TipBook::filePath() const
{
    return m_programDir + u"tipps.txt"_s;
}

Outcome TipBook::save()
{
    // A run that emptied the list and has not produced a tip yet leaves the list it started from.
    const QStringList &tips = m_tipsBeforeRun && !TipList::holdsTips(m_tips) ? *m_tipsBeforeRun : m_tips;
    // The comparison is with the file as last known, not as it is on disk now: an unchanged list
    // returns before the lock, the read or any question.
    if (tips == m_fileAsKnown)
        return {};
    const QString path = filePath();
    // The lock is taken before the disk is read, so the check for another writer and the write
    // below both happen under it.
    FileLock lock(path);
    if (!lock.acquire())
        return Failure::error(lock.message());
    // A missing file counts as no lines; a file that cannot be read counts as changed by someone
    // else.
    const auto onDisk = QFileInfo::exists(path) ? TextFile::readLines(path) : TextFile::Lines();
    if (!onDisk || onDisk->lines != m_fileAsKnown) {
        const QString shownPath = QDir::toNativeSeparators(path);
        const QString copy = freeTipFilePath();
        const int choice =
            m_ui.choose(QCoreApplication::translate(
                            "Operations", "Another window or program changed the tip list \"%1\" since this "
                                          "window read it. Which tips shall it keep?")
                            .arg(shownPath),
                        {QCoreApplication::translate("Operations", "Keep mine"),
                         QCoreApplication::translate("Operations", "Keep theirs"),
                         QCoreApplication::translate("Operations", "Save mine as \"%1\"")
                             .arg(QFileInfo(copy).fileName())});
        // Index 1, keep theirs: nothing is written and m_fileAsKnown stays, so the next save of a
        // differing list asks again.
        if (choice == 1)
            return {};
        // Any other index, including -1 from a closed box or a side that cannot answer, writes a
        // new tip file and leaves "tipps.txt" and m_fileAsKnown alone; index 0 falls through to
        // the normal write.
        if (choice != 0) {
            if (const Outcome saved = TextFile::writeLines(copy, tips); !saved)
                return Failure::error(u"The tips could not be saved to \"%1\": %2"_s.arg(
                    QDir::toNativeSeparators(copy), saved.failure().text));
            m_ui.showMessage(QCoreApplication::translate(
                                 "Operations", "Your tips were saved to \"%1\"; \"%2\" keeps the other tips.")
                                 .arg(QDir::toNativeSeparators(copy), shownPath));
            return {};
        }
    }
    if (const Outcome saved = TextFile::writeLines(path, tips); !saved)
        return Failure::error(u"The tips could not be saved to \"%1\": %2"_s.arg(path, saved.failure().text));
    // Only after a successful write does the file count as holding this list.
    m_fileAsKnown = tips;
    return {};
}

QString TipBook::freeTipFilePath() const
{
    // A tip file ("*.hlt") the user can load again with the buttons beside "Tip".
    const QString stem = m_programDir + u"tipps "_s + Clock::now().toString(u"yyyy-MM-dd hh-mm-ss"_s);
    QString path = stem + u".hlt"_s;
    // Counts up from 2 until a name is free: with "stem.hlt" taken the next try is "stem (2).hlt",
    // then "stem (3).hlt".
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = stem + u" (%1).hlt"_s.arg(n);
    return path;
}

void TipBook::load()
{
    const QString path = filePath();
    if (!QFileInfo::exists(path))
        return;
    if (const auto read = TextFile::readLines(path)) {
        setTips(read->lines);
        m_fileAsKnown = read->lines;
        if (read->truncated) {
            m_ui.showError(
                u"The tips file \"%1\" is larger than %2 MiB: only its first %3 lines were read."_s.arg(
                    path, QString::number(TextFile::kMaxTextFileBytes / (1024 * 1024)),
                    QString::number(read->lines.size())));
        }
    } else {
        // Said at once: the close would otherwise replace the unread tips without a word.
        m_ui.showError(u"The tips could not be read from \"%1\": %2"_s.arg(path, read.failure().text));
    }
}

} // namespace lucenta
