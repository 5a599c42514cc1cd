/*
 * Registers the organisation, application and display names with Qt and takes the version from the
 * LUCENTA_VERSION macro.
 */
#include "ApplicationIdentity.h"

#include <QGuiApplication>

using namespace Qt::StringLiterals;

namespace lucenta {

void setApplicationIdentity()
{
    QCoreApplication::setOrganizationName(u"Quandor"_s);
    QCoreApplication::setApplicationName(u"Lucenta Canada"_s);
    QCoreApplication::setApplicationVersion(QStringLiteral(LUCENTA_VERSION));
    QGuiApplication::setApplicationDisplayName(u"Quandors Lucenta Canada"_s);
}

} // namespace lucenta
