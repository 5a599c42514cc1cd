/*
 * Converts candidates to a number set and to tip text, and keeps the comparison table for the
 * overlap test. prepare loads the existing tip list, record adds each accepted tip, and overlap
 * counts shared numbers against a candidate mask.
 */
#include "TipTable.h"

#include "common/IntegerText.h"

using namespace Qt::StringLiterals;

namespace lucenta {

NumberMask Candidate::mask(int first) const
{
    NumberMask set;
    // Takes no more than count numbers, whatever `first` asks for.
    const int taken = std::min(first, count);
    for (int i = 0; i < taken; ++i)
        set.set(numbers[static_cast<size_t>(i)]);
    return set;
}

QString Candidate::tipText() const
{
    QString text;
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            text += u',';
        // Pads to two digits: 4 and 11 give "04,11".
        text += QString::number(numbers[static_cast<size_t>(i)]).rightJustified(2, u'0');
    }
    return text;
}

bool TipTable::prepare(const QStringList &lines)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // The appended comma makes the last element end in a comma too, so each loop turn removes
        // exactly one element. The line "4,11" is read as "4", then "11".
        QString rest = lines[i] + u',';
        int position = 0;
        while (!rest.isEmpty()) {
            // Positions start at 1. Column 0 of every row is never written here.
            ++position;
            const qsizetype comma = rest.indexOf(u',');
            const QString element = rest.left(comma);
            rest.remove(0, comma + 1);
            const auto value = parseInteger(element);
            if (!value)
                return false;
            // Elements beyond the table are still parsed, so a bad element there still returns
            // false. Rows that are not overwritten keep their earlier contents.
            if (i < kRows && position <= kPositions)
                m_rows[static_cast<size_t>(i)][static_cast<size_t>(position)] = static_cast<quint8>(*value);
        }
    }
    return true;
}

void TipTable::clearFrom(int firstTip)
{
    // A firstTip of 0 or below clears from row 1.
    for (int row = std::max(firstTip, 1); row <= kRows; ++row)
        m_rows[slot(row)].fill(0);
}

void TipTable::record(int tip, const Candidate &candidate)
{
    if (tip < 1 || tip > kRows)
        return;
    auto &row = m_rows[slot(tip)];
    // Clears the row first, so a shorter tip leaves none of the previous row's numbers behind.
    row.fill(0);
    for (int i = 0; i < candidate.count; ++i)
        row[static_cast<size_t>(i + 1)] = static_cast<quint8>(candidate.numbers[static_cast<size_t>(i)]);
}

bool TipTable::holdsTip(int row, int n) const
{
    const auto &numbers = m_rows[slot(row)];
    for (int q = 1; q <= n && q <= kPositions; ++q) {
        if (numbers[static_cast<size_t>(q)] != 0)
            return true;
    }
    return false;
}

int TipTable::overlap(int row, int n, const NumberMask &candidate) const
{
    const auto &numbers = m_rows[slot(row)];
    int common = 0;
    for (int q = 1; q <= n && q <= kPositions; ++q) {
        const int value = numbers[static_cast<size_t>(q)];
        // Values the mask cannot hold are skipped, as are empty slots, so they never count toward
        // the overlap.
        if (value != 0 && NumberMask::fits(value) && candidate.test(value))
            ++common;
    }
    return common;
}

} // namespace lucenta
