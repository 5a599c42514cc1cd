#pragma once

namespace lucenta {

class Session;

/// Edits line `selected` of the TipList in the number selection window; an empty list first gets a
/// blank line, which is selected. Without a selected line it shows "First select a tip from". Ends
/// with the full check. Returns the line selected afterwards.
int editSelectedTip(Session &session, int selected);

/// Empties the TipList and the HitList. No full check: the status text stays.
void deleteAllTips(Session &session);

} // namespace lucenta
