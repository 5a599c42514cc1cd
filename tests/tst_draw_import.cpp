/*
 * Tests how imported draw text merges into stored records and how the integrity check reports on
 * draw files. The merge tests build CSV or text-form input in memory and pass it with the stored
 * records to DrawImport::merge. They then check the counts of added, skipped, rejected and
 * passed-over lines, the reasons given and the order of the resulting records. The integrity tests
 * either serialize records with toBytes and read them back through DrawFile::parse, or fill a
 * DrawScan directly. They then compare the issue texts and summary lines of DrawIntegrity::check,
 * including for damaged dates and a fixed today.
 */
#include "DrawFixtures.h"
#include "common/Formats.h"
#include "draws/DrawExport.h"
#include "draws/DrawImport.h"
#include "draws/DrawIntegrity.h"

#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;
using namespace lucenta;
using namespace lucenta::test;

namespace {
using Records = std::vector<DrawRecord>;

// Joins the numbers with the separator, e.g. {5, 6} gives "5,6" with the default comma.
QString numbersText(std::initializer_list<int> numbers, const QString &separator = u","_s)
{
    QStringList parts;
    for (const int n : numbers)
        parts << QString::number(n);
    return parts.join(separator);
}

// Lists count consecutive numbers from first, comma-joined: range(1, 20) runs 1 to 20 and
// range(41, 20) runs 41 to 60.
QString range(int first, int count)
{
    QStringList parts;
    for (int n = first; n < first + count; ++n)
        parts << QString::number(n);
    return parts.join(u',');
}

// Two dates, 03.01 and 05.01, each with a Midday and an evening draw.
Records storedOntario()
{
    Records r{draw({2023, 1, 3}, {1, 2}, true), draw({2023, 1, 3}, {3, 4}), draw({2023, 1, 5}, {5, 6}, true),
              draw({2023, 1, 5}, {7, 8})};
    // Only the newest record carries extras {7, 8, 9, 10}, so the test can check that new draws
    // copy them from it.
    r.back().extras = {7, 8, 9, 10};
    return r;
}

/// Whether `stored` appears unchanged and in its order within `result`.
bool keepsInOrder(const Records &stored, const Records &result)
{
    // Each search starts just after the previous match, so the stored records must appear in
    // result as a subsequence (equal by operator==), while new records may stand between them.
    auto it = result.cbegin();
    for (const DrawRecord &s : stored) {
        it = std::find(it, result.cend(), s);
        if (it == result.cend())
            return false;
        ++it;
    }
    return true;
}

QSet<int> rejectedLines(const ImportReport &report)
{
    // A set, so the comparison ignores the order and any repeats of rejections.
    QSet<int> lines;
    for (const ImportRejection &r : report.rejected)
        lines << r.line;
    return lines;
}
} // namespace

