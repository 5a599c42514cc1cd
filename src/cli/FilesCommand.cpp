/*
 * Prints where this run's files and folders are, one tab-separated line each. The paths come from
 * the session and from the program-folder rules, and nothing is changed.
 */
#include "CliContext.h"
#include "Commands.h"
#include "app/ProgramDir.h"
#include "draws/PageSource.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace lucenta {

int runFiles(CliContext &context, const QStringList &arguments)
{
    if (!arguments.isEmpty())
        return context.fail(u"files takes no arguments"_s);
    const Session &session = *context.session;
    const QString programDir = session.programDir();
    const QString appDir = QCoreApplication::applicationDirPath();
    const auto line = [&](const QString &what, const QString &path) {
        context.out << what << u'\t' << path << u'\n';
    };
    line(u"program folder"_s, programDir);
    // With --dir the folder came from that option. Otherwise the rule is chosen again from the
    // application directory, and the text of that rule is printed.
    line(u"folder rule"_s, context.parser.isSet(u"dir"_s)
                               ? u"--dir names it"_s
                               : ProgramDir::ruleText(ProgramDir::choose(appDir).rule));
    line(u"draw file"_s, session.draws().path());
    line(u"tips"_s, session.tipBook().filePath());
    line(u"settings"_s, session.preferences().settingsPath());
    line(u"hit sound"_s, session.state().soundFile);
    line(u"links"_s, ProgramDir::dataFile(u"links.json"_s, programDir, appDir));
    // The update loads it; without it every other command works.
    const QString networkModule = PageSource::modulePath();
    // An empty module path is printed as (missing) rather than as an empty field.
    line(u"network module"_s, networkModule.isEmpty() ? u"(missing)"_s : networkModule);
    context.out.flush();
    return 0;
}

} // namespace lucenta
