/*
 * Runs the tip commands of the command-line program against a copy of the real Ontario history.
 * init gives each slot a fresh folder holding that copy. base writes the given tips to tips.txt
 * and returns the arguments every run shares: the folder, the lottery, a fixed "today" of
 * 29.03.2023 and the tips file. Each test appends its own options and command, then checks the
 * exit code and the output.
 */
#include "CliRunner.h"
#include "DrawFixtures.h"
#include "common/TextFile.h"

#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace lucenta;
using namespace lucenta::test;

/// The tip commands of lucenta-cli on the real Ontario history.
class TestCliTips : public QObject
{
    Q_OBJECT

    std::unique_ptr<ProgramFolder> m_folder;

    // Uses QTest::qVerify directly because QVERIFY expands to a bare return, which cannot compile
    // in a function that returns a list. A failed write is recorded, and the arguments are still
    // returned.
    QStringList base(const QStringList &tips) const
    {
        QTest::qVerify(TextFile::writeLines(m_folder->file(u"tips.txt"_s), tips).ok(), "writeLines", "",
                       __FILE__, __LINE__);
        return {u"--dir"_s,   m_folder->path(), u"--lottery"_s, u"ontario"_s,
                u"--today"_s, u"29.03.2023"_s,  u"--tips"_s,    m_folder->file(u"tips.txt"_s)};
    }

private Q_SLOTS:
    // init runs before each slot. The new folder replaces the previous one, so no test sees
    // another's files.
    void init()
    {
        m_folder = std::make_unique<ProgramFolder>();
        QVERIFY(QFile::copy(realOntarioFile(), m_folder->file(u"Orvanto.dat"_s)));
    }

    void saveAndLoad()
    {
        const QString file = m_folder->file(u"20230105.hlt"_s);
        const CliResult saved =
            runCli(base({u"04,07,09"_s, QString(), u"01,02"_s}) << u"tips"_s << u"save"_s << file);
        QCOMPARE(saved.exitCode, 0);
        QFile written(file);
        QVERIFY(written.open(QIODevice::ReadOnly));
        // Tips are written with CRLF endings, and the empty tip stays as an empty line.
        QCOMPARE(written.readAll(), QByteArray("04,07,09\r\n\r\n01,02\r\n"));

        const CliResult loaded =
            runCli(base({}) << u"--to"_s << u"27.12.2022"_s << u"tips"_s << u"load"_s << file);
        QCOMPARE(loaded.exitCode, 0);
        // The empty tip counts toward TotalTips 3 but gets no result line; "04,07,09\t3" means
        // three hits in the draw of 27.12.2022.
        QCOMPARE(loaded.lines.value(0), u"TotalTips 3"_s);
        QVERIFY(loaded.lines.value(1).startsWith(u"draw: Tue 27.12.22"_s));
        QCOMPARE(loaded.lines.mid(2), (QStringList{u"04,07,09\t3"_s, u"01,02\t0"_s}));

        // With base({}) the tips file is empty; the load of a missing file fails with exit code 1
        // and names that file.
        const CliResult missing = runCli(base({}) << u"tips"_s << u"load"_s << m_folder->file(u"none.hlt"_s));
        QCOMPARE(missing.exitCode, 1);
        QVERIFY(missing.err.contains(u"none.hlt"_s));
    }

    void print()
    {
        const CliResult result = runCli(base({u"04,07,09"_s}) << u"--set"_s << u"UpDown9=1"_s << u"print"_s);
        QCOMPARE(result.exitCode, 0);
        // The expected path is built by plain concatenation, so m_folder->path() is taken to end
        // in a separator.
        QCOMPARE(result.lines, QStringList{m_folder->path() + u"Tipp.txt"_s});
        const auto read = TextFile::readLines(m_folder->file(u"Tipp.txt"_s));
        QVERIFY(read);
        // The first line of Tipp.txt is skipped and not checked.
        QCOMPARE(read->lines.mid(1),
                 (QStringList{QString(39, u'~'), QString(), u" 1. Tip:  04,07,09"_s, u" "_s}));
    }

    void evaluate()
    {
        const CliResult result = runCli(base({u"04,07,09,13,22"_s, u"01,02,03,05,06"_s})
                                        << u"--set"_s << u"UpDown18=5"_s << u"--set"_s << u"Radio1=1"_s
                                        << u"evaluate"_s << u"27.12.2022"_s);
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.out, u"you have \n1 x  5er \t250\n\nwithout guarantee\n"_s);
    }

    void searchTips()
    {
        const CliResult result =
            runCli(base({u"04,07,09,13,22"_s}) << u"--from"_s << u"27.12.2022"_s << u"--to"_s
                                               << u"31.12.2022"_s << u"search-tips"_s << u"5"_s);
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.lines.size(), 1);
        // Of the draws from 27.12.2022 to 31.12.2022, only 27.12.2022 is found for this tip.
        QVERIFY(result.lines.first().startsWith(u"27.12.2022\tTue 27.12.22    4  7  9  13  22"_s));

        // A count that is not a number is a runtime failure (exit code 1), and the message quotes
        // the bad text.
        const CliResult bad = runCli(base({u"01"_s}) << u"search-tips"_s << u"five"_s);
        QCOMPARE(bad.exitCode, 1);
        QVERIFY(bad.err.contains(u"five"_s));
    }

    void tipDistribution()
    {
        // The number 15 appears in both tips and 3 in one, which gives the range 0 2.
        const CliResult result = runCli(base({u"03,15"_s, u"15"_s}) << u"tip-distribution"_s);
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.lines.value(0), u"title: Number distribution of the tips"_s);
        QCOMPARE(result.lines.value(1), u"range: 0 2"_s);
        // Bars start at index 2 with number 1, so number n sits at index n + 1: index 4 is number
        // 3 and index 16 is number 15.
        QCOMPARE(result.lines.value(2 + 2), u"3 1 red"_s);
        QCOMPARE(result.lines.value(2 + 14), u"15 2 green"_s);
        // Two header lines plus 70 bars.
        QCOMPARE(result.lines.size(), 72);
    }
};

QTEST_GUILESS_MAIN(TestCliTips)
#include "tst_cli_tips.moc"
