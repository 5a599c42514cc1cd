/*
 * Tests ResultPage, which finds one day's twenty draw numbers in the text of a results web page,
 * and ResultsSite, which builds page addresses and reads proxy settings. Pages come either from
 * saved archive files, checked against the real Ontario draw file, or from small pages built here
 * by helpers that mark each number with a class attribute. extractDraw gives the numbers or
 * nothing, and readDay says why a day gave nothing. arrivedInFull checks that a download was not
 * cut off, and isStorable checks that numbers are in range, distinct and fit a byte.
 */
#include "DrawFixtures.h"
#include "draws/DrawFile.h"
#include "draws/ResultPage.h"
#include "draws/ResultsSite.h"

#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace lucenta;
using namespace lucenta::test;

namespace {

using Numbers = std::array<int, DrawRecord::kNumbers>;

QByteArray savedPage(const QString &name)
{
    // The folder comes from the build definition LUCENTA_TEST_DATA_DIR. A missing file stops the
    // whole run through qFatal instead of failing a single case.
    QFile file(QStringLiteral(LUCENTA_TEST_DATA_DIR "/pages/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing saved page %s", qPrintable(name));
    return file.readAll();
}

/// `count` numbers from `first` on, each after the marker tag `tag` ("number" or "label").
QString tags(int first, int count, const QString &tag = u"number"_s)
{
    QString text;
    for (int n = first; n < first + count; ++n)
        text += u"<span class=\""_s + tag + u"\">"_s + QString::number(n) + u"</span>"_s;
    return text;
}

Numbers sequence(int first)
{
    // Holds first, first + 1, up to first + kNumbers - 1, so sequence(51) ends at 70.
    Numbers numbers{};
    for (int i = 0; i < DrawRecord::kNumbers; ++i)
        numbers[static_cast<size_t>(i)] = first + i;
    return numbers;
}

Numbers toNumbers(const DrawRecord &record)
{
    // Copies the record's numbers into ints so they compare directly with what extractDraw
    // returns.
    Numbers numbers{};
    for (size_t i = 0; i < numbers.size(); ++i)
        numbers[i] = record.numbers[i];
    return numbers;
}

/// A day's entry as the main page lays it out: the date line, then ten numbers on each of two lines.
QString mainEntry(const QString &date, int first, const QString &eol = u"\r\n"_s)
{
    // The date cell ends its own line, and the numbers follow on the next two lines, ten each. A
    // reading of two following lines finds all 20; a reading of one following line sees only the
    // first ten.
    return u"<tr><td>"_s + date + u"</td>"_s + eol + tags(first, 10) + eol + tags(first + 10, 10) +
           u"</td></tr>"_s + eol;
}

} // namespace

// Lets std::optional<Numbers> serve as a QTest data column and as a QCOMPARE operand.
Q_DECLARE_METATYPE(std::optional<Numbers>)

class TestResultPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    /// The saved archive pages of March 2023 give back every draw of the real file for that month:
    /// the evening page (CR LF, numbers on two following lines) and the Midday page (bare LF, one
    /// following line). Days the page does not list give nothing.
    void savedPagesGiveTheRealDraws()
    {
        // The real draw file is the answer key. For each March 2023 day, the evening page is read
        // with two following lines and the Midday page with one.
        const auto real = DrawFile::read(realOntarioFile());
        QVERIFY(real);
        const ResultPage evening = ResultPage::fromBody(savedPage(u"ontario-daily-keno-2023-03.html"_s));
        const ResultPage midday =
            ResultPage::fromBody(savedPage(u"ontario-daily-keno-midday-2023-03.html"_s));
        int found = 0;
        for (int d = 1; d <= 31; ++d) {
            const QDate day(2023, 3, d);
            std::optional<Numbers> expectedEvening;
            std::optional<Numbers> expectedMidday;
            for (const DrawRecord &r : real->records) {
                if (oleToDate(r.date) == day)
                    (r.isMidday() ? expectedMidday : expectedEvening) = toNumbers(r);
            }
            QCOMPARE(evening.extractDraw(day, 2), expectedEvening);
            QCOMPARE(midday.extractDraw(day, 1), expectedMidday);
            found += int(expectedEvening.has_value()) + int(expectedMidday.has_value());
        }
        QCOMPARE(found, 55); // 28 days, the 26th with its Midday draw only
    }

