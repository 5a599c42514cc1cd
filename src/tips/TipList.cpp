/*
 * Provides helpers around TipList lines: the ticket and tip a row falls on, how a line splits and
 * which numbers it marks for editing, the tip text built from sorted numbers, and the test for a
 * list that is not blank.
 */
#include "TipList.h"

#include "NumberPool.h"
#include "TipText.h"

#include <QCoreApplication>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace lucenta {

QString TicketPosition::ticketText() const
{
    return QCoreApplication::translate("TipList", "%1. ticket").arg(ticket);
}

QString TicketPosition::tipText() const
{
    return QCoreApplication::translate("TipList", "%1. tip").arg(tip);
}

namespace TipList {

TicketPosition ticketPosition(int row, int tipsPerTicket)
{
    const int perTicket = std::max(tipsPerTicket, 1);
    // Row 5 at 4 a ticket gives ticket 2, tip 2; row -1 gives ticket 0 + 1 and tip -1 % 4 + 1 = 0.
    return {row / perTicket + 1, row % perTicket + 1};
}

QStringList elements(const QString &line)
{
    return TipText::editedElements(line);
}

std::vector<int> markedNumbers(const QString &line)
{
    std::vector<int> numbers;
    for (const QString &element : elements(line)) {
        const auto value = TipText::elementValue(element);
        if (!value)
            break;
        // A 0 marks nothing but does not end the marking, unlike a value outside 1..70.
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
        // The loop stops after numbersPerTip numbers, so a count of 0 or less gives an empty text.
        if (parts.size() >= numbersPerTip)
            break;
        // Each number is zero-padded to two digits: 7 becomes "07".
        parts << u"%1"_s.arg(n, 2, 10, QLatin1Char('0'));
    }
    return parts.join(u',');
}

bool holdsTips(const QStringList &lines)
{
    return std::any_of(lines.cbegin(), lines.cend(),
                       [](const QString &line) { return !line.trimmed().isEmpty(); });
}

} // namespace TipList
} // namespace lucenta
