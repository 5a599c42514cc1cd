/*
 * Drives the tool's maintenance commands through the command line: export-all, import from a file
 * or standard input with its options, insert, delete, check-file, update and generate. It checks
 * their printed summaries, exit statuses and the draw file byte for byte. Most tests start from a
 * copy of the real Ontario file in their own ProgramFolder, and run() prefixes each call with that
 * folder and the ontario lottery. Round trips compare the rebuilt file with the real one; refusals
 * compare the file with its bytes before the call, so a refused command must leave it unchanged.
 * Exit status 1 marks refusals and failures, and 2 appears for the ymd date order and for export
 * given only a date.
 */
#include "CliRunner.h"
#include "DrawFixtures.h"
#include "TableShapes.h"
#include "common/Formats.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <limits>

using namespace Qt::StringLiterals;
using namespace lucenta;
using namespace lucenta::test;

namespace {
CliResult run(const ProgramFolder &folder, const QStringList &arguments)
{
    // Options given later in arguments come after these; in insertDeleteAndCheck, a later
    // --lottery atlantic takes effect, since the refusal then names the missing Midday draw.
    return runCli(QStringList{u"--dir"_s, folder.path(), u"--lottery"_s, u"ontario"_s} + arguments);
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    // Returns an empty array when the file cannot be opened, so a file that does not exist
    // compares equal to an empty one.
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
        // Importing the same CSV again adds nothing; the 179 skipped lines are reported as the
        // single range 2-180, so the CSV's first line is not one of the draws.
        const CliResult second = run(target, {u"import"_s, csv});
        QCOMPARE(second.lines, (QStringList{u"Lines added: 0"_s, u"Skipped as already stored: 179"_s,
                                            u"Rejected: 0"_s, u"lines 2-180: skipped, already stored"_s}));
    }

    /// The text form round trip keeps the Midday draws of dates without an evening draw
    /// (12.02.2023 and 26.03.2023 of the real draws), which it used to turn into evening draws.
    void exportAllTextThenImportReproducesTheHistory()
    {
        ProgramFolder source;
        QVERIFY(QFile::copy(realOntarioFile(), source.file(u"Orvanto.dat"_s)));
        const QString text = source.file(u"all.txt"_s);
        QCOMPARE(run(source, {u"export-all"_s, text}).exitCode, 0);
        ProgramFolder target;
        const CliResult imported = run(target, {u"import"_s, text});
        QCOMPARE(imported.exitCode, 0);
        QCOMPARE(imported.lines,
                 (QStringList{u"Lines added: 179"_s, u"Skipped as already stored: 0"_s, u"Rejected: 0"_s}));
        QCOMPARE(contents(target.file(u"Orvanto.dat"_s)), contents(realOntarioFile()));
    }

