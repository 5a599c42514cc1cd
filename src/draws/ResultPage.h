#pragma once

#include "DrawRecord.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace lucenta {

/// The text of one monthly archive page of the results site, split into lines.
///
/// A line ends at CR LF, at a bare LF or at a bare CR: pages come from servers on every platform,
/// and a page whose lines end in bare LF must not read as one long line (that would turn every
/// page into the first-line case below). A line is read as at most its first 4096 characters; a
/// line index past the end reads as an empty line.
class ResultPage final
{
public:
    static constexpr int kMaxLineLength = 4096;

    ResultPage() = default;
    /// The page from its body. The body is read as UTF-8; the numbers and markers are ASCII, so
    /// any 8-bit code page reads the same where it matters.
    static ResultPage fromBody(const QByteArray &body);
    static ResultPage fromText(const QString &text);

    qsizetype lineCount() const { return m_lines.size(); }
    bool isEmpty() const { return m_lines.isEmpty(); }
    /// Line `index` (0-based), an empty text past the end.
    QString line(qsizetype index) const;

    using Numbers = std::array<int, DrawRecord::kNumbers>;

    /// What the page says about one day.
    struct DayReading
    {
        enum class Status
        {
            NotListed,  ///< no line names the day with numbers after it
            Found,      ///< `numbers` holds the day's 20 numbers in page order
            Unreadable, ///< 20 numbers stand with the day, but one is no number, is not closed by
                        ///< its "<", or the first one is 0
            Doubled,    ///< the day is named more than once, with different numbers
            TooMany,    ///< more than 20 numbers stand with the day
            TooFew      ///< fewer than 20 numbers stand with the day
        };
        Status status = Status::NotListed;
        Numbers numbers{};
    };

    /// Reads the draw of `day`. A line names the day when it holds the day key (" 5, "), however it
    /// writes the rest of the date ("Sunday, March 5, 2023", "Sun, Mar 5, 2023", "Sun 5, 2023",
    /// "dim. 5, mars 2023"); a line that also names another month (in full or abbreviated, English
    /// or French) or another year is some other day's and lends nothing. The day's numbers are
    /// those marked after its date on its own line and on up to `followingLines` lines after it (1
    /// on the Midday page, 2 on the main page), up to the next line that names a day: a page that
    /// writes each row on one line reads as well as one that spreads it over three. A number counts
    /// only when the "<" that closes it follows. A line that names the day without any number after
    /// it (a heading, the page title) is passed over.
    ///
    /// Only a page whose later lines hold no number marker at all reads its numbers around the
    /// labels marked below a first line that names the day.
    DayReading readDay(QDate day, int followingLines) const;
    /// The draw of `day` when readDay() finds it, nothing otherwise.
    std::optional<Numbers> extractDraw(QDate day, int followingLines) const;

    /// " " + day of the month + ", ": the day's part of its date on the page (" 5, " for the 5th).
    static QString dayKey(QDate day);
    /// Whether a page arrived in full: a body that opens "<html" or "<table" closes the last one
    /// it opens ("</html>", "</table>"). A transfer cut short, a compressed stream without its end,
    /// ends before that.
    static bool arrivedInFull(const QByteArray &body);
    /// Whether 20 extracted numbers may be stored: each within 1..70, none repeated.
    static bool isStorable(const std::array<int, DrawRecord::kNumbers> &numbers);

private:
    QStringList m_lines;
    bool m_markedLater = false; ///< a line after the first holds the number marker
};

} // namespace lucenta
