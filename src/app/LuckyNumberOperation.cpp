#include "LuckyNumberOperation.h"

#include "Session.h"
#include "common/IntegerText.h"

using namespace Qt::StringLiterals;

namespace lucenta {

void askLuckyNumber(Session &session)
{
    const QString preset = QString::number(session.random().signedSeed());
    const QString text = session.ui()
                             .askText(u"you lucky number (1-99999999)?"_s,
                                      u"Enter your lucky number for the random one!"_s, preset)
                             .value_or(preset);
    const auto value = parseInteger(text);
    if (!value)
        return;
    // The range in the title is not enforced: a negative number is taken in two's complement.
    session.random().setSeed(static_cast<quint32>(*value));
    session.setStatusText(Session::Panel::Hint, u"set lucky number "_s + QString::number(*value));
}

} // namespace lucenta
