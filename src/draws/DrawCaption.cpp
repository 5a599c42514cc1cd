#include "DrawCaption.h"

#include "common/Formats.h"

using namespace Qt::StringLiterals;

namespace lucenta::DrawCaption {

QString caption(const DrawRecord &record, int blanks, bool middayMarker)
{
    QString text = Formats::shortDayDate(oleToDate(record.date)) + QString(blanks, u' ');
    if (middayMarker)
        text += u" (Midday) "_s;
    for (const quint8 n : record.numbers)
        text += u"  "_s + QString::number(n);
    return text;
}

QString crossSumText(int sum)
{
    return u"cross sum: "_s + QString::number(sum);
}

} // namespace lucenta::DrawCaption
