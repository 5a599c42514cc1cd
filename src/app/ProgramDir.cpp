#include "ProgramDir.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace lucenta::ProgramDir {

namespace {
QString withSeparator(QString dir)
{
    dir = QDir::cleanPath(QDir(dir).absolutePath());
    if (!dir.endsWith(u'/'))
        dir += u'/';
    return dir;
}
} // namespace

QString resolve(const QString &applicationDir)
{
    const QString home = qEnvironmentVariable("LUCENTA_HOME");
    if (!home.isEmpty()) {
        QDir().mkpath(home);
        return withSeparator(home);
    }
    const QFileInfo appDir(applicationDir);
    if (!applicationDir.isEmpty() && appDir.isDir() && appDir.isWritable())
        return withSeparator(applicationDir);
    const QString userDir = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    QDir().mkpath(userDir);
    return withSeparator(userDir);
}

} // namespace lucenta::ProgramDir
