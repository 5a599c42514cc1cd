#pragma once

#include <QString>

namespace lucenta::ProgramDir {

/// The folder that holds the program's files (draw files, "tipps.txt", reports), always ending in
/// "/". LUCENTA_HOME names it explicitly; otherwise it is the program's own folder, or, when that
/// is not writable (an installed binary), the per-user data folder.
QString resolve(const QString &applicationDir);

} // namespace lucenta::ProgramDir
