/*
 * Runs the command-line program through runCli against a fresh program folder that holds a copy of
 * a real draw history, and checks its printed lines, error text and exit status. It covers the nav
 * and check commands, the random command, usage and read errors, and the help text. Most runs pass
 * base(), so every run sees the same folder and a fixed --today date. Data-driven cases pair each
 * test function with a _data function whose named columns are fetched row by row. The exit
 * statuses used are 0 for success, 1 when the operation itself fails, and 2 for usage mistakes.
 */
#include "CliRunner.h"
#include "DrawFixtures.h"
#include "common/TextFile.h"

#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace lucenta;
using namespace lucenta::test;

namespace {
// The twenty numbers of the first draw in the copied history, spaced as the program prints them.
// They add up to 712, the cross sum that the nav lines report for that draw.
const QString kFirstDraw = u"4  7  9  13  22  24  25  27  29  32  35  43  46  50  51  54  56  58  63  64"_s;
} // namespace

class TestCliNav : public QObject
{
    Q_OBJECT

    std::unique_ptr<ProgramFolder> m_folder;

    // Puts the test folder and a fixed --today of 29.03.2023 before every command, the same date
    // staysOnTheLastDraw reaches as the last draw.
    QStringList base() const { return {u"--dir"_s, m_folder->path(), u"--today"_s, u"29.03.2023"_s}; }

private Q_SLOTS:
    void init()
    {
        // QtTest calls init before each test function, so every test gets its own folder. Removing
        // or appending to Orvanto.dat in one test therefore never reaches another.
        m_folder = std::make_unique<ProgramFolder>();
        QVERIFY(QFile::copy(realOntarioFile(), m_folder->file(u"Orvanto.dat"_s)));
    }

