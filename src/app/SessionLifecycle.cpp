#include "SessionLifecycle.h"

#include "NavigationOperations.h"
#include "ProgramDir.h"
#include "Session.h"
#include "SessionSettings.h"
#include "StatisticsOperations.h"
#include "common/Clock.h"
#include "draws/WindowRule.h"

#include <QCoreApplication>
#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace lucenta {

void startSession(Session &session)
{
    session.random().seedFromClock();
    session.updateState([](MainWindowState &state) {
        state.runLimit = 100000;
        state.checkEnabled = false;
    });

    // The settings switch the full check on and set the same-day date to tomorrow on their way.
    SessionSettings::load(session);

    session.updateState([&session](MainWindowState &state) {
        state.runLimit = session.preferences().options().value(TipOption::MaxRunsThousands) * 1000;
        // Beside the built program, in the installed data folder, or put into the program folder.
        state.soundFile = ProgramDir::dataFile(u"yippee.wav"_s, session.programDir(),
                                               QCoreApplication::applicationDirPath());
    });
    if (session.preferences().proxyHost().isEmpty())
        session.preferences().setProxy(session.preferences().proxyHost(), u"80"_s);
    session.tipBook().load();
    if (session.draws().lotteryChoice() < 0)
        session.draws().setLotteryChoice(1);

    // The draw-date picker is still on its design date here; a start date the picker refuses is
    // ignored and the first activation sets the window again.
    OleDate windowStart = session.state().windowStart;
    applyWindowRule(session.evaluationStartPicker(), session.drawDatePicker().date(), windowStart);
    session.setWindowStart(windowStart);
    session.drawDatePicker().setDate(Clock::todayOle());
    // What the start-up made of the stored settings counts as unchanged.
    SessionSettings::rememberAsKnown(session);
}

void activateSession(Session &session)
{
    session.beginActivation();
    const auto finish = qScopeGuard([&session] { session.endActivation(); });

    // 1. The search by the draw-date picker's date (today at the first activation). Without a
    // draw file the number distribution could not open it either, and would only say so again.
    if (session.report(DrawNavigation(session).search()) || session.draws().exists()) {
        // 2. The number distribution.
        session.report(runNumberDistribution(session));
    }

    // 3. The "Cost per Tip" choice goes back to the one read at start.
    const int saved = session.state().savedStakeChoice;
    session.changeStakeChoice(saved >= 0 && saved < Preferences::stakeEntries().size() ? saved : -1);
}

void closeSession(Session &session)
{
    // The two saves do not depend on each other: a settings store that cannot be written must not
    // cost the user the tip list, and neither failure may pass unnoticed.
    QStringList failures;
    if (const Outcome saved = SessionSettings::save(session); !saved)
        failures << QCoreApplication::translate("Operations", "The settings could not be saved to \"%1\": %2")
                        .arg(session.preferences().settingsPath(), saved.failure().text);
    if (const Outcome saved = session.tipBook().save(); !saved)
        failures << saved.failure().text;
    if (!failures.isEmpty())
        session.ui().showError(failures.join(u'\n'));
}

} // namespace lucenta
