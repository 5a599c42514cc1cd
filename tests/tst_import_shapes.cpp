// The real Ontario draws in the shapes results pages, statistics sites, spreadsheets and browsers
// produce (tests/data/import-shapes, written by tools/make_import_shapes.py), each imported by
// lucenta-cli into an empty folder. A shape either gives the real draws byte for byte, or what it
// cannot decide is refused: nothing written, and a message that names what to give.

#include "CliRunner.h"
#include "DrawFixtures.h"
#include "draws/DrawFile.h"

#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace lucenta;
using namespace lucenta::test;

namespace {
using Records = std::vector<DrawRecord>;

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString shape(const QString &name)
{
    return QStringLiteral(LUCENTA_TEST_DATA_DIR "/import-shapes/") + name;
}

/// The bytes of the real draws that `keep` keeps.
QByteArray realBytes(const std::function<bool(const Records &, size_t)> &keep)
{
    const auto scan = DrawFile::read(realOntarioFile());
    QByteArray bytes;
    for (size_t i = 0; scan && i < scan->records.size(); ++i) {
        if (keep(scan->records, i))
            bytes += scan->records[i].toBytes();
    }
    return bytes;
}

/// Whether the record at `i` shares its date with a neighbour.
bool hasPartner(const Records &r, size_t i)
{
    return (i > 0 && r[i - 1].date == r[i].date) || (i + 1 < r.size() && r[i + 1].date == r[i].date);
}
} // namespace

class TestImportShapes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shapeGivesTheRealDrawsOrIsRefused_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QByteArray>("expected"); // the draw file written; empty: none
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message"); // in the output or the error, when not empty

        const QByteArray real = contents(realOntarioFile());
        QCOMPARE(real.size(), 179 * 40);
        const QByteArray middays = realBytes([](const Records &r, size_t i) { return r[i].isMidday(); });
        const QByteArray pairs = realBytes(hasPartner);
        const QStringList none;

        // The numbers are the cells under their heading; the Bonus cell is the next heading's.
        QTest::newRow("heading spans 20 number cells, then Bonus")
            << u"bonus-cells-heading.tsv"_s << none << real << 0 << QString();
        // Without the heading, nothing says what the 21st cell is (nor is the first number a flag).
        QTest::newRow("20 number cells and a bonus, no heading")
            << u"bonus-cells-no-heading.csv"_s << none << QByteArray() << 1
            << u"line 1: more than 20 numbers: no heading says what the cells after the twentieth are"_s;
        QTest::newRow("ISO date-times in UTC") << u"iso-utc.csv"_s << none << real << 0 << QString();
        QTest::newRow("the Midday game alone, unnamed")
            << u"midday-only.csv"_s << none << QByteArray() << 1 << u"--draw midday or --draw evening"_s;
        QTest::newRow("the Midday game alone, --draw midday")
            << u"midday-only.csv"_s << QStringList{u"--draw"_s, u"midday"_s} << middays << 0 << QString();
        // Two unnamed lines of a date in a newest-first table are told apart by the order; a date's
        // single line is not guessed.
        QTest::newRow("both draws unnamed, newest first")
            << u"unlabelled-newest-first.txt"_s << none << pairs << 1
            << u"does not say which draw of 12.02.2023 it is"_s;
        QTest::newRow("Daily Keno Midday / Evening labels")
            << u"daily-keno-labels.tsv"_s << none << real << 0 << QString();
        QTest::newRow("2 PM, 10:30 PM ET, 14 h, 22 h 30")
            << u"draw-times.csv"_s << none << real << 0 << QString();
        QTest::newRow("month first, read as month first")
            << u"month-first.csv"_s << QStringList{u"--date-order"_s, u"mdy"_s} << real << 0 << QString();
        QTest::newRow("month first, wrongly given dmy")
            << u"month-first.csv"_s << QStringList{u"--date-order"_s, u"dmy"_s} << QByteArray() << 1
            << u"Line 2: \"12/27/2022\" is no date when read day first; nothing was imported. Give the order "
               "the file is written in: --date-order mdy."_s;
        QTest::newRow("French abbreviated weekdays and months")
            << u"french-abbreviated.txt"_s << none << real << 0 << QString();
        QTest::newRow("dd-Mon-yyyy") << u"dd-mon-yyyy.csv"_s << none << real << 0 << QString();
        QTest::newRow("UTF-8 with Windows-1252 lines appended")
            << u"mixed-encodings.txt"_s << none << real << 0 << QString();
        QTest::newRow("UTF-16 little-endian") << u"unicode-text-le.txt"_s << none << real << 0 << QString();
        QTest::newRow("UTF-16 big-endian") << u"unicode-text-be.txt"_s << none << real << 0 << QString();
        // Saved without a byte-order mark: the zero bytes of its first lines tell it.
        QTest::newRow("UTF-16 little-endian without a mark")
            << u"unicode-text-le-no-mark.txt"_s << none << real << 0 << QString();
        QTest::newRow("UTF-16 big-endian without a mark")
            << u"unicode-text-be-no-mark.txt"_s << none << real << 0 << QString();
        QTest::newRow("merged numbers heading") << u"merged-heading.csv"_s << none << real << 0 << QString();
        QTest::newRow("saved web page") << u"saved-page.html"_s << none << real << 0 << QString();
        QTest::newRow("saved web page, tables in tables")
            << u"nested-tables.html"_s << none << real << 0 << QString();
        QTest::newRow("title and date range above the heading")
            << u"title-above-heading.csv"_s << none << real << 0 << QString();
        QTest::newRow("labels with a colon") << u"colon-labels.txt"_s << none << real << 0 << QString();
        QTest::newRow("en and em dashes") << u"dashes.txt"_s << none << real << 0 << QString();
        QTest::newRow("JSON array") << u"results.json"_s << none << real << 0 << QString();
        QTest::newRow("JSON object holding the draws, date-times with offsets")
            << u"wrapped.json"_s << none << real << 0 << QString();
        QTest::newRow("JSON of another shape")
            << u"other.json"_s << none << QByteArray() << 1 << u"The JSON holds no list of draws"_s;
        QTest::newRow("one number a line") << u"one-number-a-line.txt"_s << none << QByteArray() << 1
                                           << u"Line 1 holds a date and the lines under it one number each"_s;
    }
    void shapeGivesTheRealDrawsOrIsRefused()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, options);
        QFETCH(QByteArray, expected);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        ProgramFolder folder;
        const CliResult result = runCli(
            QStringList{u"--dir"_s, folder.path(), u"--lottery"_s, u"ontario"_s, u"import"_s, shape(file)} +
            options);
        const QString said = result.out + result.err;
        QVERIFY2(result.exitCode == exitCode, qPrintable(said.left(2000)));
        if (!message.isEmpty())
            QVERIFY2(said.contains(message), qPrintable(said.left(2000)));
        const QString path = folder.file(u"Orvanto.dat"_s);
        if (expected.isEmpty()) {
            QVERIFY2(contents(path).isEmpty(), "a refused import wrote draws");
            // A first import that adds nothing prints its whole report, then says so.
            if (result.out.startsWith(u"Lines added: 0"_s))
                QCOMPARE(result.lines.last(), u"No draw was imported"_s);
        } else {
            const QByteArray written = contents(path);
            QCOMPARE(written.size(), expected.size());
            QVERIFY(written == expected);
        }
    }
};

QTEST_GUILESS_MAIN(TestImportShapes)
#include "tst_import_shapes.moc"
