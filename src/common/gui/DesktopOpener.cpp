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
} // namespace

void setInterceptor(std::function<void(const QString &)> f)
{
    interceptor() = std::move(f);
}

void open(const QString &addressOrFile)
{
    if (addressOrFile.isEmpty())
        return;
    if (interceptor()) {
        interceptor()(addressOrFile);
        return;
    }
    const QUrl url = QFileInfo::exists(addressOrFile) ? QUrl::fromLocalFile(addressOrFile)
                                                      : QUrl::fromUserInput(addressOrFile);
    QDesktopServices::openUrl(url);
}

} // namespace lucenta::DesktopOpener