    void navigatesTheRealHistory_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("expected");
        // 01.01.2000 lies before the history, so nav lands on the first draw (DrawCounter 0). back
        // at the start prints that draw again, and forward moves to the Midday draw of 28.12.22
        // (DrawCounter 1). Lines are compared verbatim, padding included.
        QTest::newRow("before the first draw, then stepping at the start")
            << QStringList{u"nav"_s, u"01.01.2000"_s, u"back"_s, u"forward"_s}
            << QStringList{u"Tue 27.12.22     "_s + kFirstDraw + u"\tcross sum: 712\tDrawCounter 0"_s,
                           u"Tue 27.12.22    "_s + kFirstDraw + u"\tcross sum: 712\tDrawCounter 0"_s,
                           u"Wed 28.12.22   (Midday)   9  11  15  21  24  25  36  38  40  44  47  50  51  55 "
                           u" 56  57  "
                           "59  64  65  69\tcross sum: 836\tDrawCounter 1"_s};
        // A date that holds two draws opens on the Midday one (DrawCounter 1). forward then
        // reaches the evening draw of the same date (DrawCounter 2).
        QTest::newRow("Midday, then the evening of the same date")
            << QStringList{u"nav"_s, u"28.12.2022"_s, u"forward"_s}
            << QStringList{
                   u"Wed 28.12.22    9  11  15  21  24  25  36  38  40  44  47  50  51  55  56  57  59  64  "
                   "65  69\tcross sum: 836\tDrawCounter 1"_s,
                   u"Wed 28.12.22    1  2  7  8  17  28  33  34  36  38  41  42  44  45  46  47  48  57  60  "
                   "69\tcross sum: 703\tDrawCounter 2"_s};
    }
    void navigatesTheRealHistory()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, expected);
        const CliResult result = runCli(base() + arguments);
        QCOMPARE(result.exitCode, 0);
        // The whole list is compared, so any extra or missing output line fails the row.
        QCOMPARE(result.lines, expected);
        QVERIFY(result.err.isEmpty());
    }

    // A damaged settings store is reported at start-up, but whether a command failed is its
    // operation's outcome alone.
    void exitStatusFollowsTheOperationNotTheStartUpReport_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("withDrawFile");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("firstLine");
        QTest::newRow("nav") << QStringList{u"nav"_s, u"01.01.2000"_s} << true << 0 << u"Tue 27.12.22"_s;
        QTest::newRow("check") << QStringList{u"check"_s, u"01.01.2000"_s} << true << 0
                               << u"draw: Tue 27.12.22"_s;
        QTest::newRow("nav without draws")
            << QStringList{u"nav"_s, u"01.01.2000"_s} << false << 1 << QString();
        QTest::newRow("check without draws")
            << QStringList{u"check"_s, u"01.01.2000"_s} << false << 1 << QString();
    }
    void exitStatusFollowsTheOperationNotTheStartUpReport()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, withDrawFile);
        QFETCH(int, exitCode);
        QFETCH(QString, firstLine);
        // Rows without draws delete the copied history. The damaged settings file is written in
        // every row.
        if (!withDrawFile)
            QVERIFY(QFile::remove(m_folder->file(u"Orvanto.dat"_s)));
        const QString settings = m_folder->file(u"damaged.conf"_s);
        // "ten" is not a number, so UpDown18 is the entry the start-up report must name, whether
        // the command then succeeds or fails.
        QVERIFY(TextFile::writeLines(settings, {u"[\\SOFTWARE\\Quandor\\Orvanto]"_s,
                                                u"\"UpDown18\"=\"ten\""_s, u"\"Radio1\"=dword:00000001"_s}));
        // The damaged file is handed to this run only, as LUCENTA_SETTINGS.
        const CliResult result = runCli(base() + arguments, {{u"LUCENTA_SETTINGS"_s, settings}});
        QCOMPARE(result.exitCode, exitCode);
        QVERIFY2(result.err.contains(u"UpDown18"_s), qPrintable(result.err));
        // An empty firstLine marks the rows without draws. They must print nothing and fail with
        // the missing-draws message rather than the settings report.
        if (firstLine.isEmpty()) {
            QVERIFY(result.lines.isEmpty());
            QVERIFY(result.err.contains(u"First read the data of draws"_s));
        } else {
            QVERIFY(!result.lines.isEmpty());
            QVERIFY2(result.lines.first().startsWith(firstLine), qPrintable(result.lines.first()));
        }
    }

    void staysOnTheLastDraw()
    {
        // 29.03.2023 holds the last draw (DrawCounter 178). forward cannot pass it and prints it
        // again, and back then reaches the Midday draw of 28.03.23 (DrawCounter 177).
        const CliResult result =
            runCli(base() + QStringList{u"nav"_s, u"29.03.2023"_s, u"forward"_s, u"back"_s});
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.lines.size(), 3);
        QVERIFY(result.lines[0].endsWith(u"\tDrawCounter 178"_s));
        QVERIFY(result.lines[1].endsWith(u"\tDrawCounter 178"_s));
        QVERIFY(result.lines[2].startsWith(u"Tue 28.03.23   (Midday) "_s));
        QVERIFY(result.lines[2].endsWith(u"\tDrawCounter 177"_s));
    }

    void checksTheTips()
    {
        // Tips are matched against kFirstDraw. 4, 7 and 9 hit in the first and third tips, 3 and
        // 15 miss, and the empty line must produce no output row.
        QVERIFY(
            TextFile::writeLines(m_folder->file(u"mine.txt"_s),
                                 {u"04,07,09"_s, u""_s, u"01,02,03,04,05,06,07,08,09,10"_s, u"03 ,15"_s}));
        const CliResult result = runCli(
            base() + QStringList{u"--tips"_s, m_folder->file(u"mine.txt"_s), u"check"_s, u"27.12.2022"_s});
        QCOMPARE(result.exitCode, 0);
        // Each tip is echoed with its hit count. The histogram counts tips by hits from 0 to 20:
        // one tip with 0 hits and two with 3 give "1 0 0 2 0 …".
        QCOMPARE(result.lines, (QStringList{u"draw: Tue 27.12.22     "_s + kFirstDraw, u"04,07,09\t3"_s,
                                            u"01,02,03,04,05,06,07,08,09,10\t3"_s, u"03 ,15\t0"_s,
                                            u"histogram: 1 0 0 2 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0"_s,
                                            u"status: Max Win:  3x"_s}));
    }

    void checksTipsTxtByDefault()
    {
        QVERIFY(TextFile::writeLines(m_folder->file(u"tipps.txt"_s), {u"01,02"_s}));
        // Without --tips the command reads tipps.txt from the program folder.
        const CliResult result = runCli(base() + QStringList{u"check"_s, u"27.12.2022"_s});
        QCOMPARE(result.exitCode, 0);
        // mid(1) skips the draw line. "01,02" matches nothing in kFirstDraw, so the only count is
        // one tip at 0 hits and the status stays empty.
        QCOMPARE(result.lines.mid(1),
                 (QStringList{u"01,02\t0"_s, u"histogram: 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0"_s,
                              u"status: "_s}));
        // The command line does not rewrite the tip file.
        const auto read = TextFile::readLines(m_folder->file(u"tipps.txt"_s));
        QVERIFY(read);
        QCOMPARE(read->lines, QStringList{u"01,02"_s});
    }

    void randomValues_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("values");
        // Runs without base(), since random needs neither the folder nor a date. The values follow
        // from the seed alone, so these rows fix the generator's output.
        QTest::newRow("seed 0") << QStringList{u"--seed"_s, u"0"_s,       u"--count"_s,
                                               u"2"_s,      u"--range"_s, u"100"_s}
                                << QStringList{u"0"_s, u"3"_s};
        QTest::newRow("negative seed")
            << QStringList{u"--seed"_s, u"-5"_s, u"--count"_s, u"1"_s} << QStringList{u"59"_s};
        // 4294967291 is 2^32 − 5, the same 32-bit pattern as −5, so it must give the same value,
        // 59.
        QTest::newRow("same seed unsigned")
            << QStringList{u"--seed"_s, u"4294967291"_s, u"--count"_s, u"1"_s} << QStringList{u"59"_s};
        QTest::newRow("lucky 12345") << QStringList{u"--seed"_s, u"12345"_s, u"--count"_s, u"4"_s}
                                     << QStringList{u"26"_s, u"20"_s, u"5"_s, u"38"_s};
    }
    void randomValues()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, values);
        const CliResult result = runCli(QStringList{u"random"_s} + arguments);
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.lines, values);
    }

    void errors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("withFile");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        // Missing draws is a failed operation (status 1). The remaining rows are usage mistakes
        // (status 2), rejected before any line is printed.
        QTest::newRow("no draw file")
            << QStringList{u"nav"_s, u"01.01.2023"_s} << false << 1 << u"First read the data of draws"_s;
        QTest::newRow("check without draw file")
            << QStringList{u"check"_s, u"01.01.2023"_s} << false << 1 << u"First read the data of draws"_s;
        QTest::newRow("no date") << QStringList{u"nav"_s} << true << 2 << u"nav expects a date"_s;
        QTest::newRow("bad date") << QStringList{u"nav"_s, u"2023-01-01"_s} << true << 2 << u"dd.mm.yyyy"_s;
        QTest::newRow("bad step") << QStringList{u"nav"_s, u"01.01.2023"_s, u"sideways"_s} << true << 2
                                  << u"unknown step"_s;
        QTest::newRow("before the lottery")
            << QStringList{u"nav"_s, u"01.01.1990"_s} << true << 2
            << u"before the first draw date of Ontario Daily Keno, 29.04.1996"_s;
        QTest::newRow("missing tips file")
            << QStringList{u"--tips"_s, u"/nonexistent/t.txt"_s, u"check"_s, u"01.01.2023"_s} << true << 2
            << u"--tips: cannot read"_s;
        QTest::newRow("range 0") << QStringList{u"random"_s, u"--range"_s, u"0"_s} << true << 2
                                 << u"--range"_s;
        // 4294967296 is 2^32, one past the largest unsigned 32-bit seed, so it is refused.
        QTest::newRow("seed beyond 32 bits")
            << QStringList{u"random"_s, u"--seed"_s, u"4294967296"_s} << true << 2 << u"--seed"_s;
    }
    void errors()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, withFile);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        if (!withFile)
            QVERIFY(QFile::remove(m_folder->file(u"Orvanto.dat"_s)));
        const CliResult result = runCli(base() + arguments);
        QCOMPARE(result.exitCode, exitCode);
        QVERIFY2(result.err.contains(message), qPrintable(result.err));
        // No row may print to standard output, whatever the error.
        QVERIFY(result.lines.isEmpty());
    }

    void readErrorStopsTheSteps()
    {
        QFile file(m_folder->file(u"Orvanto.dat"_s));
        QVERIFY(file.open(QIODevice::Append));
        // Appending bytes that do not form a whole record leaves the valid history intact but
        // makes reading past its end fail.
        file.write("partial");
        file.close();
        const CliResult result =
            runCli(base() + QStringList{u"nav"_s, u"28.03.2023"_s, u"forward"_s, u"forward"_s});
        QCOMPARE(result.exitCode, 1);
        // The start draw and the first forward step still print. The read error then ends the run
        // with status 1 and no further lines.
        QCOMPARE(result.lines.size(), 2);
        QVERIFY(result.err.contains(u"Read error"_s));
    }

    void helpListsTheNewCommands()
    {
        const CliResult result = runCli({u"--help"_s});
        QCOMPARE(result.exitCode, 0);
        // The help lines are joined so each expected command or option may appear anywhere in the
        // text.
        const QString text = result.lines.join(u'\n');
        for (const QString &expected : {u"nav DATE"_s, u"check DATE"_s, u"random"_s, u"--tips"_s, u"--seed"_s,
                                        u"--count"_s, u"--range"_s})
            QVERIFY2(text.contains(expected), qPrintable(expected));
    }
};

QTEST_GUILESS_MAIN(TestCliNav)
#include "tst_cli_nav.moc"
