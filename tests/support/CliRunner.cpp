/*
 * Runs the built command-line program as a child process and collects its exit code and output.
 * The three public calls share one runner and differ only in whether standard input is fed and
 * whether the wait blocks or keeps the test's event loop running.
 */
#include "CliRunner.h"

#include <QEventLoop>
#include <QProcess>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace lucenta::test {

namespace {
CliResult run(const QStringList &arguments, const QMap<QString, QString> &environment, bool serving,
              const QByteArray *input = nullptr)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"LC_ALL"_s, u"C.UTF-8"_s);
    // The given entries go in after LC_ALL, so a test can override the locale as well.
    for (auto it = environment.begin(); it != environment.end(); ++it)
        env.insert(it.key(), it.value());
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(LUCENTA_CLI), arguments);
    if (input) {
        process.waitForStarted();
        process.write(*input);
        // Closing the write channel gives the program end of input after the bytes.
        process.closeWriteChannel();
    }
    if (serving) {
        QEventLoop loop;
        QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
        QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
        QTimer::singleShot(60000, &loop, &QEventLoop::quit); // a bound against hangs only
        // A process no longer running has no finished or error signal still to come, so the loop
        // would sit out the full 60 s.
        if (process.state() != QProcess::NotRunning)
            loop.exec();
    } else {
        process.waitForFinished(60000);
    }
    CliResult result;
    // A crash gives -1 whatever exit code the process reports.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.lines = result.out.split(u'\n', Qt::SkipEmptyParts);
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}
} // namespace

CliResult runCli(const QStringList &arguments, const QMap<QString, QString> &environment)
{
    return run(arguments, environment, false);
}

CliResult runCliWithInput(const QStringList &arguments, const QByteArray &input)
{
    return run(arguments, {}, false, &input);
}

CliResult runCliServing(const QStringList &arguments, const QMap<QString, QString> &environment)
{
    return run(arguments, environment, true);
}

} // namespace lucenta::test
