#include "TipListOperations.h"

#include "CheckOperations.h"
#include "Session.h"
#include "tips/TipList.h"

using namespace Qt::StringLiterals;

namespace lucenta {

int editSelectedTip(Session &session, int selected)
{
    if (session.tipList().isEmpty()) {
        session.setTipList({QString()});
        selected = 0;
    }
    if (selected < 0 || selected >= session.tipList().size()) {
        session.ui().showMessage(u"First select a tip from"_s);
        return selected;
    }

    const int numbersPerTip = session.options().numbersPerTip();
    NumberSelection &window = session.numberSelection();
    window.prepareTipEditing(numbersPerTip, TipList::markedNumbers(session.tipList().at(selected)));
    if (session.ui().showNumberSelection(window) == ModalResult::Ok)
        session.setTip(selected, TipList::tipText(window.chosenNumbers(), numbersPerTip));
    window.finishTipEditing();
    Komplettcheck(session);
    return selected;
}

void deleteAllTips(Session &session)
{
    session.setTipsAndHits({}, {});
}

} // namespace lucenta