    void extraction_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<int>("following");
        QTest::addColumn<std::optional<Numbers>>("expected");
        // head and tail wrap the entries in a minimal page with CR LF line ends.
        const QString head = u"<html><head><title>Results</title></head>\r\n<table>\r\n"_s;
        const QString tail = u"</table></html>\r\n"_s;

        // dayKey gives " 5, " with a leading blank. "March 15, " and "March 25, " do not contain
        // it, so neither date can be taken for the 5th.
        QTest::newRow("the 5th is not the 15th")
            << head + mainEntry(u"Wednesday, March 15, 2023"_s, 21) + tail << QDate(2023, 3, 5) << 2
            << std::optional<Numbers>();
        QTest::newRow("the 5th is not the 25th") << head + mainEntry(u"Saturday, March 25, 2023"_s, 21) + tail
                                                 << QDate(2023, 3, 5) << 2 << std::optional<Numbers>();
        // Entries run newest first, as on an archive page, and the requested day is found wherever
        // it stands.
        QTest::newRow("the 5th among the 15th and 25th")
            << head + mainEntry(u"Saturday, March 25, 2023"_s, 41) +
                   mainEntry(u"Wednesday, March 15, 2023"_s, 21) + mainEntry(u"Sunday, March 5, 2023"_s, 1) +
                   tail
            << QDate(2023, 3, 5) << 2 << std::optional<Numbers>(sequence(1));
        QTest::newRow("the 15th among them")
            << head + mainEntry(u"Saturday, March 25, 2023"_s, 41) +
                   mainEntry(u"Wednesday, March 15, 2023"_s, 21) + mainEntry(u"Sunday, March 5, 2023"_s, 1) +
                   tail
            << QDate(2023, 3, 15) << 2 << std::optional<Numbers>(sequence(21));
        // A day named twice is accepted only when both entries give the same numbers.
        QTest::newRow("the day named twice with different numbers is refused")
            << head + mainEntry(u"Sunday, March 5, 2023"_s, 1) + mainEntry(u"again March 5, 2023"_s, 31) +
                   tail
            << QDate(2023, 3, 5) << 2 << std::optional<Numbers>();
        QTest::newRow("the day named twice with the same numbers")
            << head + mainEntry(u"Sunday, March 5, 2023"_s, 31) + mainEntry(u"again March 5, 2023"_s, 31) +
                   tail
            << QDate(2023, 3, 5) << 2 << std::optional<Numbers>(sequence(31));
        // The day key matches all three lines, and the year then refuses the 2099 and 2024
        // entries.
        QTest::newRow("the same day of another year lends nothing")
            << head + mainEntry(u"Sunday, March 5, 2099"_s, 1) + mainEntry(u"Sunday, March 5, 2023"_s, 31) +
                   mainEntry(u"Tuesday, March 5, 2024"_s, 41) + tail
            << QDate(2023, 3, 5) << 2 << std::optional<Numbers>(sequence(31));
        QTest::newRow("only another year lists the day")
            << head + mainEntry(u"Sunday, March 5, 2099"_s, 1) + tail << QDate(2023, 3, 5) << 2
            << std::optional<Numbers>();
        QTest::newRow("the same day of another month lends nothing")
            << head + mainEntry(u"Sunday, February 5, 2023"_s, 1) + tail << QDate(2023, 3, 5) << 2
            << std::optional<Numbers>();
        // 21 marked numbers after the date refuse the day as a whole rather than being trimmed to
        // the first 20.
        QTest::newRow("21 numbers are not cut to 20")
            << head + u"<td>March 5, 2023</td>"_s + tags(1, 21) + u"\r\n"_s + tail << QDate(2023, 3, 5) << 2
            << std::optional<Numbers>();
        QTest::newRow("bare LF ends lines too")
            << (head + mainEntry(u"Sunday, March 5, 2023"_s, 7, u"\n"_s) + tail) << QDate(2023, 3, 5) << 2
            << std::optional<Numbers>(sequence(7));
        QTest::newRow("bare CR ends lines too")
            << (head + mainEntry(u"Sunday, March 5, 2023"_s, 7, u"\r"_s) + tail) << QDate(2023, 3, 5) << 2
            << std::optional<Numbers>(sequence(7));
        // In the Midday layout all 20 numbers sit on the one line after the date, which a reading
        // of one following line covers.
        QTest::newRow("Midday layout: one following line")
            << head + u"<td>Sunday, March 5, 2023</td>\n"_s + tags(11, 20) + u"\n"_s + tail
            << QDate(2023, 3, 5) << 1 << std::optional<Numbers>(sequence(11));
        // Twelve numbers on the first following line and eight on the second: two lines give 20,
        // but one line gives only 12, so the Midday reading below finds nothing.
        QTest::newRow("main page reads two following lines")
            << head + u"<td>Sunday, March 5, 2023</td>\n"_s + tags(11, 12) + u"\n"_s + tags(23, 8) + u"\n"_s +
                   tail
            << QDate(2023, 3, 5) << 2 << std::optional<Numbers>(sequence(11));
        QTest::newRow("Midday page reads one following line only")
            << head + u"<td>Sunday, March 5, 2023</td>\n"_s + tags(11, 12) + u"\n"_s + tags(23, 8) + u"\n"_s +
                   tail
            << QDate(2023, 3, 5) << 1 << std::optional<Numbers>();
        // Numbers may also follow the date on the date's own line.
        QTest::newRow("numbers on the day's own line")
            << head + u"<td>Sunday, March 5, 2023</td>"_s + tags(2, 20) + u"\r\n"_s + tail
            << QDate(2023, 3, 5) << 2 << std::optional<Numbers>(sequence(2));
        // Blanks and tabs around a value are skipped, and any element carrying the number class
        // counts, here a b element.
        QTest::newRow("blanks and tabs around a number")
            << head + u"<td>March 5, 2023</td>"_s + tags(1, 19) + u"<b class=\"number\">\t 20 \t</b>\r\n"_s +
                   tail
            << QDate(2023, 3, 5) << 2 << std::optional<Numbers>(sequence(1));
        // "2O" ends in a letter, so the value is not a number and the day is refused.
        QTest::newRow("a value that is no number")
            << head + u"<td>March 5, 2023</td>"_s + tags(1, 19) + u"<b class=\"number\">2O</b>\r\n"_s + tail
            << QDate(2023, 3, 5) << 2 << std::optional<Numbers>();
        QTest::newRow("an empty value")
            << head + u"<td>March 5, 2023</td>"_s + tags(1, 19) + u"<b class=\"number\"></b>\r\n"_s + tail
            << QDate(2023, 3, 5) << 2 << std::optional<Numbers>();
        QTest::newRow("fewer than 20 marked numbers")
            << head + u"<td>March 5, 2023</td>"_s + tags(1, 19) + u"</tr>\r\n"_s + tail << QDate(2023, 3, 5)
            << 2 << std::optional<Numbers>();
        // A 0 followed by 19 more numbers makes 20 values, yet the day is refused.
        QTest::newRow("first number 0")
            << head + u"<td>March 5, 2023</td><i class=\"number\">0</i>"_s + tags(1, 19) + u"\r\n"_s + tail
            << QDate(2023, 3, 5) << 2 << std::optional<Numbers>();
        // A line is read as its first 4096 characters: numbers pushed past that are not seen.
        QTest::newRow("numbers past 4096 characters of a line")
            << head + u"<td>March 5, 2023</td>"_s + QString(4096, u' ') + tags(1, 20) + u"\r\n"_s + tail
            << QDate(2023, 3, 5) << 2 << std::optional<Numbers>();
        // 22 is the length of "<td>March 5, 2023</td>", so this line is exactly 4096 characters
        // and the last number still ends inside the cut.
        QTest::newRow("numbers just within 4096 characters")
            << head + u"<td>March 5, 2023</td>"_s + QString(4096 - 22 - tags(1, 20).size(), u' ') +
                   tags(1, 20) + u"\r\n"_s + tail
            << QDate(2023, 3, 5) << 2 << std::optional<Numbers>(sequence(1));
        QTest::newRow("day not listed") << head + mainEntry(u"Monday, March 6, 2023"_s, 1) + tail
                                        << QDate(2023, 3, 5) << 2 << std::optional<Numbers>();
        // An empty page lists no day and gives nothing.
        QTest::newRow("empty page") << QString() << QDate(2023, 3, 5) << 2 << std::optional<Numbers>();

