#pragma once

#include "ConsoleUserInterface.h"
#include "app/Session.h"

#include <QCommandLineParser>
#include <QTextStream>

#include <memory>

namespace lucenta {

/// What every command of the command line works with: the parsed options, a session set up as
/// the window's would be, and the output streams.
struct CliContext
{
    QCommandLineParser &parser;
    ConsoleUserInterface ui;
    std::unique_ptr<Session> session;
    QTextStream out{stdout};
    QTextStream err{stderr};

    explicit CliContext(QCommandLineParser &p) : parser(p) {}

    /// Reports a usage or input error and returns the exit code for it.
    int fail(const QString &message)
    {
        err << message << Qt::endl;
        return 2;
    }
    /// What start-up reported (a damaged settings store) is a warning, not a failure of the command.
    int startUpReports = 0;

    /// 0 unless the core reported something to the user.
    int result() const { return ui.failures() > startUpReports ? 1 : 0; }
};

} // namespace lucenta
