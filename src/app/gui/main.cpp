#include "app/LinkAddresses.h"
#include "app/ProgramDir.h"
#include "common/gui/ApplicationIdentity.h"
#include "app/gui/kenotipp.h"

#include <QApplication>


int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    lucenta::setApplicationIdentity();

    const QString programDir = lucenta::ProgramDir::resolve(QApplication::applicationDirPath());
    const auto links = lucenta::LinkAddresses::load({programDir, QApplication::applicationDirPath()});
    lucenta::TForm1 window(programDir, links);
    window.show();
    return QApplication::exec();
}
