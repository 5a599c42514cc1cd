#pragma once

#include "DrawRecord.h"
#include "Lottery.h"
#include "common/RunControl.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <functional>
#include <vector>

namespace lucenta {

/// A line of an import that did not become a draw, or that was passed over.
struct ImportRejection
{
    int line = 0; ///< 1-based line number in the imported text
    QString reason;
};

/// How dates written "a/b/yyyy" are read: day first or month first.
enum class DateOrder
{
    Undecided, ///< decided from the input: a first part above 12 means day first, a second one month first
    DayMonth,  ///< dd/mm/yyyy ("dmy")
    MonthDay   ///< mm/dd/yyyy ("mdy")
};

/// Which draw the lines that name none are, for an Ontario table of one game (a download of the
/// Midday game alone, say): not decided (the reader refuses to guess), the Midday or the evening draw.
enum class DrawChoice
{
    Undecided,
    Midday,
    Evening
};

/// A draw read from a table, before it meets the stored draws.
struct TableDraw
{
    int line = 0;
    QDate date;
    std::array<quint8, DrawRecord::kNumbers> numbers{};
    quint8 midday = 0;
};

/// Everything a draw table gave: the draws in input order and the account of the other lines.
struct DrawTable
{
    std::vector<TableDraw> draws;
    std::vector<ImportRejection> rejected;
    /// Lines of text around the table (a heading, a footer): no draw, and no error either.
    std::vector<ImportRejection> passedOver;
    /// Dates "a/b/yyyy" that read both ways on every line: the caller must name the order.
    bool dateOrderUndecided = false;
    /// One such date, for the message.
    QString undecidedExample;
    /// The order the "a/b/yyyy" dates were read in (Undecided when the input has none).
    DateOrder dateOrder = DateOrder::Undecided;
    /// The given order makes a date of the input impossible ("03/13/2023" read day first): nothing
    /// may be stored. `wrongOrderLine` is the first such line, `wrongOrderDate` its date.
    int wrongOrderLine = 0;
    QString wrongOrderDate;
    /// Lines of an Ontario table of one game name no draw and no choice was given: nothing may be
    /// stored until the caller says which draw they are. `undecidedDrawLines` counts them.
    bool drawUndecided = false;
    int undecidedDrawLines = 0;
    /// The whole input is refused (JSON of another shape, numbers one a line, ...): the sentence why.
    QString refusal;
    /// The reading was stopped before its end; nothing of it may be stored.
    bool stopped = false;
};

/// The tolerant reader of draw tables: the shapes in which Keno results are published and handed
/// around (a results table copied from a web page, a CSV download, a semicolon file, the program's
/// own text and CSV forms), one draw a line.
///
/// - Fields are separated by tabs, else semicolons inside the line, else commas, else runs of
///   blanks; a field in double quotes may hold separators, "" in it is a quote. A UTF-8 byte-order
///   mark, CR LF, LF or CR line ends are accepted; the text is UTF-8, else each line on its own
///   UTF-8 or Windows-1252.
/// - A header row is recognised by its names (English or French, case and accents aside): the
///   date, the draw (Midday/Evening or a time of day; "Midday" holds the flag 1/0), the numbers in
///   one field or in the columns n1..n20; bonus, multiplier, draw number and jackpot columns are
///   passed over. Without a header the fields are recognised from the data.
/// - The 20 numbers stand in 20 fields or in one field, separated by blanks, commas, hyphens, en
///   dashes or semicolons; leading zeros are allowed.
/// - Dates: dd.mm.yyyy, yyyy-mm-dd, yyyy/mm/dd, mm/dd/yyyy or dd/mm/yyyy (see DateOrder),
///   "Month D, YYYY", "Mon D, YYYY" and "D Month YYYY" in English or French, with or without a
///   weekday in front and an ordinal suffix; a time of day may follow the date. Two-digit years
///   are refused, and so are dates before the lottery's first draw date or after today (the
///   program's clock).
/// - Ontario's two draws: a draw column (Midday/Evening, Midi/Soir, MID/EVE, labels that speak of
///   one of them) or a time (before 18:00 Eastern is the Midday draw; a UTC or offset date-time is
///   taken to the lottery's zone first), or a date marked "Midday" (the text form's Midday-only
///   line). A draw cell that names neither draw rejects its line. Nothing is guessed: the text
///   form's rule stands (of two lines of a date the first is the Midday draw, a single line the
///   evening draw); elsewhere two unnamed lines of a date are told apart by the table's order when
///   every date step goes one way, a single unnamed line beside named draws or pairs is rejected,
///   and a table of one game takes `draw` or comes back undecided. Keno Atlantic has no Midday
///   draw: such a line is rejected.
/// - The numbers are the cells under their heading: the cells a numbers heading spans (merged, or
///   a row wider than the heading with the numbers one a cell); cells past them that no heading
///   names reject the line. Without a heading a 1/0 column after the date is a Midday flag only
///   when every such line holds it and exactly 20 numbers after it.
/// - UTF-16 with a byte-order mark (or without one, told by the zero bytes of its first lines), a
///   saved web page (its tables) and JSON (a list of objects with a date, an optional draw or time
///   and the numbers) are read too; JSON of another shape and numbers one a line under their date
///   are refused whole (`refusal`).
DrawTable readDrawTable(const QByteArray &bytes, Lottery lottery, DateOrder order = DateOrder::Undecided,
                        const RunControl &control = {}, DrawChoice draw = DrawChoice::Undecided);

/// The text of imported bytes: UTF-16 (with a byte-order mark, or without one when the zero bytes of
/// its first lines tell it), UTF-8 (with or without its mark), or
/// line by line UTF-8 or Windows-1252 where a file mixes them.
QString decodeTableText(const QByteArray &bytes);

/// The text of the tables in `html` (a table copied from a browser, a saved results page): one row
/// a line, its cells separated by tabs, tags dropped and entities resolved. A table of one row inside
/// a cell is that cell's text (its cells separated by blanks); a table of more rows inside a cell gives
/// its own lines. Empty when `html` holds no table.
QString htmlTableText(const QString &html);

} // namespace lucenta
