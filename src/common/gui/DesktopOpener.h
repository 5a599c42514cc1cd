#pragma once

#include <QString>
#include <functional>

namespace lucenta::DesktopOpener {

/// Hands an address or file to the desktop's "open" action. Does not wait; failures are ignored.
void open(const QString &addressOrFile);

/// Tests: receive the addresses instead of opening them. An empty function restores the desktop.
void setInterceptor(std::function<void(const QString &)> interceptor);

} // namespace lucenta::DesktopOpener
