/*
 * Makes edits of the tip list undoable: UndoableTipChange copies the list when built and, when
 * destroyed, pushes that copy to the tip book's undo only if the list now differs. Editing and
 * undoing end with checkAllTips(); deleteAllTips() does not.
 */
#include "TipListOperations.h"

#include "CheckOperations.h"
#include "Session.h"
#include "tips/TipList.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace lucenta {

UndoableTipChange::UndoableTipChange(Session &session)
    : m_session(session), m_before(session.tipBook().tips())
{}

UndoableTipChange::~UndoableTipChange()
{
    // An action that left the list as it was, such as a cancelled edit, adds no undo step.
    if (m_session.tipBook().tips() != m_before)
        m_session.tipBook().rememberForUndo(m_before);
}

int editSelectedTip(Session &session, int selected)
{
    const UndoableTipChange change(session);
    // The copy taken above is the empty list, so this blank line is itself an undoable change even
    // when the edit is then cancelled.
    if (session.tipBook().tips().isEmpty()) {
        session.tipBook().setTips({QString()});
        selected = 0;
    }
    if (selected < 0 || selected >= session.tipBook().tips().size()) {
        session.ui().showMessage(QCoreApplication::translate("Operations", "First select a tip from"));
        return selected;
    }

    const int numbersPerTip = session.preferences().options().numbersPerTip();
    NumberSelection &window = session.numberSelection();
    window.prepareTipEditing(numbersPerTip, TipList::markedNumbers(session.tipBook().tips().at(selected)));
    if (session.ui().showNumberSelection(window) == ModalResult::Ok)
        session.tipBook().setTip(selected, TipList::tipText(window.chosenNumbers(), numbersPerTip));
    window.finishTipEditing();
    checkAllTips(session);
    return selected;
}

void deleteAllTips(Session &session)
{
    const UndoableTipChange change(session);
    session.tipBook().setTipsAndHits({}, {});
}

bool undoTipChange(Session &session)
{
    if (!session.undoTips())
        return false;
    checkAllTips(session);
    return true;
}

} // namespace lucenta
