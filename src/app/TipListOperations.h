#pragma once

#include <QStringList>

namespace lucenta {

class Session;

/// Makes one action over the tip list undoable: remembers the list when it is made and, when it
/// goes, hands that list to the tip book's undo when the action changed the list.
///
///     {
///         const UndoableTipChange change(session);
///         session.tipBook().setTipsAndHits(loaded, {});
///     } // Ctrl+Z brings the list before the load back
class UndoableTipChange final
{
public:
    explicit UndoableTipChange(Session &session);
    ~UndoableTipChange();
    UndoableTipChange(const UndoableTipChange &) = delete;
    UndoableTipChange &operator=(const UndoableTipChange &) = delete;

    const QStringList &before() const { return m_before; }

private:
    Session &m_session;
    QStringList m_before;
};

/// Edits line `selected` of the TipList in the number selection window; an empty list first gets a
/// blank line, which is selected. Without a selected line it shows "First select a tip from". Ends
/// with the full check. Returns the line selected afterwards. Undoable.
int editSelectedTip(Session &session, int selected);

/// Empties the TipList and the HitList. No full check: the status text stays. Undoable. During a
/// generation run the user's emptying stands: the run does not bring its earlier list back.
void deleteAllTips(Session &session);

/// Ctrl+Z: brings back the tip list before the newest action that replaced it and runs the full
/// check. False when there is nothing to take back.
bool undoTipChange(Session &session);

} // namespace lucenta
