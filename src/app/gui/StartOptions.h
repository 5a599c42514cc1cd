#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace lucenta {

/// What the window program was started with: `lucenta [--help] [--version] [FILE]`.
struct StartOptions
{
    /// Set when the program answers and ends without opening the window: 0 after the help or the
    /// version, 1 after a wrong command line.
    std::optional<int> exitCode;
    QString output;  ///< the help or the version, for standard output
    QString error;   ///< what was wrong with the command line, for standard error
    QString tipFile; ///< a tip file to open in the window (a double-clicked "*.hlt")
};

/// Reads the arguments (the program's own name first). The window system's own options (-platform,
/// -style, ...) are errors here until the application object has taken them out of the arguments. Needs no
/// application object, so that the help and the version are answered on a machine without a display. The
/// texts are English, as the command line's are.
StartOptions parseStartOptions(const QStringList &arguments);

} // namespace lucenta
