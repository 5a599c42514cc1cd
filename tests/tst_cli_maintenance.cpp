#include "CliRunner.h"
#include "DrawFixtures.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace lucenta;
using namespace lucenta::test;

namespace {
CliResult run(const ProgramFolder &folder, const QStringList &arguments)
{
    return runCli(QStringList{u"--dir"_s, folder.path(), u"--lottery"_s, u"ontario"_s} + arguments);
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

class TestCliMaintenance : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    /// The whole history out as CSV and into an empty folder: the same file; a second import adds nothing.
    void exportAllCsvThenImportReproducesTheHistory()
    {
        ProgramFolder source;
        QVERIFY(QFile::copy(realOntarioFile(), source.file(u"Orvanto.dat"_s)));
        const QString csv = source.file(u"all.csv"_s);
        const CliResult exported = run(source, {u"export-all"_s, csv, u"--csv"_s});
        QCOMPARE(exported.exitCode, 0);
        QCOMPARE(exported.lines, QStringList{u"draws exported: 179"_s});

        ProgramFolder target;
        const CliResult first = run(target, {u"import"_s, csv});
        QCOMPARE(first.exitCode, 0);
        QCOMPARE(first.lines,
                 (QStringList{u"Lines added: 179"_s, u"Skipped as already stored: 0"_s, u"Rejected: 0"_s}));
        // The real file carries zero bytes after the flag, so even those come back.
        QCOMPARE(contents(target.file(u"Orvanto.dat"_s)), contents(realOntarioFile()));
        const CliResult second = run(target, {u"import"_s, csv});
        QCOMPARE(second.lines,
                 (QStringList{u"Lines added: 0"_s, u"Skipped as already stored: 179"_s, u"Rejected: 0"_s}));
    }

    void exportAllOfARange()
    {
        ProgramFolder folder;
        QVERIFY(QFile::copy(realOntarioFile(), folder.file(u"Orvanto.dat"_s)));
        const QString out = folder.file(u"range.txt"_s);
        const CliResult result =
            run(folder, {u"export-all"_s, out, u"--from"_s, u"06.02.2023"_s, u"--to"_s, u"07.02.2023"_s});
        QCOMPARE(result.exitCode, 0);
        // 06.02 Midday and evening, 07.02 evening only.
        QCOMPARE(result.lines, QStringList{u"draws exported: 3"_s});
        const QList<QByteArray> lines = contents(out).split('\n');
        QVERIFY(lines[0].startsWith("06.02.2023,") && lines[0].endsWith(";\r"));
        QVERIFY(lines[2].startsWith("07.02.2023,"));
    }

    void insertDeleteAndCheck()
    {
        ProgramFolder folder;
        QVERIFY(QFile::copy(realOntarioFile(), folder.file(u"Orvanto.dat"_s)));
        QFile::setPermissions(folder.file(u"Orvanto.dat"_s), QFile::ReadOwner | QFile::WriteOwner);
        QStringList twenty;
        for (int n = 1; n <= 20; ++n)
            twenty << QString::number(n);
        // 12.02.2023 holds only its Midday draw: --midday replaces it, without it the evening draw
        // joins it.
        const auto draws12 = [&] {
            QStringList lines = run(folder, {u"draws"_s}).lines.filter(u"12.02.2023"_s);
            for (QString &line : lines)
                line = line.section(u' ', 0, 2);
            return lines;
        };
        QCOMPARE(draws12().size(), 1);
        QCOMPARE(run(folder, QStringList{u"insert"_s, u"12.02.2023"_s, u"--midday"_s} + twenty).exitCode, 0);
        QCOMPARE(draws12(), QStringList{u"12.02.2023 1 1"_s});
        QCOMPARE(run(folder, QStringList{u"insert"_s, u"12.02.2023"_s} + twenty).exitCode, 0);
        QCOMPARE(draws12(), (QStringList{u"12.02.2023 1 1"_s, u"12.02.2023 0 1"_s}));
        QCOMPARE(run(folder, {u"delete"_s, u"27.12.2022"_s}).lines, QStringList{u"draws deleted: 1"_s});
        const CliResult check = run(folder, {u"check-file"_s});
        QCOMPARE(check.exitCode, 0);
        QCOMPARE(check.lines.first(), u"Draws: 179, 28.12.2022 to 28.03.2023"_s);
        QVERIFY(!check.lines.contains(u"missing: 27.12.2022 has no Midday draw"_s));
        QVERIFY(!check.lines.contains(u"missing: 12.02.2023 has no Midday draw"_s));

        // Keno Atlantic has no Midday draw to enter.
        const CliResult atlantic = run(
            folder,
            QStringList{u"--lottery"_s, u"atlantic"_s, u"insert"_s, u"12.02.2023"_s, u"--midday"_s} + twenty);
        QCOMPARE(atlantic.exitCode, 1);
        QVERIFY2(atlantic.err.contains(u"no Midday draw"_s), qPrintable(atlantic.err));

        // A repeated number is refused by the operation: exit status 1, the file unchanged.
        const QByteArray before = contents(folder.file(u"Orvanto.dat"_s));
        twenty[19] = u"1"_s;
        const CliResult refused = run(folder, QStringList{u"insert"_s, u"29.03.2023"_s} + twenty);
        QCOMPARE(refused.exitCode, 1);
        QVERIFY2(refused.err.contains(u"exactly 20 numbers"_s), qPrintable(refused.err));
        QCOMPARE(contents(folder.file(u"Orvanto.dat"_s)), before);
    }

    void failuresSetTheExitStatus()
    {
        ProgramFolder folder;
        QCOMPARE(run(folder, {u"check-file"_s}).exitCode, 1);
        QCOMPARE(run(folder, {u"delete"_s, u"01.01.2023"_s}).exitCode, 1);
        QCOMPARE(run(folder, {u"import"_s, folder.file(u"missing.csv"_s)}).exitCode, 1);
        QCOMPARE(run(folder, {u"export"_s, u"1.1.2023"_s}).exitCode, 2);
        QVERIFY(!QFile::exists(folder.file(u"Orvanto.dat"_s)));
    }
};

QTEST_GUILESS_MAIN(TestCliMaintenance)
#include "tst_cli_maintenance.moc"
