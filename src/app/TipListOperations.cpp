#include "TipListOperations.h"

#include "CheckOperations.h"
#include "Session.h"
#include "tips/TipList.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace lucenta {

UndoableTipChange::UndoableTipChange(Session &session) : m_session(session), m_before(session.tipList()) {}

UndoableTipChange::~UndoableTipChange()
{
    if (m_session.tipList() != m_before)
        m_session.rememberTipsForUndo(m_before);
}

int editSelectedTip(Session &session, int selected)
{
    const UndoableTipChange change(session);
    if (session.tipList().isEmpty()) {
        session.setTipList({QString()});
        selected = 0;
    }
    if (selected < 0 || selected >= session.tipList().size()) {
        session.ui().showMessage(QCoreApplication::translate("Operations", "First select a tip from"));
        return selected;
    }

    const int numbersPerTip = session.options().numbersPerTip();
    NumberSelection &window = session.numberSelection();
    window.prepareTipEditing(numbersPerTip, TipList::markedNumbers(session.tipList().at(selected)));
    if (session.ui().showNumberSelection(window) == ModalResult::Ok)
        session.setTip(selected, TipList::tipText(window.chosenNumbers(), numbersPerTip));
    window.finishTipEditing();
    checkAllTips(session);
    return selected;
}

void deleteAllTips(Session &session)
{
    const UndoableTipChange change(session);
    session.setTipsAndHits({}, {});
}

bool undoTipChange(Session &session)
{
    if (!session.undoTips())
        return false;
    checkAllTips(session);
    return true;
}

} // namespace lucenta
