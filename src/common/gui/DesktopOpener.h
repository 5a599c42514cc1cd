#pragma once

#include <QString>
#include <functional>

namespace lucenta::DesktopOpener {

/// Hands an address or file to the desktop's "open" action. Does not wait for the program it starts;
/// false when none could be started (no viewer, no desktop), which the caller may tell the user.
bool open(const QString &addressOrFile);

/// Tests: receive the addresses instead of opening them, and answer open() with `opened`. An empty
/// function restores the desktop.
void setInterceptor(std::function<void(const QString &)> interceptor, bool opened = true);

} // namespace lucenta::DesktopOpener
