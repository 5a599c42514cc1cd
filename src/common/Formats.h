#pragma once

#include "OleDate.h"

#include <QString>
#include <optional>

namespace lucenta {

/// The program's fixed text formats. They do not follow the machine's locale, except for the
/// day names, which are the locale's own.
namespace Formats {

/// What every date format shows for an invalid date (a day number that is no calendar day, such
/// as that of a damaged draw record).
QString invalidDate();

/// "dd.mm.yyyy"
QString date(QDate date);
QString date(OleDate day);
/// "hh:nn"
QString time(const QTime &time);
/// "dd.mm.yyyy hh:nn"
QString dateTime(const QDateTime &dateTime);
/// "DDD dd.mm.yy": the locale's short day name, then day, month and two-digit year.
QString shortDayDate(QDate date);
/// "DDDD dd.mm.yy": the locale's full day name, then day, month and two-digit year.
QString longDayDate(QDate date);
/// "yyyymmdd", as in proposed file names.
QString compactDate(QDate date);

/// Reads "d.m.yyyy" (leading zeros optional, four-digit year). Nothing for anything else.
std::optional<QDate> parseDate(const QString &text);
/// Reads "d.m.yyyy h:nn".
std::optional<QDateTime> parseDateTime(const QString &text);

/// Integer with "." as thousands separator: 1200 -> "1.200".
QString thousands(qint64 value);
/// Real with "," as decimal separator and "." between thousands, with the given decimals.
QString decimal(double value, int decimals);

} // namespace Formats
} // namespace lucenta
