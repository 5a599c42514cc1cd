/*
 * Search, step back, step forward and the change of lottery, all of which run through navigate
 * over the session's draw history. navigate hands a DrawNavigator the current place (counter, draw
 * date, window start and both pickers), then stores back the window start, the taken draw with its
 * caption texts and the counter. Only after that is an error returned or the match check of all
 * tips run. selectLottery resets the pickers and clears the draw texts before it searches.
 */
#include "NavigationOperations.h"

#include "CheckOperations.h"
#include "Session.h"
#include "common/Clock.h"
#include "draws/DrawNavigator.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace lucenta {

namespace {} // namespace

Outcome DrawNavigation::search()
{
    Session &session = m_session;
    // Checked before the history is read, so a missing draw file fails with nothing changed.
    if (!session.draws().exists())
        return Failure::message(QCoreApplication::translate("Operations", "First read the data of draws"));
    return navigate(Operation::Search);
}

Outcome DrawNavigation::stepBack()
{
    return navigate(Operation::Back);
}

Outcome DrawNavigation::stepForward()
{
    return navigate(Operation::Forward);
}

Outcome DrawNavigation::navigate(Operation operation)
{
    Session &session = m_session;
    const auto history = session.draws().history();
    if (!history)
        return history.failure();
    const DrawNavigator navigator(**history);

    CurrentDraw current = session.state().currentDraw;
    qint32 counter = session.state().drawCounter;
    OleDate date = current.date;
    OleDate windowStart = session.state().windowStart;
    const NavigationPlace place{counter, date, windowStart, session.drawDatePicker(),
                                session.evaluationStartPicker()};
    const NavigationResult result =
        operation == Operation::Search
            ? navigator.search(place, Lotteries::firstDay(session.draws().lottery()))
        : operation == Operation::Back ? navigator.stepBack(place)
                                       : navigator.stepForward(place);
    // Stored before the error check, so a failing step still keeps the window start.
    session.setWindowStart(windowStart);
    if (result.taken) {
        const DrawRecord &record = navigator.record(result.taken->position);
        // A search takes the whole record; a step replaces only the date and numbers of the
        // current draw.
        if (result.taken->bySearch)
            current.take(record);
        else
            current.takeDateAndNumbers(record);
        session.texts().setDrawTexts(navigator.caption(*result.taken), crossSumText(record.crossSum()));
    }
    // Written even when result.error is set; on an error the tip check below is skipped.
    session.setCurrentDraw(current, counter);
    if (result.error)
        return result.error->asFailure();
    checkAllTips(session);
    return {};
}

Outcome DrawNavigation::selectLottery(int index)
{
    Session &session = m_session;
    // Index 0 is Keno Atlantic; any other index picks lottery choice 1.
    const bool atlantic = index == 0;
    session.draws().setLotteryChoice(atlantic ? 0 : 1);
    const OleDate first = Lotteries::firstDay(session.draws().lottery());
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
    // The search then takes the first draw dated today or later, else the last draw.
    drawDate.setDate(Clock::todayOle());
    // The other lottery's draw must not stay on screen under this one's name: until a draw of
    // this lottery is taken, none is shown.
    session.texts().setDrawTexts(QString(), QString());
    return search();
}

} // namespace lucenta
