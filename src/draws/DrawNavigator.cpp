#include "DrawNavigator.h"

#include "DrawCaption.h"
#include "WindowRule.h"
#include "common/Rounding.h"

#include <algorithm>

namespace lucenta {

DrawNavigator::DrawNavigator(const std::vector<DrawRecord> &records, bool partialTail, QString path)
    : m_records(records), m_partialTail(partialTail), m_path(std::move(path))
{}

DrawFileError DrawNavigator::readError() const
{
    DrawScan where;
    where.path = m_path;
    return where.readError();
}

QString DrawNavigator::caption(const NavigationTake &taken) const
{
    return DrawCaption::caption(record(taken.position), taken.blanks, taken.midday);
}

NavigationResult DrawNavigator::search(NavigationPlace place, OleDate firstDay) const
{
    NavigationResult result;
    const OleDate target = static_cast<OleDate>(roundHalfEven(place.drawDate.date()));
    place.windowStart = target;
    const qsizetype size = this->size();
    // The end-of-file test of a reader that has read `read` records: a partial record is not the end.
    const auto atEnd = [&](qsizetype read) { return read >= size && !m_partialTail; };
    const auto take = [&](qsizetype position, int blanks) {
        result.taken = NavigationTake{position, blanks, false, true};
        place.currentDate = record(position).date;
    };

    // As a reader from the start: up to the first record dated on or after the target. Reading
    // into a partial last record fails there, with the counter as far as it went.
    place.drawCounter = 1;
    OleDate lastDate = 0;
    qsizetype read = 0;
    const auto readNext = [&]() -> bool {
        if (read >= size) {
            result.taken.reset();
            result.error = readError();
            return false;
        }
        lastDate = record(read++).date;
        return true;
    };
    if (!atEnd(0)) {
        if (!readNext())
            return result;
        if (lastDate >= target)
            take(0, 3);
    }
    while (!atEnd(read) && target > lastDate) {
        if (!readNext())
            return result;
        ++place.drawCounter;
        if (lastDate >= target)
            take(read - 1, 2);
    }
    --place.drawCounter;
    // A date later than every draw selects the last draw; a found last draw is taken once more.
    if (atEnd(read) && lastDate > 0)
        take(read - 1, 2);
    if (!place.drawDate.setDate(place.currentDate))
        place.drawDate.setDate(firstDay);
    return result;
}

NavigationResult DrawNavigator::stepBack(NavigationPlace place) const
{
    return step(false, place);
}

NavigationResult DrawNavigator::stepForward(NavigationPlace place) const
{
    return step(true, place);
}

NavigationResult DrawNavigator::step(bool forward, NavigationPlace place) const
{
    NavigationResult result;
    if (forward) {
        applyWindowRule(place.evaluationStart, place.drawDate.date(), place.windowStart);
        ++place.drawCounter;
    } else {
        place.drawCounter = std::max(place.drawCounter - 1, 0);
    }

    // A reader from the start reads records 0..DrawCounter and stops early at the end of the file:
    // it ends on record min(DrawCounter, size - 1), or fails on a partial last record it reaches.
    // The counter moves before the record is read, also when the read then fails.
    const qsizetype wanted = place.drawCounter;
    if (wanted >= size() && m_partialTail) {
        result.error = readError();
        return result;
    }
    if (m_records.empty()) {
        place.drawCounter = 0;
    } else {
        const qsizetype position = std::min(wanted, size() - 1);
        if (forward)
            place.drawCounter = static_cast<qint32>(position);
        result.taken = NavigationTake{position, 2, record(position).isMidday(), false};
        place.currentDate = record(position).date;
    }
    if (!forward)
        place.windowStart = place.currentDate;
    place.drawDate.setDate(place.currentDate);
    return result;
}

} // namespace lucenta
