#include "app/LinkAddresses.h"
#include "app/ProgramDir.h"
#include "app/SettingsStore.h"
#include "app/gui/QuitSignals.h"
#include "app/gui/Translations.h"
#include "common/gui/ApplicationIdentity.h"
#include "app/gui/kenotipp.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    lucenta::setApplicationIdentity();
    // Before any widget exists: the language stored on "Internet-Options", else the system's.
    lucenta::Translations::install(lucenta::Languages::stored(lucenta::SettingsStore::defaultPath()));

    const QString programDir = lucenta::ProgramDir::resolve(QApplication::applicationDirPath());
    const auto links = lucenta::LinkAddresses::load(
        QStringList{programDir} + lucenta::ProgramDir::dataFolders(QApplication::applicationDirPath()));
    lucenta::TForm1 window(programDir, links);
    window.show();
    lucenta::closeOnQuitSignals(&window);
    return QApplication::exec();
}
