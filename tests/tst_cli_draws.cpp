/*
 * Runs the command-line tool through runCli and checks its draws listing, its error reporting and
 * how it handles damaged records. listingOf decodes a draw file directly from its bytes, so the
 * tool's listing is compared against a decoding independent of the program. The tests cover the
 * real Ontario file, a synthetic Atlantic history whose file name has different letter case,
 * errors that go to standard error with a nonzero status, a truncated last record, and records
 * whose date names no calendar day in the listing, nav and check commands. The last test checks
 * the help text.
 */
#include "CliRunner.h"
#include "DrawFixtures.h"
#include "SyntheticHistory.h"
#include "common/Formats.h"
#include "common/TextFile.h"

#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace lucenta;
using namespace lucenta::test;

namespace {
/// The expected listing, decoded straight from the file's bytes.
QStringList listingOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    QStringList lines;
    // Steps through whole 40-byte records only; a trailing partial record is left out of the
    // expected listing.
    for (qsizetype offset = 0; offset + 40 <= bytes.size(); offset += 40) {
        double day = 0;
        QByteArray dateBytes = bytes.mid(offset, 8);
        // The first 8 bytes of a record hold the date as a double, copied bytewise in host byte
        // order and counted as days from the QDate below, the OLE date origin.
        std::memcpy(&day, dateBytes.constData(), 8);
        // Each line holds the date, the byte at offset 28, and then the 20 number bytes at offsets
        // 8 to 27, all separated by blanks, as in the first expected line "27.12.2022 0 4 7 ...".
        QStringList fields{QDate(1899, 12, 30).addDays(static_cast<qint64>(day)).toString(u"dd.MM.yyyy"_s),
                           QString::number(quint8(bytes[offset + 28]))};
        for (int i = 0; i < 20; ++i)
            fields << QString::number(quint8(bytes[offset + 8 + i]));
        lines << fields.join(u' ');
    }
    return lines;
}
} // namespace

