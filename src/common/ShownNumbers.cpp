#include "ShownNumbers.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace lucenta::ShownNumbers {

QLocale locale()
{
    // The window's catalogue names the locale of its own language; without one (the command line,
    // or English) the separators are Canada's English ones.
    return QLocale(QCoreApplication::translate("Odds", "en_CA", "locale of the separators in shown numbers"));
}

QString count(qint64 value)
{
    return locale().toString(value);
}

QString amount(double value, int decimals)
{
    return locale().toString(value, 'f', decimals);
}

QString pValue(double value)
{
    if (!(value > 0))
        return locale().toString(0);
    // Three significant digits in fixed notation: as many decimals as the first digit needs.
    const int decimals = std::clamp(2 - static_cast<int>(std::floor(std::log10(value))), 0, 12);
    QString text = locale().toString(value, 'f', decimals);
    // "0.720" reads as "0.72".
    const QChar point = locale().decimalPoint().front();
    if (text.contains(point)) {
        while (text.endsWith(locale().zeroDigit()))
            text.chop(1);
        if (text.endsWith(point))
            text.chop(1);
    }
    return text;
}

} // namespace lucenta::ShownNumbers
