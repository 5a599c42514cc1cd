#pragma once

namespace lucenta {

class Session;

/// The start of a session (the window's creation, a command line run): locale-independent
/// formats, random seed, settings, "tipps.txt", lottery choice, window rule, draw-date picker on
/// today.
void startSession(Session &session);
/// The steps run whenever the main window becomes active: the search by the draw date, the number
/// distribution, the stake choice read at start. Their failures are shown, each at most once while
/// activations keep failing the same way.
void activateSession(Session &session);
/// Saves what must survive the run; a failure of either save is reported, the other still runs.
/// Only what this session changed is written: another window or lucenta-cli may have saved since
/// (TipBook::save(), SessionSettings::save()).
void closeSession(Session &session);

} // namespace lucenta
