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

    /// The draw of `day` on this page: the 20 numbers in page order, or nothing when the page
    /// does not list the day, its layout does not fit, a value is not a number, or the first
    /// number is 0. `followingLines` is the number of lines after the day's line that hold the
    /// rest of its numbers: 1 on the Midday page, 2 on the main page.
    std::optional<std::array<int, DrawRecord::kNumbers>> extractDraw(QDate day, int followingLines) const;

    /// " " + day of the month + ", ": the text that marks a day on the page (" 5, " for the 5th).
    static QString dayKey(QDate day);
    /// Whether 20 extracted numbers may be stored: each within 1..70, none repeated.
    static bool isStorable(const std::array<int, DrawRecord::kNumbers> &numbers);

private:
    QStringList m_lines;
};

} // namespace lucenta
