/*
 * Checks the `stats` command of the command-line program against a small draw file that
 * initTestCase writes once into the shared folder m_folder. Each slot builds an argument list,
 * often from window(), and runs the program through runCli. It then inspects the exit code, the
 * error text and the printed lines. A chart prints a title line, then a `range:` line, then one
 * line per bar. The _data slots each feed rows to the test slot of the same name.
 * lotteryFirstDrawBoundsTheDates also writes a second draw file for the Atlantic lottery into the
 * same folder.
 */
#include "CliRunner.h"
#include "StatsFixture.h"

using namespace Qt::StringLiterals;
using namespace lucenta;
using namespace lucenta::test;

namespace {
/// Two draws after the start: the run 7 8 9 and the run 67 68 69 70; one on the start date.
std::vector<DrawRecord> fixtureDraws()
{
    // The first draw falls on the start date 01.03.2022. The pair chart's expected "2 draws" and
    // "5 pairs" leave it out: 7-8 and 8-9 give 2 pairs, and 67-68, 68-69 and 69-70 give 3. The
    // `numbers` and `overdue` rows do count it, as "draw: 3" shows.
    return {sparseDraw(QDate(2022, 3, 1), {30, 31}), sparseDraw(QDate(2022, 3, 2), {7, 8, 9}),
            sparseDraw(QDate(2022, 3, 3), {67, 68, 69, 70})};
}
} // namespace

class TestCliStats : public QObject
{
    Q_OBJECT

    ProgramFolder m_folder;

    // Common prefix of most runs: the fixture folder and a window from 01.03.2022 to 03.03.2022
    // that holds all three draws. Callers append the command with <<.
    QStringList window() const
    {
        return {u"--dir"_s, m_folder.path(), u"--from"_s, u"01.03.2022"_s, u"--to"_s, u"03.03.2022"_s};
    }

private Q_SLOTS:
    // Runs once before every other slot, so every test reads this same Orvanto.dat.
    void initTestCase() { writeDraws(m_folder.file(u"Orvanto.dat"_s), fixtureDraws()); }

