/*
 * Opens an address or file with the desktop, unless a test has set an interceptor. The interceptor
 * and the result it answers with live in two function-local statics: setInterceptor() writes them
 * and open() reads them.
 */
#include "DesktopOpener.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace lucenta::DesktopOpener {

namespace {
std::function<void(const QString &)> &interceptor()
{
    static std::function<void(const QString &)> f;
    return f;
}

bool &interceptedResult()
{
    static bool opened = true;
    return opened;
}
} // namespace

void setInterceptor(std::function<void(const QString &)> f, bool opened)
{
    interceptor() = std::move(f);
    interceptedResult() = opened;
}

bool open(const QString &addressOrFile)
{
    if (addressOrFile.isEmpty())
        return false;
    if (interceptor()) {
        interceptor()(addressOrFile);
        return interceptedResult();
    }
    // An existing path becomes a file URL, so a local name is not read as a web address.
    const QUrl url = QFileInfo::exists(addressOrFile) ? QUrl::fromLocalFile(addressOrFile)
                                                      : QUrl::fromUserInput(addressOrFile);
    return QDesktopServices::openUrl(url);
}

} // namespace lucenta::DesktopOpener
