#pragma once

#include "common/OleDate.h"

#include <QString>

namespace lucenta {

/// The two lotteries; the value is the item index of the "Keno Lottery" choice.
enum class Lottery
{
    Atlantic = 0,
    Ontario = 1
};

namespace Lotteries {
/// "KenoAl.dat" or "Orvanto.dat".
QString drawFileName(Lottery lottery);
/// "Keno Atlantic" or "Ontario Daily Keno".
QString displayName(Lottery lottery);
/// The lottery's name as the window shows it, in the window's language ("Keno Atlantique" in
/// French); displayName() stays the same in every language for files and reports.
QString shownName(Lottery lottery);
/// The first draw date of the lottery: the earliest date the date pickers accept.
QDate firstDate(Lottery lottery);
inline OleDate firstDay(Lottery lottery)
{
    return toOleDate(firstDate(lottery));
}
/// Index of the choice as stored in the settings: 1 is Ontario, any other value Atlantic.
Lottery fromChoiceIndex(int index);
} // namespace Lotteries

} // namespace lucenta
