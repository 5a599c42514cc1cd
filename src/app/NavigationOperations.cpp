#include "NavigationOperations.h"

#include "CheckOperations.h"
#include "Session.h"
#include "common/Clock.h"
#include "common/Rounding.h"
#include "draws/DrawFileReader.h"
#include "draws/WindowRule.h"

using namespace Qt::StringLiterals;

namespace lucenta {

namespace {
Failure fileFailure(const DrawFileError &error)
{
    return Failure::error(error.message());
}
} // namespace

void DrawNavigation::showDraw(const DrawRecord &record, int blanks, bool middayMarker)
{
    m_session.setDrawTexts(caption(record, blanks, middayMarker), crossSumText(record.crossSum()));
}

Outcome DrawNavigation::search()
{
    Session &session = m_session;
    if (!session.drawFileExists())
        return Failure::message(u"First read the data of draws"_s);
    const auto history = session.history();
    if (!history)
        return history.failure();
    const DrawScan &scan = **history;

    const OleDate target = static_cast<OleDate>(roundHalfEven(session.drawDatePicker().date()));
    session.setWindowStart(target);
    CurrentDraw current = session.state().currentDraw;
    const auto take = [&](const DrawRecord &record, int blanks) {
        current.take(record);
        showDraw(record, blanks, false);
    };

    // Goes through the records as far as a reader from the start would: up to the first one dated
    // on or after the target. Reading into a partial last record fails where that reader fails.
    qint32 counter = 1;
    OleDate lastDate = 0;
    qsizetype read = 0;
    const auto readNext = [&]() -> const DrawRecord * {
        if (read >= scan.size())
            return nullptr;
        return &scan.records[static_cast<size_t>(read++)];
    };
    // What a failed read leaves: the draws taken so far and the counter as far as it went.
    const auto readFailure = [&]() -> Outcome {
        session.setCurrentDraw(current, counter);
        return fileFailure(scan.readError());
    };
    if (!scan.atEnd(0)) {
        const DrawRecord *record = readNext();
        if (!record)
            return readFailure();
        lastDate = record->date;
        if (record->date >= target)
            take(*record, 3);
    }
    while (!scan.atEnd(read) && target > lastDate) {
        const DrawRecord *record = readNext();
        if (!record)
            return readFailure();
        ++counter;
        lastDate = record->date;
        if (record->date >= target)
            take(*record, 2);
    }
    --counter;
    // A date later than every draw selects the last draw; a found last draw is taken once more.
    if (scan.atEnd(read) && lastDate > 0)
        take(scan.records[static_cast<size_t>(read - 1)], 2);
    session.setCurrentDraw(current, counter);

    DatePicker &picker = session.drawDatePicker();
    if (!picker.setDate(current.date))
        picker.setDate(Lotteries::firstDay(session.lottery()));
    Komplettcheck(session);
    return {};
}

Outcome DrawNavigation::stepBack()
{
    return step(Step::Back);
}

Outcome DrawNavigation::stepForward()
{
    return step(Step::Forward);
}

Outcome DrawNavigation::step(Step direction)
{
    Session &session = m_session;
    DrawFileReader file;
    DrawFileError error;
    if (!file.open(session.drawFilePath(), &error))
        return fileFailure(error);

    qint32 counter = session.state().drawCounter;
    if (direction == Step::Forward) {
        OleDate windowStart = session.state().windowStart;
        applyWindowRule(session.evaluationStartPicker(), session.drawDatePicker().date(), windowStart);
        session.setWindowStart(windowStart);
        ++counter;
    } else {
        counter = std::max(counter - 1, 0);
    }
    CurrentDraw current = session.state().currentDraw;
    // The counter moves before the record is read, also when the read then fails.
    const auto failWith = [&](const DrawFileError &failure) -> Outcome {
        session.setCurrentDraw(current, counter);
        return fileFailure(failure);
    };

    // A reader from the start reads records 0..DrawCounter and stops early at the end of the file:
    // it ends on record min(DrawCounter, size - 1), or fails on a partial last record it reaches.
    const qsizetype wanted = counter;
    std::optional<DrawRecord> record;
    if (wanted >= file.size() && file.partialTail()) {
        file.recordAt(file.size(), &error);
        return failWith(error);
    }
    if (file.size() == 0) {
        counter = 0;
    } else {
        const qsizetype position = std::min(wanted, file.size() - 1);
        record = file.recordAt(position, &error);
        if (!record)
            return failWith(error);
        if (direction == Step::Forward)
            counter = static_cast<qint32>(position);
    }

    if (record) {
        current.takeDateAndNumbers(*record);
        showDraw(*record, 2, record->isMidday());
    }
    session.setCurrentDraw(current, counter);
    if (direction == Step::Back)
        session.setWindowStart(current.date);
    session.drawDatePicker().setDate(current.date);
    Komplettcheck(session);
    return {};
}

Outcome DrawNavigation::selectLottery(int index)
{
    Session &session = m_session;
    const bool atlantic = index == 0;
    session.setLotteryChoiceQuietly(atlantic ? 0 : 1);
    const OleDate first = Lotteries::firstDay(session.lottery());
    DatePicker &drawDate = session.drawDatePicker();
    DatePicker &evaluationStart = session.evaluationStartPicker();
    if (atlantic) {
        evaluationStart.setDate(first);
        evaluationStart.setEarliest(first);
        drawDate.setEarliest(first);
    } else {
        evaluationStart.setEarliest(first);
        drawDate.setEarliest(first);
        evaluationStart.setDate(first);
    }
    drawDate.setDate(Clock::todayOle());
    return search();
}

} // namespace lucenta
