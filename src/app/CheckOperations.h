#pragma once

#include <QString>

namespace lucenta {

class Session;

/// `checkTip`: checks `text` against the CurrentDraw with the current NumbersPerTip and leaves
/// the result in HitCount (which is also returned).
int checkTip(Session &session, const QString &text);

/// `checkAllTips`: the full check of the TipList against the CurrentDraw. Rebuilds HitList and
/// HitHistogram, removes blank lines, shows the best result in the first status panel and starts
/// the hit sound for every tip with 3 or more matches. Returns the best hit count; with
/// CheckEnabled off it only clears HitHistogram and returns 0.
int checkAllTips(Session &session);

class PreparedTips;
/// The same with the TipList parsed before (the tip search checks many draws). `tips` is parsed
/// again only when the TipList is no longer the list it holds, and follows the lines the check keeps.
int checkAllTips(Session &session, PreparedTips &tips);

} // namespace lucenta
