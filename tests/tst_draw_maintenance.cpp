/*
 * Tests inserting, replacing and deleting draws with DrawMaintenance, and writing them out as text
 * and CSV with DrawExport. Each test starts from the same five Ontario records. Entered records
 * are built from the newest record with enteredRecord, and results are checked through layout, a
 * compact string of dates and Midday marks. Data-driven slots put their cases in _data rows, which
 * QFETCH reads back in the matching slot.
 */
#include "DrawFixtures.h"
#include "common/Formats.h"
#include "draws/DrawExport.h"
#include "draws/DrawMaintenance.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace lucenta;
using namespace lucenta::test;

namespace {
using Records = std::vector<DrawRecord>;

/// Dates and Midday flags of records, e.g. "03.01M 03.01 05.01", the entered draw marked "*".
QString layout(const Records &records, const DrawRecord &entered = {})
{
    QStringList parts;
    for (const DrawRecord &r : records) {
        QString text = oleToDate(r.date).toString(u"dd.MM"_s) + (r.isMidday() ? u"M"_s : QString());
        // A record is marked only when entered has a nonzero date and the record equals it by
        // operator==.
        if (entered.date != 0 && r == entered)
            text += u'*';
        parts << text;
    }
    return parts.join(u' ');
}

/// An Ontario file: 03.01 Midday and evening, 05.01 Midday and evening, 06.01 evening.
Records ontario()
{
    Records r{draw({2023, 1, 3}, {1, 2}, true), draw({2023, 1, 3}, {3, 4}), draw({2023, 1, 5}, {5, 6}, true),
              draw({2023, 1, 5}, {7, 8}), draw({2023, 1, 6}, {9, 10})};
    // Distinct extras and a 0x5A filler on the newest record make it visible when enteredRecord
    // copies them.
    r.back().extras = {7, 8, 9, 10};
    r.back().filler.fill(0x5A);
    return r;
}

// E.g. twenty(40) gives 40 to 59.
QList<int> twenty(int first = 1)
{
    QList<int> numbers;
    for (int n = first; n < first + 20; ++n)
        numbers << n;
    return numbers;
}
} // namespace

