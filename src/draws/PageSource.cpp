#include "PageSource.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

using namespace Qt::StringLiterals;

namespace lucenta {

QStringList PageSource::modulePaths()
{
    // Installed, the module sits in the program's private library folder; in the build folder every
    // program is one level below the top, like bin/, so the same path finds it there.
    const QString programDir = QCoreApplication::applicationDirPath();
    const QString file = QStringLiteral(LUCENTA_NET_MODULE_FILE);
    return {QDir::cleanPath(programDir + u'/' + QStringLiteral(LUCENTA_MODULE_DIR_FROM_BIN) + u'/' + file),
            programDir + u'/' + file};
}

QString PageSource::modulePath()
{
    for (const QString &path : modulePaths()) {
        if (QFileInfo::exists(path))
            return path;
    }
    return {};
}

Result<std::unique_ptr<PageSource>> PageSource::create()
{
    const QString path = modulePath();
    if (path.isEmpty())
        return Failure::error(
            QCoreApplication::translate("PageSource", "The network module is missing; looked for %1.")
                .arg(modulePaths().join(u", "_s)));
    QLibrary library(path);
    // The module stays loaded for the rest of the run: page sources made from it may outlive
    // this call, and unloading network code that Qt has set up for it is not safe.
    library.setLoadHints(QLibrary::PreventUnloadHint);
    const auto entry =
        reinterpret_cast<LucentaCreatePageSource>(library.resolve("lucenta_create_page_source"));
    if (!entry)
        return Failure::error(
            u"The network module \"%1\" cannot be loaded: %2"_s.arg(path, library.errorString()));
    std::unique_ptr<PageSource> source(entry(kLucentaPageSourceVersion));
    if (!source)
        return Failure::error(
            u"The network module \"%1\" belongs to another version of the program."_s.arg(path));
    return source;
}

} // namespace lucenta
