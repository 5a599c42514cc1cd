/*
 * Turns a draw table into an import report. merge() reads the text with readDrawTable() and copies
 * the table's verdicts. When those refuse the input, it stops with the stored records unchanged.
 * Otherwise each table draw is checked against the stored draws and then against the lines
 * accepted before it. The accepted draws are put in date order and merged into the stored records
 * in one pass. ImportReport::lines() turns the report into the user's account, grouping notes by
 * line.
 */
#include "DrawImport.h"

#include "common/Formats.h"
#include "common/IntegerText.h"

#include <QCoreApplication>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace lucenta {

QStringList ImportReport::lines() const
{
    // The three count lines always come first, even when every count is 0.
    QStringList out{
        dryRun ? QCoreApplication::translate("DrawImport", "Lines that would be added: %1").arg(added)
               : QCoreApplication::translate("DrawImport", "Lines added: %1").arg(added),
        QCoreApplication::translate("DrawImport", "Skipped as already stored: %1").arg(skipped),
        QCoreApplication::translate("DrawImport", "Rejected: %1").arg(rejected.size())};
    // Every line that gave no new draw, in line order; a run of stored lines in one line.
    QMap<int, std::pair<int, QString>> notes; // first line -> last line, text
    // The map is keyed by each note's first line. An insert for a line already there replaces the
    // earlier note, so a passed-over or skipped note wins over a rejection of the same line.
    for (const ImportRejection &r : rejected)
        notes.insert(r.line, {r.line, r.reason});
    for (const ImportRejection &p : passedOver)
        notes.insert(p.line, {p.line, QCoreApplication::translate("DrawImport", "skipped, ") + p.reason});
    for (size_t i = 0; i < skippedLines.size();) {
        size_t j = i;
        while (j + 1 < skippedLines.size() && skippedLines[j + 1] == skippedLines[j] + 1)
            ++j;
        notes.insert(skippedLines[i],
                     {skippedLines[j], QCoreApplication::translate("DrawImport", "skipped, already stored")});
        i = j + 1;
    }
    for (auto it = notes.cbegin(); it != notes.cend(); ++it) {
        const auto &[last, text] = it.value();
        out << (last == it.key()
                    ? QCoreApplication::translate("DrawImport", "line %1: %2").arg(it.key()).arg(text)
                    : QCoreApplication::translate("DrawImport", "lines %1-%2: %3")
                          .arg(it.key())
                          .arg(last)
                          .arg(text));
    }
    return out;
}

