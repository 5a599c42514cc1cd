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
            NotListed,  ///< no line names the day (its month and year included)
            Found,      ///< `numbers` holds the day's 20 numbers in page order
            Unreadable, ///< the day is named, but its numbers do not fit the layout, a value is no
                        ///< number, or the first number is 0
            Doubled,    ///< the day is named more than once, with different numbers
            TooMany     ///< more than 20 numbers stand with the day
        };
        Status status = Status::NotListed;
        Numbers numbers{};
    };

    /// Reads the draw of `day`. A line names the day only with its full date ("March 5, 2023"): a
    /// page that also lists the 5th of another month or year does not lend it its numbers.
    /// `followingLines` is the number of lines after the day's line that hold the rest of its
    /// numbers: 1 on the Midday page, 2 on the main page.
    DayReading readDay(QDate day, int followingLines) const;
    /// The draw of `day` when readDay() finds it, nothing otherwise.
    std::optional<Numbers> extractDraw(QDate day, int followingLines) const;

    /// " " + day of the month + ", ": the day's part of its date on the page (" 5, " for the 5th).
    static QString dayKey(QDate day);
    /// The day's full date as the page writes it: "March 5, 2023".
    static QString dateKey(QDate day);
    /// Whether 20 extracted numbers may be stored: each within 1..70, none repeated.
    static bool isStorable(const std::array<int, DrawRecord::kNumbers> &numbers);

private:
    QStringList m_lines;
};

} // namespace lucenta