    /// `import -` reads standard input: a results table copied from a web page, newest first.
    void importFromStandardInput()
    {
        // The table given on standard input is built from the real records, so a complete import
        // must rebuild the real file exactly.
        const auto scan = DrawFile::read(realOntarioFile());
        QVERIFY(scan);
        ProgramFolder target;
        const CliResult result =
            runCliWithInput({u"--dir"_s, target.path(), u"--lottery"_s, u"ontario"_s, u"import"_s, u"-"_s},
                            TableShapes::webTable(scan->records));
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.lines.mid(0, 4),
                 (QStringList{u"Lines added: 179"_s, u"Skipped as already stored: 0"_s, u"Rejected: 0"_s,
                              u"line 1: skipped, not a draw: \"Ontario Daily Keno - past "
                              "winning numbers\""_s}));
        QCOMPARE(contents(target.file(u"Orvanto.dat"_s)), contents(realOntarioFile()));
    }

    /// --dry-run prints what the import would do and leaves the file as it is.
    void dryRunWritesNothing()
    {
        ProgramFolder folder;
        QVERIFY(QFile::copy(realOntarioFile(), folder.file(u"Orvanto.dat"_s)));
        // The copied file is made writable by its owner because the test later imports into it.
        QFile::setPermissions(folder.file(u"Orvanto.dat"_s), QFile::ReadOwner | QFile::WriteOwner);
        const QByteArray before = contents(folder.file(u"Orvanto.dat"_s));
        const QString table = folder.file(u"new.csv"_s);
        QFile file(table);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A CSV with a heading and one 1:30 PM row for 03/29/2023, whose month-first order is
        // unambiguous because 29 cannot be a month.
        file.write(
            "Draw Date,Draw Time,Winning Numbers\n03/29/2023,1:30 PM,\"1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 "
            "16 17 18 19 20\"\n");
        file.close();
        const CliResult dry = run(folder, {u"import"_s, table, u"--dry-run"_s});
        QCOMPARE(dry.exitCode, 0);
        QCOMPARE(dry.lines.first(), u"Lines that would be added: 1"_s);
        QVERIFY(contents(folder.file(u"Orvanto.dat"_s)) == before);
        QCOMPARE(run(folder, {u"import"_s, table}).lines.first(), u"Lines added: 1"_s);
        // The real import grows the file by 40 bytes, one record.
        QCOMPARE(contents(folder.file(u"Orvanto.dat"_s)).size(), before.size() + 40);
    }

    /// Dates that read both as dd/mm and as mm/dd are refused until the order is given.
    void ambiguousDatesNeedTheOrder()
    {
        ProgramFolder folder;
        const QString table = folder.file(u"draws.txt"_s);
        QFile file(table);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 03/04/2023 and 05/04/2023 are valid both as day/month and as month/day, so the date
        // order cannot be inferred from them.
        file.write("03/04/2023\t1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20\n"
                   "05/04/2023\t21 22 23 24 25 26 27 28 29 30 31 32 33 34 35 36 37 38 39 40\n");
        file.close();
        const CliResult refused = run(folder, {u"import"_s, table});
        QCOMPARE(refused.exitCode, 1);
        QVERIFY2(refused.err.contains(u"--date-order dmy"_s) && refused.err.contains(u"03/04/2023"_s),
                 qPrintable(refused.err));
        // The refused import creates no draw file at all.
        QVERIFY(!QFile::exists(folder.file(u"Orvanto.dat"_s)));
        // Nor does a line say which draw it is: the one-game table needs --draw as well.
        const CliResult noDraw = run(folder, {u"import"_s, table, u"--date-order"_s, u"mdy"_s});
        QCOMPARE(noDraw.exitCode, 1);
        QVERIFY2(noDraw.err.contains(u"--draw midday or --draw evening"_s), qPrintable(noDraw.err));
        QCOMPARE(run(folder, {u"import"_s, table, u"--date-order"_s, u"mdy"_s, u"--draw"_s, u"evening"_s})
                     .exitCode,
                 0);
        const CliResult draws = run(folder, {u"draws"_s});
        // With mdy, 03/04/2023 is read as 4 March, so the listing starts with 04.03.2023.
        QVERIFY2(draws.lines.first().startsWith(u"04.03.2023"_s), qPrintable(draws.out));
        QCOMPARE(run(folder, {u"import"_s, table, u"--date-order"_s, u"ymd"_s}).exitCode, 2);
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
        // The text export ends each line with ';' and CRLF; splitting on '\n' leaves the '\r' at
        // the end of each line.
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
        // With --midday the existing Midday draw is replaced: still one line, now with the flag 1
        // and first number 1.
        QCOMPARE(run(folder, QStringList{u"insert"_s, u"12.02.2023"_s, u"--midday"_s} + twenty).exitCode, 0);
        QCOMPARE(draws12(), QStringList{u"12.02.2023 1 1"_s});
        // Without --midday an evening draw is added, shown with flag 0, giving two lines for the
        // date.
        QCOMPARE(run(folder, QStringList{u"insert"_s, u"12.02.2023"_s} + twenty).exitCode, 0);
        QCOMPARE(draws12(), (QStringList{u"12.02.2023 1 1"_s, u"12.02.2023 0 1"_s}));
        QCOMPARE(run(folder, {u"delete"_s, u"27.12.2022"_s}).lines, QStringList{u"draws deleted: 1"_s});
        const CliResult check = run(folder, {u"check-file"_s});
        QCOMPARE(check.exitCode, 0);
        // 179 real draws plus 1 inserted minus 1 deleted gives 179 again, now starting on
        // 28.12.2022.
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
        // Turning the last number into a second 1 leaves 19 distinct numbers, which the insert
        // refuses with exit status 1.
        twenty[19] = u"1"_s;
        const CliResult refused = run(folder, QStringList{u"insert"_s, u"29.03.2023"_s} + twenty);
        QCOMPARE(refused.exitCode, 1);
        QVERIFY2(refused.err.contains(u"exactly 20 numbers"_s), qPrintable(refused.err));
        QCOMPARE(contents(folder.file(u"Orvanto.dat"_s)), before);
    }

    /// No path stores a draw dated after today (the program's clock) or before the lottery's first
    /// draw: such a draw made every later update add nothing.
    void datesOutOfTheLotterysDaysAreNotStored_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("reason");
        // Each command gets five dates: three after the --today date of 28.03.2023, so even the
        // following day counts as future, and two before the first draw date.
        for (const QString &command : {u"insert"_s, u"import"_s}) {
            QTest::addRow("%s far ahead", qPrintable(command))
                << command << u"31.12.9999"_s << u"after today"_s;
            QTest::addRow("%s 2203", qPrintable(command)) << command << u"01.03.2203"_s << u"after today"_s;
            QTest::addRow("%s tomorrow", qPrintable(command))
                << command << u"29.03.2023"_s << u"after today"_s;
            QTest::addRow("%s year 1", qPrintable(command))
                << command << u"01.01.0001"_s << u"before the first draw date"_s;
            QTest::addRow("%s the day before the first draw", qPrintable(command))
                << command << u"28.04.1996"_s << u"before the first draw date"_s;
        }
    }
    void datesOutOfTheLotterysDaysAreNotStored()
    {
        QFETCH(QString, command);
        QFETCH(QString, date);
        QFETCH(QString, reason);
        ProgramFolder folder;
        const QString path = folder.file(u"Orvanto.dat"_s);
        QVERIFY(QFile::copy(realOntarioFile(), path));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        const QByteArray before = contents(path);
        QStringList twenty;
        for (int n = 1; n <= 20; ++n)
            twenty << QString::number(n);
        const QStringList today{u"--today"_s, u"28.03.2023"_s};
        // insert must refuse with exit status 1 and name the reason; for import only the printed
        // counts and the per-line reason are checked.
        if (command == u"insert"_s) {
            const CliResult refused = run(folder, today + QStringList{u"insert"_s, date} + twenty);
            QCOMPARE(refused.exitCode, 1);
            QVERIFY2(refused.err.contains(reason), qPrintable(refused.err));
        } else {
            const QString table = folder.file(u"draws.csv"_s);
            QFile file(table);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // One CSV line: the date followed by the 20 numbers, all separated by commas.
            file.write((date + u","_s + twenty.join(u',') + u"\n"_s).toUtf8());
            file.close();
            const CliResult imported = run(folder, today + QStringList{u"import"_s, table});
            QCOMPARE(imported.lines.mid(0, 3),
                     (QStringList{u"Lines added: 0"_s, u"Skipped as already stored: 0"_s, u"Rejected: 1"_s}));
            QVERIFY2(imported.out.contains(u"line 1: "_s + date + u" lies "_s + reason),
                     qPrintable(imported.out));
        }
        // Neither path changed the file.
        QCOMPARE(contents(path), before);
        // Today itself is a day with draws.
        QCOMPARE(
            run(folder, QStringList{u"--today"_s, u"29.03.2023"_s, u"insert"_s, u"29.03.2023"_s} + twenty)
                .exitCode,
            0);
    }

    /// Insert, delete, import and update do not write around a whole record that is damaged; they
    /// point to "Check file", which names the record. Reading commands go on over it.
    void editsRefuseADamagedFile_data()
    {
        QTest::addColumn<int>("record");  // 0-based; -1 the newest
        QTest::addColumn<double>("date"); // 0: the record's own date
        QTest::addColumn<int>("number");  // a number put in place of its first one, 0: none
        QTest::addColumn<QString>("problem");
        // A date of 0 keeps the record's own date and a number of 0 keeps its first number; rows
        // damage either the date or the first number, of the newest record or of record 0 or 50.
        QTest::newRow("NaN") << -1 << std::numeric_limits<double>::quiet_NaN() << 0
                             << u"holds no calendar day (day number nan)"_s;
        QTest::newRow("infinite") << -1 << std::numeric_limits<double>::infinity() << 0
                                  << u"holds no calendar day (day number inf)"_s;
        QTest::newRow("1e9") << -1 << 1e9 << 0 << u"holds no calendar day (day number 1000000000)"_s;
        QTest::newRow("2203") << -1 << toOleDate(QDate(2203, 3, 1)) << 0 << u"lies after today, 28.03.2023"_s;
        QTest::newRow("1990") << 0 << toOleDate(QDate(1990, 1, 1)) << 0
                              << u"lies before the first draw date 29.04.1996"_s;
        QTest::newRow("number 71") << 50 << 0.0 << 71 << u"holds 71, outside 1..70"_s;
        QTest::newRow("number 255 in the newest") << -1 << 0.0 << 0xff << u"holds 255, outside 1..70"_s;
    }
    void editsRefuseADamagedFile()
    {
        QFETCH(int, record);
        QFETCH(double, date);
        QFETCH(int, number);
        QFETCH(QString, problem);
        ProgramFolder folder;
        const QString path = folder.file(u"Orvanto.dat"_s);
        auto scan = DrawFile::read(realOntarioFile());
        QVERIFY(scan);
        // A record of -1 is mapped to the last index, the newest record.
        DrawRecord &damaged = scan->records[size_t(record < 0 ? scan->size() - 1 : record)];
        if (date != 0)
            damaged.date = date;
        if (number != 0)
            damaged.numbers[0] = quint8(number);
        // The damaged records are written to the folder's file, and its bytes are kept as the
        // reference for every later comparison.
        QVERIFY(DrawFile::write(path, scan->records));
        const QByteArray before = contents(path);
        QStringList twenty;
        for (int n = 1; n <= 20; ++n)
            twenty << QString::number(n);
        const QString table = folder.file(u"draws.csv"_s);
        QFile file(table);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The evening draw of 12.02.2023 is missing from the real draws.
        file.write("12.02.2023,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20\n");
        file.close();

        const QStringList today{u"--today"_s, u"28.03.2023"_s};
        QList<QStringList> edits{QStringList{u"insert"_s, u"20.03.2023"_s} + twenty,
                                 {u"delete"_s, u"20.03.2023"_s},
                                 {u"import"_s, table},
                                 {u"import"_s, table, u"--dry-run"_s}};
        // update is added only for rows that damage the newest record's date, since it starts
        // after that date.
        if (record < 0 && date != 0) // the update starts after the newest record's date
            edits.append({u"update"_s, u"--site"_s, u"http://127.0.0.1:9/"_s});
        // Every edit, including the dry run, must fail with status 1 and a message that names the
        // damaged record, the problem and the check-file command, and must leave the file byte for
        // byte as before.
        for (const QStringList &edit : edits) {
            const CliResult refused = run(folder, today + edit);
            QVERIFY2(refused.exitCode == 1, qPrintable(edit.join(u' ') + u": "_s + refused.err));
            QVERIFY2(refused.err.contains(u"holds a damaged record"_s) && refused.err.contains(problem) &&
                         refused.err.contains(u"\"Check file\" (check-file)"_s),
                     qPrintable(edit.join(u' ') + u": "_s + refused.err));
            QCOMPARE(contents(path), before);
        }
        // check-file names the same problem, and draws still succeeds, while the file stays
        // unchanged.
        const CliResult check = run(folder, today + QStringList{u"check-file"_s});
        QVERIFY2(check.out.contains(problem), qPrintable(check.out));
        QCOMPARE(run(folder, today + QStringList{u"draws"_s}).exitCode, 0);
        QCOMPARE(contents(path), before);

        // Deleting the date of the damaged record repairs the file; then edits go on.
        if (isCalendarDay(damaged.date)) {
            QCOMPARE(run(folder, today + QStringList{u"delete"_s, Formats::date(damaged.date)}).exitCode, 0);
            // The table's one line names no draw, so it needs the option.
            const CliResult imported =
                run(folder, today + QStringList{u"import"_s, table, u"--draw"_s, u"evening"_s});
            QCOMPARE(imported.exitCode, 0);
            QCOMPARE(imported.lines.value(0), u"Lines added: 1"_s);
        }
    }

    /// Generating over a draw file without one valid draw names the file, not a date before the
    /// lottery's first draw (which the empty history used to give).
    void generateNamesAFileWithoutDraws_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << QByteArray() << u"holds no draws"_s;
        // Every input is a whole number of records, as the first check asserts: 400 bytes of 0xff,
        // or the 41-byte text line repeated 40 times, giving 1640 bytes. The error therefore comes
        // from the content, not from a partial record.
        QTest::newRow("NaN records") << QByteArray(400, '\xff') << u"holds no valid draw"_s;
        QTest::newRow("text") << QByteArray("hello world, this is no draw file at all\n").repeated(40)
                              << u"holds no valid draw"_s;
    }
    void generateNamesAFileWithoutDraws()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, expected);
        QCOMPARE(bytes.size() % DrawRecord::kSize, 0);
        ProgramFolder folder;
        const QString path = folder.file(u"Orvanto.dat"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        const CliResult result =
            run(folder, {u"--today"_s, u"28.03.2023"_s, u"generate"_s, u"--seed"_s, u"5"_s});
        QCOMPARE(result.exitCode, 1);
        // The message must quote the file's path with native separators, followed by the expected
        // phrase.
        QVERIFY2(
            result.err.contains(u"The draw file \""_s + QDir::toNativeSeparators(path) + u"\" "_s + expected),
            qPrintable(result.err));
        QVERIFY2(!result.err.contains(u"earliest allowed date"_s), qPrintable(result.err));
        // generate leaves the file's bytes as they were.
        QCOMPARE(contents(path), bytes);
    }

    void failuresSetTheExitStatus()
    {
        ProgramFolder folder;
        // In an empty folder, check-file, delete and an import from a file that does not exist
        // each fail with status 1; export given only a date gives 2, and none of these calls
        // creates a draw file.
        QCOMPARE(run(folder, {u"check-file"_s}).exitCode, 1);
        QCOMPARE(run(folder, {u"delete"_s, u"01.01.2023"_s}).exitCode, 1);
        QCOMPARE(run(folder, {u"import"_s, folder.file(u"missing.csv"_s)}).exitCode, 1);
        QCOMPARE(run(folder, {u"export"_s, u"1.1.2023"_s}).exitCode, 2);
        QVERIFY(!QFile::exists(folder.file(u"Orvanto.dat"_s)));
    }
};

// A test main without a GUI application, because these tests only run the tool and compare files.
QTEST_GUILESS_MAIN(TestCliMaintenance)
#include "tst_cli_maintenance.moc"
