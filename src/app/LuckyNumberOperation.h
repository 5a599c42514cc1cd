#pragma once

namespace lucenta {

class Session;

/// The "Lucky Number" button: asks for a new `RandomSeed`, preset with the current one. A text that
/// is no integer changes nothing and is not reported; Cancel keeps the preset, so the seed stays and
/// the status bar still confirms it.
void askLuckyNumber(Session &session);

} // namespace lucenta
