#include "ProgramDir.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace lucenta::ProgramDir {

namespace {
#ifndef LUCENTA_DATA_DIR_FROM_BIN
#define LUCENTA_DATA_DIR_FROM_BIN "../share/lucenta-canada"
#endif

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

QStringList dataFolders(const QString &applicationDir)
{
    if (applicationDir.isEmpty())
        return {};
    // Relative to the program, so that an installation moved to another prefix still finds its data.
    return {withSeparator(applicationDir),
            withSeparator(applicationDir + u'/' + QStringLiteral(LUCENTA_DATA_DIR_FROM_BIN))};
}

QString dataFile(const QString &name, const QString &programDir, const QString &applicationDir)
{
    const QString own = QDir(programDir).filePath(name);
    if (QFileInfo::exists(own))
        return own;
    for (const QString &folder : dataFolders(applicationDir)) {
        const QString candidate = QDir(folder).filePath(name);
        if (QFileInfo::exists(candidate))
            return candidate;
    }
    return own;
}

} // namespace lucenta::ProgramDir
