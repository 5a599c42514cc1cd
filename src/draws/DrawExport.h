#pragma once

#include "DrawRecord.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace lucenta {

/// The two text forms draws are written in, one draw a line, lines ended by CR LF.
///
/// Text form, as "Export to Text" writes it: "dd.mm.yyyy,n1,...,n20;", the numbers in record order.
/// The line carries no Midday flag: of two lines of a date the first is the Midday draw, a single
/// line is the evening draw. A Midday draw without its evening draw is therefore written with its
/// date marked, "dd.mm.yyyy Midday,n1,...,n20;", so that an import reads it back as what it is.
/// CSV form: a header line "Date,Midday,N1,...,N20", then "dd.mm.yyyy,M,n1,...,n20" with M the
/// Midday flag (1 or 0), so that an import gives back the same records but for the carried bytes.
namespace DrawExport {

enum class Form
{
    Text,
    Csv
};

/// The text form of a record; with `middayOnly` the date is marked as a Midday draw.
QString textLine(const DrawRecord &record, bool middayOnly = false);
QString csvHeader();
QString csvLine(const DrawRecord &record);

/// The draws dated from `from` to `to` inclusive, in file order, in `form` (the CSV form with its
/// header). Bytes in the file's 8-bit code page.
QByteArray exportDraws(const std::vector<DrawRecord> &records, OleDate from, OleDate to, Form form);
/// How many draws exportDraws() writes for the same arguments.
qsizetype countInRange(const std::vector<DrawRecord> &records, OleDate from, OleDate to);

} // namespace DrawExport
} // namespace lucenta
