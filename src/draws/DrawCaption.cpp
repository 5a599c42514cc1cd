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
    // Written digit by digit into one buffer: a caption per draw of a long history is printed by
    // the tip search.
    char16_t numbers[DrawRecord::kNumbers * 5];
    char16_t *end = numbers;
    for (const quint8 n : record.numbers) {
        *end++ = u' ';
        *end++ = u' ';
        if (n >= 100)
            *end++ = char16_t(u'0' + n / 100);
        if (n >= 10)
            *end++ = char16_t(u'0' + n / 10 % 10);
        *end++ = char16_t(u'0' + n % 10);
    }
    text.append(reinterpret_cast<const QChar *>(numbers), end - numbers);
    return text;
}

QString crossSumText(int sum)
{
    return QCoreApplication::translate("DrawCaption", "cross sum: ") + QString::number(sum);
}

} // namespace lucenta::DrawCaption
