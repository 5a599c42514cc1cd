#include "TipList.h"

#include "MatchCheck.h"
#include "NumberPool.h"
#include "NumberSelection.h"
#include "app/Session.h"
#include "common/IntegerText.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace lucenta {

QString TicketPosition::ticketText() const
{
    return QString::number(ticket) + u". ticket"_s;
}

QString TicketPosition::tipText() const
{
    return QString::number(tip) + u". tip"_s;
}

namespace TipList {

namespace {
constexpr int kMaxElements = 26;
constexpr int kMaxElementLength = 20;
} // namespace

TicketPosition ticketPosition(int row, int tipsPerTicket)
{
    const int perTicket = std::max(tipsPerTicket, 1);
    return {row / perTicket + 1, row % perTicket + 1};
}

QStringList elements(const QString &line)
{
    QStringList result;
    const QString text = line + u',';
    qsizetype start = 0;
    while (start < text.size() && result.size() < kMaxElements) {
        const qsizetype comma = text.indexOf(u',', start);
        result << text.mid(start, comma - start);
        start = comma + 1;
    }
    return result;
}

std::vector<int> markedNumbers(const QString &line)
{
    std::vector<int> numbers;
    for (const QString &element : elements(line)) {
        const auto value = element.size() <= kMaxElementLength ? parseInteger(element) : std::nullopt;
        if (!value)
            break;
        if (*value == 0)
            continue;
        if (!NumberPool::isNumber(*value))
            break;
        numbers.push_back(*value);
    }
    return numbers;
}

QString tipText(const std::vector<int> &ascending, int numbersPerTip)
{
    QStringList parts;
    for (const int n : ascending) {
        if (parts.size() >= numbersPerTip)
            break;
        parts << u"%1"_s.arg(n, 2, 10, QLatin1Char('0'));
    }
    return parts.join(u',');
}

int editSelectedTip(Session &session, int selected)
{
    QStringList &tips = session.tipList();
    if (tips.isEmpty()) {
        tips << QString();
        selected = 0;
        session.notifyTipsChanged();
    }
    if (selected < 0 || selected >= tips.size()) {
        session.ui().showMessage(u"First select a tip from"_s);
        return selected;
    }

    const int numbersPerTip = session.options().numbersPerTip();
    NumberSelection &window = session.numberSelection();
    window.prepareTipEditing(numbersPerTip, markedNumbers(tips[selected]));
    if (session.ui().showNumberSelection(window) == ModalResult::Ok)
        tips[selected] = tipText(window.chosenNumbers(), numbersPerTip);
    window.finishTipEditing();
    Komplettcheck(session);
    return selected;
}

void deleteAll(Session &session)
{
    session.tipList().clear();
    session.hitList().clear();
    session.notifyTipsChanged();
}

} // namespace TipList
} // namespace lucenta
