/*
 * Hand edits of a draw file, as functions that take the stored records and return new ones without
 * changing the input. enteredRecord builds a record from the chosen numbers on top of the newest
 * stored record. replaces() and the lottery's replaceRule decide which stored records an entry
 * displaces, and insertDraw uses them with comesAfter to keep file order. deleteDate and holdsDate
 * match dates by exact value.
 */
#include "DrawMaintenance.h"

#include <algorithm>

namespace lucenta::DrawMaintenance {

Result<DrawRecord, EntryError> enteredRecord(const DrawRecord &newest, OleDate date, QList<int> chosen,
                                             std::optional<bool> midday)
{
    // Duplicates are dropped before counting. So 21 numbers with one repeat pass as 20 distinct
    // ones, while 20 numbers with a repeat become 19 and fail with WrongCount.
    std::sort(chosen.begin(), chosen.end());
    chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
    if (chosen.size() != DrawRecord::kNumbers)
        return EntryError::WrongCount;
    if (!std::all_of(chosen.cbegin(), chosen.cend(), DrawRecord::isValidNumber))
        return EntryError::NumberOutOfRange;
    // Starting from the newest record carries its Midday flag, extras and filler into the entry,
    // unless `midday` is given.
    DrawRecord record = newest;
    record.date = date;
    if (midday)
        record.midday = *midday ? 1 : 0;
    for (int i = 0; i < DrawRecord::kNumbers; ++i)
        record.numbers[static_cast<size_t>(i)] = static_cast<quint8>(chosen[i]);
    return record;
}

namespace {
bool replaces(const DrawRecord &stored, const DrawRecord &entered, Replace replace)
{
    if (stored.date != entered.date)
        return false;
    // Only records of the same date qualify; under SameDraw the Midday flag must match too.
    return replace == Replace::WholeDate || stored.isMidday() == entered.isMidday();
}

/// Whether `r` belongs after `entered` in the file: a later date, or on the same date the evening
/// draw after the Midday draw.
bool comesAfter(const DrawRecord &r, const DrawRecord &entered)
{
    if (r.date != entered.date)
        return r.date > entered.date;
    return entered.isMidday() && !r.isMidday();
}
} // namespace

Replace replaceRule(Lottery lottery)
{
    return lottery == Lottery::Ontario ? Replace::SameDraw : Replace::WholeDate;
}

std::vector<DrawRecord> replacedBy(const std::vector<DrawRecord> &records, const DrawRecord &entered,
                                   Replace replace)
{
    std::vector<DrawRecord> out;
    std::copy_if(records.cbegin(), records.cend(), std::back_inserter(out),
                 [&](const DrawRecord &r) { return replaces(r, entered, replace); });
    return out;
}

std::vector<DrawRecord> insertDraw(const std::vector<DrawRecord> &records, const DrawRecord &entered,
                                   Replace replace)
{
    std::vector<DrawRecord> out;
    out.reserve(records.size() + 1);
    // No stored record can share a date later than the last one, so nothing is replaced and the
    // entry is appended. An entry on the last date goes through the loop.
    if (records.empty() || records.back().date < entered.date) {
        out = records;
        out.push_back(entered);
        return out;
    }
    bool written = false;
    for (const DrawRecord &r : records) {
        if (replaces(r, entered, replace))
            continue;
        if (!written && comesAfter(r, entered)) {
            out.push_back(entered);
            written = true;
        }
        out.push_back(r);
    }
    // Nothing remaining comes after the entry, so it goes at the end. An example is an evening
    // draw entered for the last date, which already holds its Midday draw.
    if (!written)
        out.push_back(entered);
    return out;
}

std::vector<DrawRecord> deleteDate(const std::vector<DrawRecord> &records, OleDate date)
{
    std::vector<DrawRecord> out;
    out.reserve(records.size());
    std::copy_if(records.cbegin(), records.cend(), std::back_inserter(out),
                 [date](const DrawRecord &r) { return r.date != date; });
    return out;
}

bool holdsDate(const std::vector<DrawRecord> &records, OleDate date)
{
    return std::any_of(records.cbegin(), records.cend(),
                       [date](const DrawRecord &r) { return r.date == date; });
}

} // namespace lucenta::DrawMaintenance