class TestDrawImport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void messyFileReportsEveryRejectedLine()
    {
        const Records stored = storedOntario();
        // stored05M is 5, 6 and then 70 down to 53: twenty numbers.
        QString stored05M = numbersText({5, 6});
        for (int n = 70; n > 52; --n)
            stored05M += u',' + QString::number(n);
        QString stored05MShuffled =
            stored05M.split(u',').mid(10).join(u',') + u',' + stored05M.split(u',').mid(0, 10).join(u',');
        // The header is Date,Midday,N1,...,N20 behind a byte-order mark: 22 columns, so a
        // twenty-first number falls past them. The trailing comments give each line's number
        // counted from 1, which is the numbering the report uses.
        const QStringList lines{
            u"\xEF\xBB\xBF"_s + u"Date,Midday,"_s +
                range(1, 20).replace(u","_s, u",N"_s).prepend(u"N"_s),         // 1 header
            u"10.01.2023,1,"_s + range(1, 20),                                 // 2 added
            QString(),                                                         // 3 blank
            u"31.02.2023,0,"_s + range(1, 20),                                 // 4 no date
            u"10.01.2023,0,"_s + range(1, 19),                                 // 5 19 numbers
            u"10.01.2023,0,"_s + range(1, 21),                                 // 6 a cell past N20
            u"10.01.2023,0,0,"_s + range(2, 19),                               // 7 zero
            u"10.01.2023,0,71,"_s + range(2, 19),                              // 8 71
            u"10.01.2023,0,"_s + range(1, 19) + u",7"_s,                       // 9 7 twice
            u"05.01.2023,1,"_s + stored05MShuffled,                            // 10 stored, other order
            u"05.01.2023,0,"_s + range(1, 20),                                 // 11 stored with other numbers
            u"   \t "_s,                                                       // 12 blank
            u"11.01.2023,"_s + range(31, 20) + u";"_s,                         // 13 text form, evening
            u"10.01.2023,1,"_s + range(1, 20),                                 // 14 repeat of line 2
            u"xx"_s,                                                           // 15 text: passed over
            u" 10.01.2023 , 0 , "_s + range(41, 20).replace(u","_s, u" , "_s), // 16 added, blanks
            u"01.01.1990,0,"_s + range(1, 20),                                 // 17 before the first date
            u"2023-01-04,1,"_s + range(11, 20),                                // 18 added, ISO date
            u"12.01.2023,2,"_s + range(1, 20),                                 // 19 bad flag
        };
        // CR LF and LF mixed: even lines end in CR LF.
        QByteArray text;
        // i counts from 0, so each odd i is an even file line and gets CR LF.
        for (qsizetype i = 0; i < lines.size(); ++i)
            text += lines[i].toUtf8() + (i % 2 ? "\r\n" : "\n");
        text.replace("\xC3\xAF\xC2\xBB\xC2\xBF", "\xEF\xBB\xBF"); // the BOM as bytes, not as Latin-1 text

        const ImportReport report = DrawImport::merge(stored, text, Lottery::Ontario);
        QCOMPARE(report.added, 4);
        QCOMPARE(report.skipped, 2);
        QCOMPARE(rejectedLines(report), (QSet<int>{4, 5, 6, 7, 8, 9, 11, 17, 19}));
        QCOMPARE(report.passedOver.size(), size_t(1));
        QCOMPARE(report.passedOver.front().line, 15);
        // Returns the reason of the first rejection on that line, or an empty string, which makes
        // the contains checks below fail.
        const auto reasonOf = [&](int line) {
            for (const ImportRejection &r : report.rejected) {
                if (r.line == line)
                    return r.reason;
            }
            return QString();
        };
        QVERIFY2(reasonOf(4).contains(u"not a date"_s), qPrintable(reasonOf(4)));
        QVERIFY2(reasonOf(5).contains(u"19 numbers"_s), qPrintable(reasonOf(5)));
        QVERIFY2(reasonOf(6).contains(u"cells past the heading's columns: \"21\""_s),
                 qPrintable(reasonOf(6)));
        QVERIFY2(reasonOf(7).contains(u"number 0 "_s), qPrintable(reasonOf(7)));
        QVERIFY2(reasonOf(8).contains(u"number 71 "_s), qPrintable(reasonOf(8)));
        QVERIFY2(reasonOf(9).contains(u"7 is repeated"_s), qPrintable(reasonOf(9)));
        QVERIFY2(reasonOf(11).contains(u"other numbers"_s), qPrintable(reasonOf(11)));
        QVERIFY2(reasonOf(17).contains(u"before the first draw date"_s), qPrintable(reasonOf(17)));
        QVERIFY2(reasonOf(19).contains(u"Midday column"_s), qPrintable(reasonOf(19)));
        // The third summary line counts the nine rejected lines.
        QCOMPARE(report.lines().at(2), u"Rejected: 9"_s);

        // Nothing stored is lost or changed; the new draws stand in date order, Midday first.
        QVERIFY(keepsInOrder(stored, report.records));
        QCOMPARE(report.records.size(), stored.size() + 4);
        QStringList order;
        for (const DrawRecord &r : report.records)
            order << Formats::date(r.date).left(5) + (r.isMidday() ? u"M"_s : QString());
        QCOMPARE(order.join(u' '), u"03.01M 03.01 04.01M 05.01M 05.01 10.01M 10.01 11.01"_s);
        // New records carry the bytes after the flag from the newest stored record.
        QCOMPARE(report.records.back().extras, stored.back().extras);
        QCOMPARE(report.records[2].numbers.front(), quint8(11));
    }

    // Each row gives the lottery, the text-form lines of one date, the Midday flags the resulting
    // records must have in order, and how many lines must be rejected.
    void textFormFlags_data()
    {
        QTest::addColumn<int>("lottery");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("flags");
        QTest::addColumn<int>("rejected");
        const QString a = u"07.01.2023,"_s + range(1, 20) + u";"_s;
        const QString b = u"07.01.2023,"_s + range(21, 20) + u";"_s;
        const QString c = u"07.01.2023,"_s + range(41, 20) + u";"_s;
        // Ontario: the first text line of a date becomes Midday (1), the second evening (0), and a
        // third is rejected.
        QTest::newRow("Ontario pair: Midday first")
            << int(Lottery::Ontario) << QStringList{a, b} << u"1 0"_s << 0;
        QTest::newRow("Ontario single: evening") << int(Lottery::Ontario) << QStringList{a} << u"0"_s << 0;
        QTest::newRow("Ontario third line rejected")
            << int(Lottery::Ontario) << QStringList{a, b, c} << u"1 0"_s << 1;
        // Keno Atlantic keeps one draw a day, so a lone text line is an evening draw and a second
        // one for the date is rejected. A CSV line flagged Midday is refused and leaves no
        // records, hence the empty flag string.
        QTest::newRow("Atlantic second line rejected")
            << int(Lottery::Atlantic) << QStringList{a, b} << u"0"_s << 1;
        QTest::newRow("Atlantic CSV Midday rejected")
            << int(Lottery::Atlantic) << QStringList{u"07.01.2023,1,"_s + range(1, 20)} << QString() << 1;
    }
    void textFormFlags()
    {
        QFETCH(int, lottery);
        QFETCH(QStringList, lines);
        QFETCH(QString, flags);
        QFETCH(int, rejected);
        // Starts from no stored records; the lines are joined and ended with CR LF and encoded as
        // Latin-1.
        const ImportReport report = DrawImport::merge({}, (lines.join(u"\r\n"_s) + u"\r\n"_s).toLatin1(),
                                                      static_cast<Lottery>(lottery));
        QStringList got;
        for (const DrawRecord &r : report.records)
            got << QString::number(r.midday);
        QCOMPARE(got.join(u' '), flags);
        QCOMPARE(int(report.rejected.size()), rejected);
    }

    void csvRoundTripReproducesTheHistory()
    {
        const auto scan = DrawFile::read(realOntarioFile());
        QVERIFY(scan);
        Records history = scan->records;
        // Setting extras on one record shows that the round trip compares only date, flag and
        // numbers.
        history[5].extras = {1, 2, 3, 4}; // carried bytes are not part of the exported forms
        // The day range 0 to 1e9 is wide enough that the whole history is exported.
        const QByteArray csv = DrawExport::exportDraws(history, 0, 1e9, DrawExport::Form::Csv);

        const ImportReport first = DrawImport::merge({}, csv, Lottery::Ontario);
        QVERIFY(first.rejected.empty());
        QCOMPARE(first.added, int(history.size()));
        QCOMPARE(first.records.size(), history.size());
        for (size_t i = 0; i < history.size(); ++i) {
            QCOMPARE(first.records[i].date, history[i].date);
            QCOMPARE(first.records[i].midday, history[i].midday);
            QCOMPARE(first.records[i].numbers, history[i].numbers);
        }
        // Merging the same CSV into its own result must add nothing, skip every line and leave the
        // records as they were.
        const ImportReport second = DrawImport::merge(first.records, csv, Lottery::Ontario);
        QCOMPARE(second.added, 0);
        QCOMPARE(second.skipped, int(history.size()));
        QVERIFY(second.rejected.empty());
        QCOMPARE(second.records, first.records);
    }

    void integrityOfTheRealOntarioDraws()
    {
        QFile file(realOntarioFile());
        const auto scan = DrawFile::read(realOntarioFile());
        QVERIFY(scan);
        // The file size is passed along with the scan so the check can look for an incomplete
        // record at the end.
        const IntegrityReport report = DrawIntegrity::check(*scan, Lottery::Ontario, file.size());
        QStringList missing;
        for (const IntegrityIssue &issue : report.issues)
            missing << issue.text;
        // The gaps its README lists, and nothing else.
        QCOMPARE(missing, (QStringList{u"missing: 27.12.2022 has no Midday draw"_s,
                                       u"missing: 07.02.2023 has no Midday draw"_s,
                                       u"missing: 12.02.2023 has no evening draw"_s,
                                       u"missing: 19.02.2023 has no Midday draw"_s,
                                       u"missing: 26.03.2023 has no evening draw"_s}));
        // The first summary line gives the draw count and the span of dates.
        QCOMPARE(report.lines().first(), u"Draws: 179, 27.12.2022 to 28.03.2023"_s);
    }

    void integrityFindings_data()
    {
        QTest::addColumn<int>("lottery");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("expected");
        // Serializes the records with toBytes and appends tail, e.g. 13 stray bytes for a partial
        // record.
        const auto file = [](const Records &records, const QByteArray &tail = {}) -> QByteArray {
            QByteArray bytes;
            for (const DrawRecord &r : records)
                bytes += r.toBytes();
            bytes += tail;
            return bytes;
        };
        const DrawRecord m1 = draw({2023, 1, 1}, {}, true), e1 = draw({2023, 1, 1}, {}),
                         m2 = draw({2023, 1, 2}, {}, true), e2 = draw({2023, 1, 2}, {}),
                         e3 = draw({2023, 1, 3}, {});
        QTest::newRow("clean Ontario") << int(Lottery::Ontario) << file({m1, e1, m2, e2}) << QStringList{};
        // A file that ends on a Midday draw is not reported as missing that date's evening draw.
        QTest::newRow("ends at Midday") << int(Lottery::Ontario) << file({m1, e1, m2}) << QStringList{};
        // 02.01 lacks both draws and 03.01 lacks only its Midday, giving one issue of each kind.
        QTest::newRow("a whole day missing")
            << int(Lottery::Ontario) << file({m1, e1, e3})
            << QStringList{u"missing: 02.01.2023 has no draw"_s, u"missing: 03.01.2023 has no Midday draw"_s};
        QTest::newRow("Atlantic gap")
            << int(Lottery::Atlantic) << file({e1, e3}) << QStringList{u"missing: 02.01.2023 has no draw"_s};
        // Records are numbered from 1 in the issue texts, so the third record repeats the second.
        QTest::newRow("repeated draw")
            << int(Lottery::Atlantic) << file({e1, e2, e2})
            << QStringList{u"repeated: record 3 (02.01.2023) repeats the draw of record 2"_s};
        QTest::newRow("out of order") << int(Lottery::Atlantic) << file({e2, e1})
                                      << QStringList{u"order: record 2 (01.01.2023) follows 02.01.2023"_s};
        QTest::newRow("Midday after evening")
            << int(Lottery::Ontario) << file({e1, m1})
            << QStringList{u"order: record 2 (01.01.2023 Midday) follows 01.01.2023 evening"_s};
        // A single record can yield several issues: 0 and 71 are each out of range and 5 appears
        // twice.
        QTest::newRow("numbers 0, 71 and a repeat")
            << int(Lottery::Atlantic) << file({draw({2023, 1, 1}, {0, 71, 5, 5})})
            << QStringList{u"number: record 1 (01.01.2023) holds 0, outside 1..70"_s,
                           u"number: record 1 (01.01.2023) holds 71, outside 1..70"_s,
                           u"number: record 1 (01.01.2023) holds 5 twice"_s};
        QTest::newRow("Atlantic Midday flag")
            << int(Lottery::Atlantic) << file({m1})
            << QStringList{u"Midday flag: record 1 (01.01.2023) is marked Midday; Keno Atlantic has none"_s};
        // 13 bytes follow the last whole record.
        QTest::newRow("partial last record")
            << int(Lottery::Atlantic) << file({e1}, QByteArray(13, 'x'))
            << QStringList{u"partial record: the file ends in an incomplete record of 13 bytes"_s};
    }
    void integrityFindings()
    {
        QFETCH(int, lottery);
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, expected);
        // The parsed bytes are checked together with their own size.
        const IntegrityReport report =
            DrawIntegrity::check(DrawFile::parse(bytes), static_cast<Lottery>(lottery), bytes.size());
        QStringList got;
        for (const IntegrityIssue &issue : report.issues)
            got << issue.text;
        QCOMPARE(got, expected);
        // clean() must hold exactly when no issue is listed.
        QCOMPARE(report.clean(), expected.isEmpty());
    }

    /// A damaged date is a problem of its own and names no day: the span of missing draws runs over
    /// the sound dates (a date of 1e9 once walked a billion days, NaN hid the gap, inf and 1e300 passed
    /// as "No problems found.").
    void integrityOfDamagedDates_data()
    {
        QTest::addColumn<double>("date");
        QTest::addColumn<QString>("problem");
        // %1 takes the day number as the report prints it, e.g. "inf" or "nan".
        const QString noDay = u"date: record 4 (invalid date) holds no calendar day (day number %1)"_s;
        QTest::newRow("1e9") << 1e9 << noDay.arg(u"1000000000"_s);
        QTest::newRow("-1e9") << -1e9 << noDay.arg(u"-1000000000"_s);
        QTest::newRow("inf") << std::numeric_limits<double>::infinity() << noDay.arg(u"inf"_s);
        QTest::newRow("1e300") << 1e300 << noDay.arg(u"1.0000000000000001e+300"_s);
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << noDay.arg(u"nan"_s);
        // The slot below fixes today at 28.03.2023, so 29.03.2023 already lies after it.
        QTest::newRow("after today") << toOleDate(QDate(2203, 3, 1))
                                     << u"date: record 4 (01.03.2203) lies after today, 28.03.2023"_s;
        QTest::newRow("tomorrow") << toOleDate(QDate(2023, 3, 29))
                                  << u"date: record 4 (29.03.2023) lies after today, 28.03.2023"_s;
        QTest::newRow("before the first draw")
            << toOleDate(QDate(2001, 10, 21))
            << u"date: record 4 (21.10.2001) lies before the first draw date 22.10.2001"_s;
    }
    void integrityOfDamagedDates()
    {
        QFETCH(double, date);
        QFETCH(QString, problem);
        Records records{draw({2023, 1, 1}, {}), draw({2023, 1, 3}, {}), draw({2023, 1, 4}, {}),
                        draw({2023, 1, 5}, {})};
        // Only the fourth record, 05.01, gets the damaged date; the sound dates 01, 03 and 04
        // January still show the 02.01 gap.
        records.back().date = date;
        DrawScan scan;
        scan.records = records;
        QElapsedTimer timer;
        timer.start();
        // The file size is passed as -1 and today is fixed. The timer bound catches a date that
        // would make the check walk a huge span of days.
        const IntegrityReport report = DrawIntegrity::check(scan, Lottery::Atlantic, -1, QDate(2023, 3, 28));
        QVERIFY(timer.elapsed() < 5000);
        QStringList got;
        for (const IntegrityIssue &issue : report.issues)
            got << issue.text;
        QCOMPARE(got, (QStringList{u"missing: 02.01.2023 has no draw"_s, problem}));
        // The span ends at 04.01, the newest sound date, not at the damaged one.
        QCOMPARE(report.lines().first(), u"Draws: 4, 01.01.2023 to 04.01.2023"_s);
        QCOMPARE(report.lines().last(), u"Problems: 2"_s);
    }

    void integrityOfAFileWithoutASoundDate()
    {
        DrawScan scan;
        scan.records = {draw({2023, 1, 1}, {})};
        scan.records[0].date = std::numeric_limits<double>::infinity();
        // With no sound date the summary names no span, and the Ontario issue text adds the draw's
        // kind after "invalid date".
        const IntegrityReport report = DrawIntegrity::check(scan, Lottery::Ontario, -1, QDate(2023, 3, 28));
        QCOMPARE(
            report.lines(),
            (QStringList{u"Draws: 1, none with a sound date"_s,
                         u"date: record 1 (invalid date evening) holds no calendar day (day number inf)"_s,
                         u"Problems: 1"_s}));
    }

    void integrityExpectsMiddayOnlyOnceItBegan()
    {
        // Evening draws alone for a month, then both: the first weeks are not missing Midday draws.
        Records records;
        // January 2008 has 31 evening-only days, and Midday draws begin on 01.02.
        for (int day = 1; day <= 31; ++day)
            records.push_back(draw({2008, 1, day}, {}));
        records.push_back(draw({2008, 2, 1}, {}, true));
        records.push_back(draw({2008, 2, 1}, {}));
        records.push_back(draw({2008, 2, 2}, {}));
        DrawScan scan;
        scan.records = records;
        const IntegrityReport report = DrawIntegrity::check(scan, Lottery::Ontario);
        // mid(1) drops the "Draws:" line. Only 02.02, which has an evening draw but no Midday
        // draw, counts as missing.
        QCOMPARE(report.lines().mid(1),
                 (QStringList{u"missing: 02.02.2008 has no Midday draw"_s, u"Problems: 1"_s}));
    }
};

QTEST_GUILESS_MAIN(TestDrawImport)
#include "tst_draw_import.moc"
