#include "app/LinkAddresses.h"
#include "app/ProgramDir.h"
#include "app/SettingsStore.h"
#include "app/gui/MainWindow.h"
#include "app/gui/QuitSignals.h"
#include "app/gui/StartOptions.h"
#include "app/gui/Translations.h"
#include "common/gui/ApplicationIdentity.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>

int main(int argc, char *argv[])
{
    // The help and the version are answered before any window system is asked for.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const auto answered = [](const lucenta::StartOptions &options) {
        std::fputs(options.output.toLocal8Bit().constData(), stdout);
        if (!options.error.isEmpty())
            std::fprintf(stderr, "%s\n", options.error.toLocal8Bit().constData());
        return *options.exitCode;
    };
    if (const auto early = lucenta::parseStartOptions(arguments); early.exitCode == 0)
        return answered(early);

    QApplication app(argc, argv);
    // Read again without the window system's own options, which the application object took.
    const lucenta::StartOptions options = lucenta::parseStartOptions(QApplication::arguments());
    if (options.exitCode)
        return answered(options);
    lucenta::setApplicationIdentity();
    // Before any widget exists: the language stored on "Internet-Options", else the system's.
    lucenta::Translations::install(lucenta::Languages::stored(lucenta::SettingsStore::defaultPath()));

    const QString programDir = lucenta::ProgramDir::resolve(QApplication::applicationDirPath());
    const auto links = lucenta::LinkAddresses::load(
        QStringList{programDir} + lucenta::ProgramDir::dataFolders(QApplication::applicationDirPath()));
    lucenta::MainWindow window(programDir, links);
    window.show();
    lucenta::closeOnQuitSignals(&window);
    // After the first activation (queued by the first display) has read the draws and the tips.
    if (!options.tipFile.isEmpty())
        QTimer::singleShot(0, &window, [&window, &options] { window.openTipFile(options.tipFile); });
    return QApplication::exec();
}
