#pragma once

#include <QDate>
#include <QDateTime>

namespace lucenta {

/// A date in the OLE Automation convention: days since 30.12.1899, the fraction is the time of day.
/// Draw files store this double directly, so the core keeps dates in this form.
using OleDate = double;

/// Day numbers of 1.1.100 and of 1.1.10000: the calendar that a day number may name. Anything read
/// from a file (a damaged draw record, a settings value) can hold any double, NaN included.
constexpr OleDate kFirstOleDay = -657434;
constexpr OleDate kEndOleDay = 2958466;

/// Whether a day number names a day from 1.1.100 to 31.12.9999 (the time of day aside). NaN,
/// the infinities and everything beyond those days do not.
bool isCalendarDay(OleDate day);

/// Day number of a calendar date (always whole); NaN for an invalid date.
OleDate toOleDate(QDate date);
/// Day number of a local date and time, with the time of day as fraction.
OleDate toOleDateTime(const QDateTime &dateTime);
/// Calendar date of a day number; the fraction (time of day) is dropped. An invalid QDate for a day
/// number that is no calendar day.
QDate oleToDate(OleDate day);
/// Local date and time of a day number; an invalid QDateTime for one that is no calendar day.
QDateTime oleToDateTime(OleDate day);

} // namespace lucenta
