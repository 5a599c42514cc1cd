#pragma once

#include "common/Outcome.h"
#include "generator/TipGenerator.h"

#include <QString>

namespace lucenta {

class Session;

/// The captions of the start button `generateButton`.
namespace GenerateCaption {
inline const QString start = QStringLiteral("calculate Tips ");   ///< before the first run
inline const QString running = QStringLiteral("Stop");            ///< while a run works
inline const QString done = QStringLiteral("calculate tips");     ///< after a run, or a stop requested
inline const QString aborted = QStringLiteral("calculation tip"); ///< the pool review was aborted
} // namespace GenerateCaption

/// `runGeneration`: one generation run over the session. The full check is off while it works
/// (CheckEnabled), the busy cursor shows, the tips go to the TipList as they are accepted and the
/// status text follows the attempts; the window stays responsive and other commands stay usable.
/// At the end the CurrentDraw is positioned at the draw date and the full check runs. After an
/// abort in the pool review the caption reads "calculation tip", after any other end "calculate
/// tips"; CheckEnabled and the cursor are restored whatever the end. A pool with fewer numbers than
/// a tip needs, a missing or unreadable draw file and a weight that is no number fail with the
/// user's text. The run holds the session's run state (Generating): it is refused while another
/// job runs, and the session's stop request ends it after the attempt in progress.
Result<GenerationResult> runGeneration(Session &session);

/// The start button in the start state: its caption becomes "Stop" and a run starts.
Result<GenerationResult> startGeneration(Session &session);

/// `toggleGeneration`, the start button: starts a run, or while one works asks it to stop after its
/// current attempt (the caption reads "calculate tips" at once). Whether a run works is the
/// session's run state, never the caption.
Outcome toggleGeneration(Session &session);

} // namespace lucenta
