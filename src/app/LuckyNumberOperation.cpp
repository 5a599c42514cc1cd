/*
 * Lets the user replace the random generator's seed through a text box, then confirms the new seed
 * in the status bar.
 */
#include "LuckyNumberOperation.h"

#include "Session.h"
#include "common/IntegerText.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace lucenta {

void askLuckyNumber(Session &session)
{
    // The preset is the current seed in its signed form, so Cancel parses it back to the same
    // bits.
    const QString preset = QString::number(session.random().signedSeed());
    const QString text =
        session.ui()
            .askText(QCoreApplication::translate("Operations", "you lucky number (1-99999999)?"),
                     QCoreApplication::translate("Operations", "Enter your lucky number for the random one!"),
                     preset)
            .value_or(preset);
    const auto value = parseInteger(text);
    // This return leaves both the seed and the status text as they were.
    if (!value)
        return;
    // The range in the title is not enforced: a negative number is taken in two's complement.
    session.random().setSeed(static_cast<quint32>(*value));
    // The status text shows the number as typed: -1 is shown as -1 while the seed becomes
    // 4294967295.
    session.texts().setStatusText(WindowTexts::Panel::Hint,
                                  QCoreApplication::translate("Operations", "set lucky number ") +
                                      QString::number(*value));
}

} // namespace lucenta