namespace DrawImport {

namespace {

/// Sort key of a draw within a file: its date, the Midday draw before the evening draw.
std::pair<OleDate, int> orderKey(const DrawRecord &r)
{
    // Midday sorts before evening on the same date because of the 0 against 1.
    return {r.date, r.isMidday() ? 0 : 1};
}

QString numbersText(const DrawRecord &r)
{
    QStringList parts;
    for (const quint8 n : r.numbers)
        parts << QString::number(n);
    return parts.join(u' ');
}

// The numbers are compared as sets. Both copies are sorted, so the same 20 numbers in another
// order count as the same draw.
bool sameNumbers(const DrawRecord &a, const DrawRecord &b)
{
    auto x = a.numbers;
    auto y = b.numbers;
    std::sort(x.begin(), x.end());
    std::sort(y.begin(), y.end());
    return x == y;
}

QString drawName(const DrawRecord &r, Lottery lottery)
{
    // The Midday or evening suffix is added only for Ontario. For other lotteries the name is the
    // date alone.
    return Formats::date(r.date) +
           (lottery == Lottery::Ontario
                ? (r.isMidday() ? QCoreApplication::translate("DrawImport", " Midday")
                                : QCoreApplication::translate("DrawImport", " evening"))
                : QString());
}

} // namespace

ImportReport merge(const std::vector<DrawRecord> &stored, const QByteArray &text, Lottery lottery,
                   DateOrder order, const RunControl &control, DrawChoice draw)
{
    ImportReport report;
    DrawTable table = readDrawTable(text, lottery, order, control, draw);
    report.stopped = table.stopped;
    report.dateOrderUndecided = table.dateOrderUndecided;
    report.undecidedExample = table.undecidedExample;
    report.wrongOrderLine = table.wrongOrderLine;
    report.wrongOrderDate = table.wrongOrderDate;
    report.dateOrderGiven = order;
    report.drawUndecided = table.drawUndecided;
    report.undecidedDrawLines = table.undecidedDrawLines;
    report.refusal = table.refusal;
    report.passedOver = std::move(table.passedOver);
    report.rejected = std::move(table.rejected);
    // A refused reading stores nothing. `records` keeps the stored list as it was, and the
    // rejections and passed-over lines are dropped, so the report shows only why the input was
    // refused.
    if (report.refused()) {
        report.records = stored;
        report.rejected.clear();
        report.passedOver.clear();
        return report;
    }
    const auto reject = [&](int line, const QString &reason) { report.rejected.push_back({line, reason}); };

    // New records start as a copy of the newest stored record (the last one in the list), so they
    // carry its remaining bytes. With no stored record, they start from a default record.
    const DrawRecord carried = stored.empty() ? DrawRecord{} : stored.back();
    using Key = std::pair<OleDate, int>;
    // The key uses the raw `midday` byte, so a draw matches only a stored or earlier draw with the
    // same date and the same flag value.
    const auto keyOf = [](const DrawRecord &r) { return Key(r.date, r.midday); };
    // Hash tables that allocate no node per entry: an import of many draws makes one a line.
    QHash<Key, const DrawRecord *> storedDraws;
    storedDraws.reserve(static_cast<qsizetype>(stored.size()));
    // Only the first stored record of a key is kept, so a file that repeats a draw is compared
    // against its earliest copy.
    for (const DrawRecord &s : stored) {
        if (!storedDraws.contains(keyOf(s)))
            storedDraws.emplace(keyOf(s), &s);
    }
    std::vector<std::pair<DrawRecord, int>> accepted; // record and its line
    accepted.reserve(table.draws.size());
    // A table in strict draw order, oldest or newest first, gives no draw twice: its draws need not
    // be looked up among the earlier ones.
    const auto tableOrder = [](const TableDraw &d) { return std::pair(d.date, d.midday == 1 ? 0 : 1); };
    const bool distinct =
        std::adjacent_find(table.draws.cbegin(), table.draws.cend(),
                           [&](const auto &a, const auto &b) { return !(tableOrder(a) < tableOrder(b)); }) ==
            table.draws.cend() ||
        std::adjacent_find(table.draws.cbegin(), table.draws.cend(), [&](const auto &a, const auto &b) {
            return !(tableOrder(b) < tableOrder(a));
        }) == table.draws.cend();
    QHash<Key, size_t> acceptedDraws;
    // The hash of accepted draws is filled only when the table could hold a draw twice.
    if (!distinct)
        acceptedDraws.reserve(static_cast<qsizetype>(table.draws.size()));
    for (const TableDraw &c : table.draws) {
        DrawRecord r;
        r.date = toOleDate(c.date);
        r.numbers = c.numbers;
        r.midday = c.midday;
        // The stored draw is consulted first. A line that repeats a stored draw is judged against
        // the stored numbers, never against an earlier line.
        if (const auto it = storedDraws.constFind(keyOf(r)); it != storedDraws.cend()) {
            if (sameNumbers(**it, r)) {
                ++report.skipped;
                report.skippedLines.push_back(c.line);
            } else {
                ++report.conflicts;
                reject(c.line,
                       QCoreApplication::translate(
                           "DrawImport", "the stored draw of %1 has other numbers: stored %2, this line %3")
                           .arg(drawName(r, lottery), numbersText(**it), numbersText(r)));
            }
            continue;
        }
        // For a distinct table the lookup is skipped by starting from the end iterator.
        if (const auto it = distinct ? acceptedDraws.cend() : acceptedDraws.constFind(keyOf(r));
            it != acceptedDraws.cend()) {
            // The hashed value is an index into `accepted`. It stays valid because `accepted` only
            // grows in this loop and is not reordered until after it.
            const auto &earlier = accepted[*it];
            if (sameNumbers(earlier.first, r)) {
                ++report.skipped;
                report.skippedLines.push_back(c.line);
            } else
                reject(c.line, QCoreApplication::translate("DrawImport",
                                                           "line %1 gives the draw of %2 with other numbers")
                                   .arg(earlier.second)
                                   .arg(drawName(r, lottery)));
            continue;
        }
        // Date, numbers and flag come from the line. Every other byte comes from `carried`.
        DrawRecord record = carried;
        record.date = r.date;
        record.numbers = r.numbers;
        record.midday = r.midday;
        if (!distinct)
            acceptedDraws.emplace(keyOf(r), accepted.size());
        accepted.emplace_back(record, c.line);
    }
    // Rejections from the table and from this loop are put together in line order for lines().
    std::sort(report.rejected.begin(), report.rejected.end(),
              [](const ImportRejection &a, const ImportRejection &b) { return a.line < b.line; });
    // What the table gave is merged: its memory goes before the merged records are built.
    std::vector<TableDraw>().swap(table.draws);
    acceptedDraws = {};

    // Tables come in date order, oldest or newest first: a newest-first table (no two lines of one
    // draw) is turned round, anything else sorted.
    const auto earlier = [](const auto &a, const auto &b) { return orderKey(a.first) < orderKey(b.first); };
    // The test looks for a pair in which the second draw is not strictly earlier than the first.
    // If there is none, the list is strictly newest first. For example, 5, 4, 3 is reversed to 3,
    // 4, 5. Any other disorder is stable-sorted, so equal keys keep their line order.
    if (std::adjacent_find(accepted.cbegin(), accepted.cend(),
                           [&](const auto &a, const auto &b) { return !earlier(b, a); }) == accepted.cend())
        std::reverse(accepted.begin(), accepted.end());
    else if (!std::is_sorted(accepted.cbegin(), accepted.cend(), earlier))
        std::stable_sort(accepted.begin(), accepted.end(), earlier);
    report.added = static_cast<int>(accepted.size());
    // Table rejections and duplicates arrive in table order. Sorting here lets lines() group runs
    // of skipped lines.
    std::sort(report.skippedLines.begin(), report.skippedLines.end());
    report.records.reserve(stored.size() + accepted.size());
    auto next = accepted.cbegin();
    // Each accepted draw goes just before the first stored record with a later key. The stored
    // records keep their own order even when that order is wrong. For example, stored 1, 3, 5 and
    // accepted 2, 6 give 1, 2, 3, 5, 6.
    for (const DrawRecord &s : stored) {
        while (next != accepted.cend() && orderKey(next->first) < orderKey(s))
            report.records.push_back((next++)->first);
        report.records.push_back(s);
    }
    // Draws later than every stored record go at the end.
    for (; next != accepted.cend(); ++next)
        report.records.push_back(next->first);
    report.addedDraws = std::move(accepted);
    return report;
}

} // namespace DrawImport
} // namespace lucenta
