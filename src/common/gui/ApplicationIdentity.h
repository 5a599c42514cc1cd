#pragma once

#include <QString>

namespace lucenta {

/// Names the application; the organisation and application names also place the per-user data
/// folder. No display name is set: the window system would append it to every window caption.
/// The desktop file name (the AppStream ID, "example.quandor_software.lucentacanada") links the
/// windows to the installed desktop entry, the theme icon "lucenta-canada" gives them its icon.
void setApplicationIdentity();

/// "Quandors Lucenta Canada", the application's title, shown on its message boxes.
QString applicationTitle();

} // namespace lucenta
