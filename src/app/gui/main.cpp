#include "app/LinkAddresses.h"
#include "app/ProgramDir.h"
#include "app/gui/kenotipp.h"

#include <QApplication>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(u"Lucenta Canada"_s);
    QApplication::setApplicationDisplayName(u"Quandors Lucenta Canada"_s);
    QApplication::setApplicationVersion(QStringLiteral(LUCENTA_VERSION));
    QApplication::setOrganizationName(u"Quandor"_s);

    const QString programDir = lucenta::ProgramDir::resolve(QApplication::applicationDirPath());
    const auto links = lucenta::LinkAddresses::load({programDir, QApplication::applicationDirPath()});
    lucenta::TForm1 window(programDir, links);
    window.show();
    return QApplication::exec();
}
