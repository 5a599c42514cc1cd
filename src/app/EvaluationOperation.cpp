/*
 * Builds the evaluation message from the tip book's hits, the lottery, NumbersPerTip and the
 * chosen stake, and shows it through the session's user interface.
 */
#include "EvaluationOperation.h"

#include "Session.h"
#include "tips/Evaluation.h"

namespace lucenta {

QString evaluationMessage(const Session &session)
{
    return Evaluation::message(session.tipBook().hits(), session.draws().lottery(),
                               session.preferences().options().numbersPerTip(),
                               Evaluation::stakeOfChoice(session.preferences().stakeChoice()));
}

void evaluate(Session &session)
{
    session.ui().showMessage(evaluationMessage(session));
}

} // namespace lucenta
