#pragma once

class QWidget;

namespace lucenta {

/// Closes `window` when the program is asked to end (SIGTERM at log-out or from `kill`, SIGHUP when
/// its terminal goes, SIGINT from Ctrl+C in it), as a click on its close button does, so that the
/// tip list and the settings are saved instead of lost. The signal handler only writes a byte to a
/// socket; the window closes in the event loop (Qt's way of handling Unix signals). Nothing on
/// systems without these signals.
void closeOnQuitSignals(QWidget *window);

} // namespace lucenta
