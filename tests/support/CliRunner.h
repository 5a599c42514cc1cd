#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

namespace lucenta::test {

/// What one run of the built lucenta-cli printed.
struct CliResult
{
    int exitCode = -1;
    QString out;
    QStringList lines; ///< `out` split into its non-empty lines
    QString err;
};

/// Runs lucenta-cli with the arguments (in a C.UTF-8 locale, plus the given environment).
CliResult runCli(const QStringList &arguments, const QMap<QString, QString> &environment = {});
/// The same with `input` on standard input.
CliResult runCliWithInput(const QStringList &arguments, const QByteArray &input);
/// The same, but the test's event loop keeps running meanwhile, so that a server of the test (a
/// local results site) can answer the program.
CliResult runCliServing(const QStringList &arguments, const QMap<QString, QString> &environment = {});

} // namespace lucenta::test
