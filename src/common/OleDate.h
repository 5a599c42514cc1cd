#pragma once

#include <QDate>
#include <QDateTime>

namespace lucenta {

/// A date in the OLE Automation convention: days since 30.12.1899, the fraction is the time of day.
/// Draw files store this double directly, so the core keeps dates in this form.
using OleDate = double;

/// Day number of a calendar date (always whole).
OleDate toOleDate(QDate date);
/// Day number of a local date and time, with the time of day as fraction.
OleDate toOleDateTime(const QDateTime &dateTime);
/// Calendar date of a day number; the fraction (time of day) is dropped.
QDate oleToDate(OleDate day);
/// Local date and time of a day number.
QDateTime oleToDateTime(OleDate day);

/// 30.12.1899, day 0.
QDate oleEpoch();

} // namespace lucenta