        // The first line names the day: the numbers are taken after "bel\">" from the four lines
        // ending at the last line (from the second on) that holds that marker.
        QTest::newRow("first line names the day")
            << u"<title>Draw of Sunday, March 5, 2023</title>\r\n<p class=\"label\">x</p>\r\n"_s +
                   tags(3, 5, u"label"_s) + u"\r\n"_s + tags(8, 5, u"label"_s) + u"\r\n"_s +
                   tags(13, 5, u"label"_s) + u"\r\n"_s + tags(18, 5, u"label"_s) + u"\r\n</body>\r\n"_s
            << QDate(2023, 3, 5) << 2 << std::optional<Numbers>(sequence(3));
        // A first line that names a day (a page's title) is no reason to look for labels when the
        // rows below mark their numbers: each day is read from its own row.
        QTest::newRow("title names the day, rows mark the numbers")
            << u"<title>Draw of Sunday, March 5, 2023</title>\r\n"_s +
                   mainEntry(u"Sunday, March 5, 2023"_s, 1) + mainEntry(u"Saturday, March 4, 2023"_s, 31)
            << QDate(2023, 3, 5) << 2 << std::optional<Numbers>(sequence(1));
        // The title's date does not pull the reading away from the rows, and the 4th is read from
        // its own row.
        QTest::newRow("title names another day, rows mark the numbers")
            << u"<title>Draw of Sunday, March 5, 2023</title>\r\n"_s +
                   mainEntry(u"Sunday, March 5, 2023"_s, 1) + mainEntry(u"Saturday, March 4, 2023"_s, 31)
            << QDate(2023, 3, 4) << 2 << std::optional<Numbers>(sequence(31));
        // Labels below do not replace the marked numbers in the day's row, so 1..20 is taken
        // rather than 50..69.
        QTest::newRow("title names the day, rows mark other numbers, labels below")
            << u"<title>Draw of Sunday, March 5, 2023</title>\r\n"_s +
                   mainEntry(u"Sunday, March 5, 2023"_s, 1) + tags(50, 20, u"label"_s) + u"\r\n"_s
            << QDate(2023, 3, 5) << 2 << std::optional<Numbers>(sequence(1));

