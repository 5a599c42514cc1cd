#pragma once

#include "ConsoleUserInterface.h"
#include "app/Session.h"

#include <QCommandLineParser>
#include <QTextStream>
#include <limits>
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
    /// `--seed`, when given, becomes RandomSeed: a 32-bit integer, signed as the lucky number shows
    /// it or unsigned as the generator holds it. False (nothing set) for any other value.
    bool applySeedOption()
    {
        if (!parser.isSet(QStringLiteral("seed")))
            return true;
        bool ok = false;
        const qint64 seed = parser.value(QStringLiteral("seed")).toLongLong(&ok);
        if (!ok || seed < std::numeric_limits<qint32>::min() || seed > std::numeric_limits<quint32>::max())
            return false;
        session->random().setSeed(static_cast<quint32>(seed));
        return true;
    }
    static QString seedUsage() { return QStringLiteral("--seed expects a 32-bit integer"); }

    /// The exit status of an operation's outcome: 0 when it did its work, else 1 with its text on
    /// standard error.
    int report(const Outcome &outcome)
    {
        if (outcome.ok())
            return 0;
        err << outcome.failure().text << Qt::endl;
        return 1;
    }
};

} // namespace lucenta
