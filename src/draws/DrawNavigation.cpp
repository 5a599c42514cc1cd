/*
 * Navigation bound to the session. search replays a reader going through the whole scan from its
 * start, while a step opens the draw file and reads only the record it lands on. Both write the
 * current draw, the draw counter and the window start into the session state, and hand the caption
 * and cross-sum text to the session. They then move the draw-date picker, notify the pickers and
 * end with Komplettcheck. selectLottery sets the pickers' limits and then searches.
 */
#include "DrawNavigation.h"

#include "DrawFileReader.h"
#include "WindowRule.h"
#include "app/Session.h"
#include "common/Clock.h"
#include "common/Formats.h"
#include "common/Rounding.h"
#include "tips/MatchCheck.h"

using namespace Qt::StringLiterals;

namespace lucenta {

QString DrawNavigation::caption(const DrawRecord &record, int blanks, bool middayMarker)
{
    QString text = Formats::shortDayDate(oleToDate(record.date)) + QString(blanks, u' ');
    if (middayMarker)
        text += u" (Midday) "_s;
    for (const quint8 n : record.numbers)
        text += u"  "_s + QString::number(n);
    return text;
}

QString DrawNavigation::crossSumText(int sum)
{
    return u"cross sum: "_s + QString::number(sum);
}

void DrawNavigation::showDraw(const DrawRecord &record, int blanks, bool middayMarker)
{
    m_session.setDrawTexts(caption(record, blanks, middayMarker), crossSumText(record.crossSum()));
}

void DrawNavigation::search()
{
    Session &session = m_session;
    MainWindowState &state = session.state();
    if (!session.drawFileExists()) {
        session.ui().showMessage(u"First read the data of draws"_s);
        return;
    }
    const auto scan = session.readDraws();
    if (!scan)
        return;

    const OleDate target = static_cast<OleDate>(roundHalfEven(session.drawDatePicker().date()));
    // This is set before any read, so it holds even when a read error ends the search.
    state.windowStart = target;
    const auto take = [&](const DrawRecord &record, int blanks) {
        state.currentDraw.take(record);
        showDraw(record, blanks, false);
    };

    // Goes through the records as far as a reader from the start would: up to the first one dated
    // on or after the target. Reading into a partial last record fails where that reader fails.
    state.drawCounter = 1;
    OleDate lastDate = 0;
    qsizetype read = 0;
    // When atEnd() still allows a read but every full record has been read, the read fails. The
    // scan's read error is reported and the search ends with the counter as far as it got.
    const auto readNext = [&]() -> const DrawRecord * {
        if (read >= scan->size()) {
            session.reportFileError(scan->readError());
            return nullptr;
        }
        return &scan->records[static_cast<size_t>(read++)];
    };
    // A first record already on or after the target is taken with 3 blanks, and the loop below
    // does not run.
    if (!scan->atEnd(0)) {
        const DrawRecord *record = readNext();
        if (!record)
            return;
        lastDate = record->date;
        if (record->date >= target)
            take(*record, 3);
    }
    // Each further read raises the counter, so it counts the records read. Take records dated 10,
    // 20, 30 and target 20: 10 is read (counter 1), then 20 is taken (counter 2), and the
    // decrement below leaves 1, its position. With target 35 all three are read and the counter
    // ends at 2.
    while (!scan->atEnd(read) && target > lastDate) {
        const DrawRecord *record = readNext();
        if (!record)
            return;
        ++state.drawCounter;
        lastDate = record->date;
        if (record->date >= target)
            take(*record, 2);
    }
    --state.drawCounter;
    // A date later than every draw selects the last draw; a found last draw is taken once more.
    if (scan->atEnd(read) && lastDate > 0)
        take(scan->records[static_cast<size_t>(read - 1)], 2);

    DatePicker &picker = session.drawDatePicker();
    if (!picker.setDate(state.currentDraw.date))
        picker.setDate(Lotteries::firstDay(session.lottery()));
    session.notifyPickersChanged();
    Komplettcheck(session);
}

void DrawNavigation::stepBack()
{
    step(Step::Back);
}

void DrawNavigation::stepForward()
{
    step(Step::Forward);
}

void DrawNavigation::step(Step direction)
{
    Session &session = m_session;
    MainWindowState &state = session.state();
    DrawFileReader file;
    DrawFileError error;
    if (!file.open(session.drawFilePath(), &error)) {
        session.reportFileError(error);
        return;
    }

    if (direction == Step::Forward) {
        // The window rule runs while the draw-date picker still shows the draw being left.
        applyWindowRule(session.evaluationStartPicker(), session.drawDatePicker().date(), state.windowStart);
        session.notifyPickersChanged();
        ++state.drawCounter;
    } else {
        state.drawCounter = std::max(state.drawCounter - 1, 0);
    }

    // A reader from the start reads records 0..DrawCounter and stops early at the end of the file:
    // it ends on record min(DrawCounter, size - 1), or fails on a partial last record it reaches.
    const qsizetype wanted = state.drawCounter;
    std::optional<DrawRecord> record;
    // A counter at or past the last full record, with a partial record after it, means the reader
    // reaches that record. recordAt is called only to get its error, and the counter keeps its
    // move.
    if (wanted >= file.size() && file.partialTail()) {
        file.recordAt(file.size(), &error);
        session.reportFileError(error);
        return;
    }
    if (file.size() == 0) {
        state.drawCounter = 0;
    } else {
        // With 5 records and a counter of 7, the record at 4 is read. Only a forward step writes
        // that position back, so forward steps stop at the last draw.
        const qsizetype position = std::min(wanted, file.size() - 1);
        record = file.recordAt(position, &error);
        if (!record) {
            session.reportFileError(error);
            return;
        }
        if (direction == Step::Forward)
            state.drawCounter = static_cast<qint32>(position);
    }

    if (record) {
        state.currentDraw.takeDateAndNumbers(*record);
        showDraw(*record, 2, record->isMidday());
    }
    if (direction == Step::Back)
        state.windowStart = state.currentDraw.date;
    session.drawDatePicker().setDate(state.currentDraw.date);
    session.notifyPickersChanged();
    Komplettcheck(session);
}

void DrawNavigation::selectLottery(int index)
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
    session.notifyPickersChanged();
    search();
}

} // namespace lucenta
