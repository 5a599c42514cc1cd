#include "DrawCaption.h"

#include "common/Formats.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace lucenta::DrawCaption {

QString caption(const DrawRecord &record, int blanks, bool middayMarker)
{
    QString text = Formats::shortDayDate(oleToDate(record.date)) + QString(blanks, u' ');
    if (middayMarker)
        text += QCoreApplication::translate("DrawCaption", " (Midday) ");
    // Written digit by digit: a caption per draw of a long history is printed by the tip search.
    text.reserve(text.size() + DrawRecord::kNumbers * 5);
    for (const quint8 n : record.numbers) {
        text += u"  "_s;
        if (n >= 100)
            text += QChar(u'0' + n / 100);
        if (n >= 10)
            text += QChar(u'0' + n / 10 % 10);
        text += QChar(u'0' + n % 10);
    }
    return text;
}

QString crossSumText(int sum)
{
    return QCoreApplication::translate("DrawCaption", "cross sum: ") + QString::number(sum);
}

} // namespace lucenta::DrawCaption