        // The date as the page writes it: the day key finds the line, a month or year only refuses it.
        QTest::newRow("abbreviated date") << head + mainEntry(u"Sun, Mar 5, 2023"_s, 9) + tail
                                          << QDate(2023, 3, 5) << 2 << std::optional<Numbers>(sequence(9));
        // With no month word, the day key and the year alone place the line.
        QTest::newRow("date without a month")
            << head + mainEntry(u"Sun 5, 2023"_s, 9) + tail << QDate(2023, 3, 5) << 2
            << std::optional<Numbers>(sequence(9));
        QTest::newRow("French date") << head + mainEntry(u"dim. 5, mars 2023"_s, 9) + tail
                                     << QDate(2023, 3, 5) << 2 << std::optional<Numbers>(sequence(9));
        // The abbreviation "mar." does not make this a March date. The month word "avril" with the
        // day key " 4, " matches April 4.
        QTest::newRow("French Tuesday of April")
            << head + mainEntry(u"mar. 4, avril 2023"_s, 9) + tail << QDate(2023, 4, 4) << 2
            << std::optional<Numbers>(sequence(9));
        QTest::newRow("abbreviated date of another month lends nothing")
            << head + mainEntry(u"Sun, Feb 5, 2023"_s, 9) + tail << QDate(2023, 3, 5) << 2
            << std::optional<Numbers>();
        // The accented month name must still be recognised as a month other than March; a line
        // with no month word at all would be accepted.
        QTest::newRow("French date of another month lends nothing")
            << head + mainEntry(u"dim. 5, f\u00e9vrier 2023"_s, 9) + tail << QDate(2023, 3, 5) << 2
            << std::optional<Numbers>();
        // Without a month, the year still refuses the date.
        QTest::newRow("date without a month, another year")
            << head + mainEntry(u"Sun 5, 2024"_s, 9) + tail << QDate(2023, 3, 5) << 2
            << std::optional<Numbers>();

