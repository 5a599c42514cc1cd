#include "EvaluationOperation.h"

#include "Session.h"
#include "tips/Evaluation.h"

namespace lucenta {

QString evaluationMessage(const Session &session)
{
    return Evaluation::message(session.hitList(), session.lottery(), session.options().numbersPerTip(),
                               Evaluation::stakeOfChoice(session.stakeChoice()));
}

void evaluate(Session &session)
{
    session.ui().showMessage(evaluationMessage(session));
}

} // namespace lucenta
