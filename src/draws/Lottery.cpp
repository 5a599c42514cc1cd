/*
 * Maps each of the two lotteries to its draw file name, fixed name, translated name and first draw
 * date; every function treats any value other than Atlantic as Ontario.
 */
#include "Lottery.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace lucenta::Lotteries {

QString drawFileName(Lottery lottery)
{
    return lottery == Lottery::Atlantic ? u"KenoAl.dat"_s : u"Orvanto.dat"_s;
}

QString displayName(Lottery lottery)
{
    return lottery == Lottery::Atlantic ? u"Keno Atlantic"_s : u"Ontario Daily Keno"_s;
}

QString shownName(Lottery lottery)
{
    // Translations are looked up under the "Lottery" context, so a translation file must use that
    // context and these exact source texts.
    return lottery == Lottery::Atlantic ? QCoreApplication::translate("Lottery", "Keno Atlantic")
                                        : QCoreApplication::translate("Lottery", "Ontario Daily Keno");
}

QDate firstDate(Lottery lottery)
{
    return lottery == Lottery::Atlantic ? QDate(2001, 10, 22) : QDate(1996, 4, 29);
}

Lottery fromChoiceIndex(int index)
{
    return index == 1 ? Lottery::Ontario : Lottery::Atlantic;
}

} // namespace lucenta::Lotteries
