#pragma once

namespace lucenta {

/// Names the application: the title the task bar shows is "Quandors Lucenta Canada"; the
/// organisation and application names also place the per-user data folder.
void setApplicationIdentity();

} // namespace lucenta
