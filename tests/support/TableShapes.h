#pragma once

#include "draws/DrawRecord.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace lucenta::test {

/// Draw tables in the shapes in which Keno results are published and handed around, written from
/// draw records (Ontario: each draw named Midday or Evening where the shape has a draw column).
namespace TableShapes {

/// A results table copied from a web page as text: a heading, newest first, "Wednesday, March 1,
/// 2023 Evening 1 5 ...", cells separated by blanks, a footer.
QByteArray webTable(const std::vector<DrawRecord> &records);
/// A CSV download: "Draw Date,Draw Time,Winning Numbers,Bonus", mm/dd/yyyy, the time of the draw,
/// the numbers in one quoted field, a bonus column.
QByteArray csvDownload(const std::vector<DrawRecord> &records);
/// Semicolons, ISO dates, the draw, the numbers one a field with leading zeros; no header.
QByteArray semicolonIso(const std::vector<DrawRecord> &records);
/// French: "mercredi 1 mars 2023", Midi/Soir, numbers joined by hyphens; UTF-8 with a byte-order
/// mark, CR LF.
QByteArray frenchWeekdays(const std::vector<DrawRecord> &records);
/// A table copied from a browser, as plain text: one row a line, cells separated by tabs, newest first.
QByteArray clipboardPlain(const std::vector<DrawRecord> &records);
/// The same table as the HTML a browser puts on the clipboard.
QString clipboardHtml(const std::vector<DrawRecord> &records);

} // namespace TableShapes
} // namespace lucenta::test
