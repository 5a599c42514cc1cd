#pragma once

#include <QString>

namespace lucenta {

class Session;

/// The evaluation of the last full check: the message for the HitList as it stands, the selected
/// lottery, NumbersPerTip and the "Cost per Tip" position (stake 0 when none is selected).
QString evaluationMessage(const Session &session);

/// The evaluation button (and the end of an update): shows that message.
void evaluate(Session &session);

} // namespace lucenta