    // In the overdue row, a number's value counts back from the last draw. 67 is in the last draw,
    // so it scores 1; 7 is one draw earlier, so 2; 30 is in the first draw, so 3. That gives the
    // range 1 3.
    void printsTheChart_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("range");
        QTest::addColumn<int>("bars");
        QTest::addColumn<QStringList>("someBars");
        QTest::newRow("numbers") << u"numbers"_s << u"title: number distribution     draw: 3    cross sum: "_s
                                 << u"range: 0 3"_s << 70
                                 << QStringList{u"1 0 red"_s, u"7 1 red"_s, u"8 1 green"_s};
        QTest::newRow("crosssums") << u"crosssums"_s
                                   << u"title: Cross-sum distribution     Draws: 2    Cross-sum: "_s
                                   << u"range: auto"_s << -1 << QStringList{};
        // The expected bars key each run on its lowest number: "7 1" and "8 1" stand for 7-8 and
        // 8-9, and "69 1" for 69-70.
        QTest::newRow("pairs") << u"pairs"_s << u"title: at 2 draws was found 5 pairs !"_s << u"range: 0 1"_s
                               << 69
                               << QStringList{u"7 1 series"_s, u"8 1 series"_s, u"30 0 series"_s,
                                              u"69 1 series"_s};
        // The triples counted are 7-8-9, 67-68-69 and 68-69-70, which gives three, with bars at 7,
        // 67 and 68.
        QTest::newRow("triples") << u"triples"_s << u"title: at 2 draws was found  3 three!"_s
                                 << u"range: 0 1"_s << 68
                                 << QStringList{u"7 1 series"_s, u"67 1 series"_s, u"68 1 series"_s};
        QTest::newRow("quads") << u"quads"_s << u"title: at 2  draws was found 1 four!"_s << u"range: auto"_s
                               << 70 << QStringList{u"67 1 series"_s, u"68 0 series"_s, u"70 0 series"_s};
        QTest::newRow("overdue") << u"overdue"_s
                                 << u"title: Which number is overdue, as was not since as many draws held?"_s
                                 << u"range: 1 3"_s << 70
                                 << QStringList{u"7 2 red"_s, u"67 1 red"_s, u"30 3 green"_s};
    }
    void printsTheChart()
    {
        QFETCH(QString, kind);
        QFETCH(QString, title);
        QFETCH(QString, range);
        QFETCH(int, bars);
        QFETCH(QStringList, someBars);
        const CliResult result = runCli(window() << u"stats"_s << kind);
        QCOMPARE(result.exitCode, 0);
        QVERIFY2(result.err.isEmpty(), qPrintable(result.err));
        // A chart needs at least its title line and its range line, or the indexing below would go
        // out of range.
        QVERIFY(result.lines.size() >= 2);
        QVERIFY2(result.lines[0].startsWith(title), qPrintable(result.lines[0]));
        QCOMPARE(result.lines[1], range);
        // A bar count of -1, used only by the crosssums row, skips the count check.
        if (bars >= 0)
            QCOMPARE(result.lines.size() - 2, bars);
        // Only a sample of bars is checked, each as a whole line, so a changed count or colour
        // fails.
        for (const QString &bar : someBars)
            QVERIFY2(result.lines.contains(bar), qPrintable(bar));
    }

    void fromAndToSetTheWindow()
    {
        // The wide run covers both draws after the start. The narrow run uses 02.03.2022 as both
        // start and end, and since the start day itself is not counted, it reports 0 draws.
        const CliResult wide = runCli(window() << u"stats"_s << u"pairs"_s);
        const CliResult narrow = runCli({u"--dir"_s, m_folder.path(), u"--from"_s, u"02.03.2022"_s, u"--to"_s,
                                         u"02.03.2022"_s, u"stats"_s, u"pairs"_s});
        QCOMPARE(wide.lines.value(0), u"title: at 2 draws was found 5 pairs !"_s);
        QCOMPARE(narrow.lines.value(0), u"title: at 0 draws was found 0 pairs !"_s);
        // A start after the end moves 365 days back and takes everything up to the end.
        const CliResult moved = runCli({u"--dir"_s, m_folder.path(), u"--from"_s, u"10.03.2022"_s, u"--to"_s,
                                        u"03.03.2022"_s, u"stats"_s, u"numbers"_s});
        // The start 10.03.2022 lies after the end, so it moves a year back and all three draws
        // fall in. The trailing blank keeps "draw: 30" from matching.
        QVERIFY2(moved.lines.value(0).contains(u"draw: 3 "_s), qPrintable(moved.lines.value(0)));
    }

    void failures_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        // Exit code 2 marks argument errors, which print nothing to standard output.
        QTest::newRow("no kind") << QStringList{u"stats"_s} << 2 << u"stats expects one of"_s;
        QTest::newRow("unknown kind") << QStringList{u"stats"_s, u"sixes"_s} << 2 << u"Unknown statistic"_s;
        QTest::newRow("bad --from") << QStringList{u"--from"_s, u"2022-03-01"_s, u"stats"_s, u"pairs"_s} << 2
                                    << u"--from expects dd.mm.yyyy"_s;
        QTest::newRow("--to before the earliest date")
            << QStringList{u"--to"_s, u"01.01.1999"_s, u"stats"_s, u"pairs"_s} << 2
            << u"--to lies before the earliest allowed date 22.10.2001"_s;
        // The start lies after the end, so it moves a year back to before 22.10.2001. Parsing
        // accepts it, but the overdue statistic refuses it, so the exit code is 1, not 2.
        QTest::newRow("overdue with a start the picker refuses")
            << QStringList{u"--from"_s, u"01.06.2002"_s, u"--to"_s, u"01.03.2002"_s, u"stats"_s, u"overdue"_s}
            << 1 << u"lies before the earliest allowed date"_s;
    }
    void failures()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        // --dir is prepended to every row; rows without --from or --to rely on the defaults.
        const CliResult result = runCli(QStringList{u"--dir"_s, m_folder.path()} + arguments);
        QCOMPARE(result.exitCode, exitCode);
        QVERIFY2(result.err.contains(message), qPrintable(result.err));
        QVERIFY(result.lines.isEmpty());
    }

    // The lottery chosen on the command line sets the earliest date of the date fields, as the
    // choice in the window does: Ontario reaches back to its first draw, Atlantic does not.
    void lotteryFirstDrawBoundsTheDates_data()
    {
        QTest::addColumn<QString>("lottery");
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        QTest::newRow("Ontario, its first draw") << u"ontario"_s << u"29.04.1996"_s << 0 << QString();
        QTest::newRow("Ontario, the day before")
            << u"ontario"_s << u"28.04.1996"_s << 2
            << u"--from lies before the earliest allowed date 29.04.1996"_s;
        QTest::newRow("Atlantic, its first draw") << u"atlantic"_s << u"22.10.2001"_s << 0 << QString();
        QTest::newRow("Atlantic, an Ontario date")
            << u"atlantic"_s << u"29.04.1996"_s << 2
            << u"--from lies before the earliest allowed date 22.10.2001"_s;
    }
    void lotteryFirstDrawBoundsTheDates()
    {
        QFETCH(QString, lottery);
        QFETCH(QString, from);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        // Atlantic reads its own file: the same draws under its name.
        writeDraws(m_folder.file(u"KenoAl.dat"_s), fixtureDraws());
        const CliResult result = runCli({u"--dir"_s, m_folder.path(), u"--lottery"_s, lottery, u"--from"_s,
                                         from, u"--to"_s, u"03.03.2022"_s, u"stats"_s, u"numbers"_s});
        QCOMPARE(result.exitCode, exitCode);
        // A successful run must read all three fixture draws.
        if (exitCode == 0)
            QVERIFY2(result.lines.value(0).contains(u"draw: 3 "_s), qPrintable(result.lines.value(0)));
        else
            QVERIFY2(result.err.contains(message), qPrintable(result.err));
    }

    void missingDrawFile()
    {
        // A fresh folder has no draw file, which is a runtime failure with exit code 1.
        ProgramFolder empty;
        const CliResult result = runCli({u"--dir"_s, empty.path(), u"stats"_s, u"numbers"_s});
        QCOMPARE(result.exitCode, 1);
        QVERIFY2(result.err.contains(u"does not exist"_s), qPrintable(result.err));
        QVERIFY(result.lines.isEmpty());
    }

    void helpListsTheCommandAndOptions()
    {
        const CliResult result = runCli({u"--help"_s});
        // The help text comes on standard output, so its lines are joined before searching.
        const QString help = result.lines.join(u'\n');
        for (const QString &expected :
             {u"--from"_s, u"--to"_s, u"stats numbers|crosssums|pairs|triples|quads|overdue"_s})
            QVERIFY2(help.contains(expected), qPrintable(expected));
    }
};

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication. The .moc include follows because the
// Q_OBJECT class lives in this .cpp.
QTEST_GUILESS_MAIN(TestCliStats)
#include "tst_cli_stats.moc"
