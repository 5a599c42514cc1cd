#pragma once

#include "DrawFixtures.h"
#include "RecordingUserInterface.h"
#include "app/Session.h"
#include "app/SessionLifecycle.h"

namespace lucenta::test {

/// A session as the window creates it, on a fresh program folder (with its own settings store),
/// whose user interface records what it shows.
struct SessionFixture
{
    ProgramFolder folder;
    RecordingUserInterface ui;
    Session session{folder.path(), ui};

    SessionFixture() { startSession(session); }
};

} // namespace lucenta::test
