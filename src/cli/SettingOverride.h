#pragma once

#include <QString>

namespace lucenta {

class Session;

/// Reads "NAME=VALUE" (the command line's --set) and makes the value replace the stored one of
/// that name when the session loads its settings, for this run only. Returns an error text for an
/// unknown name or a value that does not fit the setting; empty on success.
QString overrideSetting(Session &session, const QString &assignment);

} // namespace lucenta
