#include "DrawMaintenance.h"

#include <algorithm>

namespace lucenta::DrawMaintenance {

std::optional<DrawRecord> enteredRecord(const DrawRecord &newest, OleDate date, QList<int> chosen,
                                        EntryError *error)
{
    const auto fail = [&](EntryError e) {
        if (error)
            *error = e;
        return std::nullopt;
    };
    std::sort(chosen.begin(), chosen.end());
    chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
    if (chosen.size() != DrawRecord::kNumbers)
        return fail(EntryError::WrongCount);
    if (!std::all_of(chosen.cbegin(), chosen.cend(), DrawRecord::isValidNumber))
        return fail(EntryError::NumberOutOfRange);
    DrawRecord record = newest;
    record.date = date;
    for (int i = 0; i < DrawRecord::kNumbers; ++i)
        record.numbers[static_cast<size_t>(i)] = static_cast<quint8>(chosen[i]);
    return record;
}

std::vector<DrawRecord> insertDraw(const std::vector<DrawRecord> &records, const DrawRecord &entered)
{
    std::vector<DrawRecord> out;
    out.reserve(records.size() + 1);
    if (records.empty() || records.back().date < entered.date) {
        out = records;
        out.push_back(entered);
        return out;
    }
    bool written = false;
    for (const DrawRecord &r : records) {
        if (!written && r.date >= entered.date) {
            out.push_back(entered);
            written = true;
        }
        if (r.date != entered.date)
            out.push_back(r);
    }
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
