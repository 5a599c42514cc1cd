#include "Formats.h"

#include <QLocale>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace lucenta::Formats {

namespace {
QString twoDigits(int value)
{
    return u"%1"_s.arg(value, 2, 10, QLatin1Char('0'));
}
} // namespace

QString invalidDate()
{
    return u"invalid date"_s;
}

QString date(QDate d)
{
    if (!d.isValid())
        return invalidDate();
    return u"%1.%2.%3"_s.arg(twoDigits(d.day()), twoDigits(d.month())).arg(d.year(), 4, 10, QLatin1Char('0'));
}

QString date(OleDate day)
{
    return date(oleToDate(day));
}

QString time(const QTime &t)
{
    return twoDigits(t.hour()) + u':' + twoDigits(t.minute());
}

QString dateTime(const QDateTime &dt)
{
    return date(dt.date()) + u' ' + time(dt.time());
}

QString shortDayDate(QDate d)
{
    if (!d.isValid())
        return invalidDate();
    return QLocale().dayName(d.dayOfWeek(), QLocale::ShortFormat) + u' ' + twoDigits(d.day()) + u'.' +
           twoDigits(d.month()) + u'.' + twoDigits(d.year() % 100);
}

QString longDayDate(QDate d)
{
    if (!d.isValid())
        return invalidDate();
    return QLocale().dayName(d.dayOfWeek(), QLocale::LongFormat) + u' ' + twoDigits(d.day()) + u'.' +
           twoDigits(d.month()) + u'.' + twoDigits(d.year() % 100);
}

QString compactDate(QDate d)
{
    return u"%1%2%3"_s.arg(d.year(), 4, 10, QLatin1Char('0')).arg(twoDigits(d.month()), twoDigits(d.day()));
}

std::optional<QDate> parseDate(const QString &text)
{
    static const QRegularExpression pattern(u"^\\s*(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})\\s*$"_s);
    const auto match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QDate d(match.captured(3).toInt(), match.captured(2).toInt(), match.captured(1).toInt());
    if (!d.isValid())
        return std::nullopt;
    return d;
}

std::optional<QDateTime> parseDateTime(const QString &text)
{
    static const QRegularExpression pattern(u"^\\s*(\\S+)\\s+(\\d{1,2}):(\\d{2})\\s*$"_s);
    const auto match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const auto d = parseDate(match.captured(1));
    const QTime t(match.captured(2).toInt(), match.captured(3).toInt());
    if (!d || !t.isValid())
        return std::nullopt;
    return QDateTime(*d, t);
}

QString thousands(qint64 value)
{
    QString digits = QString::number(value < 0 ? -value : value);
    for (qsizetype pos = digits.size() - 3; pos > 0; pos -= 3)
        digits.insert(pos, u'.');
    return value < 0 ? u'-' + digits : digits;
}

QString decimal(double value, int decimals)
{
    const QString plain = QString::number(value < 0 ? -value : value, 'f', decimals);
    const qsizetype dot = plain.indexOf(u'.');
    const QString whole = dot < 0 ? plain : plain.left(dot);
    QString result = thousands(whole.toLongLong());
    if (dot >= 0)
        result += u',' + plain.mid(dot + 1);
    return value < 0 && plain.contains(QRegularExpression(u"[1-9]"_s)) ? u'-' + result : result;
}

} // namespace lucenta::Formats
