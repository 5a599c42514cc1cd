#include "OleDate.h"

#include <cmath>
#include <limits>

namespace lucenta {

namespace {
constexpr qint64 kEpochJulianDay = 2415019; // QDate(1899, 12, 30).toJulianDay()
constexpr double kMsPerDay = 86400000.0;
} // namespace

OleDate toOleDate(QDate date)
{
    // An invalid date has no day number (its Julian day would overflow the subtraction).
    if (!date.isValid())
        return std::numeric_limits<double>::quiet_NaN();
    return static_cast<double>(date.toJulianDay() - kEpochJulianDay);
}

OleDate toOleDateTime(const QDateTime &dateTime)
{
    const double msOfDay = dateTime.time().msecsSinceStartOfDay();
    const double day = toOleDate(dateTime.date());
    // Before the epoch the OLE convention counts the fraction away from day 0 as well.
    return day < 0 ? day - msOfDay / kMsPerDay : day + msOfDay / kMsPerDay;
}

bool isCalendarDay(OleDate day)
{
    // Comparisons with NaN are false, so NaN fails here too; the check comes before any conversion
    // to an integer, which would overflow for the infinities and huge values.
    const double whole = std::trunc(day);
    return whole >= kFirstOleDay && whole < kEndOleDay;
}

QDate oleToDate(OleDate day)
{
    if (!isCalendarDay(day))
        return {};
    return QDate::fromJulianDay(kEpochJulianDay + static_cast<qint64>(std::trunc(day)));
}

QDateTime oleToDateTime(OleDate day)
{
    if (!isCalendarDay(day))
        return {};
    const double whole = std::trunc(day);
    const double fraction = std::fabs(day - whole);
    const int ms = static_cast<int>(std::llround(fraction * kMsPerDay));
    QDateTime result(oleToDate(whole), QTime(0, 0));
    return result.addMSecs(ms);
}

} // namespace lucenta
