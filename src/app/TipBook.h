#pragma once

#include "UserInterface.h"
#include "common/Outcome.h"
#include "tips/TipUndoStack.h"

#include <QObject>
#include <QStringList>
#include <optional>

namespace lucenta {

/// The player's tips for a run of the program: the tip list and the hit list beside it, the undo of
/// the tip list, the list a generation run started from, and "tipps.txt", which keeps the list from
/// one run to the next.
class TipBook final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TipBook)

public:
    TipBook(const QString &programDir, UserInterface &ui, QObject *parent = nullptr);

    const QStringList &tips() const { return m_tips; }
    const QStringList &hits() const { return m_hits; }
    void setTips(const QStringList &tips);
    /// Replaces one row; nothing when there is no such row.
    void setTip(qsizetype row, const QString &tip);
    void setHits(const QStringList &hits);
    /// Both lists in one change (what the full check leaves).
    void setTipsAndHits(const QStringList &tips, const QStringList &hits);

    /// An action that replaces the list remembers the list before it (UndoableTipChange does so);
    /// undo() brings the newest one back, with an empty hit list, several steps deep.
    void rememberForUndo(const QStringList &before);
    bool hasUndo() const { return !m_undo.isEmpty(); }
    bool undo();

    /// The tip list as a generation run found it, while the run works on the list (nothing
    /// otherwise). A run that emptied the list is saved with this list if the program closes before
    /// the run has produced a tip.
    const std::optional<QStringList> &tipsBeforeRun() const { return m_tipsBeforeRun; }
    void setTipsBeforeRun(std::optional<QStringList> tips);

    /// ProgramDir + "tipps.txt".
    QString filePath() const;
    /// Writes the tip list to "tipps.txt" when it differs from the file as this book loaded or last
    /// saved it; an unchanged list leaves the file to whoever changed it since. When the file
    /// changed on disk meanwhile the user chooses: keep mine, keep theirs, or save mine as a tip file
    /// beside it, which is also what happens when nobody can answer or the question is closed.
    Outcome save();
    /// Reads "tipps.txt" into the tip list (a file too large is read in part, with a message).
    void load();

Q_SIGNALS:
    void changed();
    /// Whether there is a list to bring back, or the list before a run, changed.
    void undoChanged();

private:
    /// A tip file name beside "tipps.txt" that no file has yet.
    QString freeTipFilePath() const;

    QString m_programDir;
    UserInterface &m_ui;
    QStringList m_tips;
    QStringList m_hits;
    TipUndoStack m_undo;
    std::optional<QStringList> m_tipsBeforeRun;
    /// "tipps.txt" as this book last read or wrote it.
    QStringList m_fileAsKnown;
};

} // namespace lucenta
