/*
 * Builds the program's fixed date, time and number texts and parses its date input. Dates and
 * two-digit fields are assembled digit by digit through appendDigits, and day names come from a
 * per-thread cache of the default locale. The parsers accept only d.m.yyyy with an optional h:nn,
 * and return nothing for any other text or for a day that the calendar lacks.
 */
#include "Formats.h"

#include <QLocale>
#include <QRegularExpression>
#include <optional>

using namespace Qt::StringLiterals;

namespace lucenta::Formats {

namespace {
// Written by hand rather than through QString::arg: dates are formatted for every line of a long
// history (the tip search prints one per draw).
void appendDigits(QString &text, int value, int width)
{
    char16_t digits[12];
    int n = 0;
    // The magnitude is taken in unsigned arithmetic, so the most negative int also converts
    // without overflow. Digits are collected lowest first and written back in reverse.
    unsigned v = value < 0 ? 0u - unsigned(value) : unsigned(value);
    do {
        digits[n++] = char16_t(u'0' + v % 10);
        v /= 10;
    } while (v != 0);
    // As QString::arg with a fill of '0': the sign counts towards the width and goes first.
    if (value < 0) {
        text += u'-';
        --width;
    }
    // Zero padding fills up to the width: value -5 with width 3 gives "-", then width 2, then "0"
    // and "5", so "-05".
    for (int i = n; i < width; ++i)
        text += u'0';
    while (n > 0)
        text += QChar(digits[--n]);
}

QString twoDigits(int value)
{
    QString text;
    appendDigits(text, value, 2);
    return text;
}

/// The locale's short or long name of a weekday (1 = Monday), looked up once per default locale.
const QString &dayName(int weekday, QLocale::FormatType format)
{
    struct Names
    {
        QLocale locale;
        QString names[2][7];
    };
    thread_local std::optional<Names> cache;
    const QLocale current;
    // The names are fetched again whenever the default locale differs from the cached one, so a
    // change of locale takes effect on the next call.
    if (!cache || cache->locale != current) {
        cache.emplace();
        cache->locale = current;
        for (int d = 1; d <= 7; ++d) {
            cache->names[0][d - 1] = current.dayName(d, QLocale::ShortFormat);
            cache->names[1][d - 1] = current.dayName(d, QLocale::LongFormat);
        }
    }
    return cache->names[format == QLocale::LongFormat ? 1 : 0][weekday - 1];
}

/// "27.03.2023", or "27.03.23" with the year's last two digits.
void appendDate(QString &text, QDate d, bool twoDigitYear)
{
    int year = 0;
    int month = 0;
    int day = 0;
    d.getDate(&year, &month, &day);
    text.reserve(text.size() + 10);
    appendDigits(text, day, 2);
    text += u'.';
    appendDigits(text, month, 2);
    text += u'.';
    // Two-digit years keep only the last two digits: 1987 gives "87", and 2005 gives "05".
    if (twoDigitYear)
        appendDigits(text, year % 100, 2);
    else
        appendDigits(text, year, 4);
}

/// "Mon 27.03.23" with the day's short or long name.
QString dayDate(QDate d, QLocale::FormatType format)
{
    if (!d.isValid())
        return invalidDate();
    QString text = dayName(d.dayOfWeek(), format) + u' ';
    appendDate(text, d, true);
    return text;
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
    QString text;
    appendDate(text, d, false);
    return text;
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
    return dayDate(d, QLocale::ShortFormat);
}

QString longDayDate(QDate d)
{
    return dayDate(d, QLocale::LongFormat);
}

QString compactDate(QDate d)
{
    return u"%1%2%3"_s.arg(d.year(), 4, 10, QLatin1Char('0')).arg(twoDigits(d.month()), twoDigits(d.day()));
}

std::optional<QDate> parseDate(const QString &text)
{
    // Day and month take one or two digits, the year exactly four, and surrounding whitespace is
    // allowed. QDate then rejects a day such as the 31st of April.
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
    // QTime rejects hours above 23 and minutes above 59, so "24:00" gives nothing.
    const QTime t(match.captured(2).toInt(), match.captured(3).toInt());
    if (!d || !t.isValid())
        return std::nullopt;
    return QDateTime(*d, t);
}

QString thousands(qint64 value)
{
    QString digits = QString::number(value < 0 ? -value : value);
    // Dots are inserted from the right in steps of three: 1234567 has 7 digits, so a dot goes at
    // index 4 and then at index 1, giving "1.234.567".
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
    // The minus is added only when the rounded text has a nonzero digit: -1234.5 with 2 decimals
    // gives "-1.234,50", while -0.001 gives "0,00".
    return value < 0 && plain.contains(QRegularExpression(u"[1-9]"_s)) ? u'-' + result : result;
}

} // namespace lucenta::Formats
