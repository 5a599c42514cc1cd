#pragma once

#include <QString>

namespace lucenta {

/// Names the application; the organisation and application names also place the per-user data
/// folder. No display name is set: the window system would append it to every window caption.
void setApplicationIdentity();

/// "Quandors Lucenta Canada", the application's title, shown on its message boxes.
QString applicationTitle();

} // namespace lucenta