        // One row a line: the day's numbers end at the next dated line.
        const QString oneRowALine = head + u"<tr><td>Sunday, March 5, 2023</td>"_s + tags(1, 20) +
                                    u"</tr>\r\n<tr><td>Saturday, March 4, 2023</td>"_s + tags(21, 20) +
                                    u"</tr>\r\n<tr><td>Friday, March 3, 2023</td>"_s + tags(41, 20) +
                                    u"</tr>\r\n"_s + tail;
        // With each day on a single line, a day's numbers stop at the next dated line, so both the
        // first and the last day give their own 20.
        QTest::newRow("one row a line, first")
            << oneRowALine << QDate(2023, 3, 5) << 2 << std::optional<Numbers>(sequence(1));
        QTest::newRow("one row a line, last")
            << oneRowALine << QDate(2023, 3, 3) << 2 << std::optional<Numbers>(sequence(41));
        // The bonus element still carries the number class, which makes 21 numbers and refuses the
        // day.
        QTest::newRow("a marked bonus number is a 21st")
            << head + u"<tr><td>Sunday, March 5, 2023</td>\r\n"_s + tags(1, 10) + u"\r\n"_s + tags(11, 10) +
                   u" Bonus <span class=\"bonus number\">70</span></td></tr>\r\n"_s + tail
            << QDate(2023, 3, 5) << 2 << std::optional<Numbers>();

