#include "ApplicationIdentity.h"

#include <QGuiApplication>
#include <QIcon>

using namespace Qt::StringLiterals;

namespace lucenta {

void setApplicationIdentity()
{
    QCoreApplication::setOrganizationName(u"Quandor"_s);
    QCoreApplication::setApplicationName(u"Lucenta Canada"_s);
    QCoreApplication::setApplicationVersion(QStringLiteral(LUCENTA_VERSION));
    // Ties the windows to the installed desktop entry (its icon and name in task bars and docks).
    QGuiApplication::setDesktopFileName(u"example.quandor_software.lucentacanada"_s);
    QGuiApplication::setWindowIcon(QIcon::fromTheme(u"lucenta-canada"_s));
}

QString applicationTitle()
{
    return u"Quandors Lucenta Canada"_s;
}

} // namespace lucenta
