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
#ifndef LUCENTA_BUILD_PROGRAM_DIR
#define LUCENTA_BUILD_PROGRAM_DIR ""
#endif

QString withSeparator(QString dir)
{
    dir = QDir::cleanPath(QDir(dir).absolutePath());
    if (!dir.endsWith(u'/'))
        dir += u'/';
    return dir;
}

/// The program folder of the build. A cross build for Windows names it as the building system sees
/// it, without a drive ("/home/x/build-win/src"); Wine shows that system's root as a drive of its
/// own (Z:), the one the built program runs from, whatever drive is current.
QString buildProgramDir([[maybe_unused]] const QString &applicationDir)
{
    QString dir = QStringLiteral(LUCENTA_BUILD_PROGRAM_DIR);
#ifdef Q_OS_WIN
    if (dir.startsWith(u'/') && !dir.startsWith(u"//") && applicationDir.size() >= 2 &&
        applicationDir[1] == u':')
        dir.prepend(applicationDir.left(2));
#endif
    return dir;
}

bool sameFolder(const QString &a, const QString &b)
{
    const QString first = QFileInfo(a).canonicalFilePath();
    return !first.isEmpty() && first == QFileInfo(b).canonicalFilePath();
}
} // namespace

Choice choose(const QString &applicationDir)
{
    const QString home = qEnvironmentVariable("LUCENTA_HOME");
    if (!home.isEmpty()) {
        QDir().mkpath(home);
        return {withSeparator(home), Rule::Environment};
    }
    if (!applicationDir.isEmpty()) {
        // Only the build's own program folder: an installed copy of the build lies elsewhere.
        if (sameFolder(applicationDir, buildProgramDir(applicationDir)))
            return {withSeparator(applicationDir), Rule::BuildTree};
        if (QFileInfo(QDir(applicationDir).filePath(QString::fromUtf16(kPortableMarker))).isFile())
            return {withSeparator(applicationDir), Rule::Portable};
    }
    // The same folder as AppLocalDataLocation everywhere but on Windows, where it is the roaming
    // one: a player's draws and tips follow them to every computer of their network.
    const QString userDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(userDir);
    return {withSeparator(userDir), Rule::PerUser};
}

QString resolve(const QString &applicationDir)
{
    return choose(applicationDir).folder;
}

QString ruleText(Rule rule)
{
    switch (rule) {
    case Rule::Environment:
        return u"LUCENTA_HOME names it"_s;
    case Rule::BuildTree:
        return u"the program runs in its build folder"_s;
    case Rule::Portable:
        return u"portable: \"%1\" lies beside the program"_s.arg(QString::fromUtf16(kPortableMarker));
    case Rule::PerUser:
        break;
    }
    return u"the per-user data folder (an installed program; \"%1\" beside it makes it portable)"_s.arg(
        QString::fromUtf16(kPortableMarker));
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