        // A number counts only when the "<" that closes it follows: a page cut in its last number.
        QTest::newRow("the last number cut short")
            << head + u"<td>March 5, 2023</td>\r\n"_s + tags(49, 19) + u"<span class=\"number\">6"_s
            << QDate(2023, 3, 5) << 2 << std::optional<Numbers>();
        // With no line break at all, the label-marked numbers are read from that single line after
        // the date.
        QTest::newRow("a page in one line") << u"<h1>March 5, 2023</h1>"_s + tags(4, 20, u"label"_s)
                                            << QDate(2023, 3, 5) << 2 << std::optional<Numbers>(sequence(4));
    }

    void extraction()
    {
        QFETCH(QString, page);
        QFETCH(QDate, day);
        QFETCH(int, following);
        QFETCH(std::optional<Numbers>, expected);
        // `following` says how many lines after the date's line are read as well: 2 for main pages
        // and 1 for Midday pages.
        QCOMPARE(ResultPage::fromText(page).extractDraw(day, following), expected);
    }

    void dayStatus_data()
    {
        using Status = ResultPage::DayReading::Status;
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("status");
        // Statuses are stored as int, so the column needs no registered enum type.
        QTest::newRow("found") << mainEntry(u"Sunday, March 5, 2023"_s, 1) << int(Status::Found);
        QTest::newRow("not listed") << mainEntry(u"Sunday, March 6, 2023"_s, 1) << int(Status::NotListed);
        QTest::newRow("other year only")
            << mainEntry(u"Sunday, March 5, 2099"_s, 1) << int(Status::NotListed);
        QTest::newRow("too few") << u"<td>March 5, 2023</td>"_s + tags(1, 5) + u"\r\n"_s
                                 << int(Status::TooFew);
        QTest::newRow("unreadable") << u"<td>March 5, 2023</td>"_s + tags(1, 19) +
                                           u"<b class=\"number\">2O</b>\r\n"_s
                                    << int(Status::Unreadable);
        QTest::newRow("a number without its closing <")
            << u"<td>March 5, 2023</td>"_s + tags(1, 19) + u"<b class=\"number\">20"_s
            << int(Status::Unreadable);
        // Two entries for the same day with different numbers give Doubled.
        QTest::newRow("doubled") << mainEntry(u"March 5, 2023"_s, 1) + mainEntry(u"March 5, 2023"_s, 2)
                                 << int(Status::Doubled);
        // A second entry with too few numbers still counts as a doubling rather than as TooFew.
        QTest::newRow("doubled, once too few")
            << mainEntry(u"March 5, 2023"_s, 1) + u"<td>March 5, 2023</td>"_s + tags(1, 5) + u"\r\n"_s
            << int(Status::Doubled);
        // A later line that names the day without numbers, such as a heading, is not a second
        // entry.
        QTest::newRow("named again without numbers (a heading)")
            << mainEntry(u"March 5, 2023"_s, 1) + u"<h2>March 5, 2023</h2>\r\n"_s << int(Status::Found);
        // The bonus makes a 21st number on a one-row line, which gives TooMany.
        QTest::newRow("one row a line with a bonus")
            << u"<tr><td>March 5, 2023</td>"_s + tags(1, 21) + u"</tr>\r\n<tr><td>March 4, 2023</td>"_s +
                   tags(21, 20) + u"</tr>\r\n"_s
            << int(Status::TooMany);
        QTest::newRow("too many") << u"<td>March 5, 2023</td>"_s + tags(1, 25) + u"\r\n"_s
                                  << int(Status::TooMany);
    }

    /// Why a day gives no draw: the update names a doubled day and one with too many numbers.
    void dayStatus()
    {
        QFETCH(QString, page);
        QFETCH(int, status);
        const QString head = u"<html><head><title>Results</title></head>\r\n"_s;
        // head adds the title line that each page here lacks. readDay reads March 5, 2023 with two
        // following lines.
        QCOMPARE(int(ResultPage::fromText(head + page).readDay(QDate(2023, 3, 5), 2).status), status);
    }

    // Tags match regardless of case. A page that opens html or table must show the matching close
    // later on. A table opened after the first one closed must be closed too, even when the
    // closing html tag follows. Text with neither opening tag, and an empty body, count as whole.
    void arrivedInFull_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("whole");
        QTest::newRow("whole page") << QByteArray("<html><table><tr></tr></table></html>\r\n") << true;
        QTest::newRow("capitals") << QByteArray("<HTML><TABLE></TABLE></HTML>") << true;
        QTest::newRow("cut in the table") << QByteArray("<html><table><tr><td>5") << false;
        QTest::newRow("cut after the table") << QByteArray("<html><table></table><p>") << false;
        QTest::newRow("table without html, whole") << QByteArray("<table><tr></tr></table>") << true;
        QTest::newRow("table without html, cut") << QByteArray("<table><tr><td>5") << false;
        QTest::newRow("a second table cut") << QByteArray("<html><table></table><table><tr></html>") << false;
        QTest::newRow("no markup") << QByteArray("March 5, 2023: 1 2 3") << true;
        QTest::newRow("empty") << QByteArray() << true;
    }

    /// A page opened with "<html" or "<table" arrived in full only with its closing tag: a transfer
    /// cut short, a compressed stream without its end, stops before it.
    void arrivedInFull()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, whole);
        QCOMPARE(ResultPage::arrivedInFull(body), whole);
        // The saved evening page, as it was downloaded, must pass too.
        QCOMPARE(ResultPage::arrivedInFull(savedPage(u"ontario-daily-keno-2023-03.html"_s)), true);
    }

    void lines()
    {
        // CR LF, a bare LF and a bare CR each end a line. "\r\n\r\n" leaves one empty line between
        // d and f, making 6 lines.
        const ResultPage page = ResultPage::fromText(u"a\r\nb\nc\rd\r\n\r\nf"_s);
        QCOMPARE(page.lineCount(), 6);
        QCOMPARE(page.line(0), u"a"_s);
        QCOMPARE(page.line(3), u"d"_s);
        QCOMPARE(page.line(4), QString());
        QCOMPARE(page.line(5), u"f"_s);
        QCOMPARE(page.line(6), QString()); // past the end
        // A line longer than 4096 characters is cut to its first 4096.
        QCOMPARE(ResultPage::fromText(QString(5000, u'x')).line(0).size(), 4096);
        // The day key is the day of the month between a blank and ", ", with no leading zero.
        QCOMPARE(ResultPage::dayKey(QDate(2023, 3, 5)), u" 5, "_s);
        QCOMPARE(ResultPage::dayKey(QDate(2023, 3, 25)), u" 25, "_s);
    }

    void storable_data()
    {
        QTest::addColumn<Numbers>("numbers");
        QTest::addColumn<bool>("storable");
        QTest::newRow("1..20") << sequence(1) << true;
        QTest::newRow("51..70") << sequence(51) << true;
        // Numbers must lie in 1..70, and sequence(52) ends at 71.
        QTest::newRow("52..71: 71 is out of range") << sequence(52) << false;
        Numbers zero = sequence(1);
        zero[7] = 0;
        QTest::newRow("a 0 inside") << zero << false;
        Numbers negative = sequence(1);
        negative[19] = -3;
        QTest::newRow("negative") << negative << false;
        Numbers repeated = sequence(1);
        repeated[19] = 1;
        // A repeated number refuses the set even though every value is in range.
        QTest::newRow("repeated") << repeated << false;
        Numbers big = sequence(1);
        big[3] = 256 + 4; // would alias 4 in a byte
        QTest::newRow("above a byte") << big << false;
    }

    void storable()
    {
        QFETCH(Numbers, numbers);
        QFETCH(bool, storable);
        QCOMPARE(ResultPage::isStorable(numbers), storable);
    }

    void pageAddresses_data()
    {
        QTest::addColumn<QString>("site");
        QTest::addColumn<int>("lottery");
        QTest::addColumn<bool>("midday");
        QTest::addColumn<QString>("expected");
        // The lottery's page name is appended to the site path, with a Midday suffix for the
        // Midday page, and the month and year go into the query.
        QTest::newRow("atlantic")
            << u"https://results.example"_s << 0 << false
            << u"https://results.example/atlantic-keno?draw_month[month]=3&draw_month[year]=2023&btnGo=Search"_s;
        // A trailing slash on the site address does not double the separator before the page name.
        QTest::newRow("ontario")
            << u"http://127.0.0.1:8080/"_s << 1 << false
            << u"http://127.0.0.1:8080/ontario-daily-keno?draw_month[month]=3&draw_month[year]=2023&btnGo=Search"_s;
        // A site address without a scheme gets https, and a folder in the address stays in front
        // of the page name.
        QTest::newRow("midday, site in a folder")
            << u"results.example/keno"_s << 1 << true
            << u"https://results.example/keno/ontario-daily-keno-midday?draw_month[month]=3&draw_month[year]=2023&btnGo=Search"_s;
    }

    void pageAddresses()
    {
        QFETCH(QString, site);
        QFETCH(int, lottery);
        QFETCH(bool, midday);
        QFETCH(QString, expected);
        const auto url = ResultsSite::siteUrl(site);
        QVERIFY(url);
        const QUrl page = ResultsSite::pageUrl(
            *url, Lotteries::fromChoiceIndex(lottery),
            midday ? ResultsSite::PageKind::Midday : ResultsSite::PageKind::Main, 3, 2023);
        QCOMPARE(page.toString(QUrl::FullyEncoded), expected);
    }

    void siteAddresses()
    {
        // The default address must parse and use https. An empty text, another scheme or an
        // address without a host gives no site.
        QVERIFY(ResultsSite::siteUrl(ResultsSite::defaultAddress()));
        QCOMPARE(ResultsSite::siteUrl(ResultsSite::defaultAddress())->scheme(), u"https"_s);
        QVERIFY(!ResultsSite::siteUrl(QString()));
        QVERIFY(!ResultsSite::siteUrl(u"ftp://results.example"_s));
        QVERIFY(!ResultsSite::siteUrl(u"http://"_s));
    }

    void proxyPort_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("port");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("viaProxy");
        // A blank or missing host means no proxy, yet the port text is still checked: "no host,
        // letters" is invalid. A valid port is a decimal number from 1 to 65535.
        QTest::newRow("no host") << QString() << u"80"_s << true << false;
        QTest::newRow("blank host") << u"  "_s << u"80"_s << true << false;
        QTest::newRow("host and port") << u"proxy.example"_s << u"3128"_s << true << true;
        QTest::newRow("letters") << u"proxy.example"_s << u"80a"_s << false << false;
        QTest::newRow("empty") << u"proxy.example"_s << QString() << false << false;
        QTest::newRow("0") << u"proxy.example"_s << u"0"_s << false << false;
        QTest::newRow("above 65535") << u"proxy.example"_s << u"65536"_s << false << false;
        QTest::newRow("no host, letters") << QString() << u"eighty"_s << false << false;
    }

    void proxyPort()
    {
        QFETCH(QString, host);
        QFETCH(QString, port);
        QFETCH(bool, valid);
        QFETCH(bool, viaProxy);
        // proxy gives nothing for an invalid port. Otherwise it gives a setting that counts as set
        // only when a host was given.
        const auto proxy = ResultsSite::proxy(host, port);
        QCOMPARE(proxy.has_value(), valid);
        if (proxy) {
            QCOMPARE(proxy->isSet(), viaProxy);
            if (viaProxy) {
                QCOMPARE(proxy->host, host);
                // The port is compared as quint16, and valid ports lie in 1..65535, so the cast
                // cannot wrap.
                QCOMPARE(proxy->port, quint16(port.toUInt()));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestResultPage)
#include "tst_result_page.moc"
