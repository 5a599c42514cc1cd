#include "StartOptions.h"

#include <QCommandLineParser>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace lucenta {

StartOptions parseStartOptions(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        u"Statistics, tips and checks for Keno Atlantic and Ontario Daily Keno: the window program.\n"
        "The same core without windows is lucenta-cli."_s);
    // Not addHelpOption(): its --help-all (with Qt's own options) needs the application object.
    const QCommandLineOption help({u"h"_s, u"help"_s}, u"Displays help on commandline options."_s);
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(u"file"_s, u"A tip file (*.hlt) to load into the tip list."_s, u"[file]"_s);

    const QString programName = arguments.isEmpty() ? u"lucenta"_s : QFileInfo(arguments.first()).fileName();
    StartOptions options;
    // The help and the version are answered even beside options that only the application object
    // knows (such as -platform).
    const bool parsed = parser.parse(arguments);
    if (parser.isSet(help)) {
        options.exitCode = 0;
        // The usage line names the program as it was called (Qt would take it from the
        // application object, which does not exist yet).
        const QString help = parser.helpText();
        options.output =
            u"Usage: %1 [options] [file]\n"_s.arg(programName) + help.mid(help.indexOf(u'\n') + 1);
        return options;
    }
    if (parser.isSet(version)) {
        options.exitCode = 0;
        options.output = u"Lucenta Canada " LUCENTA_VERSION "\n"_s;
        return options;
    }
    if (!parsed) {
        options.exitCode = 1;
        options.error = parser.errorText();
        return options;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        options.exitCode = 1;
        options.error = u"Only one tip file can be opened at a time."_s;
        return options;
    }
    if (!files.isEmpty())
        options.tipFile = files.first();
    return options;
}

} // namespace lucenta
