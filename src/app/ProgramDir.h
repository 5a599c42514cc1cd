#pragma once

#include <QString>
#include <QStringList>

namespace lucenta::ProgramDir {

/// The file beside the program that marks a portable layout: a program folder that keeps its own
/// draw files, "tipps.txt" and reports (a copy on a USB stick, an unpacked archive).
inline constexpr char16_t kPortableMarker[] = u"lucenta-portable";

/// Which rule chose the program folder, in the order they are tried.
enum class Rule
{
    Environment, ///< LUCENTA_HOME names it
    BuildTree,   ///< the program runs where the build put it: the build folder
    Portable,    ///< the portable marker lies beside the program: the program's own folder
    PerUser      ///< everything else, an installed program above all: the per-user data folder
};

struct Choice
{
    QString folder; ///< ends in "/"
    Rule rule = Rule::PerUser;
};

/// The folder that holds the program's files (draw files, "tipps.txt", reports), always ending in
/// "/", and the rule that chose it. An installed program never writes beside itself, even where it
/// could (run as root, a prefix the user owns): its files go to the per-user data folder, the same
/// for every run of the same user. The folder is made when it does not exist.
Choice choose(const QString &applicationDir);
/// The folder of choose().
QString resolve(const QString &applicationDir);
/// The rule in words, for "lucenta-cli files".
QString ruleText(Rule rule);

/// The folders that hold the files shipped with the program (the hit sound, "links.json"), in the
/// order they are searched: the program's own folder, where the build copies them, and the
/// installed data folder (share/lucenta-canada beside bin/).
QStringList dataFolders(const QString &applicationDir);

/// The first existing file `name` in the program folder, then in the data folders. When none holds
/// it: the path in the program folder, where the user may put it.
QString dataFile(const QString &name, const QString &programDir, const QString &applicationDir);

} // namespace lucenta::ProgramDir
