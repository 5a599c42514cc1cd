#pragma once

#include <QString>
#include <QStringList>

namespace lucenta::ProgramDir {

/// The folder that holds the program's files (draw files, "tipps.txt", reports), always ending in
/// "/". LUCENTA_HOME names it explicitly; otherwise it is the program's own folder, or, when that
/// is not writable (an installed binary), the per-user data folder.
QString resolve(const QString &applicationDir);

/// The folders that hold the files shipped with the program (the hit sound, "links.json"), in the
/// order they are searched: the program's own folder, where the build copies them, and the
/// installed data folder (share/lucenta-canada beside bin/).
QStringList dataFolders(const QString &applicationDir);

/// The first existing file `name` in the program folder, then in the data folders. When none holds
/// it: the path in the program folder, where the user may put it.
QString dataFile(const QString &name, const QString &programDir, const QString &applicationDir);

} // namespace lucenta::ProgramDir