class TestDrawMaintenance : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void insertAndDelete_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("expected");
        QTest::newRow("append after the newest draw")
            << u"insert"_s << QDate(2023, 1, 7) << u"03.01M 03.01 05.01M 05.01 06.01 07.01*"_s;
        QTest::newRow("append after a gap")
            << u"insert"_s << QDate(2023, 2, 1) << u"03.01M 03.01 05.01M 05.01 06.01 01.02*"_s;
        // With no rule passed, insertDraw replaces every stored draw of the entered date, so 05.01
        // loses both its draws to the one entered evening draw.
        QTest::newRow("replace both draws of a date")
            << u"insert"_s << QDate(2023, 1, 5) << u"03.01M 03.01 05.01* 06.01"_s;
        QTest::newRow("replace the newest date")
            << u"insert"_s << QDate(2023, 1, 6) << u"03.01M 03.01 05.01M 05.01 06.01*"_s;
        QTest::newRow("insert between two dates")
            << u"insert"_s << QDate(2023, 1, 4) << u"03.01M 03.01 04.01* 05.01M 05.01 06.01"_s;
        QTest::newRow("insert before the first draw")
            << u"insert"_s << QDate(2023, 1, 1) << u"01.01* 03.01M 03.01 05.01M 05.01 06.01"_s;
        QTest::newRow("delete a Midday draw's date")
            << u"delete"_s << QDate(2023, 1, 5) << u"03.01M 03.01 06.01"_s;
        QTest::newRow("delete the newest date")
            << u"delete"_s << QDate(2023, 1, 6) << u"03.01M 03.01 05.01M 05.01"_s;
        QTest::newRow("delete a date without draws")
            << u"delete"_s << QDate(2023, 1, 4) << u"03.01M 03.01 05.01M 05.01 06.01"_s;
    }
    void insertAndDelete()
    {
        QFETCH(QString, operation);
        QFETCH(QDate, date);
        QFETCH(QString, expected);
        const Records stored = ontario();
        // deleteDate removes all draws of the date; for a date without draws the list stays as it
        // was.
        if (operation == u"delete"_s) {
            QCOMPARE(layout(DrawMaintenance::deleteDate(stored, toOleDate(date))), expected);
            return;
        }
        // Built from the newest stored record, the 06.01 evening draw, with numbers 40 to 59.
        const auto entered = DrawMaintenance::enteredRecord(stored.back(), toOleDate(date), twenty(40));
        QVERIFY(entered);
        const Records result = DrawMaintenance::insertDraw(stored, *entered);
        QCOMPARE(layout(result, *entered), expected);
        // Every other record is kept byte for byte.
        for (const DrawRecord &r : stored) {
            if (r.date != entered->date)
                QVERIFY(std::find(result.cbegin(), result.cend(), r) != result.cend());
        }
    }

    /// Ontario's entry names its draw: only the stored draw of the same date and kind goes, and the
    /// Midday draw stands before the evening draw of its date.
    void insertOneOntarioDraw_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<bool>("midday");
        QTest::addColumn<QString>("expected");
        // Each row gives the date and kind entered, the expected layout, and how many stored draws
        // the Ontario rule replaces.
        QTest::addColumn<int>("replaced");
        QTest::newRow("Midday of a date with both")
            << QDate(2023, 1, 5) << true << u"03.01M 03.01 05.01M* 05.01 06.01"_s << 1;
        QTest::newRow("evening of a date with both")
            << QDate(2023, 1, 5) << false << u"03.01M 03.01 05.01M 05.01* 06.01"_s << 1;
        QTest::newRow("Midday of the newest date, which has only its evening")
            << QDate(2023, 1, 6) << true << u"03.01M 03.01 05.01M 05.01 06.01M* 06.01"_s << 0;
        QTest::newRow("evening between two dates")
            << QDate(2023, 1, 4) << false << u"03.01M 03.01 04.01* 05.01M 05.01 06.01"_s << 0;
        QTest::newRow("Midday after the newest draw")
            << QDate(2023, 1, 7) << true << u"03.01M 03.01 05.01M 05.01 06.01 07.01M*"_s << 0;
        QTest::newRow("Midday before the first draw")
            << QDate(2023, 1, 1) << true << u"01.01M* 03.01M 03.01 05.01M 05.01 06.01"_s << 0;
    }
    void insertOneOntarioDraw()
    {
        QFETCH(QDate, date);
        QFETCH(bool, midday);
        QFETCH(QString, expected);
        QFETCH(int, replaced);
        const Records stored = ontario();
        const auto entered =
            DrawMaintenance::enteredRecord(stored.back(), toOleDate(date), twenty(40), midday);
        QVERIFY(entered);
        QCOMPARE(entered->isMidday(), midday);
        const auto rule = DrawMaintenance::replaceRule(Lottery::Ontario);
        QCOMPARE(int(DrawMaintenance::replacedBy(stored, *entered, rule).size()), replaced);
        // With Ontario's rule only the stored draw of the same date and kind is replaced, so the
        // size is stored + 1 - replaced, e.g. 5 + 1 - 1 = 5.
        const Records result = DrawMaintenance::insertDraw(stored, *entered, rule);
        QCOMPARE(layout(result, *entered), expected);
        QCOMPARE(result.size(), stored.size() + 1 - size_t(replaced));
        // Keno Atlantic keeps one draw a day: the whole date is replaced.
        QCOMPARE(DrawMaintenance::replaceRule(Lottery::Atlantic), DrawMaintenance::Replace::WholeDate);
    }

    void enteredRecordBuildsOnTheNewestRecord()
    {
        // A Midday record with its own extras and a 0x77 filler shows which fields enteredRecord
        // carries over.
        DrawRecord newest = draw({2023, 1, 6}, {9, 10}, true);
        newest.extras = {1, 2, 3, 4};
        newest.filler.fill(0x77);
        QList<int> chosen = twenty(51);
        // The numbers are given descending, 70 down to 51.
        std::reverse(chosen.begin(), chosen.end());
        const auto entered = DrawMaintenance::enteredRecord(newest, toOleDate(QDate(2023, 1, 7)), chosen);
        QVERIFY(entered);
        QCOMPARE(entered->date, toOleDate(QDate(2023, 1, 7)));
        QCOMPARE(entered->numbers.front(), quint8(51)); // ascending
        QCOMPARE(entered->numbers.back(), quint8(70));
        // No midday argument is passed, and the entered record takes the Midday flag of newest.
        QCOMPARE(entered->midday, quint8(1));
        QCOMPARE(entered->extras, newest.extras);
        QCOMPARE(entered->filler, newest.filler);
    }

    void entryOfOtherThanTwentyNumbersIsRefused_data()
    {
        QTest::addColumn<QList<int>>("chosen");
        QTest::addColumn<int>("error");
        QTest::newRow("none") << QList<int>{} << int(DrawMaintenance::EntryError::WrongCount);
        QTest::newRow("19") << twenty().mid(1) << int(DrawMaintenance::EntryError::WrongCount);
        QTest::newRow("21") << (twenty() << 21) << int(DrawMaintenance::EntryError::WrongCount);
        // Nineteen numbers plus a repeated 5 are only nineteen distinct ones, so the count is
        // wrong. A 0 or 71 beside nineteen valid numbers is out of range instead.
        QTest::newRow("20 with a repeat")
            << (twenty().mid(1) << 5) << int(DrawMaintenance::EntryError::WrongCount);
        QTest::newRow("0") << (twenty().mid(1) << 0) << int(DrawMaintenance::EntryError::NumberOutOfRange);
        QTest::newRow("71") << (twenty().mid(1) << 71) << int(DrawMaintenance::EntryError::NumberOutOfRange);
    }
    void entryOfOtherThanTwentyNumbersIsRefused()
    {
        QFETCH(QList<int>, chosen);
        QFETCH(int, error);
        // A refused entry tests false and reports its EntryError through failure().
        const auto entered = DrawMaintenance::enteredRecord(ontario().back(), 45000, chosen);
        QVERIFY(!entered);
        QCOMPARE(int(entered.failure()), error);
    }

    void exportOfADate_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QByteArray>("expected");
        const Records stored = ontario();
        // Both draws of 05.01, Midday first, each text line ended with CR LF.
        QTest::newRow("Midday and evening")
            << QDate(2023, 1, 5)
            << (DrawExport::textLine(stored[2]) + u"\r\n"_s + DrawExport::textLine(stored[3]) + u"\r\n"_s)
                   .toLatin1();
        QTest::newRow("a date without draws") << QDate(2023, 1, 4) << QByteArray();
    }
    void exportOfADate()
    {
        QFETCH(QDate, date);
        QFETCH(QByteArray, expected);
        const OleDate day = toOleDate(date);
        // Using the same day as both bounds selects that day alone.
        QCOMPARE(DrawExport::exportDraws(ontario(), day, day, DrawExport::Form::Text), expected);
    }

    void exportLineForm()
    {
        const DrawRecord r = draw({2001, 10, 22}, {3, 8, 12, 1, 70, 9});
        const QString line = DrawExport::textLine(r);
        QVERIFY(line.startsWith(u"22.10.2001,3,8,12,1,70,9,"_s));
        QVERIFY(line.endsWith(u",%1;"_s.arg(r.numbers.back())));
        // Twenty commas make 21 fields: the date and twenty numbers, with the last ending in ';'.
        QCOMPARE(line.count(u','), 20);
        DrawRecord midday = r;
        midday.midday = 1;
        // The CSV form puts the Midday flag right after the date.
        QVERIFY(DrawExport::csvLine(midday).startsWith(u"22.10.2001,1,3,8,12,"_s));
        // 22 columns: the date, the flag and twenty numbers.
        QCOMPARE(DrawExport::csvHeader().split(u',').size(), 22);
    }

    void exportOfARange()
    {
        const Records stored = ontario();
        // 04.01 to 06.01 takes the 05.01 Midday and evening draws and the 06.01 evening draw,
        // after the header.
        const QByteArray csv = DrawExport::exportDraws(stored, toOleDate(QDate(2023, 1, 4)),
                                                       toOleDate(QDate(2023, 1, 6)), DrawExport::Form::Csv);
        const QList<QByteArray> lines = csv.split('\n');
        QCOMPARE(lines.size(), 5); // header, three draws, the empty rest after the last line end
        QVERIFY(lines[1].startsWith("05.01.2023,1,"));
        QVERIFY(lines[2].startsWith("05.01.2023,0,"));
        QVERIFY(lines[3].startsWith("06.01.2023,0,"));
        QVERIFY(csv.endsWith("\r\n"));
    }
};

QTEST_GUILESS_MAIN(TestDrawMaintenance)
#include "tst_draw_maintenance.moc"