class TestCliDraws : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void listsTheRealOntarioHistory()
    {
        ProgramFolder folder;
        QVERIFY(QFile::copy(realOntarioFile(), folder.file(u"Orvanto.dat"_s)));
        const CliResult result =
            runCli({u"--dir"_s, folder.path(), u"--lottery"_s, u"ontario"_s, u"draws"_s});
        QCOMPARE(result.exitCode, 0);
        const QStringList lines = result.out.split(u'\n', Qt::SkipEmptyParts);
        // The real file holds 179 records, so 179 lines are expected; the first two are spelled
        // out and the whole listing is then compared with listingOf.
        QCOMPARE(lines.size(), 179);
        QCOMPARE(lines.first(), u"27.12.2022 0 4 7 9 13 22 24 25 27 29 32 35 43 46 50 51 54 56 58 63 64"_s);
        QCOMPARE(lines[1], u"28.12.2022 1 9 11 15 21 24 25 36 38 40 44 47 50 51 55 56 57 59 64 65 69"_s);
        QCOMPARE(lines, listingOf(realOntarioFile()));
    }

    void listsASyntheticAtlanticHistoryFoundWithOtherCase()
    {
        ProgramFolder folder;
        // The file name is upper case, yet --lottery atlantic still finds it.
        const QString path = folder.file(u"KENOAL.DAT"_s);
        writeDraws(path, syntheticHistory(Lottery::Atlantic, 400, 11, QDate(2019, 5, 1)));
        const CliResult result =
            runCli({u"--dir"_s, folder.path(), u"--lottery"_s, u"atlantic"_s, u"draws"_s});
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.out.split(u'\n', Qt::SkipEmptyParts), listingOf(path));
    }

    void errorsGoToStandardError_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("withFile");
        // Only the first row lacks a draw file; the other rows write one so that their failure
        // comes from the arguments alone.
        QTest::newRow("no draw file") << QStringList{u"--lottery"_s, u"atlantic"_s, u"draws"_s}
                                      << u"First read the data of draws"_s << false;
        QTest::newRow("bad lottery") << QStringList{u"--lottery"_s, u"lotto"_s, u"draws"_s}
                                     << u"--lottery expects atlantic or ontario"_s << true;
        QTest::newRow("bad date") << QStringList{u"--today"_s, u"2023-01-01"_s, u"draws"_s}
                                  << u"--today expects dd.mm.yyyy"_s << true;
        QTest::newRow("unknown command") << QStringList{u"frobnicate"_s} << u"Unknown command"_s << true;
    }
    void errorsGoToStandardError()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        QFETCH(bool, withFile);
        ProgramFolder folder;
        if (withFile)
            writeDraws(folder.file(u"Orvanto.dat"_s), {draw(QDate(2020, 1, 1), {1})});
        const CliResult result = runCli(QStringList{u"--dir"_s, folder.path()} + arguments);
        QVERIFY(result.exitCode != 0);
        QVERIFY2(result.err.contains(message), qPrintable(result.err));
        // A failing command prints nothing on standard output, so all of its text is on standard
        // error.
        QVERIFY(result.out.isEmpty());
    }

    void partialRecordListsTheCompleteOnesThenFails()
    {
        ProgramFolder folder;
        const QString path = folder.file(u"Orvanto.dat"_s);
        // Three complete records followed by 5 appended bytes: the listing prints the 3 whole
        // records, then fails with exit status 1 and a read error.
        writeDraws(path, syntheticHistory(Lottery::Ontario, 3, 2, QDate(2020, 1, 1)));
        QFile file(path);
        QVERIFY(file.open(QIODevice::Append));
        file.write("short");
        file.close();
        const CliResult result = runCli({u"--dir"_s, folder.path(), u"draws"_s});
        QCOMPARE(result.exitCode, 1);
        QCOMPARE(result.out.split(u'\n', Qt::SkipEmptyParts).size(), 3);
        QVERIFY(result.err.contains(u"Read error"_s));
    }

    void damagedDatesShowAsInvalid_data()
    {
        // searchTakesIt says whether the first line of check names the damaged draw.
        QTest::addColumn<QByteArray>("dateBytes"); // the 8 date bytes of the damaged last record
        QTest::addColumn<bool>("searchTakesIt");   // a search after every draw lands on it
        QTest::newRow("NaN") << QByteArray::fromHex("ffffffffffffffff") << false;
        QTest::newRow("just below 2^63 days") << QByteArray::fromHex("ffffffffffffdf43") << true;
        QTest::newRow("infinity") << QByteArray::fromHex("000000000000f07f") << true;
        QTest::newRow("1.1.10000") << QByteArray::fromHex("0000000041924641") << true;
    }
    void damagedDatesShowAsInvalid()
    {
        QFETCH(QByteArray, dateBytes);
        QFETCH(bool, searchTakesIt);
        // The first three real draws (27.12 evening, 28.12 Midday and evening), then a copy of the
        // third with a date that names no day.
        ProgramFolder folder;
        QFile real(realOntarioFile());
        QVERIFY(real.open(QIODevice::ReadOnly));
        // Copies the first three records, then builds a fourth from the fuzzy date bytes and the
        // 32 bytes after the third record's date (offsets 88 to 119), so it repeats the third
        // record's numbers under a date that names no day.
        QByteArray bytes = real.read(3 * 40);
        bytes += dateBytes + bytes.mid(2 * 40 + 8, 32);
        const QString path = folder.file(u"Orvanto.dat"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
        file.close();
        // The third record's numbers; their sum is 703, the cross sum expected on the nav line.
        const QString numbers = u"1 2 7 8 17 28 33 34 36 38 41 42 44 45 46 47 48 57 60 69"_s;
        const QStringList base{u"--dir"_s, folder.path(), u"--today"_s, u"29.03.2023"_s};

        const CliResult listing = runCli(base + QStringList{u"draws"_s});
        QCOMPARE(listing.exitCode, 0);
        QCOMPARE(listing.lines.size(), 4);
        QCOMPARE(listing.lines[2], u"28.12.2022 0 "_s + numbers);
        QCOMPARE(listing.lines[3], u"invalid date 0 "_s + numbers);

        // From 28.12.2022, forward twice reaches the damaged fourth record (DrawCounter 3); back
        // then lands on a real draw with DrawCounter 2.
        const CliResult steps =
            runCli(base + QStringList{u"nav"_s, u"28.12.2022"_s, u"forward"_s, u"forward"_s, u"back"_s});
        QCOMPARE(steps.exitCode, 0);
        QCOMPARE(steps.lines.size(), 4);
        // Doubling each blank and putting two blanks in front gives each number a two-blank lead,
        // which is the layout of the nav line.
        QCOMPARE(steps.lines[2], u"invalid date  "_s +
                                     QString(numbers).replace(u" "_s, u"  "_s).prepend(u"  "_s) +
                                     u"\tcross sum: 703\tDrawCounter 3"_s);
        // The date field refused the invalid date and kept the draw before it.
        QVERIFY2(steps.lines[3].startsWith(u"Wed 28.12.22    1  2  7"_s), qPrintable(steps.lines[3]));
        QVERIFY(steps.lines[3].endsWith(u"\tDrawCounter 2"_s));

        // One tip line gives check something to compare against the draws.
        QVERIFY(TextFile::writeLines(folder.file(u"tipps.txt"_s), {u"01,02,07"_s}));
        const CliResult check = runCli(base + QStringList{u"check"_s, u"29.03.2023"_s});
        QCOMPARE(check.exitCode, 0);
        QVERIFY(!check.lines.isEmpty());
        QCOMPARE(check.lines.first().startsWith(u"draw: invalid date"_s), searchTakesIt);
        // A date printed from an invalid day number would show as 00.00., which no line of the
        // three commands may contain.
        for (const QString &line : listing.lines + steps.lines + check.lines)
            QVERIFY2(!line.contains(u"00.00."_s), qPrintable(line));
        // Reading commands leave the file alone.
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file's bytes are the same after listing, nav and check, so none of the reading
        // commands wrote to it.
        QCOMPARE(file.readAll(), bytes);
    }

    void helpListsTheCommands()
    {
        const CliResult result = runCli({u"--help"_s});
        QCOMPARE(result.exitCode, 0);
        for (const QString &expected : {u"--dir"_s, u"--lottery"_s, u"--today"_s, u"--now"_s, u"draws"_s})
            QVERIFY2(result.out.contains(expected), qPrintable(expected));
    }
};

// A test main without a GUI application, because these tests only run the tool and read files.
QTEST_GUILESS_MAIN(TestCliDraws)
#include "tst_cli_draws.moc"
