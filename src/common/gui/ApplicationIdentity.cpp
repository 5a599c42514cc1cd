#include "ApplicationIdentity.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace lucenta {

void setApplicationIdentity()
{
    QCoreApplication::setOrganizationName(u"Quandor"_s);
    QCoreApplication::setApplicationName(u"Lucenta Canada"_s);
    QCoreApplication::setApplicationVersion(QStringLiteral(LUCENTA_VERSION));
}

QString applicationTitle()
{
    return u"Quandors Lucenta Canada"_s;
}

} // namespace lucenta
