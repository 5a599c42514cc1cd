#include "DrawFixtures.h"
#include "TableShapes.h"
#include "common/Formats.h"
#include "draws/DrawExport.h"
#include "draws/DrawFileEdits.h"
#include "draws/DrawImport.h"
#include "draws/DrawTable.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace lucenta;
using namespace lucenta::test;

namespace {
using Records = std::vector<DrawRecord>;

Records realDraws()
{
    const auto scan = DrawFile::read(realOntarioFile());
    return scan ? scan->records : Records{};
}

QByteArray fileBytes(const Records &records)
{
    QByteArray bytes;
    for (const DrawRecord &r : records)
        bytes += r.toBytes();
    return bytes;
}

QByteArray realFileBytes()
{
    QFile file(realOntarioFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString twenty(int first, const QString &separator = u","_s)
{
    QStringList parts;
    for (int n = first; n < first + 20; ++n)
        parts << QString::number(n);
    return parts.join(separator);
}

QString reasonOf(const ImportReport &report, int line)
{
    for (const ImportRejection &r : report.rejected) {
        if (r.line == line)
            return r.reason;
    }
    return {};
}
} // namespace

class TestDrawTable : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    /// Every published shape of the real Ontario draws, read into an empty file, gives that file byte
    /// for byte: dates, Midday and evening draws (the Midday-only and evening-only dates included),
    /// the numbers in their order.
    void shapesOfTheRealDrawsGiveTheRealFile_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("passedOver");
        const Records real = realDraws();
        QCOMPARE(real.size(), size_t(179));
        QTest::newRow("web table, newest first") << TableShapes::webTable(real) << 3;
        QTest::newRow("CSV download, mm/dd/yyyy, time, quoted numbers, bonus")
            << TableShapes::csvDownload(real) << 0;
        QTest::newRow("semicolons, ISO dates") << TableShapes::semicolonIso(real) << 0;
        QTest::newRow("French month names with weekdays") << TableShapes::frenchWeekdays(real) << 0;
        QTest::newRow("browser clipboard, plain") << TableShapes::clipboardPlain(real) << 0;
        QTest::newRow("browser clipboard, HTML")
            << htmlTableText(TableShapes::clipboardHtml(real)).toUtf8() << 0;
        QTest::newRow("text form of export-all")
            << DrawExport::exportDraws(real, 0, 1e9, DrawExport::Form::Text) << 0;
        QTest::newRow("CSV form of export-all")
            << DrawExport::exportDraws(real, 0, 1e9, DrawExport::Form::Csv) << 0;
    }
    void shapesOfTheRealDrawsGiveTheRealFile()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, passedOver);
        ProgramFolder folder;
        const QString path = folder.file(u"Orvanto.dat"_s);
        const auto report = DrawFileEdits::import(path, text, Lottery::Ontario);
        QVERIFY2(report, qPrintable(report ? QString() : report.failure().message()));
        for (const ImportRejection &r : report->rejected)
            qWarning("line %d: %s", r.line, qPrintable(r.reason));
        QVERIFY(!report->dateOrderUndecided);
        QVERIFY(report->rejected.empty());
        QCOMPARE(int(report->passedOver.size()), passedOver);
        QCOMPARE(report->added, 179);
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY(written.readAll() == realFileBytes());
        QVERIFY(fileBytes(report->records) == realFileBytes());
    }

    /// The text form marks a Midday draw whose date has no evening draw; dates with both keep the
    /// plain layout, so older text files read as before.
    void textFormMarksMiddayOnlyDates()
    {
        const QByteArray text = DrawExport::exportDraws(realDraws(), 0, 1e9, DrawExport::Form::Text);
        QStringList marked;
        for (const QByteArray &line : text.split('\n')) {
            if (line.contains("Midday"))
                marked << QString::fromLatin1(line.left(17));
        }
        QCOMPARE(marked, (QStringList{u"12.02.2023 Midday"_s, u"26.03.2023 Midday"_s}));
        QVERIFY(text.startsWith("27.12.2022,"));
        // A range that cuts a date after its Midday draw marks that draw too.
        const Records real = realDraws();
        const OleDate day = toOleDate(QDate(2023, 3, 1));
        const QByteArray cut = DrawExport::exportDraws(real, day - 1, day, DrawExport::Form::Text);
        const ImportReport back = DrawImport::merge({}, cut, Lottery::Ontario);
        QCOMPARE(back.added, 4);
        QVERIFY(back.rejected.empty());
        QCOMPARE(back.records.front().midday, quint8(1));
        QCOMPARE(back.records[1].midday, quint8(0));
    }

    /// Without a draw column the order of the lines tells the draws apart: the first of two lines of
    /// a date is the Midday draw in ascending order, the second one in a table listed newest first.
    void drawsByOrder_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("expected");
        const QString a = u"2023-03-01 "_s + twenty(1, u" "_s), b = u"2023-03-01 "_s + twenty(21, u" "_s),
                      c = u"2023-03-02 "_s + twenty(41, u" "_s), d = u"2023-03-02 "_s + twenty(51, u" "_s);
        QTest::newRow("ascending") << QStringList{a, b, c, d} << u"01M:1 01E:21 02M:41 02E:51"_s;
        QTest::newRow("descending") << QStringList{d, c, b, a} << u"01M:1 01E:21 02M:41 02E:51"_s;
        // A date's single unnamed line in a table of both draws is not guessed: it is rejected.
        QTest::newRow("single unnamed line beside a pair") << QStringList{a, b, c} << u"01M:1 01E:21"_s;
        QTest::newRow("a time decides") << QStringList{u"2023-03-01 22:30 "_s + twenty(1, u" "_s),
                                                       u"2023-03-01 13:30 "_s + twenty(21, u" "_s)}
                                        << u"01M:21 01E:1"_s;
        QTest::newRow("12-hour time")
            << QStringList{u"03/01/2023 10:30 PM,"_s + twenty(1), u"03/01/2023 1:30 PM,"_s + twenty(21),
                           u"03/13/2023,"_s + twenty(41)}
            << u"01M:21 01E:1"_s;
        QTest::newRow("labels in French") << QStringList{u"1 mars 2023\tsoir\t"_s + twenty(1, u" "_s),
                                                         u"1er mars 2023\tMIDI\t"_s + twenty(21, u" "_s)}
                                          << u"01M:21 01E:1"_s;
    }
    void drawsByOrder()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, expected);
        const ImportReport report = DrawImport::merge({}, lines.join(u'\n').toUtf8(), Lottery::Ontario);
        for (const ImportRejection &r : report.rejected)
            qWarning("line %d: %s", r.line, qPrintable(r.reason));
        QStringList got;
        for (const DrawRecord &r : report.records)
            got << Formats::date(r.date).left(2) + (r.isMidday() ? u"M:"_s : u"E:"_s) +
                       QString::number(r.numbers[0]);
        QCOMPARE(got.join(u' '), expected);
    }

    /// One rule for the draw cell with a heading and without: the labels and times in use are read,
    /// anything else rejects the line with its text. A time in UTC or with an offset is taken to
    /// Toronto time, daylight saving included, before the Midday rule; midnight is no time.
    void drawNamesAndTimes_data()
    {
        QTest::addColumn<QString>("draw");     // the date and draw cells, before the numbers
        QTest::addColumn<QString>("expected"); // day and M/E, or the start of the rejection
        const QString d = u"2023-03-28\t"_s;
        QTest::newRow("Daily Keno Midday") << d + u"Daily Keno Midday"_s << u"28M"_s;
        QTest::newRow("Afternoon") << d + u"Afternoon"_s << u"28M"_s;
        QTest::newRow("après-midi") << d + u"Après-midi"_s << u"28M"_s;
        QTest::newRow("Night") << d + u"Night"_s << u"28E"_s;
        QTest::newRow("Soirée") << d + u"Soirée"_s << u"28E"_s;
        QTest::newRow("2 PM") << d + u"2 PM"_s << u"28M"_s;
        QTest::newRow("2:00 PM ET") << d + u"2:00 PM ET"_s << u"28M"_s;
        QTest::newRow("10:30 p.m. EDT") << d + u"10:30 p.m. EDT"_s << u"28E"_s;
        QTest::newRow("14 h") << d + u"14 h"_s << u"28M"_s;
        QTest::newRow("22 h 30") << d + u"22 h 30"_s << u"28E"_s;
        QTest::newRow("Draw A") << d + u"Draw A"_s << u"the draw \"Draw A\" is neither"_s;
        QTest::newRow("Midday and Evening at once")
            << d + u"Midday/Evening"_s << u"the draw \"Midday/Evening\""_s;
        QTest::newRow("UTC, daylight time") << u"2023-03-28T17:30:00Z\t"_s << u"28M"_s;
        QTest::newRow("UTC, the evening draw is the next day there")
            << u"2023-03-29T02:30:00Z\t"_s << u"28E"_s;
        QTest::newRow("UTC, standard time") << u"2023-03-10T18:30:00Z\t"_s << u"10M"_s;
        QTest::newRow("UTC 17:59, standard time") << u"2023-03-10T17:59:00Z\t"_s << u"10M"_s;
        QTest::newRow("offset") << u"2023-03-28T22:30:00-04:00\t"_s << u"28E"_s;
        QTest::newRow("midnight is no time") << u"2023-03-28T00:00:00Z\tEvening\t"_s << u"28E"_s;
        QTest::newRow("date not understood") << u"Mardi le 28\tEvening\t"_s << u"date not understood: "_s;
    }
    void drawNamesAndTimes()
    {
        QFETCH(QString, draw);
        QFETCH(QString, expected);
        QString cells = draw;
        if (!cells.endsWith(u'\t'))
            cells += u'\t';
        const QString line = cells + twenty(1, u" "_s);
        for (const bool headed : {false, true}) {
            const QString text = (headed ? u"Date\tDraw\tNumbers\n"_s : QString()) + line + u'\n';
            const int lineNo = headed ? 2 : 1;
            const bool hasDrawCell = draw.count(u'\t') >= 1 && !draw.endsWith(u'\t');
            if (headed && !hasDrawCell)
                continue; // the heading would put the numbers in the draw column
            const ImportReport report = DrawImport::merge({}, text.toUtf8(), Lottery::Ontario);
            if (expected.size() == 3) {
                QVERIFY2(report.rejected.empty(), qPrintable(reasonOf(report, lineNo)));
                QCOMPARE(report.records.size(), size_t(1));
                const DrawRecord &r = report.records.front();
                QCOMPARE(Formats::date(r.date).left(2) + (r.isMidday() ? u"M"_s : u"E"_s), expected);
            } else {
                QVERIFY(report.records.empty());
                QVERIFY2(reasonOf(report, lineNo).startsWith(expected), qPrintable(reasonOf(report, lineNo)));
            }
        }
    }

    /// A line of the page around a table that holds a date and a few numbers is text; a line of
    /// numbers without its date is a rejected draw, in the singular where it has one number.
    void pageTextAroundTheTable()
    {
        const QByteArray text = "Results from 2023-01-01 to 2023-03-28, 2 draws a day\n"
                                "28.03.2023 Evening,5;\n"
                                "Mar 28 2023 " +
                                twenty(1, u" "_s).toUtf8().replace("1 2 3", "1 2 x") + "\n";
        const ImportReport report = DrawImport::merge({}, text, Lottery::Ontario);
        QCOMPARE(report.passedOver.size(), size_t(1));
        QCOMPARE(report.passedOver.front().line, 1);
        QCOMPARE(reasonOf(report, 2), u"1 number; a draw has 20"_s);
        QVERIFY2(!reasonOf(report, 3).isEmpty(), "a line of numbers went by as text");
    }

    /// Every bad line is rejected with its reason; the good line beside it is added and the stored
    /// draws stay as they are.
    void badLinesAreRejectedWithTheirReason_data()
    {
        QTest::addColumn<int>("lottery");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("reason");
        const int ontario = int(Lottery::Ontario), atlantic = int(Lottery::Atlantic);
        QTest::newRow("two-digit year") << ontario << u"30.03.23,"_s + twenty(1) << u"two-digit year"_s;
        QTest::newRow("two-digit year, month name")
            << ontario << u"March 30, 23\t"_s + twenty(1, u" "_s) << u"two-digit year"_s;
        QTest::newRow("19 numbers") << ontario << u"30.03.2023,"_s + twenty(1).section(u',', 0, 18)
                                    << u"19 numbers; a draw has 20"_s;
        QTest::newRow("21 numbers in one field")
            << ontario << u"2023-03-30;Evening;"_s + twenty(1, u" "_s) + u" 22"_s
            << u"21 numbers; a draw has 20"_s;
        QTest::newRow("0") << ontario << u"30.03.2023,0,"_s + twenty(2).section(u',', 0, 18)
                           << u"number 0 lies outside 1..70"_s;
        QTest::newRow("71") << ontario << u"30.03.2023,71,"_s + twenty(2).section(u',', 0, 18)
                            << u"number 71 lies outside 1..70"_s;
        QTest::newRow("repeated") << ontario << u"30.03.2023,"_s + twenty(1).section(u',', 0, 18) + u",05"_s
                                  << u"number 5 is repeated"_s;
        QTest::newRow("Midday for Atlantic") << atlantic << u"2023-03-30;Midday;"_s + twenty(1, u";"_s)
                                             << u"Keno Atlantic has no Midday draw"_s;
        QTest::newRow("conflicting stored draw")
            << ontario << u"28.03.2023,"_s + twenty(1) + u";"_s
            << u"the stored draw of 28.03.2023 evening has other numbers: stored "_s;
        QTest::newRow("no calendar day") << ontario << u"02/30/2023,"_s + twenty(1) << u"is not a date"_s;
    }
    void badLinesAreRejectedWithTheirReason()
    {
        QFETCH(int, lottery);
        QFETCH(QString, line);
        QFETCH(QString, reason);
        Records stored = realDraws();
        if (lottery == int(Lottery::Atlantic)) {
            Records evenings;
            for (const DrawRecord &r : stored) {
                if (!r.isMidday())
                    evenings.push_back(r);
            }
            stored = evenings;
        }
        const QString good = u"31.03.2023,"_s + twenty(41) + u";"_s; // the text form: an evening draw
        const QByteArray text = (good + u"\n"_s + line + u"\n"_s).toUtf8();
        const ImportReport report = DrawImport::merge(stored, text, static_cast<Lottery>(lottery));
        QCOMPARE(int(report.rejected.size()), 1);
        QCOMPARE(report.rejected.front().line, 2);
        QVERIFY2(report.rejected.front().reason.contains(reason), qPrintable(report.rejected.front().reason));
        QCOMPARE(report.added, 1);
        Records expected = stored;
        QCOMPARE(report.records.size(), expected.size() + 1);
        QVERIFY(std::equal(expected.cbegin(), expected.cend(), report.records.cbegin()));
        QCOMPARE(report.records.back().date, toOleDate(QDate(2023, 3, 31)));
    }

    /// dd/mm against mm/dd: a first part above 12 decides; when every line reads both ways nothing is
    /// read until the order is given.
    void dateOrder_data()
    {
        QTest::addColumn<QStringList>("dates");
        QTest::addColumn<int>("order");
        QTest::addColumn<QString>("expected"); // empty: refused
        const QStringList ambiguous{u"03/04/2023"_s, u"05/04/2023"_s};
        QTest::newRow("ambiguous") << ambiguous << int(DateOrder::Undecided) << QString();
        QTest::newRow("ambiguous, dmy")
            << ambiguous << int(DateOrder::DayMonth) << u"03.04.2023 05.04.2023"_s;
        QTest::newRow("ambiguous, mdy")
            << ambiguous << int(DateOrder::MonthDay) << u"04.03.2023 04.05.2023"_s;
        QTest::newRow("a day above 12 first") << QStringList{u"03/04/2023"_s, u"13/04/2023"_s}
                                              << int(DateOrder::Undecided) << u"03.04.2023 13.04.2023"_s;
        QTest::newRow("a day above 12 second") << QStringList{u"04/13/2023"_s, u"04/03/2023"_s}
                                               << int(DateOrder::Undecided) << u"03.04.2023 13.04.2023"_s;
        QTest::newRow("ISO beside slashes needs no order")
            << QStringList{u"2023/04/03"_s, u"2023-04-05"_s} << int(DateOrder::Undecided)
            << u"03.04.2023 05.04.2023"_s;
    }
    void dateOrder()
    {
        QFETCH(QStringList, dates);
        QFETCH(int, order);
        QFETCH(QString, expected);
        QString text;
        for (int i = 0; i < dates.size(); ++i)
            text += dates[i] + u',' + twenty(1 + 20 * i) + u'\n';
        const ImportReport report =
            DrawImport::merge({}, text.toUtf8(), Lottery::Atlantic, static_cast<DateOrder>(order));
        QCOMPARE(report.dateOrderUndecided, expected.isEmpty());
        if (expected.isEmpty()) {
            QCOMPARE(report.added, 0);
            QCOMPARE(report.undecidedExample, dates.first());
            return;
        }
        QStringList got;
        for (const DrawRecord &r : report.records)
            got << Formats::date(r.date);
        QCOMPARE(got.join(u' '), expected);
    }

    /// Separators, quotes, line ends and the text around a table.
    void fieldsAndLines()
    {
        const QByteArray text =
            "\xEF\xBB\xBFKeno results\r\n"
            "\r\n"
            "\"Date\";\"Draw\";\"Winning numbers\";\"Jackpot\"\r"
            "\"Wednesday; March 1st, 2023\";\"Evening\";\"01,02,03,04,05,06,07,08,09,10,"
            "11,12,13,14,15,16,17,18,19,20\";\"$ 2,500 \"\"big\"\"\"\n"
            "2023-03-02;Evening;21 \xE2\x80\x93 22 \xE2\x80\x93 23 - 24 - 25 - 26 - 27 - 28 - "
            "29 - 30 - 31 - 32 - 33 - 34 - 35 - 36 - 37 - 38 - 39 - 40;\n"
            "Page 1 of 1\n";
        const ImportReport report = DrawImport::merge({}, text, Lottery::Ontario);
        for (const ImportRejection &r : report.rejected)
            qWarning("line %d: %s", r.line, qPrintable(r.reason));
        QCOMPARE(report.added, 2);
        QVERIFY(report.rejected.empty());
        QCOMPARE(int(report.passedOver.size()), 2);
        QCOMPARE(report.passedOver.front().line, 1);
        QCOMPARE(report.passedOver.back().line, 6);
        QCOMPARE(report.records.front().date, toOleDate(QDate(2023, 3, 1)));
        QCOMPARE(report.records.back().numbers[19], quint8(40));
        const QStringList lines = report.lines();
        QVERIFY2(lines.contains(u"line 1: skipped, not a draw: \"Keno results\""_s),
                 qPrintable(lines.join(u'|')));
        // Nothing at all, or line ends alone: no draw and no line to report.
        for (const QByteArray &empty : {QByteArray(), QByteArray("\r\n\n\r")}) {
            const ImportReport none = DrawImport::merge({}, empty, Lottery::Ontario);
            QCOMPARE(none.added, 0);
            QVERIFY(none.rejected.empty() && none.passedOver.empty() && !none.refused());
        }
    }

    /// The report names every line that gave no new draw; runs of stored lines in one line.
    void reportNamesEveryLine()
    {
        const Records stored = realDraws();
        const QByteArray all = DrawExport::exportDraws(stored, 0, 1e9, DrawExport::Form::Text);
        // 27.12.2022 evening, 28.12.2022 Midday and evening.
        const QByteArray text = "Draws\n" + all.split('\n').mid(0, 3).join('\n') + "\n28.03.2023,1,2;\n";
        const ImportReport report = DrawImport::merge(stored, text, Lottery::Ontario);
        QCOMPARE(report.lines(), (QStringList{u"Lines added: 0"_s, u"Skipped as already stored: 3"_s,
                                              u"Rejected: 1"_s, u"line 1: skipped, not a draw: \"Draws\""_s,
                                              u"lines 2-4: skipped, already stored"_s,
                                              u"line 5: 2 numbers; a draw has 20"_s}));
    }

    void htmlTableToText()
    {
        const QString html =
            u"<p>x</p><TABLE><tr><th>Date</th><th>Numbers</th></tr>"
            "<tr><td>Mar&nbsp;1, 2023</td><td>1<br>2 &amp; 3</td></tr><tr><td>&#233;t&#xE9;</td></table>"_s;
        QCOMPARE(htmlTableText(html), u"Date\tNumbers\nMar 1, 2023\t1 2 & 3\n\u00E9t\u00E9"_s);
        QCOMPARE(htmlTableText(u"<p>no table</p>"_s), QString());
        // Tables in tables: a row of cells inside a cell is that cell's text; a table of rows inside
        // a cell (a page laid out in a table) gives its lines where its rows start, and the outer
        // table goes on after it.
        QCOMPARE(htmlTableText(u"<table><tr><td>d</td><td><table><tr><td>1</td><td>2 &amp;</td></tr></table>"
                               "</td></tr><tr><td>e</td></tr></table>"_s),
                 u"d\t1 2 &\ne"_s);
        QCOMPARE(htmlTableText(u"<table><tr><td>Menu</td><td><table><tr><th>Date</th></tr><tr><td>x</td></tr>"
                               "</table></td></tr><tr><td>after</td></tr></table>"_s),
                 u"Menu\t\nDate\nx\nafter"_s);
    }

    void stopAndProgress()
    {
        const QByteArray text = DrawExport::exportDraws(realDraws(), 0, 1e9, DrawExport::Form::Csv);
        qsizetype last = -1, total = 0;
        RunControl control;
        control.progress = [&](qint64 done, qint64 all) {
            last = done;
            total = all;
        };
        const ImportReport whole =
            DrawImport::merge({}, text, Lottery::Ontario, DateOrder::Undecided, control);
        QCOMPARE(total, 180);
        QCOMPARE(last, 180);
        QCOMPARE(whole.added, 179);
        int asked = 0;
        control.stopRequested = [&] { return ++asked > 50; };
        const ImportReport stopped =
            DrawImport::merge({}, text, Lottery::Ontario, DateOrder::Undecided, control);
        QVERIFY(stopped.stopped);
        QCOMPARE(stopped.added, 0);
        QVERIFY(stopped.records.empty());
    }
};

QTEST_GUILESS_MAIN(TestDrawTable)
#include "tst_draw_table.moc"
